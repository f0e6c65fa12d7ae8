/*
 * Accepts a pixel list only when its length fits the dimensions, so that lookups can turn a
 * bounded position into an index.
 */
#include "ui/TBitmap.h"

#include <utility>

namespace ui {

TBitmap::TBitmap(int width, int height, std::vector<TColor> pixels) {
  if (width <= 0 || height <= 0) return;
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return;
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
}

TColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  // In an image 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

}  // namespace ui
