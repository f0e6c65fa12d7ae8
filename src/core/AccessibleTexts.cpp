#include "core/AccessibleTexts.h"

#include "core/TextChoice.h"

namespace {

constexpr TAccessibleTexts kFrench{u"taper", u"appuyer"};
constexpr TAccessibleTexts kItalian{u"scrivere", u"premere"};
constexpr TAccessibleTexts kSpanish{u"escribir", u"pulsar"};
constexpr TAccessibleTexts kGerman{u"tippen", u"drücken"};
constexpr TAccessibleTexts kPolish{u"wpisz", u"naciśnij"};
constexpr TAccessibleTexts kPortuguese{u"digitar", u"pressionar"};
constexpr TAccessibleTexts kEnglish{u"type", u"press"};

constexpr TByLanguage<TAccessibleTexts> kAccessibleTexts({{
    {TTextLanguage::French, kFrench},
    {TTextLanguage::Italian, kItalian},
    {TTextLanguage::Spanish, kSpanish},
    {TTextLanguage::German, kGerman},
    {TTextLanguage::Polish, kPolish},
    {TTextLanguage::Portuguese, kPortuguese},
    {TTextLanguage::English, kEnglish},
}});

}  // namespace

const TAccessibleTexts& AccessibleTextsFor(std::u16string_view languageCode) {
  return kAccessibleTexts.For(languageCode);
}
