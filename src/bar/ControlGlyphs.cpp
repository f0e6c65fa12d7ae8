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

// The three images of a square symbol side by side: normal, disabled, pressed.
ui::TBitmap StripOf(std::span<const std::string_view> rows, ui::TColor symbol) {
  const ui::TColor pressed = symbol == ui::clNavy ? kDarkGray : symbol;
  // Silver with its lowest bit flipped when the symbol itself is silver.
  const ui::TColor clear = symbol == kSilver ? kSilver ^ 1u : kSilver;
  const int size = static_cast<int>(rows.size());
  std::vector<ui::TColor> pixels;
  pixels.reserve(3 * rows.size() * rows.size());
  for (const std::string_view row : rows) {
    for (const char c : row) pixels.push_back(c == '#' ? symbol : clear);
    pixels.insert(pixels.end(), row.size(), ui::clWhite);
    for (const char c : row) pixels.push_back(c == '#' ? pressed : clear);
  }
  return ui::TBitmap(3 * size, size, std::move(pixels));
}

}  // namespace

ui::TBitmap AboutGlyph(ui::TColor symbol) {
  return StripOf(kQuestionMark, symbol);
}

ui::TBitmap EndGlyph(ui::TColor symbol) {
  return StripOf(kCross, symbol);
}

ui::TBitmap MiniGlyph(ui::TColor symbol) {
  return StripOf(kBar, symbol);
}

ui::TBitmap ChangeCaseGlyph(ui::TColor symbol) {
  return StripOf(kCapitalAndSmallA, symbol);
}
