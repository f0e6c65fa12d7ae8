// The delivery mode "type into every window": kept per user in the registry,
// or turned on for one run by the command-line switch /unicode (see
// CommandLine.h).
#pragma once

#include <string_view>

#include "platform/Platform.h"

// Where the choice is kept, under HKEY_CURRENT_USER.
inline constexpr std::u16string_view kSettingsKey = u"Software\\Quorbel";
inline constexpr std::u16string_view kTypeIntoEveryWindowValue = u"TypeIntoEveryWindow";

// On only for a REG_DWORD of four bytes that holds 1; a missing or
// unreadable value, another type, another size or another number is off.
bool ReadTypeIntoEveryWindow(platform::IPlatform& os);
// Stores the choice as 1 or 0; says whether it was stored.
bool StoreTypeIntoEveryWindow(platform::IPlatform& os, bool on);
