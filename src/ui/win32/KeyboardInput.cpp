/*
 * Lets a form act on a key press before the focused control gets it. The press must be a key-down
 * message for a window the backend knows, and that control must not claim the key.
 */
#include "ui/win32/KeyboardInput.h"

#include "ui/TControl.h"
#include "ui/win32/ControlWindow.h"
#include "ui/win32/Win32Backend.h"

namespace ui::win32 {

// GetKeyState sets the high bit of its result while a key is down, which makes it negative.
TShiftState KeyboardShiftState() {
  TShiftState shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

bool HandleDialogKey(const Win32Backend& backend, const MSG& msg) {
  // F10 goes down as a system key.
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  ControlWindow* peer = backend.PeerOf(msg.hwnd);
  if (peer == nullptr) return false;
  // The message goes along, so the control can decide by the key pressed.
  const LRESULT wants =
      SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
  if ((wants & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0) return false;
  return peer->Control().DialogKey(static_cast<TKey>(msg.wParam), KeyboardShiftState());
}

}  // namespace ui::win32
