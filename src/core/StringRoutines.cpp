/*
 * Copying, searching and lower-casing on UTF-16 units, without locale rules.
 */
#include "core/StringRoutines.h"

#include <algorithm>

std::u16string CopyLeft(std::u16string_view text, std::uint16_t count) {
  return std::u16string(text.substr(0, std::min<std::size_t>(count, text.size())));
}

std::int32_t PosFrom(std::int32_t from, std::u16string_view text, std::u16string_view sub) {
  if (from < 1 || sub.empty()) return 0;
  const auto start = static_cast<std::size_t>(from - 1);
  if (start >= text.size()) return 0;
  const std::size_t found = text.substr(start).find(sub);
  // The result counts from the tail: from 2, "a" in "abcab" is found at offset 2 of "bcab" and
  // gives 3, although it is character 4 of the text.
  return found == std::u16string_view::npos ? 0 : static_cast<std::int32_t>(found + 1);
}

std::u16string LowerAsciiLetters(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return lower;
}
