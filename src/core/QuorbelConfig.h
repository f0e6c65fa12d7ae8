// Interface language: detection from the user's locale and the two string
// routines the program shares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Platform.h"

// "fr", "it", "es" or "en" from the name of the user's locale; empty when the
// locale has no name.
std::u16string DetectInterfaceLanguage(platform::IPlatform& os);

// The first `count` characters of `text`, or all of it when it is shorter.
std::u16string CopyLeft(std::u16string_view text, std::uint16_t count);

// 1-based position of `sub` in the tail of `text` that begins at character
// `from` (1-based), counted from the start of that tail; 0 when `sub` is not
// there, the tail is empty or `sub` is empty.
std::int32_t PosFrom(std::int32_t from, std::u16string_view text, std::u16string_view sub);

// Lower-cases the letters A to Z and leaves every other character alone.
std::u16string LowerAsciiLetters(std::u16string_view text);

// The text-selection rule: exact comparison with "fr", "it", "es"; anything
// else selects English.
enum class TTextLanguage { French, Italian, Spanish, English };
TTextLanguage SelectTextLanguage(std::u16string_view languageCode);

// The one of four texts that the rule selects for a language code.
template <class T>
const T& SelectByLanguage(std::u16string_view languageCode, const T& french, const T& italian,
                          const T& spanish, const T& english) {
  switch (SelectTextLanguage(languageCode)) {
    case TTextLanguage::French:
      return french;
    case TTextLanguage::Italian:
      return italian;
    case TTextLanguage::Spanish:
      return spanish;
    case TTextLanguage::English:
      break;
  }
  return english;
}
