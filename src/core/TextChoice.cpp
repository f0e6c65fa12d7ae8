/*
 * The index of the matching code is the enum value: "es" at index 2 gives Spanish.
 */
#include "core/TextChoice.h"

TTextLanguage SelectTextLanguage(std::u16string_view languageCode) {
  for (std::size_t i = 0; i < kTextLanguageCount; ++i) {
    if (languageCode == kTextLanguageCodes[i]) return static_cast<TTextLanguage>(i);
  }
  return TTextLanguage::English;
}
