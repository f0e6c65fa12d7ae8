// Drawing a toolkit bitmap on a device context.
#pragma once

#include <windows.h>

#include "ui/TBitmap.h"

namespace ui::win32 {

// Draws the `source` part of `bitmap` with its top-left corner at `at`; where
// the bitmap has the colour `transparent`, what is already there stays. The
// GDI objects it needs live for the call only.
void DrawTransparent(HDC dc, const TBitmap& bitmap, const TRect& source, TPoint at,
                     TColor transparent);

}  // namespace ui::win32
