#include "bar/ControlGlyphs.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr ui::TColor kSilver = 0x00C0C0C0;
constexpr ui::TColor kDarkGray = 0x00404040;

// The symbols, one string per row: '#' is the symbol, '.' the background.
// clang-format off
constexpr std::string_view kQuestionMark[] = {
    "............",
    "....####....",
    "...##..##...",
    "...##..##...",
    ".......##...",
    "......##....",
    ".....##.....",
    ".....##.....",
    "............",
    ".....##.....",
    ".....##.....",
    "............",
};

constexpr std::string_view kCross[] = {
    "............",
    "............",
    "..##....##..",
    "..###..###..",
    "...######...",
    "....####....",
    "....####....",
    "...######...",
    "..###..###..",
    "..##....##..",
    "............",
    "............",
};

constexpr std::string_view kBar[] = {
    "......",
    "......",
    ".####.",
    ".####.",
    "......",
    "......",
};

constexpr std::string_view kCapitalAndSmallA[] = {
    "............",
    "............",
    "...#........",
    "..#.#.......",
    "..#.#.......",
    ".#...#..##..",
    ".#...#....#.",
    ".#####..###.",
    ".#...#.#..#.",
    ".#...#..###.",
    "............",
    "............",
};
// clang-format on

// N rows of N characters, each '#' or '.'.
template <std::size_t N>
constexpr bool IsSquarePattern(const std::string_view (&rows)[N]) {
  return std::ranges::all_of(rows, [](const std::string_view row) {
    return row.size() == N && row.find_first_not_of("#.") == std::string_view::npos;
  });
}
static_assert(IsSquarePattern(kQuestionMark) && IsSquarePattern(kCross) && IsSquarePattern(kBar) &&
              IsSquarePattern(kCapitalAndSmallA));

// The three images of a square symbol side by side: normal, disabled,
// pressed. Each cell of the pattern is one pixel of the design; at another
// scale it covers the pixels between its scaled edges, so the symbol is
// drawn anew at its scaled size rather than stretched, and two cells that
// meet in the pattern still meet.
ui::TBitmap StripOf(std::span<const std::string_view> rows, const ui::TScale& scale,
                    ui::TColor symbol) {
  const ui::TColor pressed = symbol == ui::clNavy ? kDarkGray : symbol;
  // Silver with its lowest bit flipped when the symbol itself is silver.
  const ui::TColor clear = symbol == kSilver ? kSilver ^ 1u : kSilver;
  const int cells = static_cast<int>(rows.size());
  const int size = scale.Px(cells);
  const std::size_t width = 3 * static_cast<std::size_t>(size);
  std::vector<ui::TColor> pixels(width * static_cast<std::size_t>(size), clear);
  const auto fill = [&](const ui::TRect& r, int offset, ui::TColor color) {
    for (int y = r.Top; y < r.Bottom; ++y) {
      for (int x = r.Left; x < r.Right; ++x) {
        pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(offset + x)] = color;
      }
    }
  };
  fill({0, 0, size, size}, size, ui::clWhite);
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != '#') continue;
      const ui::TRect cell = scale.Rect(column, row, 1, 1);
      fill(cell, 0, symbol);
      fill(cell, 2 * size, pressed);
    }
  }
  return ui::TBitmap(3 * size, size, std::move(pixels));
}

}  // namespace

ui::TBitmap AboutGlyph(const ui::TScale& scale, ui::TColor symbol) {
  return StripOf(kQuestionMark, scale, symbol);
}

ui::TBitmap EndGlyph(const ui::TScale& scale, ui::TColor symbol) {
  return StripOf(kCross, scale, symbol);
}

ui::TBitmap MiniGlyph(const ui::TScale& scale, ui::TColor symbol) {
  return StripOf(kBar, scale, symbol);
}

ui::TBitmap ChangeCaseGlyph(const ui::TScale& scale, ui::TColor symbol) {
  return StripOf(kCapitalAndSmallA, scale, symbol);
}
