/*
 * Presses cells of a running bar with a simulated mouse and checks which result follows: a drag
 * whose drop delivers the character, or a click that arms timSendKeys to type it. The press runs
 * the whole drag before it returns, so a test sets ole.dropTarget and ole.duringDrag beforehand
 * and reads ole.drags afterwards. Typing comes later, when backend.AdvanceTime carries the clock
 * to the timer's end, and shows up in os.desktop.keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ComTypes.h"
#include "support/BarFixture.h"

namespace {

using headless::BarFixture;

constexpr int kA = 1;    // а
constexpr int kYa = 33;  // я

class CellDrag : public BarFixture {
 protected:
  // The foreground window is set before the timer handler is run by hand, so that this run already
  // finds WordPad in front.
  Tfm_Main& StartForWordPad() {
    Tfm_Main& bar = Start();
    os.desktop.foreground = os.desktop.Add(u"WordPadClass", u"Document - WordPad");
    bar.timGetAATimer(&bar);
    return bar;
  }
  void Press(int k) {
    barState.cellTexts[k]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
  }
  void PointerInside(int k) {
    const ui::TPoint corner = barState.cellPanels[k]->ClientToScreen({0, 0});
    os.desktop.cursor = {corner.X + 3, corner.Y + 3};
  }
  // Characters typed so far, one Alt-code sequence each.
  std::size_t Typed() const { return os.desktop.keys.size() / 12; }
};

TEST_F(CellDrag, APressDragsTheCharacterAndAReleaseOverTheBarArmsTheClick) {
  Tfm_Main& bar = Start();
  std::u16string duringDrag;
  // Read from inside the drag, this shows that the press makes the character current before the
  // drag begins.
  ole.duringDrag = [&] { duringDrag = bar.CurrentCharacter(); };
  Press(kYa);
  ASSERT_EQ(ole.drags.size(), 1u);
  EXPECT_EQ(ole.drags[0].okEffects, com::DROPEFFECT_COPY | com::DROPEFFECT_MOVE);
  EXPECT_EQ(duringDrag, u"я");
  EXPECT_TRUE(bar.timSendKeys->Enabled());
  const ui::TPoint corner = barState.cellPanels[kYa]->ClientToScreen({0, 0});
  EXPECT_EQ(fm_Main->ClickCorner().X, corner.X);
  EXPECT_EQ(fm_Main->ClickCorner().Y, corner.Y);
  EXPECT_EQ(ole.LiveBlocks(), 0u);
}

TEST_F(CellDrag, ADropTakesTheCharacterAndNoClickFollows) {
  Tfm_Main& bar = Start();
  ole.dropTarget.dropEffect = com::DROPEFFECT_COPY;
  ole.dropTarget.requests = {
      {com::CF_UNICODETEXT, nullptr, com::DVASPECT_CONTENT, -1, com::TYMED_HGLOBAL}};
  Press(kYa);
  ASSERT_EQ(ole.drags.size(), 1u);
  ASSERT_EQ(ole.drags[0].received.size(), 1u);
  // я is U+044F: low byte first, then a two-byte zero that ends the text.
  EXPECT_EQ(ole.drags[0].received[0].bytes, (std::vector<std::uint8_t>{0x4F, 0x04, 0, 0}));
  EXPECT_FALSE(bar.timSendKeys->Enabled());
  // The click position belongs to this press all the same.
  EXPECT_EQ(fm_Main->ClickCorner().X, barState.cellPanels[kYa]->ClientToScreen({0, 0}).X);
}

// The data object asks the bar at every request: a press on another cell in
// the middle of the drag (a right one, which also turns its case) makes the
// character the target receives.
TEST_F(CellDrag, ThePressedCharacterChangedInTheDragIsTheOneDropped) {
  Start();
  ole.dropTarget.dropEffect = com::DROPEFFECT_COPY;
  ole.dropTarget.requests = {
      {com::CF_UNICODETEXT, nullptr, com::DVASPECT_CONTENT, -1, com::TYMED_HGLOBAL}};
  ole.duringDrag = [&] {
    barState.cellTexts[kA]->MouseDown(ui::TMouseButton::mbRight, ui::ssRight, 1, 1);
  };
  Press(kYa);
  ASSERT_EQ(ole.drags.size(), 1u);
  ASSERT_EQ(ole.drags[0].received.size(), 1u);
  // The right press makes а (U+0430) current before it turns the cell to А, so the target gets the
  // small letter while the caption already shows the capital.
  EXPECT_EQ(ole.drags[0].received[0].bytes, (std::vector<std::uint8_t>{0x30, 0x04, 0, 0}));
  EXPECT_EQ(barState.cellTexts[kA]->Caption(), u"А");
  EXPECT_EQ(fm_Main->CurrentCharacter(), u"а");
}

TEST_F(CellDrag, EscapeCancelsTheDragAndTheClickIsArmed) {
  Tfm_Main& bar = Start();
  ole.dropTarget.dropEffect = com::DROPEFFECT_COPY;
  // The target would accept a copy, but the second round reports Escape with the left button still
  // down, so the drag ends without a drop.
  ole.dropTarget.keyStates = {{0, com::MK_LBUTTON}, {1, com::MK_LBUTTON}};
  Press(kYa);
  EXPECT_EQ(ole.drags.at(0).continueAnswers.back(), com::DRAGDROP_S_CANCEL);
  EXPECT_TRUE(bar.timSendKeys->Enabled());
}

TEST_F(CellDrag, AnEmptyCellStartsNoDrag) {
  Tfm_Main& bar = Start();
  barState.cellTexts[5]->SetCaption(u"");
  Press(5);
  EXPECT_TRUE(ole.drags.empty());
  EXPECT_FALSE(bar.timSendKeys->Enabled());
}

// A double-click counted from the first release, which armed the click
// timer: the copy always happens, the typing follows the timing.
TEST_F(CellDrag, DoubleClickTimings) {
  struct Case {
    const char* name;
    unsigned beforeSecondPress;
    unsigned duringSecondDrag;
    std::size_t typed;
  };
  // Against a timer of 200 ms, 250 is past it, 50 + 0 leaves it pending at the second press, and
  // 100 + 150 = 250 lets it fire inside the second drag. The last number counts what both clicks
  // typed together.
  const Case cases[] = {
      {"second press after the timer fired", 250, 0, 1},
      {"both presses within the 200 ms", 50, 0, 0},
      {"the timer fires during the second drag", 100, 150, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    barState = BarState{};
    os.desktop = {};
    // Assigning a fresh desktop also clears this hook, so it is set again before the bar starts.
    os.desktop.messageRounds = [this] { return backend.messageRounds; };
    StartForWordPad();
    Press(kYa);
    PointerInside(kYa);
    backend.AdvanceTime(c.beforeSecondPress);
    barState.cellTexts[kYa]->DblClick();
    ole.duringDrag = [&] { backend.AdvanceTime(c.duringSecondDrag); };
    barState.cellTexts[kYa]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft | ui::ssDouble, 1, 1);
    ole.duringDrag = nullptr;
    // 400 ms outlasts the timer, so a click still pending would have typed by now.
    backend.AdvanceTime(400);
    EXPECT_EQ(Typed(), c.typed);
    EXPECT_EQ(os.clipboard.text, u"я");
    application.reset();
  }
}

TEST_F(CellDrag, APressOnAnotherCellWithinTheClickTakesItOver) {
  StartForWordPad();
  Press(kYa);
  PointerInside(kYa);
  backend.AdvanceTime(100);
  Press(kA);
  PointerInside(kA);
  // The timer runs from the first press and types the second cell's character.
  backend.AdvanceTime(100);
  ASSERT_EQ(Typed(), 1u);
  // Event 0 is Alt going down and each digit takes a press and a release, so the digit at position
  // n, counted from 0, is pressed at event 1 + 2n: event 3 is the 1, 7 the 7 and 9 the 2. Numeric
  // keypad codes are 0x60 plus the digit.
  EXPECT_EQ(os.desktop.keys[3].key.wVk, 0x61);  // 0 1 0 7 2: а is 1072
  EXPECT_EQ(os.desktop.keys[7].key.wVk, 0x67);
  EXPECT_EQ(os.desktop.keys[9].key.wVk, 0x62);
}

}  // namespace
