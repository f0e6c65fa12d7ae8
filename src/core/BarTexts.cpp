/*
 * Holds the bar's short texts in seven languages as compile-time tables and builds the hint of a
 * cell. One constant per language goes into a single lookup table, which BarTextsFor consults by
 * language code. ComposeCellHint takes the phrase of its first line from barState.hintPhrase but
 * looks up the wording of the second through barState.languageCode, so both fields have to be set,
 * and for the same language, before a hint is composed.
 */
#include "core/BarTexts.h"

#include <string>

#include "core/BarState.h"
#include "core/StressMark.h"
#include "core/TextChoice.h"

namespace {

// The initializers go by position, in the field order of TBarTexts: a field added or moved there
// has to follow in all seven tables, and two swapped texts of the same type would still compile.
// The hint phrase ends in a space and an open parenthesis group because ComposeCellHint appends
// the number directly and then the closing parenthesis.
constexpr TBarTexts kFrench{u"glisser-déplacer... (ou touches ",
                            {u"Réduire ", u""},
                            {u"A propos de ", u""},
                            {u"Fermer ", u""},
                            u"Changer la casse (maj/min)",
                            u"Taper dans toutes les fenêtres",
                            u"Raccourci Win+Maj+Q",
                            u" (pris par un autre programme)",
                            u"Démarrer avec Windows",
                            u"Rouvrir là où elle était",
                            u"Alphabet",
                            u"Ctrl+clic : avec l'accent tonique"};
constexpr TBarTexts kItalian{u"trascinare... (o tasti ",
                             {u"Ridurre ", u""},
                             {u"A proposito di ", u""},
                             {u"Chiudere ", u""},
                             u"Convertire in minusculo/maiuscolo",
                             u"Scrivere in tutte le finestre",
                             u"Scorciatoia Win+Maiusc+Q",
                             u" (presa da un altro programma)",
                             u"Avviare con Windows",
                             u"Riaprire dove era",
                             u"Alfabeto",
                             u"Ctrl+clic: con l'accento tonico"};
constexpr TBarTexts kSpanish{u"arrastrar y colocar... (o teclas ",
                             {u"Minimizar ", u""},
                             {u"Acerca de ", u""},
                             {u"Cerrar ", u""},
                             u"Convertir en mayúscula/minúscula",
                             u"Escribir en todas las ventanas",
                             u"Atajo Win+Mayús+Q",
                             u" (ocupado por otro programa)",
                             u"Iniciar con Windows",
                             u"Reabrir donde estaba",
                             u"Alfabeto",
                             u"Ctrl+clic: con el acento tónico"};
// German puts the verb last, so the minimize and close texts leave the part before the title empty
// and carry a leading space in the part after it; About keeps the order of the other languages.
constexpr TBarTexts kGerman{u"ziehen und ablegen... (oder Tasten ",
                            {u"", u" minimieren"},
                            {u"Über ", u""},
                            {u"", u" schließen"},
                            u"Groß-/Kleinschreibung umschalten",
                            u"In jedes Fenster tippen",
                            u"Tastenkürzel Win+Umschalt+Q",
                            u" (von einem anderen Programm belegt)",
                            u"Mit Windows starten",
                            u"Am alten Platz wieder öffnen",
                            u"Alphabet",
                            u"Strg+Klick: mit Betonungszeichen"};
constexpr TBarTexts kPolish{u"przeciągnij i upuść... (lub klawisze ",
                            {u"Minimalizuj ", u""},
                            {u"O programie ", u""},
                            {u"Zamknij ", u""},
                            u"Zmień wielkość liter (małe/wielkie)",
                            u"Pisz w każdym oknie",
                            u"Skrót Win+Shift+Q",
                            u" (zajęty przez inny program)",
                            u"Uruchamiaj z systemem Windows",
                            u"Otwieraj w poprzednim miejscu",
                            u"Alfabet",
                            u"Ctrl+klik: ze znakiem akcentu"};
constexpr TBarTexts kPortuguese{u"arraste e solte... (ou teclas ",
                                {u"Minimizar ", u""},
                                {u"Sobre o ", u""},
                                {u"Fechar ", u""},
                                u"Alternar maiúsculas/minúsculas",
                                u"Digitar em todas as janelas",
                                u"Atalho Win+Shift+Q",
                                u" (em uso por outro programa)",
                                u"Iniciar com o Windows",
                                u"Reabrir onde estava",
                                u"Alfabeto",
                                u"Ctrl+clique: com o acento tônico"};
constexpr TBarTexts kEnglish{u"drag and drop me... (or keys ",
                             {u"Minimize ", u""},
                             {u"About ", u""},
                             {u"Close ", u""},
                             u"Change case (lower/upper)",
                             u"Type into every window",
                             u"Shortcut Win+Shift+Q",
                             u" (taken by another program)",
                             u"Start with Windows",
                             u"Reopen where it was",
                             u"Alphabet",
                             u"Ctrl+click: with the stress mark"};

// Pairs each language with its table. The texts are views of string literals, so copying a table
// here copies no characters and the views stay valid for the whole run.
constexpr TByLanguage<TBarTexts> kBarTexts({{
    {TTextLanguage::French, kFrench},
    {TTextLanguage::Italian, kItalian},
    {TTextLanguage::Spanish, kSpanish},
    {TTextLanguage::German, kGerman},
    {TTextLanguage::Polish, kPolish},
    {TTextLanguage::Portuguese, kPortuguese},
    {TTextLanguage::English, kEnglish},
}});

// Takes digits from the lowest up and inserts each at the front: 1073 grows as "3", "73", "073",
// "1073". The body runs once before the test, so 0 gives "0" and not an empty text.
std::u16string Decimal(unsigned value) {
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value != 0);
  return digits;
}

}  // namespace

const TBarTexts& BarTextsFor(std::u16string_view languageCode) {
  return kBarTexts.For(languageCode);
}

// With the English phrase in barState, the text "a" gives "a - drag and drop me... (or keys 97)"
// as its first line.
std::u16string ComposeCellHint(std::u16string_view text) {
  std::u16string hint(text);
  hint += u" - ";
  hint += barState.hintPhrase;
  // Only the first code unit is counted, so combining marks after a letter do not change the
  // number. The test for empty text keeps front() from being called on an empty view, which is
  // undefined.
  hint += Decimal(text.empty() ? 0u : static_cast<unsigned>(text.front()));
  hint += u")";
  // Cells that take no stress mark keep a one-line hint, without a trailing line break.
  if (TakesStressMark(text)) {
    hint += u"\r\n";
    hint += BarTextsFor(barState.languageCode).stressMark;
    hint += u" (";
    hint += WithStressMark(text, true);
    hint += u")";
  }
  return hint;
}
