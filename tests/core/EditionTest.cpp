#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Edition.h"
#include "support/HeadlessBackend.h"
#include "ui/TForm.h"

namespace {

class Edition : public ::testing::Test {
 protected:
  void SetUp() override {
    barState = BarState{};
    form = new ui::TForm(application);
    for (int k = 1; k <= kCellCount; ++k) {
      auto* text = new ui::TStaticText(form);
      text->SetParent(form);
      texts[k] = text;
    }
  }
  void TearDown() override { barState = BarState{}; }

  headless::HeadlessBackend backend;
  ui::TApplication application{backend};
  ui::TForm* form = nullptr;
  TCellTexts texts{};
};

TEST_F(Edition, CellsCarryTheAlphabetAndTheThreeSigns) {
  SetupEditionCharacters(texts, u"en", application);
  const char16_t expected[kCellCount] = {
      0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0451, 0x0436, 0x0437,
      0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440,
      0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449,
      0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, 0x00AB, 0x00BB, 0x2014};
  for (int k = 1; k <= kCellCount; ++k) {
    ASSERT_EQ(texts[k]->Caption().size(), 1u) << "cell " << k;
    EXPECT_EQ(texts[k]->Caption()[0], expected[k - 1]) << "cell " << k;
  }
  EXPECT_EQ(texts[0], nullptr);
}

TEST_F(Edition, ColourGroupsAndFixedCaseMarks) {
  for (int k = 1; k <= kCellCount; ++k) texts[k]->Font().SetColor(ui::clWhite);
  SetupEditionCharacters(texts, u"en", application);
  for (int k = 1; k <= kCellCount; ++k) {
    const ui::TColor background = k <= 12 ? 0x00FFFFFFu : k <= 24 ? 0x00CD3232u : 0x000000FFu;
    const ui::TColor character = k <= 12 ? 0x00000000u : 0x00FFFFFFu;
    EXPECT_EQ(texts[k]->Color(), background) << "cell " << k;
    EXPECT_EQ(texts[k]->Font().Color(), character) << "cell " << k;
    EXPECT_EQ(texts[k]->Tag(), k >= 34 ? 1 : 0) << "cell " << k;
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
    application.SetTitle(u"Quorbel - Russian");
    SetupEditionCharacters(texts, code, application);
    EXPECT_EQ(barState.title, title);
    EXPECT_EQ(application.Title(), barState.title);
  }
}

TEST_F(Edition, SettingTheCharacterResizesTheSelfSizingText) {
  SetupEditionCharacters(texts, u"en", application);
  const ui::TSize measured = backend.MeasureText(texts[1]->Font(), u"а");
  EXPECT_EQ(texts[1]->Width(), measured.cx);
  EXPECT_EQ(texts[1]->Height(), measured.cy);
  EXPECT_GT(texts[1]->Width(), 0);
}

}  // namespace
