// The cell я dragged out of the bar with real X input, onto a window of
// another program that takes dropped text (drop_spy.exe). A key spy of class
// WordPadClass is the window the bar types into: a press whose drag ends
// without a drop counts as a click, and a click with the pointer back on the
// cell types я into it. So the key spy tells whether the bar took the drag
// for dropped or not.
//
// The bar runs with the Russian locale, whose ANSI code page (1251) has я as
// the byte FF.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DeliveryBar.h"
#include "E2eSupport.h"
#include "SpyLog.h"
#include "SpyWindow.h"
#include "XInput.h"

namespace {

using namespace quorbel::e2e;
namespace spy = quorbel::e2e::spy;
namespace x = quorbel::e2e::x;

constexpr int kGap = 20;
// Steps of the pointer on its way, so that the drag loop sees it move.
constexpr int kSteps = 4;

class CellDrags : public DeliveryBar {
 protected:
  CellDrags() { launch_.unixLocale = L"ru_RU.UTF-8"; }

  // The key spy in front and the drop spy beside the bar, the key spy below it.
  void OpenSpies(std::optional<POINT> pointerAfterDrop = std::nullopt) {
    ASSERT_TRUE(typist_.Open(L"WordPadClass"));
    ASSERT_TRUE(target_.OpenDropSpy(pointerAfterDrop));
    ASSERT_TRUE(PlaceBesideBar(target_.Window()));
    const RECT target = WindowRect(target_.Window());
    SetWindowPos(typist_.Window(), nullptr, target.left, target.bottom + kGap, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    ASSERT_TRUE(MakeLastForeground(typist_.Window()));
    typed_ = typist_.Lines().size();
  }

  // Moves the pointer to `to` in a few steps.
  static testing::AssertionResult Glide(POINT from, POINT to) {
    for (int step = 1; step <= kSteps; ++step) {
      const POINT p{from.x + (to.x - from.x) * step / kSteps,
                    from.y + (to.y - from.y) * step / kSteps};
      if (testing::AssertionResult moved = x::MoveTo(p); !moved) return moved;
    }
    return testing::AssertionSuccess();
  }

  // Presses я and drags it onto the drop spy, until the spy has seen it enter.
  testing::AssertionResult PressYaAndEnterTheTarget(std::string& entered) {
    const POINT ya = CellCentre(kYa);
    if (testing::AssertionResult r = x::MoveTo(ya); !r) return r;
    if (testing::AssertionResult r = x::ButtonDown(); !r) return r;
    if (testing::AssertionResult r = Glide(ya, OnTarget()); !r) return r;
    return target_.WaitForLine(0, spy::kDragEnterLine, entered);
  }

  POINT OnTarget() const { return Centre(WindowRect(target_.Window())); }

  // Whether a line of the drop spy after its first begins with `start`.
  bool TargetSaw(const std::string& start) const {
    for (const std::string& line : target_.Lines()) {
      if (line.starts_with(start)) return true;
    }
    return false;
  }

  SpyWindow typist_;
  SpyWindow target_;
  std::size_t typed_ = 0;
};

TEST_F(CellDrags, DroppedOnAnotherProgramTheCharacterArrivesInBothFormatsAndNoClickFollows) {
  const POINT ya = CellCentre(kYa);
  // The drop spy puts the pointer back on я before it answers: a click, if
  // the bar armed one, would find it there and type я.
  OpenSpies(ya);
  std::string entered;
  ASSERT_TRUE(PressYaAndEnterTheTarget(entered));
  ASSERT_TRUE(x::ButtonUp());
  std::string dropped;
  ASSERT_TRUE(target_.WaitForLine(0, spy::kDropLine, dropped));

  // The data object lists CF_TEXT alone, and offers copy and move.
  EXPECT_EQ(entered, std::string(spy::kDragEnterLine) + " effects 0x3 formats 1");
  EXPECT_EQ(dropped,
            std::string(spy::kDropLine) + " CF_UNICODETEXT 4F 04 00 00 CF_TEXT FF 00 effect 1");
  POINT pointer{};
  GetCursorPos(&pointer);
  const RECT cell = WindowRect(CellTexts()[kYa]);
  EXPECT_TRUE(PtInRect(&cell, pointer) != FALSE);
  std::vector<std::string> keys;
  ASSERT_TRUE(ClickMarkerInto(typist_, typed_, keys));
  EXPECT_EQ(keys, AltCodeKeysOfMarker());
}

TEST_F(CellDrags, BroughtBackAndReleasedOverTheBarNothingIsDroppedAndTheClickTypes) {
  OpenSpies();
  std::string entered;
  ASSERT_TRUE(PressYaAndEnterTheTarget(entered));
  ASSERT_TRUE(Glide(OnTarget(), CellCentre(kYa)));
  ASSERT_TRUE(target_.WaitForLine(0, spy::kDragLeaveLine, entered));
  const std::size_t released = typist_.Lines().size();
  ASSERT_TRUE(x::ButtonUp());

  // The drag ended with no effect, so it counted as a click on я.
  std::vector<std::string> keys;
  ASSERT_TRUE(DeliveredInto(typist_, released, typed_, keys));
  EXPECT_EQ(keys, AltCodeKeysOfYa());
  EXPECT_FALSE(TargetSaw(spy::kDropLine));
}

TEST_F(CellDrags, EscapeCancelsTheDragAndTheReleaseDropsNothing) {
  OpenSpies();
  std::string entered;
  ASSERT_TRUE(PressYaAndEnterTheTarget(entered));
  // The press activated the bar, which holds the keyboard focus during the drag.
  ASSERT_TRUE(x::Key(L"Escape"));
  std::string left;
  ASSERT_TRUE(target_.WaitForLine(0, spy::kDragLeaveLine, left));
  const POINT onTarget = OnTarget();
  ASSERT_TRUE(x::MoveTo({onTarget.x + 5, onTarget.y + 5}));
  ASSERT_TRUE(x::ButtonUp());

  // The click it counted as found the pointer off the cell.
  std::vector<std::string> keys;
  ASSERT_TRUE(ClickMarkerInto(typist_, typed_, keys));
  EXPECT_EQ(keys, AltCodeKeysOfMarker());
  EXPECT_FALSE(TargetSaw(spy::kDropLine));
}

}  // namespace
