// The stress mark that dictionaries and textbooks print on a vowel (а́): the
// letter followed by U+0301 COMBINING ACUTE ACCENT.
#pragma once

#include <string>
#include <string_view>

inline constexpr char16_t kCombiningAcuteAccent = u'\u0301';

// Whether the text is one Cyrillic letter (U+0400 to U+052F), which the
// mark can follow; quotation marks, dashes and the apostrophe ʼ take none.
bool TakesStressMark(std::u16string_view text);

// The text with the mark after it when asked for and the text takes one;
// otherwise the text as it is.
std::u16string WithStressMark(std::u16string_view text, bool marked);
