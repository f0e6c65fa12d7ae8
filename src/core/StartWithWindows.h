// Whether the program starts with Windows: a value of the user's Run key
// that holds the program's full path in double quotes, as the installer
// writes it too.
#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"

// Under HKEY_CURRENT_USER.
inline constexpr std::u16string_view kRunKey = u"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr std::u16string_view kRunValue = u"Quorbel";

// The command the value holds for the program at `programPath`.
std::u16string RunCommandFor(std::u16string_view programPath);

// On only for a REG_SZ whose text, ended by its null, names `programPath`,
// quoted or not, letter case aside, alone or followed by arguments. Another
// copy's path, another type, an empty, unterminated or unreadable value, or
// an empty `programPath` is off.
bool ReadStartWithWindows(platform::IPlatform& os, std::u16string_view programPath);

// Writes this copy's command, replacing whatever the value held, or removes
// the value; says whether that worked. Nothing is written without a path.
bool StoreStartWithWindows(platform::IPlatform& os, std::u16string_view programPath, bool on);
