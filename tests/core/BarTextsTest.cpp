/*
 * Checks the texts the bar shows in each language, from the choice of a text set by language code
 * to the title, button hints and cell hints after a start under a given locale name.
 * ComposeCellHint builds on the phrase held in the global barState, so the phrase has to be set
 * before it is called. Languages without texts of their own get the English ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BarState.h"
#include "core/BarTexts.h"
#include "support/BarFixture.h"

namespace {

TEST(ComposeCellHint, NamesTheAltCodeOfTheFirstCharacter) {
  struct Case {
    std::u16string_view language;
    std::u16string_view text;
    std::u16string_view hint;
  };
  // The number is the decimal code of the first character, written after "Alt+0": а is U+0430, so
  // 1072 gives Alt+01072, and « gives Alt+0171. For "ab" the hint opens with the whole text, but
  // the code is that of the a alone, 97.
  const Case cases[] = {
      {u"en", u"а", u"а - drag and drop me... (or keys Alt+01072)"},
      {u"fr", u"«", u"« - glisser-déplacer... (ou touches Alt+0171)"},
      {u"it", u"—", u"— - trascinare... (o tasti Alt+08212)"},
      {u"es", u"я", u"я - arrastrar y colocar... (o teclas Alt+01103)"},
      {u"en", u"А", u"А - drag and drop me... (or keys Alt+01040)"},
      {u"en", u"ab", u"ab - drag and drop me... (or keys Alt+097)"},
  };
  for (const Case& c : cases) {
    // The phrase ends in a space, so "Alt+0" can follow directly; ComposeCellHint then adds only
    // the digits.
    barState.strHintPhrase = std::u16string(BarTextsFor(c.language).hintPhrase) + u"Alt+0";
    EXPECT_EQ(ComposeCellHint(c.text), c.hint);
  }
  // This test has no fixture to reset the global state, and the last phrase would otherwise remain
  // for later tests.
  barState = BarState{};
}

struct LanguageCase {
  // A display name such as "Français (France)", not a code such as "fr".
  std::u16string localeName;
  std::u16string_view title;
  std::u16string_view mini;
  std::u16string_view about;
  std::u16string_view close;
  std::u16string_view changeCase;
  std::u16string_view hintOfCell1;
};

// GoogleTest finds this by argument type and uses it to print the parameter, so a failing case is
// named by its locale.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << "locale " << ::testing::PrintToString(c.localeName);
}

// The fixture supplies the bar and its simulated surroundings, the second base supplies
// GetParam().
class BarTextsAfterStart : public headless::BarFixture,
                           public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(BarTextsAfterStart, TitleCaptionAndHintsSpeakTheLanguage) {
  const LanguageCase& c = GetParam();
  Tfm_Main& bar = StartWithLocaleName(c.localeName);
  // The same title must reach three places: the shared state, the application and the form's
  // caption.
  EXPECT_EQ(barState.strTitle, c.title);
  EXPECT_EQ(application->Title(), c.title);
  EXPECT_EQ(bar.Caption(), c.title);
  EXPECT_EQ(bar.btnMini->Hint(), c.mini);
  EXPECT_EQ(bar.btnAbout->Hint(), c.about);
  EXPECT_EQ(bar.btnEnd->Hint(), c.close);
  EXPECT_EQ(bar.btnChangeCase->Hint(), c.changeCase);
  // Cell 1 holds а in every language, so the code stays 1072 and only the phrase around it
  // changes.
  EXPECT_EQ(barState.arrCellText[1]->Hint(), c.hintOfCell1);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, BarTextsAfterStart,
    ::testing::Values(LanguageCase{u"Français (France)", u"Quorbel - Russe",
                                   u"Réduire Quorbel - Russe", u"A propos de Quorbel - Russe",
                                   u"Fermer Quorbel - Russe", u"Changer la casse (maj/min)",
                                   u"а - glisser-déplacer... (ou touches Alt+01072)"},
                      LanguageCase{u"Italiano (Italia)", u"Quorbel - Russo",
                                   u"Ridurre Quorbel - Russo", u"A proposito di Quorbel - Russo",
                                   u"Chiudere Quorbel - Russo",
                                   u"Convertire in minusculo/maiuscolo",
                                   u"а - trascinare... (o tasti Alt+01072)"},
                      LanguageCase{u"Spanish (Spain)", u"Quorbel - Ruso",
                                   u"Minimizar Quorbel - Ruso", u"Acerca de Quorbel - Ruso",
                                   u"Cerrar Quorbel - Ruso", u"Convertir en mayúscula/minúscula",
                                   u"а - arrastrar y colocar... (o teclas Alt+01072)"},
                      LanguageCase{u"English (United States)", u"Quorbel - Russian",
                                   u"Minimize Quorbel - Russian", u"About Quorbel - Russian",
                                   u"Close Quorbel - Russian", u"Change case (lower/upper)",
                                   u"а - drag and drop me... (or keys Alt+01072)"},
                      LanguageCase{u"Deutsch (Deutschland)", u"Quorbel - Russian",
                                   u"Minimize Quorbel - Russian", u"About Quorbel - Russian",
                                   u"Close Quorbel - Russian", u"Change case (lower/upper)",
                                   u"а - drag and drop me... (or keys Alt+01072)"},
                      // No name at all: the language code stays empty and the texts are English.
                      LanguageCase{u"", u"Quorbel - Russian", u"Minimize Quorbel - Russian",
                                   u"About Quorbel - Russian", u"Close Quorbel - Russian",
                                   u"Change case (lower/upper)",
                                   u"а - drag and drop me... (or keys Alt+01072)"}));

TEST(BarTexts, SelectionIsExactAndFallsBackToEnglish) {
  const std::u16string_view english = BarTextsFor(u"en").hintPhrase;
  // Neither capitals, a region suffix, a full language name nor a leading space is forgiven; each
  // of these gives English, as do an empty code and one without texts.
  for (std::u16string_view code : {u"", u"FR", u"fr-FR", u"de", u"english", u" fr"}) {
    EXPECT_EQ(BarTextsFor(code).hintPhrase, english);
  }
  // Shows that an exact code does select its own texts, which the comparisons with English alone
  // would not prove.
  EXPECT_EQ(BarTextsFor(u"fr").hintPhrase, u"glisser-déplacer... (ou touches ");
}

}  // namespace
