// A context menu as a Windows popup menu, tracked until the user picks an
// item or dismisses it.
#pragma once

#include <windows.h>

#include "ui/TPopupMenu.h"
#include "ui/Types.h"

namespace ui::win32 {

// The index of the item picked, -1 for none.
int TrackPopupMenuOf(const TPopupMenu& menu, TPoint screenPoint, HWND owner);

}  // namespace ui::win32
