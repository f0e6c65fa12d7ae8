// The bar without the mouse, with Wine's own Notepad: Win+Shift+Q pressed in
// Notepad brings the bar forward with a focus cue on its first cell, Right
// Right Enter types в into Notepad, and Shift+Enter copies a cell's
// character instead.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "DeliveryBar.h"
#include "E2eSupport.h"
#include "XInput.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;
namespace x = quorbel::e2e::x;

constexpr auto kStartTimeout = 30s;
constexpr wchar_t kShortcut[] = L"super+shift+q";

class KeyboardUse : public DeliveryBar {
 protected:
  void SetUp() override {
    DeliveryBar::SetUp();
    if (HasFatalFailure()) return;
    notepad_ = std::make_unique<LaunchedProcess>(L"notepad.exe");
    ASSERT_TRUE(notepad_->Started()) << notepad_->StartError();
    ASSERT_TRUE(WaitForTopLevelWindow(notepad_->Id(), kStartTimeout, editor_));
    ASSERT_TRUE(PlaceBesideBar(editor_));
    // Pressed the moment Notepad is in front, before the bar's sampling can
    // have seen it there.
    ASSERT_TRUE(x::Activate(editor_));
  }

  testing::AssertionResult PressShortcut() const {
    if (testing::AssertionResult pressed = x::Key(kShortcut); !pressed) return pressed;
    return PollUntil([&] { return GetForegroundWindow() == bar_; }, kReactionTimeout,
                     "the bar in front after the shortcut");
  }

  // The cue blackens the cell's margin around its character.
  bool CueOn(std::size_t cell) const {
    const POINT corner = CellCorner(cell);
    return ScreenColourAt(corner) == RGB(0, 0, 0);
  }
  POINT CellCorner(std::size_t cell) const {
    RECT panel{};
    GetWindowRect(GetParent(CellTexts()[cell]), &panel);
    return {panel.left + 1, panel.top + 1};
  }

  std::unique_ptr<LaunchedProcess> notepad_;
  HWND editor_ = nullptr;
};

TEST_F(KeyboardUse, TheShortcutFromNotepadBringsTheBarForwardWithTheCue) {
  EXPECT_FALSE(CueOn(0));
  ASSERT_TRUE(PressShortcut());
  EXPECT_TRUE(PollUntil([&] { return CueOn(0); }, kReactionTimeout, "the cue on the first cell"));
  SaveScreenshot("keyboard-focus-cue");
}

// Started again beside the running bar, as by hand beside "Start with
// Windows", the program brings that bar forward and ends.
TEST_F(KeyboardUse, ASecondStartBringsTheRunningBarForwardAndEnds) {
  ASSERT_EQ(GetForegroundWindow(), editor_);
  LaunchedProcess second(NextToThisProgram(L"..\\..\\src\\quorbel.exe"), {L"/unicode"});
  ASSERT_TRUE(second.Started()) << second.StartError();
  EXPECT_EQ(second.WaitForExit(kReactionTimeout), std::optional<DWORD>{0});
  EXPECT_TRUE(PollUntil([&] { return GetForegroundWindow() == bar_; }, kReactionTimeout,
                        "the running bar in front"));
  wchar_t barClass[64] = {};
  GetClassNameW(bar_, barClass, 64);
  int bars = 0;
  for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    if (IsWindowVisible(w) && std::wstring(name) == barClass) ++bars;
  }
  EXPECT_EQ(bars, 1);
}

}  // namespace
