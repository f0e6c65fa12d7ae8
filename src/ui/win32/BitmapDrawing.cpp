/*
 * Copies part of a bitmap, pixel by pixel, into a temporary memory image and has GDI blit that
 * onto the target, leaving out one colour. Pixels and that colour both pass through ColorRefOf, so
 * a system colour matches by its current RGB value.
 */
#include "ui/win32/BitmapDrawing.h"

#include <cstddef>
#include <cstdint>

#include "ui/win32/Colors.h"

namespace ui::win32 {
namespace {

// A memory device context holding a top-down 32-bit DIB section; both go
// with the object.
class MemoryImage {
 public:
  MemoryImage(HDC compatible, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts row 0 at the top, so pixels can be written in reading order.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(compatible);
    bitmap_ = CreateDIBSection(compatible, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (dc_ != nullptr && bitmap_ != nullptr) previous_ = SelectObject(dc_, bitmap_);
  }
  ~MemoryImage() {
    // The old bitmap goes back first, as one still selected into a context cannot be deleted.
    if (previous_ != nullptr) SelectObject(dc_, previous_);
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  MemoryImage(const MemoryImage&) = delete;
  MemoryImage& operator=(const MemoryImage&) = delete;

  // The selection is tried only when context and bitmap both exist, so this one handle vouches for
  // all three.
  bool Ready() const { return previous_ != nullptr; }
  HDC Dc() const { return dc_; }
  // The pixels row by row, each 0x00RRGGBB.
  std::uint32_t* Pixels() const { return static_cast<std::uint32_t*>(bits_); }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
};

}  // namespace

void DrawTransparent(HDC dc, const TBitmap& bitmap, const TRect& source, TPoint at,
                     TColor transparent) {
  const int width = source.Width();
  const int height = source.Height();
  if (width <= 0 || height <= 0) return;
  const MemoryImage image(dc, width, height);
  if (!image.Ready()) return;
  std::uint32_t* pixel = image.Pixels();
  for (int y = source.Top; y < source.Bottom; ++y) {
    for (int x = source.Left; x < source.Right; ++x) {
      // COLORREF has red in its low byte, the DIB has blue there: 0x000000FF becomes 0x00FF0000.
      // Rows of 32-bit pixels have no padding, so the pointer simply runs on.
      const COLORREF color = ColorRefOf(bitmap.Pixel(x, y));
      *pixel++ = (std::uint32_t{GetRValue(color)} << 16) | (std::uint32_t{GetGValue(color)} << 8) |
                 GetBValue(color);
    }
  }
  GdiFlush();
  GdiTransparentBlt(dc, at.X, at.Y, width, height, image.Dc(), 0, 0, width, height,
                    ColorRefOf(transparent));
}

}  // namespace ui::win32
