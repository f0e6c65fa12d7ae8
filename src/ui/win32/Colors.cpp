/*
 * Turns toolkit colours into GDI ones, reading system colours afresh at each call, and caches one
 * brush.
 */
#include "ui/win32/Colors.h"

namespace ui::win32 {

COLORREF ColorRefOf(TColor color) {
  if (IsSystemColor(color)) return GetSysColor(SystemColorIndex(color));
  return color & 0x00FFFFFFu;
}

void FillColor(HDC dc, const RECT& rect, TColor color) {
  const COLORREF previous = SetDCBrushColor(dc, ColorRefOf(color));
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  SetDCBrushColor(dc, previous);
}

ColorBrush::~ColorBrush() {
  Release();
}

// Asking for another colour deletes the brush handed out before, if owned. The null test keeps a
// first request for colour 0 from matching the initial color_.
HBRUSH ColorBrush::Of(TColor color) {
  if (brush_ != nullptr && color == color_) return brush_;
  Release();
  color_ = color;
  owned_ = !IsSystemColor(color);
  brush_ = owned_ ? CreateSolidBrush(ColorRefOf(color)) : GetSysColorBrush(SystemColorIndex(color));
  return brush_;
}

void ColorBrush::Release() {
  if (owned_ && brush_ != nullptr) DeleteObject(brush_);
  brush_ = nullptr;
  owned_ = false;
}

}  // namespace ui::win32
