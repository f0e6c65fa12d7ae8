// The real program under Wine driven with real X input: its keys, its close
// and minimise buttons, dragging it by its body, and how it stays on top of
// another application and shows whether it is active.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "Inspector.h"
#include "LiveBar.h"
#include "Resources.h"
#include "XInput.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;
namespace inspect = quorbel::inspect;
namespace x = quorbel::e2e::x;

// The head strip's middle, in the vertical bar's client area at preset 24.
constexpr POINT kHeadStrip{25, 9};

TEST_F(LiveBar, SpacePlusAndMinusTurnAndResizeTheBar) {
  ASSERT_TRUE(WaitForSize({56, 552}));
  // A key that changes nothing is followed by one whose result shows it.
  struct Step {
    const wchar_t* key;
    Size after;
  };
  const Step steps[] = {
      {L"space", {552, 56}}, {L"space", {56, 552}}, {L"a", {56, 552}},     {L"plus", {68, 686}},
      {L"plus", {80, 820}},  {L"plus", {80, 820}},  {L"space", {820, 80}}, {L"minus", {686, 68}},
      {L"minus", {552, 56}}, {L"minus", {418, 44}}, {L"minus", {418, 44}}, {L"equal", {418, 44}},
      {L"space", {44, 418}},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(x::Key(step.key));
    ASSERT_TRUE(WaitForSize(step.after)) << "after " << quorbel::e2e::ToUtf8(step.key);
  }
}

TEST_F(LiveBar, EscEndsTheProgram) {
  ASSERT_TRUE(x::Key(L"Escape"));
  EXPECT_TRUE(WaitForExitCode0());
}

TEST_F(LiveBar, TheFirstEscAfterASpaceIsAbsorbedAndTheSecondEnds) {
  ASSERT_TRUE(x::Key(L"space"));
  ASSERT_TRUE(WaitForSize({552, 56}));
  ASSERT_TRUE(x::Key(L"Escape"));
  // Keys arrive in order: the size step shows that the Esc was handled and
  // the program goes on.
  ASSERT_TRUE(x::Key(L"plus"));
  ASSERT_TRUE(WaitForSize({686, 68}));
  EXPECT_TRUE(process_->Running());
  ASSERT_TRUE(x::Key(L"Escape"));
  EXPECT_TRUE(WaitForExitCode0());
}

TEST_F(LiveBar, AClickOnTheCloseButtonAfterASpaceEnds) {
  ASSERT_TRUE(x::Key(L"space"));
  ASSERT_TRUE(WaitForSize({552, 56}));
  ASSERT_TRUE(x::Click(Centre(WindowRect(EndButton()))));
  EXPECT_TRUE(WaitForExitCode0());
}

TEST_F(LiveBar, DraggingTheBodyMovesTheBarAndAPressOnACellDoesNot) {
  const RECT start = WindowRect(bar_);
  const auto moved = [&] { return WindowRect(bar_).left != start.left; };
  const POINT from = OnBar(kHeadStrip);
  ASSERT_TRUE(x::Drag(from, {from.x + 120, from.y + 80}, moved));
  ASSERT_TRUE(PollUntil(
      [&] {
        const RECT r = WindowRect(bar_);
        return r.left == start.left + 120 && r.top == start.top + 80;
      },
      kReactionTimeout, "the bar to follow the drag"));

  const RECT placed = WindowRect(bar_);
  // The first cell, at the left of the first row.
  const POINT cell = OnBar({12, 31});
  ASSERT_TRUE(x::Drag(cell, {cell.x + 60, cell.y + 60},
                      [&] { return WindowRect(bar_).left != placed.left; }));
  // The mouse went first: once the key's result shows, the drag is over.
  ASSERT_TRUE(x::Key(L"plus"));
  ASSERT_TRUE(WaitForSize({68, 686}));
  const RECT after = WindowRect(bar_);
  EXPECT_EQ(after.left, placed.left);
  EXPECT_EQ(after.top, placed.top);
}

TEST_F(LiveBar, StaysAboveNotepadAndItsHeadStripShowsWhetherItIsActive) {
  EXPECT_NE(GetWindowLongW(bar_, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  const POINT head = OnBar(kHeadStrip);
  const COLORREF active = GetSysColor(COLOR_ACTIVECAPTION);
  const COLORREF inactive = GetSysColor(COLOR_INACTIVECAPTION);
  ASSERT_NE(active, inactive);
  ASSERT_TRUE(PollUntil([&] { return ScreenColourAt(head) == active; }, kReactionTimeout,
                        "the active head strip"));

  LaunchedProcess notepad(L"notepad.exe");
  ASSERT_TRUE(notepad.Started()) << notepad.StartError();
  HWND editor = nullptr;
  inspect::WindowFilter filter;
  filter.processId = notepad.Id();
  filter.className = L"Notepad";
  ASSERT_TRUE(PollUntil(
      [&] {
        const std::vector<HWND> found = inspect::FindTopLevelWindows(filter);
        editor = found.empty() ? nullptr : found.front();
        return editor != nullptr;
      },
      kStartTimeout, "Notepad's window"));
  // Notepad over the whole bar, then activated.
  const RECT bar = WindowRect(bar_);
  SetWindowPos(editor, nullptr, bar.left - 40, bar.top - 40, 400, 700,
               SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(x::Activate(editor));
  ASSERT_TRUE(PollUntil([&] { return GetForegroundWindow() == editor; }, kReactionTimeout,
                        "Notepad in the foreground"));
  ASSERT_TRUE(PollUntil([&] { return ScreenColourAt(head) == inactive; }, kReactionTimeout,
                        "the inactive head strip, above Notepad"));
  EXPECT_NE(GetWindowLongW(bar_, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  bool barAboveNotepad = false;
  for (HWND w = GetWindow(editor, GW_HWNDPREV); w != nullptr; w = GetWindow(w, GW_HWNDPREV)) {
    barAboveNotepad = barAboveNotepad || w == bar_;
  }
  EXPECT_TRUE(barAboveNotepad);
  SaveScreenshot("bar-inactive-over-notepad");

  ASSERT_TRUE(x::Activate(bar_));
  ASSERT_TRUE(PollUntil([&] { return ScreenColourAt(head) == active; }, kReactionTimeout,
                        "the active head strip again"));
  SaveScreenshot("bar-active-over-notepad");
}

TEST_F(LiveBar, MinimiseAndRestoreAgainAndAgainLeaveNothingBehind) {
  // Wine's own count moves by a few objects from one moment to the next; an
  // object lost per round would add up to far more than that.
  constexpr int kRounds = 20;
  constexpr int kGdiNoise = 5;
  const auto minimiseAndRestore = [&]() -> testing::AssertionResult {
    if (auto clicked = x::Click(Centre(WindowRect(MiniButton()))); !clicked) return clicked;
    // Minimised: the bar is gone and the application's window, which has the
    // taskbar button, is there.
    if (auto minimised = PollUntil(
            [&] { return !IsWindowVisible(bar_) && IsWindowVisible(app_) && IsIconic(app_); },
            kReactionTimeout, "the minimised program with its taskbar window");
        !minimised) {
      return minimised;
    }
    PostMessageW(app_, WM_SYSCOMMAND, SC_RESTORE, 0);
    return PollUntil([&] { return IsWindowVisible(bar_) && !IsWindowVisible(app_); },
                     kReactionTimeout, "the restored bar without its taskbar window");
  };
  ASSERT_TRUE(PollUntil([&] { return IsWindowVisible(bar_) && !IsWindowVisible(app_); },
                        kReactionTimeout, "the bar without a taskbar window"));
  ASSERT_TRUE(minimiseAndRestore());
  const int windows = inspect::WindowCountOf(process_->Id());
  const std::optional<int> objects = inspect::GdiObjectCountOf(process_->Id());
  ASSERT_TRUE(objects.has_value());
  for (int i = 0; i < kRounds; ++i) ASSERT_TRUE(minimiseAndRestore()) << "round " << i;
  EXPECT_EQ(inspect::WindowCountOf(process_->Id()), windows);
  EXPECT_TRUE(PollUntil(
      [&] {
        return inspect::GdiObjectCountOf(process_->Id()).value_or(-1) <= *objects + kGdiNoise;
      },
      kReactionTimeout,
      "about as many GDI objects as after the first round (" + std::to_string(*objects) + ")"));
}

}  // namespace
