/*
 * Sends presses, double-clicks and button clicks straight to the bar's controls and checks
 * captions, hints, the current character and the clipboard afterwards. A press first makes the
 * caption it finds the current character and only then, for the right button, turns the letter's
 * case, so Current() gives the form from before the turn. A double-click copies that current
 * character whichever cell it comes from, which is why the tests press before they call
 * DblClick(). The change-case button leaves the current character alone and flips
 * barState.upperCaseNext.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/Alphabets.h"
#include "support/BarFixture.h"
#include "support/CasePairs.h"

namespace {

using headless::BarFixture;

constexpr int kYa = 33;         // я
constexpr int kLeftQuote = 34;  // «

class CellInteractions : public BarFixture {
 protected:
  ui::TStaticText& Text(int k) { return *barState.cellTexts[k]; }
  ui::TPanel& Panel(int k) { return *barState.cellPanels[k]; }
  void Press(ui::TControl& control, ui::TMouseButton button) { control.MouseDown(button, 0, 1, 1); }
  std::u16string Current() const { return fm_Main->CurrentCharacter(); }
};

TEST_F(CellInteractions, ARightPressTurnsTheCaseOfOneLetterAndItsHint) {
  Start();
  const ui::TRect centredSmall = Text(kYa).BoundsRect();
  Press(Text(kYa), ui::TMouseButton::mbRight);
  EXPECT_EQ(Text(kYa).Caption(), u"Я");
  EXPECT_EQ(Text(kYa).Hint(),
            u"Я - drag and drop me... (or keys Alt+01071)"
            u"\r\nCtrl+click: with the stress mark (Я\u0301)");
  EXPECT_EQ(Current(), u"я");
  // Centred in its panel.
  EXPECT_LE(std::abs(2 * Text(kYa).Left() + Text(kYa).Width() - fm_Main->CellEdge()), 1);

  Press(Text(kYa), ui::TMouseButton::mbRight);
  EXPECT_EQ(Text(kYa).Caption(), u"я");
  EXPECT_EQ(Text(kYa).Hint(),
            u"я - drag and drop me... (or keys Alt+01103)"
            u"\r\nCtrl+click: with the stress mark (я\u0301)");
  // The bounds must match the first ones exactly, so that turning back and forth does not let the
  // text drift in its panel.
  EXPECT_EQ(Text(kYa).BoundsRect(), centredSmall);
  EXPECT_EQ(Current(), u"Я");
}

// Every letter of every alphabet turns to its capital and back by Unicode's
// case mapping, which the capital named for some of them shows; the
// apostrophe, the quotation marks and the dash have no case.
TEST_F(CellInteractions, ARightPressTurnsEveryLetterOfEveryAlphabetAndNothingElse) {
  Start();
  for (const TAlphabet& alphabet : kAlphabets) {
    for (const std::u16string_view cell : alphabet.cells) {
      SCOPED_TRACE(std::string(alphabet.tag.begin(), alphabet.tag.end()) + " cell " +
                   std::to_string(static_cast<unsigned>(cell.front())));
      ASSERT_EQ(cell.size(), 1u);
      // One cell serves for all alphabets: its caption is replaced, so letters the bar is not
      // showing go through the same press.
      Text(kYa).SetCaption(std::u16string(cell));
      Press(Text(kYa), ui::TMouseButton::mbRight);
      const std::u16string capital = Text(kYa).Caption();
      if (kCaselessCells.find(cell.front()) != std::u16string_view::npos) {
        EXPECT_EQ(capital, cell);
        continue;
      }
      EXPECT_NE(capital, cell);
      // The table holds the small letter and its capital side by side; a letter not in it only has
      // to change and come back.
      for (const auto& pair : kNamedCasePairs) {
        if (pair[0] == cell) {
          EXPECT_EQ(capital, pair[1]);
        }
      }
      Press(Text(kYa), ui::TMouseButton::mbRight);
      EXPECT_EQ(Text(kYa).Caption(), cell);
    }
  }
}

TEST_F(CellInteractions, OtherPressesOnlyMakeTheCharacterCurrent) {
  Start();
  const std::u16string hint = Text(kLeftQuote).Hint();
  Press(Text(kLeftQuote), ui::TMouseButton::mbRight);
  EXPECT_EQ(Text(kLeftQuote).Caption(), u"«");
  EXPECT_EQ(Text(kLeftQuote).Hint(), hint);
  EXPECT_EQ(Current(), u"«");

  Press(Text(5), ui::TMouseButton::mbMiddle);
  EXPECT_EQ(Text(5).Caption(), u"д");
  EXPECT_EQ(Current(), u"д");
  EXPECT_FALSE(fm_Main->timSendKeys->Enabled());
}

TEST_F(CellInteractions, AnEmptyCellDoesNothingButEmptyTheCurrentCharacter) {
  Start();
  Text(7).SetCaption(u"");
  for (const ui::TMouseButton button :
       {ui::TMouseButton::mbLeft, ui::TMouseButton::mbRight, ui::TMouseButton::mbMiddle}) {
    // Makes а current again, so that the empty character checked below comes from the press on
    // cell 7 and is not left over from the round before.
    Press(Text(1), ui::TMouseButton::mbMiddle);
    Press(Text(7), button);
    EXPECT_EQ(Current(), u"");
    EXPECT_EQ(Text(7).Caption(), u"");
    Text(7).DblClick();
  }
  EXPECT_FALSE(fm_Main->timSendKeys->Enabled());
  // Not even an open is logged: with an empty current character a double-click leaves the
  // clipboard's contents alone.
  EXPECT_TRUE(os.clipboard.calls.empty());
}

// The handler is the cells' alone; a press passed on from anything else, or
// from nothing, leaves the bar as it was.
TEST_F(CellInteractions, APressThatComesFromNoCellDoesNothing) {
  Start();
  // With я current beforehand, a handler that emptied or replaced the character for such a sender
  // would show.
  Press(Text(kYa), ui::TMouseButton::mbMiddle);
  for (ui::TObject* sender :
       {static_cast<ui::TObject*>(nullptr), static_cast<ui::TObject*>(fm_Main),
        static_cast<ui::TObject*>(fm_Main->btnAbout)}) {
    for (const ui::TMouseButton button : {ui::TMouseButton::mbLeft, ui::TMouseButton::mbRight}) {
      fm_Main->tx_MouseDown(sender, button, 0, 1, 1);
    }
  }
  EXPECT_EQ(Current(), u"я");
  EXPECT_EQ(Text(kYa).Caption(), u"я");
  EXPECT_TRUE(ole.drags.empty());
  EXPECT_FALSE(fm_Main->timSendKeys->Enabled());
}

TEST_F(CellInteractions, ADoubleClickCopiesTheCurrentCharacter) {
  Start();
  Press(Text(kYa), ui::TMouseButton::mbMiddle);
  // The sender does not matter: the first press chose the character.
  Text(2).DblClick();
  EXPECT_EQ(os.clipboard.text, u"я");
  EXPECT_EQ(os.clipboard.owner, fm_Main->Handle());
  // On Windows, emptying the opened clipboard is what makes the window its owner, so it has to
  // come between the open and the set.
  EXPECT_EQ(os.clipboard.calls, (std::vector<std::string>{"open", "empty", "set", "close"}));
}

TEST_F(CellInteractions, TheMarginOfACellActsAsItsCharacter) {
  Start();
  Press(Panel(kYa), ui::TMouseButton::mbRight);
  EXPECT_EQ(Text(kYa).Caption(), u"Я");
  EXPECT_EQ(Current(), u"я");
  Press(Panel(2), ui::TMouseButton::mbMiddle);
  Panel(2).DblClick();
  EXPECT_EQ(os.clipboard.text, u"б");
}

TEST_F(CellInteractions, TheChangeCaseButtonBringsAllLettersIntoLine) {
  Tfm_Main& bar = Start();
  Press(Text(1), ui::TMouseButton::mbRight);  // А, already capital
  Text(3).SetCaption(u"");
  // The button gives all letters one case and does not turn each by itself: А, capital already,
  // stays as it is while the small letters change.
  bar.btnChangeCase->Click();
  for (int k = 1; k <= BarCellCount(); ++k) {
    const std::u16string text = Text(k).Caption();
    if (k == 3) {
      EXPECT_EQ(text, u"");
    } else if (k >= kLeftQuote) {
      EXPECT_EQ(Text(k).Hint().substr(0, 1), text) << k;
    } else {
      ASSERT_EQ(text.size(), 1u);
      // Ё is U+0401, А to Я are U+0410 to U+042F, and the small letters start at а, U+0430, so one
      // left unturned fails. A range starting at А would reject cell 7.
      EXPECT_TRUE(text[0] >= u'Ё' && text[0] <= u'Я') << "cell " << k;
      EXPECT_EQ(Text(k).Hint().substr(0, 1), text) << k;
    }
  }
  EXPECT_EQ(Text(7).Caption(), u"Ё");
  // This а dates from the right press on cell 1; the button chooses no character.
  EXPECT_EQ(Current(), u"а");
  EXPECT_FALSE(barState.upperCaseNext);

  bar.btnChangeCase->Click();
  EXPECT_EQ(Text(1).Caption(), u"а");
  EXPECT_EQ(Text(kYa).Caption(), u"я");
  EXPECT_EQ(Text(kYa).Hint(),
            u"я - drag and drop me... (or keys Alt+01103)"
            u"\r\nCtrl+click: with the stress mark (я\u0301)");
  EXPECT_EQ(Text(36).Caption(), u"—");
  EXPECT_TRUE(barState.upperCaseNext);
}

}  // namespace
