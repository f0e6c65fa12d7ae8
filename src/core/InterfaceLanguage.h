// The interface language, detected once from the name of the user's locale.
#pragma once

#include <string>

#include "platform/Platform.h"

// "fr", "it", "es", "de", "pl", "pt" or "en" from the name of the user's
// locale; empty when the locale has no name.
std::u16string DetectInterfaceLanguage(platform::IPlatform& os);
