// Characters typed as Unicode keys, whatever the keyboard layout.
#pragma once

#include <string_view>

#include "platform/Platform.h"

// Each UTF-16 code unit of the text as a key press and its release (wVk 0,
// wScan the unit, KEYEVENTF_UNICODE), all in one SendInput call so that no
// other input comes between them; an empty text sends nothing.
void SendUnicodeKeys(platform::IPlatform& os, std::u16string_view text);
