// UTF-16 text in the ANSI code pages the simulated system can be set to:
// 1251 (Cyrillic), 1252 (Western) and 65001 (UTF-8, where a Cyrillic letter
// takes two bytes). A character the code page lacks becomes '?', as
// WideCharToMultiByte renders it by default. UTF-8 here covers the Basic
// Multilingual Plane.
#pragma once

#include <string>
#include <string_view>

namespace headless {

std::string EncodeAnsi(int codePage, std::u16string_view text);

}  // namespace headless
