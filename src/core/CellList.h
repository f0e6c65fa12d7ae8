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
// cells point into storage that lasts as long as the program.
template <std::size_t N>
struct TCellText {
  char16_t text[N]{};
  // Converts from a string literal, as the template argument is written.
  consteval TCellText(const char16_t (&literal)[N]) { std::copy_n(literal, N, text); }
  [[nodiscard]] constexpr std::u16string_view View() const { return {text, N - 1}; }
};

// The number of cells of `text`; 0 when it is empty, starts or ends with a
// space or has two spaces in a row.
consteval std::size_t CountCells(std::u16string_view text) {
  if (text.empty() || text.front() == u' ' || text.back() == u' ') return 0;
  if (text.find(u"  ") != std::u16string_view::npos) return 0;
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), u' ')) + 1;
}

template <TCellText Text>
consteval auto SplitCells() {
  constexpr std::u16string_view kText = Text.View();
  constexpr std::size_t kCount = CountCells(kText);
  static_assert(kCount > 0, "cells are separated by single spaces");
  std::array<std::u16string_view, kCount> cells{};
  std::size_t start = 0;
  for (std::u16string_view& cell : cells) {
    const std::size_t end = std::min(kText.find(u' ', start), kText.size());
    cell = kText.substr(start, end - start);
    start = end + 1;
  }
  return cells;
}

}  // namespace cell_list

// The cells of `Text`, in order: kCells<u"а б в"> holds u"а", u"б", u"в".
template <cell_list::TCellText Text>
inline constexpr auto kCells = cell_list::SplitCells<Text>();
