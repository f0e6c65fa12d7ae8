// UTF-16 text in the ANSI code pages the simulated system can be set to:
// 1251 (Cyrillic), 1252 (Western), 65001 (UTF-8, where a Cyrillic letter
// takes two bytes) and 932 (Japanese Shift-JIS, whose double-byte set holds
// the Russian alphabet). A character the code page lacks becomes '?', as
// WideCharToMultiByte renders it by default; so does a lone surrogate,
// which UTF-8 renders as U+FFFD, as Windows does.
#pragma once

#include <string>
#include <string_view>

namespace headless {

std::string EncodeAnsi(int codePage, std::u16string_view text);

}  // namespace headless
