// A small 24-bit image held in memory: rows of colours, the top row first.
#pragma once

#include <cstddef>
#include <vector>

#include "ui/Types.h"

namespace ui {

class TBitmap {
 public:
  TBitmap() = default;
  // `pixels` holds width * height colours; a shorter or longer list leaves the image empty.
  TBitmap(int width, int height, std::vector<TColor> pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  // The colour at (x, y); black outside the image.
  TColor Pixel(int x, int y) const;
  const std::vector<TColor>& Pixels() const { return pixels_; }

  friend bool operator==(const TBitmap&, const TBitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TColor> pixels_;
};

}  // namespace ui
