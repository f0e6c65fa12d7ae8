/*
 * Translates the button messages and key flags of Windows into the toolkit's own values, keeping
 * no state between calls.
 */
#include "ui/win32/MouseInput.h"

namespace ui::win32 {

std::optional<TMouseMessage> DecodeMouseMessage(UINT message) {
  using enum TMouseButton;
  using enum TMouseAction;
  switch (message) {
    case WM_LBUTTONDOWN:
      return TMouseMessage{mbLeft, Down};
    case WM_LBUTTONUP:
      return TMouseMessage{mbLeft, Up};
    // Windows sends this in place of the second button-down, so a double click arrives as Down,
    // Up, DoubleClick, Up.
    case WM_LBUTTONDBLCLK:
      return TMouseMessage{mbLeft, DoubleClick};
    case WM_RBUTTONDOWN:
      return TMouseMessage{mbRight, Down};
    case WM_RBUTTONUP:
      return TMouseMessage{mbRight, Up};
    case WM_RBUTTONDBLCLK:
      return TMouseMessage{mbRight, DoubleClick};
    case WM_MBUTTONDOWN:
      return TMouseMessage{mbMiddle, Down};
    case WM_MBUTTONUP:
      return TMouseMessage{mbMiddle, Up};
    case WM_MBUTTONDBLCLK:
      return TMouseMessage{mbMiddle, DoubleClick};
    default:
      return std::nullopt;
  }
}

// Flags combine: MK_SHIFT with MK_LBUTTON gives ssShift | ssLeft.
TShiftState ShiftStateOf(WPARAM keys) {
  TShiftState shift = 0;
  if ((keys & MK_SHIFT) != 0) shift |= ssShift;
  if ((keys & MK_CONTROL) != 0) shift |= ssCtrl;
  if ((keys & MK_LBUTTON) != 0) shift |= ssLeft;
  if ((keys & MK_RBUTTON) != 0) shift |= ssRight;
  if ((keys & MK_MBUTTON) != 0) shift |= ssMiddle;
  // The message's flags have no bit for Alt, hence the keyboard query.
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

}  // namespace ui::win32
