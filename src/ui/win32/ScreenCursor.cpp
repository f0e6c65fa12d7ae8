/*
 * Maps toolkit cursor values to shared system cursors, which callers must not destroy; values
 * without a case get the arrow.
 */
#include "ui/win32/ScreenCursor.h"

namespace ui::win32 {

HCURSOR CursorHandleOf(TCursor cursor) {
  switch (cursor) {
    case crDefault:
      return nullptr;
    case crHourGlass:
      return LoadCursorW(nullptr, IDC_WAIT);
    case crHandPoint:
      return LoadCursorW(nullptr, IDC_HAND);
    default:
      return LoadCursorW(nullptr, IDC_ARROW);
  }
}

}  // namespace ui::win32
