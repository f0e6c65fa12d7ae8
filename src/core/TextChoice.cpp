#include "core/TextChoice.h"

#include <utility>

namespace {

constexpr std::pair<std::u16string_view, TTextLanguage> kCodes[] = {
    {u"fr", TTextLanguage::French},  {u"it", TTextLanguage::Italian},
    {u"es", TTextLanguage::Spanish}, {u"de", TTextLanguage::German},
    {u"pl", TTextLanguage::Polish},  {u"pt", TTextLanguage::Portuguese},
};

}  // namespace

TTextLanguage SelectTextLanguage(std::u16string_view languageCode) {
  for (const auto& [code, language] : kCodes) {
    if (languageCode == code) return language;
  }
  return TTextLanguage::English;
}
