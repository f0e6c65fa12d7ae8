// The choice of a text by the interface language: one table per kind of
// text, keyed by language, and one rule that picks its entry.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

enum class TTextLanguage { French, Italian, Spanish, German, Polish, Portuguese, English };
inline constexpr std::size_t kTextLanguageCount = 7;

// The interface languages' codes, in the order of TTextLanguage.
inline constexpr std::array<std::u16string_view, kTextLanguageCount> kTextLanguageCodes = {
    u"fr", u"it", u"es", u"de", u"pl", u"pt", u"en"};

// The selection rule: the language code compared exactly with "fr", "it",
// "es", "de", "pl" and "pt"; any other code, "en" and the empty code
// included, selects English.
TTextLanguage SelectTextLanguage(std::u16string_view languageCode);

// One text of kind T for each interface language. The table is written with
// each entry's language; it does not compile unless it names every language
// once, in the order of TTextLanguage.
template <class T>
class TByLanguage {
 public:
  struct TEntry {
    TTextLanguage language;
    T text;
  };

  consteval explicit TByLanguage(const std::array<TEntry, kTextLanguageCount>& entries)
      : entries_(entries) {
    for (std::size_t i = 0; i < kTextLanguageCount; ++i) {
      if (entries_[i].language != static_cast<TTextLanguage>(i)) {
        throw "every language once, in the order of TTextLanguage";
      }
    }
  }

  const T& operator[](TTextLanguage language) const {
    return entries_[static_cast<std::size_t>(language)].text;
  }
  // The text that the selection rule picks for a language code.
  const T& For(std::u16string_view languageCode) const {
    return (*this)[SelectTextLanguage(languageCode)];
  }

 private:
  std::array<TEntry, kTextLanguageCount> entries_;
};
