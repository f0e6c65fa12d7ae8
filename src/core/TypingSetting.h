// The delivery mode "type into every window": kept per user in the registry,
// or turned on for one run by the command-line switch /unicode.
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

// Whether one of the arguments after the program's name is /unicode,
// letter case aside. The name may be quoted and contain spaces.
bool HasUnicodeSwitch(std::u16string_view commandLine);
