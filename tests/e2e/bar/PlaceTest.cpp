// The real program's place under Wine: with "Reopen where it was" on, the
// bar moved, turned and made larger, ended and started again, comes back as
// it was; with it off, it starts centred. A bar left off the screen comes
// back onto the work area when the displays change, and a screen too short
// for the bar at its start size gets it one size smaller.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>

#include "BarSettings.h"
#include "E2eSupport.h"
#include "LiveBar.h"
#include "XInput.h"

namespace {

using namespace quorbel::e2e;
namespace x = quorbel::e2e::x;

constexpr const wchar_t* kPlaceValues[] = {L"PlaceMonitorLeft", L"PlaceMonitorTop", L"PlaceLeft",
                                           L"PlaceTop",         L"PlaceVertical",   L"PlaceSize"};
// The head strip's middle, in the vertical bar's client area at preset 24.
constexpr POINT kHeadStrip{25, 9};

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Described(const RECT& r) {
  std::ostringstream text;
  text << "(" << r.left << ", " << r.top << ") - (" << r.right << ", " << r.bottom << ")";
  return text.str();
}

// Starts with the choice given and no place kept; leaves neither behind.
class ReopenWhereItWas : public LiveBar {
 protected:
  void Start(std::optional<DWORD> choice) {
    ASSERT_TRUE(StoreBarSetting(L"ReopenWhereItWas", choice));
    for (const wchar_t* name : kPlaceValues) ASSERT_TRUE(StoreBarSetting(name, std::nullopt));
    LiveBar::SetUp();
  }
  void SetUp() override {}
  void TearDown() override {
    StoreBarSetting(L"ReopenWhereItWas", std::nullopt);
    for (const wchar_t* name : kPlaceValues) StoreBarSetting(name, std::nullopt);
  }

  // Drags the bar by its head strip, turns it and makes it larger, then ends
  // it with its close button.
  void MoveTurnEnlargeAndEnd(RECT& ended) {
    const RECT start = WindowRect(bar_);
    const POINT from = OnBar(kHeadStrip);
    ASSERT_TRUE(x::Drag(from, {from.x - 150, from.y - 50},
                        [&] { return WindowRect(bar_).left != start.left; }));
    ASSERT_TRUE(PollUntil([&] { return WindowRect(bar_).left == start.left - 150; },
                          kReactionTimeout, "the bar to follow the drag"));
    ASSERT_TRUE(x::Key(L"space"));
    ASSERT_TRUE(WaitForSize({552, 56}));
    ASSERT_TRUE(x::Key(L"plus"));
    ASSERT_TRUE(WaitForSize({686, 68}));
    ended = WindowRect(bar_);
    ASSERT_TRUE(x::Click(Centre(WindowRect(EndButton()))));
    ASSERT_TRUE(WaitForExitCode0());
  }
};

TEST_F(ReopenWhereItWas, OnTheBarComesBackWhereItWasTurnedAndSizedAsItWas) {
  Start(1);
  ASSERT_FALSE(HasFatalFailure());
  RECT ended{};
  MoveTurnEnlargeAndEnd(ended);
  ASSERT_FALSE(HasFatalFailure());

  LiveBar::SetUp();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(SameRect(WindowRect(bar_), ended))
      << "reopened at " << Described(WindowRect(bar_)) << ", ended at " << Described(ended);
  ASSERT_TRUE(x::Click(Centre(WindowRect(EndButton()))));
  EXPECT_TRUE(WaitForExitCode0());
}

TEST_F(ReopenWhereItWas, OffTheBarStartsCentredAndUpright) {
  Start(std::nullopt);
  ASSERT_FALSE(HasFatalFailure());
  const RECT centred = WindowRect(bar_);
  RECT ended{};
  MoveTurnEnlargeAndEnd(ended);
  ASSERT_FALSE(HasFatalFailure());

  LiveBar::SetUp();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(SameRect(WindowRect(bar_), centred))
      << "started at " << Described(WindowRect(bar_)) << ", first at " << Described(centred);
  ASSERT_TRUE(x::Click(Centre(WindowRect(EndButton()))));
  EXPECT_TRUE(WaitForExitCode0());
}

// Put far off the screen, as when the monitor it stood on is gone, the bar
// comes back to the edge of the work area once the displays change.
TEST_F(LiveBar, ADisplayChangeBringsTheBarBackOntoTheScreen) {
  const RECT start = WindowRect(bar_);
  ASSERT_TRUE(SetWindowPos(bar_, nullptr, -3000, start.top, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
  ASSERT_TRUE(PollUntil([&] { return WindowRect(bar_).left == -3000; }, kReactionTimeout,
                        "the bar off the screen"));
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  DWORD_PTR answer = 0;
  ASSERT_NE(
      SendMessageTimeoutW(bar_, WM_DISPLAYCHANGE, 32,
                          MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)),
                          SMTO_ABORTIFHUNG, 5000, &answer),
      0);
  EXPECT_TRUE(PollUntil([&] { return WindowRect(bar_).left == work.left; }, kReactionTimeout,
                        "the bar back at the work area's left edge"));
  EXPECT_EQ(WindowRect(bar_).top, start.top);
  ASSERT_TRUE(x::Click(Centre(WindowRect(EndButton()))));
  EXPECT_TRUE(WaitForExitCode0());
}

// At 200 % the bar at its start size, 1,104 pixels long, would not fit this
// screen of 1,024 lines: it starts one size smaller, wholly inside the work
// area, and the End button at its far end ends it.
class BarOnAShortScreen : public LiveBar {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dpi_.Applied());
    LiveBar::SetUp();
  }

  ScopedLogPixels dpi_{192};
};

TEST_F(BarOnAShortScreen, StartsAtTheLargestSizeThatFitsWithEveryButtonOnIt) {
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  ASSERT_LT(work.bottom - work.top, 1104);
  // Preset 18 at twice the design: 2 x 18 + 8 across, 21 x 18 + 4 x 6 + 16 along.
  EXPECT_TRUE(WaitForSize({88, 836}));
  const RECT bar = WindowRect(bar_);
  EXPECT_TRUE(bar.left >= work.left && bar.top >= work.top && bar.right <= work.right &&
              bar.bottom <= work.bottom)
      << "the bar at " << Described(bar) << ", the work area " << Described(work);
  ASSERT_TRUE(x::Click(Centre(WindowRect(EndButton()))));
  EXPECT_TRUE(WaitForExitCode0());
}

// The Kazakh bar, 45 cells, starts centred and upright; turned, it is longer
// than the room to the screen's right edge, and moves just inside the work
// area, so that the End button at its far end still ends it.
class LongBarTurned : public LiveBar {
 protected:
  void SetUp() override {
    arguments_ = {L"/alphabet=kk"};
    LiveBar::SetUp();
  }
};

TEST_F(LongBarTurned, StaysInsideTheWorkAreaWithEveryButtonOnIt) {
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  const RECT upright = WindowRect(bar_);
  ASSERT_GT(upright.left + (upright.bottom - upright.top), work.right)
      << "the turned bar would fit where it stands: the bar at " << Described(upright);
  ASSERT_TRUE(x::Activate(bar_));
  ASSERT_TRUE(x::Key(L"space"));
  const auto turnedInside = [&] {
    const RECT r = WindowRect(bar_);
    return r.right - r.left > r.bottom - r.top && r.left >= work.left && r.top >= work.top &&
           r.right <= work.right && r.bottom <= work.bottom;
  };
  EXPECT_TRUE(PollUntil(turnedInside, kReactionTimeout, "the bar turned inside the work area"))
      << "the bar at " << Described(WindowRect(bar_)) << ", the work area " << Described(work);
  ASSERT_TRUE(x::Click(Centre(WindowRect(EndButton()))));
  EXPECT_TRUE(WaitForExitCode0());
}

}  // namespace
