// Toolkit colours on Windows: plain RGB values or system colour indexes.
#pragma once

#include <windows.h>

#include "ui/Types.h"

namespace ui::win32 {

COLORREF ColorRefOf(TColor color);

// Fills a rectangle with a colour through the DC brush, allocating nothing.
void FillColor(HDC dc, const RECT& rect, TColor color);

// A brush of a control's current colour, kept for as long as Windows may
// use it after a WM_CTLCOLOR* answer. System colours use the system's own
// brushes, which are never freed.
class ColorBrush {
 public:
  ColorBrush() = default;
  ColorBrush(const ColorBrush&) = delete;
  ColorBrush& operator=(const ColorBrush&) = delete;
  ~ColorBrush();

  // The brush of `color`, made anew only when the colour differs from the last one.
  HBRUSH Of(TColor color);

 private:
  void Release();

  HBRUSH brush_ = nullptr;
  bool owned_ = false;
  TColor color_ = 0;
};

}  // namespace ui::win32
