/*
 * Checks the words the bar shows in each interface language, from single lookups up to a whole
 * started bar. The cell hint test calls its function directly, after putting the language and
 * phrase into the global barState, and clears that state at the end. The parameterised test starts
 * a bar under a locale name and reads the words back from title, caption and hints. The remaining
 * tests walk the language tables, where an unknown code quietly yields English.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/AccessibleTexts.h"
#include "core/BarState.h"
#include "core/BarTexts.h"
#include "core/Edition.h"
#include "support/BarFixture.h"

namespace {

// The hint joins the text, the stored phrase and the decimal code of the first character, so а
// (U+0430) gives 1072 and « (U+00AB) gives 171. Single Cyrillic letters get a second line showing
// the letter followed by U+0301; the quotation marks, the dash, the apostrophe U+02BC and the
// two-letter Latin text do not.
TEST(ComposeCellHint, NamesTheAltCodeOfTheFirstCharacterAndALettersStressMark) {
  struct Case {
    std::u16string_view language;
    std::u16string_view text;
    std::u16string_view hint;
  };
  const Case cases[] = {
      {u"en", u"а",
       u"а - drag and drop me... (or keys Alt+01072)\r\nCtrl+click: with the stress mark "
       u"(а\u0301)"},
      {u"fr", u"«", u"« - glisser-déplacer... (ou touches Alt+0171)"},
      {u"it", u"—", u"— - trascinare... (o tasti Alt+08212)"},
      {u"es", u"я",
       u"я - arrastrar y colocar... (o teclas Alt+01103)\r\nCtrl+clic: con el acento tónico "
       u"(я\u0301)"},
      {u"en", u"А",
       u"А - drag and drop me... (or keys Alt+01040)\r\nCtrl+click: with the stress mark "
       u"(А\u0301)"},
      {u"en", u"ab", u"ab - drag and drop me... (or keys Alt+097)"},
      {u"en", u"\u02BC", u"\u02BC - drag and drop me... (or keys Alt+0700)"},
      {u"de", u"ё",
       u"ё - ziehen und ablegen... (oder Tasten Alt+01105)\r\nStrg+Klick: mit Betonungszeichen "
       u"(ё\u0301)"},
      {u"pl", u"»", u"» - przeciągnij i upuść... (lub klawisze Alt+0187)"},
      {u"pt", u"Я",
       u"Я - arraste e solte... (ou teclas Alt+01071)\r\nCtrl+clique: com o acento tônico "
       u"(Я\u0301)"},
      {u"it", u"ґ",
       u"ґ - trascinare... (o tasti Alt+01169)\r\nCtrl+clic: con l'accento tonico (ґ\u0301)"},
      {u"fr", u"ә",
       u"ә - glisser-déplacer... (ou touches Alt+01241)\r\nCtrl+clic : avec l'accent tonique "
       u"(ә\u0301)"},
      {u"pl", u"ў",
       u"ў - przeciągnij i upuść... (lub klawisze Alt+01118)\r\nCtrl+klik: ze znakiem akcentu "
       u"(ў\u0301)"},
  };
  for (const Case& c : cases) {
    // ComposeCellHint takes only the text, so language and phrase reach it through barState. Both
    // are set in every pass, or the stress mark line could come out in another language than the
    // phrase.
    barState.languageCode = c.language;
    // The leading zero belongs to the phrase, not to the number: 1072 is joined to "Alt+0" and
    // reads Alt+01072.
    barState.hintPhrase = std::u16string(BarTextsFor(c.language).hintPhrase) + u"Alt+0";
    EXPECT_EQ(ComposeCellHint(c.text), c.hint);
  }
  // barState is global and outlives the test, so the last case's language must not reach the tests
  // that run after it.
  barState = BarState{};
}

// One locale name and the words a bar started under it must show. The views point at string
// literals, which live as long as the program, so the copies that GoogleTest keeps stay valid.
struct LanguageCase {
  std::u16string localeName;
  std::u16string_view title;
  std::u16string_view mini;
  std::u16string_view about;
  std::u16string_view close;
  std::u16string_view changeCase;
  std::u16string_view hintOfCell1;
};

// GoogleTest finds this overload through the argument's type, so it has to stay in the same
// namespace as LanguageCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << "locale " << ::testing::PrintToString(c.localeName);
}

// BarFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BarTextsAfterStart : public headless::BarFixture,
                           public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(BarTextsAfterStart, TitleCaptionAndHintsSpeakTheLanguage) {
  const LanguageCase& c = GetParam();
  Tfm_Main& bar = StartWithLocaleName(c.localeName);
  EXPECT_EQ(barState.title, c.title);
  EXPECT_EQ(application->Title(), c.title);
  EXPECT_EQ(bar.Caption(), c.title);
  EXPECT_EQ(bar.btnMini->Hint(), c.mini);
  EXPECT_EQ(bar.btnAbout->Hint(), c.about);
  EXPECT_EQ(bar.btnEnd->Hint(), c.close);
  EXPECT_EQ(bar.btnChangeCase->Hint(), c.changeCase);
  EXPECT_EQ(barState.cellTexts[1]->Hint(), c.hintOfCell1);
}

// A locale name goes in, not a language code: "Français (France)" leads to the title "Quorbel -
// Russe" and from there to "Réduire Quorbel - Russe". A Russian locale gets the English texts.
INSTANTIATE_TEST_SUITE_P(
    Languages, BarTextsAfterStart,
    ::testing::Values(
        LanguageCase{u"Français (France)", u"Quorbel - Russe", u"Réduire Quorbel - Russe",
                     u"A propos de Quorbel - Russe", u"Fermer Quorbel - Russe",
                     u"Changer la casse (maj/min)",
                     u"а - glisser-déplacer... (ou touches Alt+01072)"
                     u"\r\nCtrl+clic : avec l'accent tonique (а\u0301)"},
        LanguageCase{u"Italiano (Italia)", u"Quorbel - Russo", u"Ridurre Quorbel - Russo",
                     u"A proposito di Quorbel - Russo", u"Chiudere Quorbel - Russo",
                     u"Convertire in minusculo/maiuscolo",
                     u"а - trascinare... (o tasti Alt+01072)"
                     u"\r\nCtrl+clic: con l'accento tonico (а\u0301)"},
        LanguageCase{u"Spanish (Spain)", u"Quorbel - Ruso", u"Minimizar Quorbel - Ruso",
                     u"Acerca de Quorbel - Ruso", u"Cerrar Quorbel - Ruso",
                     u"Convertir en mayúscula/minúscula",
                     u"а - arrastrar y colocar... (o teclas Alt+01072)"
                     u"\r\nCtrl+clic: con el acento tónico (а\u0301)"},
        LanguageCase{u"English (United States)", u"Quorbel - Russian",
                     u"Minimize Quorbel - Russian", u"About Quorbel - Russian",
                     u"Close Quorbel - Russian", u"Change case (lower/upper)",
                     u"а - drag and drop me... (or keys Alt+01072)"
                     u"\r\nCtrl+click: with the stress mark (а\u0301)"},
        // German puts the verb after the title.
        LanguageCase{u"Deutsch (Deutschland)", u"Quorbel - Russisch",
                     u"Quorbel - Russisch minimieren", u"Über Quorbel - Russisch",
                     u"Quorbel - Russisch schließen", u"Groß-/Kleinschreibung umschalten",
                     u"а - ziehen und ablegen... (oder Tasten Alt+01072)"
                     u"\r\nStrg+Klick: mit Betonungszeichen (а\u0301)"},
        LanguageCase{u"Polski (Polska)", u"Quorbel - Rosyjski", u"Minimalizuj Quorbel - Rosyjski",
                     u"O programie Quorbel - Rosyjski", u"Zamknij Quorbel - Rosyjski",
                     u"Zmień wielkość liter (małe/wielkie)",
                     u"а - przeciągnij i upuść... (lub klawisze Alt+01072)"
                     u"\r\nCtrl+klik: ze znakiem akcentu (а\u0301)"},
        LanguageCase{u"Portuguese (Portugal)", u"Quorbel - Russo", u"Minimizar Quorbel - Russo",
                     u"Sobre o Quorbel - Russo", u"Fechar Quorbel - Russo",
                     u"Alternar maiúsculas/minúsculas",
                     u"а - arraste e solte... (ou teclas Alt+01072)"
                     u"\r\nCtrl+clique: com o acento tônico (а\u0301)"},
        LanguageCase{u"Russian (Russia)", u"Quorbel - Russian", u"Minimize Quorbel - Russian",
                     u"About Quorbel - Russian", u"Close Quorbel - Russian",
                     u"Change case (lower/upper)",
                     u"а - drag and drop me... (or keys Alt+01072)"
                     u"\r\nCtrl+click: with the stress mark (а\u0301)"},
        // No name at all: the language code stays empty and the texts are English.
        LanguageCase{u"", u"Quorbel - Russian", u"Minimize Quorbel - Russian",
                     u"About Quorbel - Russian", u"Close Quorbel - Russian",
                     u"Change case (lower/upper)",
                     u"а - drag and drop me... (or keys Alt+01072)"
                     u"\r\nCtrl+click: with the stress mark (а\u0301)"}));

TEST(BarTexts, SelectionIsExactAndFallsBackToEnglish) {
  // One field is enough to tell the tables apart, because the hint phrase differs from English in
  // each of the other six languages, as a later test requires.
  const std::u16string_view english = BarTextsFor(u"en").hintPhrase;
  // Codes are compared whole and with their case, so FR, fr-FR and a leading blank each miss and
  // give English.
  for (std::u16string_view code :
       {u"", u"FR", u"fr-FR", u"DE", u"pt-BR", u"pl_PL", u"ru", u"english", u" fr"}) {
    EXPECT_EQ(BarTextsFor(code).hintPhrase, english);
  }
  EXPECT_EQ(BarTextsFor(u"fr").hintPhrase, u"glisser-déplacer... (ou touches ");
  EXPECT_EQ(BarTextsFor(u"de").hintPhrase, u"ziehen und ablegen... (oder Tasten ");
  EXPECT_EQ(BarTextsFor(u"pl").hintPhrase, u"przeciągnij i upuść... (lub klawisze ");
  EXPECT_EQ(BarTextsFor(u"pt").hintPhrase, u"arraste e solte... (ou teclas ");
}

// English is left out because the others are compared with it. A further language has to be added
// here and in the list of the spacing test to be covered by both.
constexpr std::u16string_view kLanguageCodes[] = {u"fr", u"it", u"es", u"de", u"pl", u"pt"};

// Each language's texts in one list, named; a titled text as it reads
// around a title.
std::vector<std::pair<const char*, std::u16string>> Texts(std::u16string_view code) {
  const TBarTexts& bar = BarTextsFor(code);
  const TAccessibleTexts& accessible = AccessibleTextsFor(code);
  // The order is the same for each code, so one index means the same text in two languages. The
  // name also selects the exception in SameWordAsInEnglish, so renaming "alphabet" would make
  // French and German fail. With puts the words around T: German minimize reads "T minimieren".
  return {{"title", std::u16string(EditionTitle(kDefaultAlphabet, code))},
          {"hint phrase", std::u16string(bar.hintPhrase)},
          {"minimize", bar.minimize.With(u"T")},
          {"about", bar.about.With(u"T")},
          {"close", bar.close.With(u"T")},
          {"change case", std::u16string(bar.changeCaseHint)},
          {"typing mode", std::u16string(bar.typeIntoEveryWindow)},
          {"shortcut", std::u16string(bar.shortcut)},
          {"shortcut taken", std::u16string(bar.shortcutTaken)},
          {"start with Windows", std::u16string(bar.startWithWindows)},
          {"reopen", std::u16string(bar.reopenWhereItWas)},
          {"alphabet", std::u16string(bar.alphabet)},
          {"stress mark", std::u16string(bar.stressMark)},
          {"type action", std::u16string(accessible.typeAction)},
          {"press action", std::u16string(accessible.pressAction)}};
}

// French and German write the word as English does.
bool SameWordAsInEnglish(std::u16string_view code, std::string_view text) {
  return text == "alphabet" && (code == u"fr" || code == u"de");
}

// A missing or copied text would show English, or nothing, in its place.
TEST(BarTexts, EveryLanguageHasEachTextInItsOwnWords) {
  const auto english = Texts(u"en");
  for (const std::u16string_view code : kLanguageCodes) {
    const auto texts = Texts(code);
    ASSERT_EQ(texts.size(), english.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(std::string(code.begin(), code.end()) + ", " + texts[i].first);
      EXPECT_FALSE(texts[i].second.empty());
      if (!SameWordAsInEnglish(code, texts[i].first)) {
        EXPECT_NE(texts[i].second, english[i].second);
      }
    }
  }
}

// The words around the title are apart from it by one space, and the hint
// phrase ends with one, before "Alt+0".
TEST(BarTexts, WordsStandOneSpaceApartFromTheTitleAndTheAltCode) {
  for (const std::u16string_view code : {u"fr", u"it", u"es", u"de", u"pl", u"pt", u"en"}) {
    SCOPED_TRACE(std::string(code.begin(), code.end()));
    const TBarTexts& texts = BarTextsFor(code);
    for (const TTitledText& titled : {texts.minimize, texts.about, texts.close}) {
      // Comparing the two flags demands that exactly one side is empty. "Réduire " stands before
      // the title and " minimieren" after it; words on both sides, or on none, make the flags
      // equal and fail.
      EXPECT_NE(titled.before.empty(), titled.after.empty()) << "words on one side";
      if (!titled.before.empty()) {
        EXPECT_EQ(titled.before.back(), u' ');
        EXPECT_NE(titled.before.substr(0, titled.before.size() - 1).back(), u' ');
      }
      if (!titled.after.empty()) {
        EXPECT_EQ(titled.after.front(), u' ');
        EXPECT_NE(titled.after[1], u' ');
      }
    }
    ASSERT_GE(texts.hintPhrase.size(), 2u);
    EXPECT_EQ(texts.hintPhrase.back(), u' ');
    EXPECT_NE(texts.hintPhrase[texts.hintPhrase.size() - 2], u' ');
    // This text brings its own space and bracket, so it can follow other words directly.
    EXPECT_EQ(texts.shortcutTaken.substr(0, 2), u" (");
    EXPECT_EQ(texts.shortcutTaken.back(), u')');
  }
}

}  // namespace
