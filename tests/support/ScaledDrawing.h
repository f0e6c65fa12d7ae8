// What a picture designed at 96 dots per inch looks like when it is drawn
// anew at a scale: each pixel of the design covers the pixels between its
// scaled edges. A strip of equal images is scaled image by image.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "ui/TBitmap.h"
#include "ui/TScale.h"

namespace headless {

inline ui::TBitmap DrawnAtScale(const ui::TBitmap& design, const ui::TScale& scale,
                                int images = 1) {
  const int designWidth = design.Width() / images;
  const int width = scale.Px(designWidth);
  const int height = scale.Px(design.Height());
  const auto stride = static_cast<std::size_t>(images * width);
  std::vector<ui::TColor> pixels(stride * static_cast<std::size_t>(height));
  for (int image = 0; image < images; ++image) {
    for (int y = 0; y < design.Height(); ++y) {
      for (int x = 0; x < designWidth; ++x) {
        const ui::TRect cell = scale.Rect(x, y, 1, 1);
        const ui::TColor color = design.Pixel(image * designWidth + x, y);
        for (int sy = cell.Top; sy < cell.Bottom; ++sy) {
          for (int sx = cell.Left; sx < cell.Right; ++sx) {
            pixels[static_cast<std::size_t>(sy) * stride +
                   static_cast<std::size_t>(image * width + sx)] = color;
          }
        }
      }
    }
  }
  return ui::TBitmap(images * width, height, std::move(pixels));
}

}  // namespace headless
