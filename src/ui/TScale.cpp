/*
 * Converts design lengths to pixels at a density clamped when the scale is built.
 */
#include "ui/TScale.h"

#include "ui/MulDiv.h"

namespace ui {

TScale::TScale(int pixelsPerInch)
    : pixelsPerInch_(pixelsPerInch <= 0                  ? kDesignPixelsPerInch
                     : pixelsPerInch > kMaxPixelsPerInch ? kMaxPixelsPerInch
                                                         : pixelsPerInch) {}

int TScale::Px(int length) const {
  return MulDiv(length, pixelsPerInch_, kDesignPixelsPerInch);
}

TRect TScale::Rect(int left, int top, int width, int height) const {
  // At 144, left 1 and width 1 give edges 2 and 3, not a width of Px(1) = 2.
  return {Px(left), Px(top), Px(left + width), Px(top + height)};
}

}  // namespace ui
