// Typing a character as the Alt-code method does: Alt held while 0 and the
// character's decimal code are typed on the numeric keypad.
#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "ui/TApplication.h"

// "0" and the decimal code of the unit, except that "0283" is "283".
std::string AltCodeDigits(char16_t unit);

// Types the first code unit of `text` into the window that has the keyboard
// focus, one synthesized key event at a time, the bar's pending messages
// handled after each; an empty text types nothing.
void SendAltCode(platform::IPlatform& os, ui::TApplication& application, std::u16string_view text);
