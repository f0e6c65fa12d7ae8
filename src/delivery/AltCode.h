// Typing a character as the Alt-code method does: Alt held while 0 and the
// character's decimal code are typed on the numeric keypad.
#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "ui/TApplication.h"

// "0" and the decimal code of the unit, except that "0283" is "283".
std::string AltCodeDigits(char16_t unit);

// Types the code unit into the window that has the keyboard focus, one
// synthesized key event at a time, the bar's pending messages handled after
// each.
void SendAltCode(platform::IPlatform& os, ui::TApplication& application, char16_t unit);

// Whether the code unit is half of a surrogate pair: no Alt code types it.
constexpr bool IsSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDFFF;
}
