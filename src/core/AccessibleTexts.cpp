/*
 * Picks one of four constant verb pairs by exact language code; the pairs are static, so the
 * returned reference stays valid throughout the run.
 */
#include "core/AccessibleTexts.h"

#include "core/QuorbelConfig.h"

namespace {

constexpr TAccessibleTexts kFrench{u"taper", u"appuyer"};
constexpr TAccessibleTexts kItalian{u"scrivere", u"premere"};
constexpr TAccessibleTexts kSpanish{u"escribir", u"pulsar"};
constexpr TAccessibleTexts kEnglish{u"type", u"press"};

}  // namespace

const TAccessibleTexts& AccessibleTextsFor(std::u16string_view languageCode) {
  return SelectByLanguage(languageCode, kFrench, kItalian, kSpanish, kEnglish);
}
