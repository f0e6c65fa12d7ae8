// The keys the message loop hands to a form before the focused control sees
// them: the form's own keys, and Esc for its cancel button.
#pragma once

#include <windows.h>

#include "ui/Types.h"

namespace ui::win32 {

class Win32Backend;

// The state of Shift, Ctrl and Alt now.
TShiftState KeyboardShiftState();

// Offers a key press addressed to one of our controls to its form, unless
// the control asks for the key itself (WM_GETDLGCODE). True when the form
// used it, and the message must then go no further.
bool HandleDialogKey(const Win32Backend& backend, const MSG& msg);

}  // namespace ui::win32
