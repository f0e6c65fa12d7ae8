// Reading other programs' windows and sending them characters.
#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"

// The caption and the class name of a window, at most 254 characters; empty
// when the window gives none.
std::u16string GetWindowTextString(platform::IPlatform& os, HWND window);
std::u16string GetClassNameString(platform::IPlatform& os, HWND window);

// One step of the search for a Notepad window's edit child: an edit-like
// child is remembered in `found`, and the search stops (false) at the first
// visible one.
bool FindEditChildProc(platform::IPlatform& os, HWND window, HWND& found);

// Each UTF-16 code unit of the text as a WM_CHAR message, synchronously,
// until one is not answered: a window that does not answer in a while, or
// whose thread has stopped handling messages, is given up on.
void SendCharsToWindow(platform::IPlatform& os, HWND window, std::u16string_view text);
