/*
 * Checks that setting up an edition fills the bar's cells with an alphabet's characters, colours
 * and case marks and gives the application its title. The fixture builds texts on a headless form,
 * SetupEditionCharacters writes into them, and the tests read the results from the texts, the
 * application and the global barState. There must be one text for each cell of the alphabet, so a
 * test that changes the alphabet calls MakeTexts first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/BarState.h"
#include "core/Edition.h"
#include "support/HeadlessBackend.h"
#include "ui/TForm.h"

namespace {

class Edition : public ::testing::Test {
 protected:
  void SetUp() override {
    barState = BarState{};
    form = new ui::TForm(application);
    MakeTexts(kDefaultAlphabet.cells.size());
  }
  void MakeTexts(std::size_t count) {
    // One slot more than there are cells, so that index k is cell k; slot 0 stays null. The 36
    // cells of the default alphabet take 37 slots.
    texts.assign(count + 1, nullptr);
    for (std::size_t k = 1; k <= count; ++k) {
      auto* text = new ui::TStaticText(form);
      text->SetParent(form);
      texts[k] = text;
    }
  }
  void TearDown() override { barState = BarState{}; }

  // Declared before application, which is built on it: members are built in this order and
  // destroyed in reverse.
  headless::HeadlessBackend backend;
  ui::TApplication application{backend};
  ui::TForm* form = nullptr;
  TCellTexts texts{};
};

TEST_F(Edition, CellsCarryTheAlphabetAndTheThreeSigns) {
  SetupEditionCharacters(texts, kDefaultAlphabet, u"en", application);
  // ё (0x0451) stands after е, out of code order, so the letters cannot be produced as one plain
  // range of codes.
  const char16_t expected[] = {0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0451, 0x0436,
                               0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E,
                               0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446,
                               0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E,
                               0x044F, 0x00AB, 0x00BB, 0x2014};
  ASSERT_EQ(texts.size(), std::size(expected) + 1);
  for (std::size_t k = 1; k < texts.size(); ++k) {
    ASSERT_EQ(texts[k]->Caption().size(), 1u) << "cell " << k;
    EXPECT_EQ(texts[k]->Caption()[0], expected[k - 1]) << "cell " << k;
  }
  EXPECT_EQ(texts[0], nullptr);
}

// The groups are runs of whole rows, as even as the rows allow; the
// quotation marks, the dash and the apostrophe keep their case.
TEST_F(Edition, ColourGroupsAndFixedCaseMarksForEveryLength) {
  // firstEnd and secondEnd are the last cells of the first two groups, counted from 1. They fit
  // rows of two: 37 Ukrainian cells make 19 rows, split 7, 6 and 6, so the groups end at cells 14
  // and 26.
  struct Case {
    std::u16string_view tag;
    int firstEnd, secondEnd;
    std::vector<int> fixedCase;
  };
  const Case cases[] = {
      {u"ru", 12, 24, {34, 35, 36}},     {u"bg", 12, 24, {31, 32, 33}},
      {u"mk", 12, 24, {32, 33, 34}},     {u"be", 12, 24, {33, 34, 35}},
      {u"uk", 14, 26, {34, 35, 36, 37}}, {u"kk", 16, 32, {43, 44, 45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag.begin(), c.tag.end()));
    const TAlphabet& alphabet = *FindAlphabet(c.tag);
    MakeTexts(alphabet.cells.size());
    // This colour is neither of the two expected for characters, so a cell whose font was left
    // untouched fails.
    for (std::size_t k = 1; k < texts.size(); ++k) texts[k]->Font().SetColor(0x00123456u);
    SetupEditionCharacters(texts, alphabet, u"en", application);
    for (int k = 1; k < static_cast<int>(texts.size()); ++k) {
      const ui::TColor background = k <= c.firstEnd    ? 0x00FFFFFFu
                                    : k <= c.secondEnd ? 0x00CD3232u
                                                       : 0x000000FFu;
      const ui::TColor character = k <= c.firstEnd ? 0x00000000u : 0x00FFFFFFu;
      EXPECT_EQ(texts[k]->Color(), background) << "cell " << k;
      EXPECT_EQ(texts[k]->Font().Color(), character) << "cell " << k;
      const bool fixed = std::ranges::find(c.fixedCase, k) != c.fixedCase.end();
      EXPECT_EQ(texts[k]->Tag(), fixed ? 1 : 0) << "cell " << k;
      EXPECT_EQ(texts[k]->Caption(), alphabet.cells[static_cast<std::size_t>(k - 1)]);
    }
  }
}

TEST_F(Edition, TitleFollowsTheLanguageCodeExactly) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"fr", u"Quorbel - Russe"},      {u"it", u"Quorbel - Russo"},
      {u"es", u"Quorbel - Ruso"},       {u"en", u"Quorbel - Russian"},
      {u"", u"Quorbel - Russian"},      {u"FR", u"Quorbel - Russian"},
      {u"es-ES", u"Quorbel - Russian"}, {u"de", u"Quorbel - Russisch"},
      {u"pl", u"Quorbel - Rosyjski"},   {u"pt", u"Quorbel - Russo"},
      {u"pt-BR", u"Quorbel - Russian"}, {u"DE", u"Quorbel - Russian"},
  };
  for (const auto& [code, title] : cases) {
    // Starting from the English title keeps the previous language's title from passing for this
    // one.
    application.SetTitle(u"Quorbel - Russian");
    SetupEditionCharacters(texts, kDefaultAlphabet, code, application);
    EXPECT_EQ(barState.title, title);
    EXPECT_EQ(application.Title(), barState.title);
  }
}

TEST(EditionTitle, NamesTheAlphabetInTheInterfaceLanguage) {
  const TAlphabet& ukrainian = *FindAlphabet(u"uk");
  EXPECT_EQ(EditionTitle(ukrainian, u"en"), u"Quorbel - Ukrainian");
  EXPECT_EQ(EditionTitle(ukrainian, u"fr"), u"Quorbel - Ukrainien");
  EXPECT_EQ(EditionTitle(ukrainian, u"it"), u"Quorbel - Ucraino");
  EXPECT_EQ(EditionTitle(ukrainian, u"es"), u"Quorbel - Ucraniano");
  EXPECT_EQ(EditionTitle(*FindAlphabet(u"kk"), u"de"), u"Quorbel - Kasachisch");
}

TEST_F(Edition, SettingTheCharacterResizesTheSelfSizingText) {
  SetupEditionCharacters(texts, kDefaultAlphabet, u"en", application);
  const ui::TSize measured = backend.MeasureText(texts[1]->Font(), u"а");
  EXPECT_EQ(texts[1]->Width(), measured.cx);
  EXPECT_EQ(texts[1]->Height(), measured.cy);
  // Without this, a measured size of zero on both sides would pass.
  EXPECT_GT(texts[1]->Width(), 0);
}

}  // namespace
