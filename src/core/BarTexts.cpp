/*
 * Keeps one constant set of texts per language and builds a cell's hint from pieces.
 * ComposeCellHint does not choose a language itself: it takes the phrase from
 * barState.strHintPhrase, so that field has to be filled before the first hint is composed, or the
 * hint comes out without its phrase.
 */
#include "core/BarTexts.h"

#include <string>

#include "core/BarState.h"
#include "core/QuorbelConfig.h"

namespace {

// The texts are matched to the members of TBarTexts by position, so all four sets must keep its
// order. The hint phrase ends inside an open parenthesis, and several words end with a blank,
// because more text is to follow them.
constexpr TBarTexts kFrench{u"glisser-déplacer... (ou touches ",
                            u"Réduire ",
                            u"A propos de ",
                            u"Fermer ",
                            u"Changer la casse (maj/min)",
                            u"Taper dans toutes les fenêtres",
                            u"Raccourci Win+Maj+Q",
                            u" (pris par un autre programme)",
                            u"Démarrer avec Windows",
                            u"Rouvrir là où elle était"};
constexpr TBarTexts kItalian{u"trascinare... (o tasti ",
                             u"Ridurre ",
                             u"A proposito di ",
                             u"Chiudere ",
                             u"Convertire in minusculo/maiuscolo",
                             u"Scrivere in tutte le finestre",
                             u"Scorciatoia Win+Maiusc+Q",
                             u" (presa da un altro programma)",
                             u"Avviare con Windows",
                             u"Riaprire dove era"};
constexpr TBarTexts kSpanish{u"arrastrar y colocar... (o teclas ",
                             u"Minimizar ",
                             u"Acerca de ",
                             u"Cerrar ",
                             u"Convertir en mayúscula/minúscula",
                             u"Escribir en todas las ventanas",
                             u"Atajo Win+Mayús+Q",
                             u" (ocupado por otro programa)",
                             u"Iniciar con Windows",
                             u"Reabrir donde estaba"};
constexpr TBarTexts kEnglish{u"drag and drop me... (or keys ",
                             u"Minimize ",
                             u"About ",
                             u"Close ",
                             u"Change case (lower/upper)",
                             u"Type into every window",
                             u"Shortcut Win+Shift+Q",
                             u" (taken by another program)",
                             u"Start with Windows",
                             u"Reopen where it was"};

// Takes the digits from the low end and puts each in front of the others: 107 gives "7", "07",
// then "107".
std::u16string Decimal(unsigned value) {
  std::u16string digits;
  // The test comes after the body so that 0 gives "0" and not an empty text.
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value != 0);
  return digits;
}

}  // namespace

const TBarTexts& BarTextsFor(std::u16string_view languageCode) {
  return SelectByLanguage(languageCode, kFrench, kItalian, kSpanish, kEnglish);
}

// With the English phrase, "a" gives "a - drag and drop me... (or keys 97)".
std::u16string ComposeCellHint(std::u16string_view text) {
  std::u16string hint(text);
  hint += u" - ";
  hint += barState.strHintPhrase;
  // The number is the UTF-16 unit itself, so the Cyrillic "а" gives 1072. Calling front() on an
  // empty view is undefined, hence the test.
  hint += Decimal(text.empty() ? 0u : static_cast<unsigned>(text.front()));
  hint += u")";
  return hint;
}
