// A list of cells written as one text: the cells' characters separated by
// single spaces, split into views at compile time. A cell is one or more
// code units (a letter, or a letter with its combining marks).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace cell_list {

// The text of a list, held as a template argument so that the views of its
// cells point into storage that lasts as long as the program. Read by index
// alone: the compilers evaluate that in constant expressions also where the
// sanitizers instrument pointer comparisons.
template <std::size_t N>
struct TCellText {
  static constexpr std::size_t kLength = N - 1;
  char16_t text[N]{};

  // Converts from a string literal, as the template argument is written.
  consteval TCellText(const char16_t (&literal)[N]) { std::copy_n(literal, N, text); }

  // The number of cells; 0 when the text is empty, starts or ends with a
  // space or has two spaces in a row.
  [[nodiscard]] consteval std::size_t CountCells() const {
    if (kLength == 0 || text[0] == u' ' || text[kLength - 1] == u' ') return 0;
    std::size_t count = 1;
    for (std::size_t k = 1; k < kLength; ++k) {
      if (text[k] != u' ') continue;
      if (text[k - 1] == u' ') return 0;
      ++count;
    }
    return count;
  }
};

template <TCellText Text>
consteval auto SplitCells() {
  constexpr std::size_t kCount = Text.CountCells();
  static_assert(kCount > 0, "cells are separated by single spaces");
  std::array<std::u16string_view, kCount> cells{};
  std::size_t cell = 0;
  std::size_t start = 0;
  for (std::size_t k = 0; k <= Text.kLength; ++k) {
    if (k < Text.kLength && Text.text[k] != u' ') continue;
    cells[cell++] = std::u16string_view(Text.text + start, k - start);
    start = k + 1;
  }
  return cells;
}

}  // namespace cell_list

// The cells of `Text`, in order: kCells<u"а б в"> holds u"а", u"б", u"в".
template <cell_list::TCellText Text>
inline constexpr auto kCells = cell_list::SplitCells<Text>();
