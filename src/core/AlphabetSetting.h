// The alphabet the bar shows: kept per user in the registry as the REG_SZ
// value Alphabet, holding the alphabet's CLDR tag, beside the other settings.
#pragma once

#include <string_view>

#include "core/Alphabets.h"
#include "platform/Platform.h"

inline constexpr std::u16string_view kAlphabetValue = u"Alphabet";

// The kept alphabet; the default for a missing or unreadable value, another
// type, an empty, overlong or unknown tag.
const TAlphabet& ReadKeptAlphabet(platform::IPlatform& os);
// Stores the alphabet's tag; says whether it was stored.
bool StoreKeptAlphabet(platform::IPlatform& os, const TAlphabet& alphabet);
