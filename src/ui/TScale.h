// A window's scale: lengths and font heights designed for 96 dots per inch,
// in the pixels of a monitor of another density.
#pragma once

#include "ui/Types.h"

namespace ui {

class TScale {
 public:
  static constexpr int kDesignPixelsPerInch = 96;
  // 500 %: denser screens are laid out as this one.
  static constexpr int kMaxPixelsPerInch = 480;

  // A density of 0 or below (its query failed) counts as 96; one above
  // 500 % as 500 %.
  explicit TScale(int pixelsPerInch = kDesignPixelsPerInch);

  int PixelsPerInch() const { return pixelsPerInch_; }
  // A length or a font height of the design, rounded once, half away from 0.
  int Px(int length) const;
  // A rectangle of the design: each edge is rounded on its own, so that
  // rectangles that meet in the design still meet.
  TRect Rect(int left, int top, int width, int height) const;

  friend bool operator==(const TScale&, const TScale&) = default;

 private:
  int pixelsPerInch_;
};

}  // namespace ui
