/*
 * Renders an icon into an off-screen 32-bit bitmap that already holds the background colour, then
 * copies the pixels out as a ScreenCapture.
 */
#include "IconDrawing.h"

#include <algorithm>
#include <vector>

namespace quorbel::inspect {

ScreenCapture DrawIcon(HICON icon, int pixels, std::uint32_t background) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = pixels;
  // The negative height puts the top row first in memory, the row order ScreenCapture uses.
  info.bmiHeader.biHeight = -pixels;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) return {};
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, bitmap);
  auto* first = static_cast<std::uint32_t*>(bits);
  const std::size_t count = static_cast<std::size_t>(pixels) * static_cast<std::size_t>(pixels);
  std::fill(first, first + count, background);
  DrawIconEx(dc, 0, 0, icon, pixels, pixels, 0, nullptr, DI_NORMAL);
  // GDI may batch drawing, so the flush has to come before the pixels are read straight from
  // memory.
  GdiFlush();
  ScreenCapture drawn{pixels, pixels, std::vector<std::uint32_t>(first, first + count)};
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return drawn;
}

}  // namespace quorbel::inspect
