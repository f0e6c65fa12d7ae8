/*
 * Paints a window's image controls straight onto its device context. PaintImages picks the visible
 * images among the parent's children and clips to each one's bounds, then PaintPicture chooses the
 * drawing call by the kind of picture. Opaque bitmaps are converted to a 32-bit pixel buffer and
 * copied without scaling.
 */
#include "ui/win32/ImagePainting.h"

#include <cstdint>
#include <vector>

#include "ui/TImage.h"
#include "ui/win32/BitmapDrawing.h"
#include "ui/win32/Colors.h"

namespace ui::win32 {
namespace {

// Every pixel of the bitmap, its top-left corner at `at`.
void DrawOpaque(HDC dc, const TBitmap& bitmap, TPoint at) {
  std::vector<std::uint32_t> rows;
  rows.reserve(bitmap.Pixels().size());
  for (const TColor color : bitmap.Pixels()) {
    const COLORREF rgb = ColorRefOf(color);
    // COLORREF keeps red in the lowest byte, while a 32-bit DIB keeps blue there: 0x00332211
    // becomes 0x00112233.
    rows.push_back((std::uint32_t{GetRValue(rgb)} << 16) | (std::uint32_t{GetGValue(rgb)} << 8) |
                   GetBValue(rgb));
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = bitmap.Width();
  // A negative height declares the rows top-down, so the first pixel in the buffer is the top-left
  // one. Rows of 32-bit pixels need no padding.
  info.bmiHeader.biHeight = -bitmap.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, at.X, at.Y, static_cast<DWORD>(bitmap.Width()),
                    static_cast<DWORD>(bitmap.Height()), 0, 0, 0,
                    static_cast<UINT>(bitmap.Height()), rows.data(), &info, DIB_RGB_COLORS);
}

void PaintPicture(HDC dc, const TImage& image) {
  const TRect at = image.PictureRect();
  const TPicture& picture = image.Picture();
  if (const TIcon* icon = picture.Icon()) {
    DrawIconEx(dc, at.Left, at.Top, icon->Handle, icon->Size.cx, icon->Size.cy, 0, nullptr,
               DI_NORMAL);
  } else if (const TBitmap* bitmap = picture.Bitmap()) {
    if (image.Transparent()) {
      DrawTransparent(dc, *bitmap, {0, 0, bitmap->Width(), bitmap->Height()}, {at.Left, at.Top},
                      bitmap->Pixel(0, bitmap->Height() - 1));
    } else {
      DrawOpaque(dc, *bitmap, {at.Left, at.Top});
    }
  }
}

}  // namespace

void PaintImages(HDC dc, const TWinControl& parent) {
  for (const TControl* control : parent.Controls()) {
    const auto* image = dynamic_cast<const TImage*>(control);
    if (image == nullptr || !image->Visible()) continue;
    const TRect bounds = image->BoundsRect();
    // IntersectClipRect can only narrow the clip region. Without the restore after painting, the
    // next image would be cut to the overlap of both bounds.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    PaintPicture(dc, *image);
    RestoreDC(dc, saved);
  }
}

}  // namespace ui::win32
