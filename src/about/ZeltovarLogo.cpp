/*
 * Draws the logo into a pixel buffer at the scale asked for and returns it as a bitmap. The
 * drawing function works in design pixels only; Canvas breaks its shapes into rectangles, and Fill
 * scales each one and writes it through Set. Later shapes cover earlier ones, so the emblem's
 * square has to come before its letter.
 */
#include "about/ZeltovarLogo.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 38;

constexpr ui::TColor kBackground = 0x00FF00FFu;  // fuchsia, left out when drawn
constexpr ui::TColor kNavy = 0x00800000u;
// Red is the lowest byte and blue the third: this is red FF, green C0, blue 00.
constexpr ui::TColor kGold = 0x0000C0FFu;
constexpr ui::TColor kMaroon = 0x00000080u;

// Letters of 5 x 7 cells, '#' for ink.
using Glyph = std::array<std::string_view, 7>;

// Letter reads seven rows of five cells without a check, so a shorter string here would be read
// past its end.
constexpr Glyph kZ{"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"};
constexpr Glyph kE{"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
constexpr Glyph kL{"#....", "#....", "#....", "#....", "#....", "#....", "#####"};
constexpr Glyph kT{"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};
constexpr Glyph kO{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
constexpr Glyph kV{"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."};
constexpr Glyph kA{".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
constexpr Glyph kR{"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"};

constexpr std::array<const Glyph*, 8> kName{&kZ, &kE, &kL, &kT, &kO, &kV, &kA, &kR};

// A picture of the logo's design size at a scale: every rectangle is given
// in the design's pixels and drawn with its edges at the scale, so the logo
// is drawn anew for the scale rather than stretched.
class Canvas {
 public:
  explicit Canvas(const ui::TScale& scale)
      : scale_(scale),
        width_(scale.Px(kWidth)),
        height_(scale.Px(kHeight)),
        pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kBackground) {
  }

  void Fill(int left, int top, int width, int height, ui::TColor color) {
    const ui::TRect r = scale_.Rect(left, top, width, height);
    // Bottom and Right are excluded, so rectangles that share an edge do not overlap.
    for (int y = r.Top; y < r.Bottom; ++y) {
      for (int x = r.Left; x < r.Right; ++x) Set(x, y, color);
    }
  }

  // A glyph whose cells are `scale` pixels square.
  void Letter(const Glyph& glyph, int left, int top, int scale, ui::TColor color) {
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 5; ++column) {
        if (glyph[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#') {
          Fill(left + column * scale, top + row * scale, scale, scale, color);
        }
      }
    }
  }

  // A square with its corners cut by `cut` pixels.
  void RoundedSquare(int left, int top, int edge, int cut, ui::TColor color) {
    for (int y = 0; y < edge; ++y) {
      // With edge 34 and cut 4, row 0 loses 4 pixels on each side, row 3 loses 1, rows 4 to 29
      // none, row 30 loses 1 and row 33 loses 4.
      const int fromEdge = y < cut ? cut - y : (y >= edge - cut ? y - (edge - cut) + 1 : 0);
      Fill(left + fromEdge, top + y, edge - 2 * fromEdge, 1, color);
    }
  }

  // Callable only on a canvas given up with std::move, because the pixels are moved out.
  ui::TBitmap Bitmap() && { return ui::TBitmap(width_, height_, std::move(pixels_)); }

 private:
  void Set(int x, int y, ui::TColor color) {
    // Whatever falls outside the picture is dropped rather than written past the buffer.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = color;
  }

  ui::TScale scale_;
  int width_;
  int height_;
  // Has to stay declared after width_ and height_, which its initializer reads.
  std::vector<ui::TColor> pixels_;
};

}  // namespace

ui::TBitmap ZeltovarLogo(const ui::TScale& scale) {
  Canvas canvas(scale);
  constexpr int kEmblem = 34;
  canvas.RoundedSquare(2, 2, kEmblem, 4, kNavy);
  // Centres the 20 x 28 letter in the square, at left 9 and top 5.
  canvas.Letter(kZ, 2 + (kEmblem - 5 * 4) / 2, 2 + (kEmblem - 7 * 4) / 2, 4, kGold);

  constexpr int kScale = 3;
  constexpr int kAdvance = 5 * kScale + 2;
  constexpr int kNameLeft = 2 + kEmblem + 5;
  constexpr int kNameTop = 6;
  int left = kNameLeft;
  for (const Glyph* glyph : kName) {
    canvas.Letter(*glyph, left, kNameTop, kScale, kNavy);
    left += kAdvance;
  }
  // After eight letters left is 41 + 8 * 17 = 177; without the last gap of 2 the line is 134 wide
  // and ends with the last letter, at 175.
  canvas.Fill(kNameLeft, kNameTop + 7 * kScale + 3, left - 2 - kNameLeft, 2, kMaroon);
  return std::move(canvas).Bitmap();
}
