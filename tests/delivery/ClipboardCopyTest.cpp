// The copy to the clipboard: open, empty, the text as CF_UNICODETEXT, close;
// while another program holds the clipboard open the copy tries again for a
// while, and past that it gives up and leaves the clipboard as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/BarTimings.h"
#include "delivery/TargetDelivery.h"
#include "support/BarFixture.h"
#include "support/HeadlessBackend.h"
#include "support/SimPlatform.h"
#include "ui/TApplication.h"
#include "ui/TTimer.h"

namespace {

using Calls = std::vector<std::string>;

const Calls kWholeCopy = {"open", "empty", "set", "close"};
// A window of this program that the copy names as the clipboard's owner.
HWND const kOwner = reinterpret_cast<HWND>(std::uintptr_t{0x4242});

class ClipboardCopy : public ::testing::Test {
 protected:
  ClipboardCopy() : os(backend), application(backend), delivery(os, application) {
    os.clipboard.text = u"kept";
  }

  headless::HeadlessBackend backend;
  headless::SimPlatform os;
  ui::TApplication application;
  TargetDelivery delivery;
};

TEST_F(ClipboardCopy, TheTextGoesOnTheClipboardOnceItIsFreeWithinTheWait) {
  struct Case {
    std::u16string text;
    unsigned heldFor;  // milliseconds another program keeps it open
  };
  const Case cases[] = {
      {u"я", 0},
      {u"«", 200},
      {u"\U0001F600", kClipboardWaitMilliseconds - 10},
      {u"е\u0301", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heldFor);
    os.clipboard.calls.clear();
    os.clipboard.heldUntil = backend.Now() + c.heldFor;
    const std::uint64_t before = backend.Now();
    EXPECT_TRUE(delivery.CopyToClipboard(c.text, kOwner));
    EXPECT_EQ(os.clipboard.text, c.text);
    EXPECT_EQ(os.clipboard.owner, kOwner);
    EXPECT_EQ(os.clipboard.calls, kWholeCopy);
    EXPECT_FALSE(os.clipboard.open);
    EXPECT_GE(backend.Now() - before, c.heldFor);
    EXPECT_LT(backend.Now() - before, c.heldFor + 20);
  }
}

TEST_F(ClipboardCopy, HeldPastTheWaitTheCopyGivesUpAndChangesNothing) {
  os.clipboard.heldUntil = UINT64_MAX;
  // The program's messages are handled while the copy waits.
  ui::TTimer tick(&application);
  tick.SetInterval(100);
  int ticks = 0;
  tick.OnTimer = [&](ui::TObject*) { ++ticks; };
  tick.SetEnabled(true);
  const std::uint64_t before = backend.Now();

  EXPECT_FALSE(delivery.CopyToClipboard(u"я", kOwner));

  EXPECT_GE(backend.Now() - before, kClipboardWaitMilliseconds);
  EXPECT_LT(backend.Now() - before, kClipboardWaitMilliseconds + 20);
  EXPECT_GT(os.clipboard.openTries, 10);
  EXPECT_TRUE(os.clipboard.calls.empty());
  EXPECT_EQ(os.clipboard.text, u"kept");
  EXPECT_EQ(os.clipboard.owner, nullptr);
  EXPECT_GE(ticks, 4);
  EXPECT_FALSE(delivery.Busy());

  // Let go of, the clipboard takes the next copy at once.
  os.clipboard.heldUntil = 0;
  EXPECT_TRUE(delivery.CopyToClipboard(u"я", kOwner));
  EXPECT_EQ(os.clipboard.text, u"я");
}

TEST_F(ClipboardCopy, NothingToCopyOrATextRefusedLeavesTheClipboardClosed) {
  EXPECT_FALSE(delivery.CopyToClipboard(u"", kOwner));
  EXPECT_EQ(os.clipboard.openTries, 0);
  EXPECT_EQ(os.clipboard.text, u"kept");

  os.clipboard.setFails = true;
  EXPECT_FALSE(delivery.CopyToClipboard(u"я", kOwner));
  EXPECT_EQ(os.clipboard.calls, (Calls{"open", "empty", "close"}));
  EXPECT_FALSE(os.clipboard.open);
}

// A copy asked for while another one waits (from a message handled during
// the wait) is refused; the waiting one copies its own text.
TEST_F(ClipboardCopy, ACopyAskedForDuringTheWaitIsRefused) {
  os.clipboard.heldUntil = 100;
  std::u16string text = u"я";
  ui::TTimer again(&application);
  again.SetInterval(20);
  bool refused = false;
  again.OnTimer = [&](ui::TObject*) {
    again.SetEnabled(false);
    text = u"«";
    refused = !delivery.CopyToClipboard(u"»", kOwner);
    EXPECT_TRUE(delivery.Busy());
  };
  again.SetEnabled(true);
  EXPECT_TRUE(delivery.CopyToClipboard(text, kOwner));
  EXPECT_TRUE(refused);
  EXPECT_EQ(os.clipboard.text, u"я");
  EXPECT_EQ(os.clipboard.calls, kWholeCopy);
}

// Through the bar: a double-click while another program keeps the clipboard
// copies nothing, types nothing, and the bar goes on: the next click types.
class ClipboardHeldAtTheBar : public headless::BarFixture {};

TEST_F(ClipboardHeldAtTheBar, ADoubleClickGivesUpAndTheNextClickStillTypes) {
  constexpr int kYa = 33;
  Tfm_Main& bar = Start();
  os.desktop.bar = bar.Handle();
  const HWND notepad = os.desktop.Add(u"Notepad", u"a.txt - Notepad");
  os.desktop.Add(u"Edit", u"", notepad);
  os.desktop.foreground = notepad;
  bar.timGetAATimer(&bar);
  os.clipboard.heldUntil = UINT64_MAX;
  os.clipboard.text = u"kept";

  // The second press of a double-click comes as the double-click and a
  // press, as the window system's toolkit hands them on; the click of the
  // first press falls due while the copy waits.
  barState.cellTexts[kYa]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
  os.desktop.cursor = {bar.ClickCorner().X + 3, bar.ClickCorner().Y + 3};
  barState.cellTexts[kYa]->DblClick();
  barState.cellTexts[kYa]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft | ui::ssDouble, 1, 1);
  backend.AdvanceTime(400);
  EXPECT_EQ(os.clipboard.text, u"kept");
  EXPECT_TRUE(os.clipboard.calls.empty());
  EXPECT_TRUE(os.desktop.log.empty());

  barState.cellTexts[2]->MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
  os.desktop.cursor = {bar.ClickCorner().X + 3, bar.ClickCorner().Y + 3};
  backend.AdvanceTime(200);
  ASSERT_FALSE(os.desktop.log.empty());
  EXPECT_EQ(os.desktop.log.front(), "WM_CHAR Edit 1073");
}

}  // namespace
