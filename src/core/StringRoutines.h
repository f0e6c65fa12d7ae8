// The small string routines the program shares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The first `count` characters of `text`, or all of it when it is shorter.
std::u16string CopyLeft(std::u16string_view text, std::uint16_t count);

// 1-based position of `sub` in the tail of `text` that begins at character
// `from` (1-based), counted from the start of that tail; 0 when `sub` is not
// there, the tail is empty or `sub` is empty.
std::int32_t PosFrom(std::int32_t from, std::u16string_view text, std::u16string_view sub);

// Lower-cases the letters A to Z and leaves every other character alone.
std::u16string LowerAsciiLetters(std::u16string_view text);
