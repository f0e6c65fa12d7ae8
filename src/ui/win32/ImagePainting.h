// Drawing the image controls a window shows on its own surface.
#pragma once

#include <windows.h>

#include "ui/TControl.h"

namespace ui::win32 {

// Every visible image on `parent`, in control order, its picture clipped to
// its bounds: an icon at its size, a bitmap opaque or, when the image is
// transparent, without the pixels of its bottom-left pixel's colour.
void PaintImages(HDC dc, const TWinControl& parent);

}  // namespace ui::win32
