// The bar without the mouse, with Wine's own Notepad: Win+Shift+Q pressed in
// Notepad brings the bar forward with a focus cue on its first cell, Right
// Right Enter types в into Notepad, the keys act at once on a bar made
// active otherwise, and Shift+Enter copies a cell's character instead.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "DeliveryBar.h"
#include "E2eSupport.h"
#include "Inspector.h"
#include "XInput.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;
namespace inspect = quorbel::inspect;
namespace x = quorbel::e2e::x;

constexpr wchar_t kShortcut[] = L"super+shift+q";

class KeyboardUse : public DeliveryBar {
 protected:
  void SetUp() override {
    DeliveryBar::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(OpenNotepadBesideBar(notepad_, editor_, edit_));
    // Pressed the moment Notepad is in front, before the bar's sampling can
    // have seen it there.
    ASSERT_TRUE(x::Activate(editor_));
  }

  std::wstring Typed() const { return inspect::TextOf(edit_); }

  // Wine 8 brings the bar forward among Windows' windows but leaves the X
  // keyboard focus where it was, which Windows moves with the activation:
  // the window manager hands it over as Windows would.
  testing::AssertionResult PressShortcutAndTakeKeys() const {
    if (testing::AssertionResult pressed = PressShortcut(); !pressed) return pressed;
    return x::Activate(bar_);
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
  HWND edit_ = nullptr;
};

TEST_F(KeyboardUse, TheShortcutFromNotepadBringsTheBarForwardWithTheCue) {
  EXPECT_FALSE(CueOn(0));
  ASSERT_TRUE(PressShortcut());
  EXPECT_TRUE(PollUntil([&] { return CueOn(0); }, kReactionTimeout, "the cue on the first cell"));
  SaveScreenshot("keyboard-focus-cue");
}

TEST_F(KeyboardUse, RightRightEnterTypesVeIntoNotepad) {
  ASSERT_TRUE(PressShortcutAndTakeKeys());
  ASSERT_TRUE(x::Key(L"Right"));
  ASSERT_TRUE(x::Key(L"Right"));
  EXPECT_TRUE(PollUntil([&] { return CueOn(2) && !CueOn(0); }, kReactionTimeout,
                        "the cue on the third cell alone"));
  ASSERT_TRUE(x::Key(L"Return"));
  EXPECT_TRUE(PollUntil([&] { return Typed() == L"в" && GetForegroundWindow() == editor_; },
                        kReactionTimeout, "в in Notepad, and Notepad in front"))
      << "Notepad holds \"" << ToUtf8(Typed()) << "\"";
  EXPECT_NE(GetWindowLongW(bar_, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

// Made active by the window manager, as Alt+Tab does, the bar shows no cue:
// the first key acts at once from where the cue was left and shows it.
TEST_F(KeyboardUse, AfterAnActivationHomeRightRightEnterTypesVe) {
  ASSERT_TRUE(PressShortcutAndTakeKeys());
  ASSERT_TRUE(x::Key(L"Right"));
  ASSERT_TRUE(x::Key(L"Right"));
  ASSERT_TRUE(PollUntil([&] { return CueOn(2); }, kReactionTimeout, "the cue on в"));
  ASSERT_TRUE(x::Activate(editor_));
  ASSERT_TRUE(PollUntil([&] { return !CueOn(2); }, kReactionTimeout, "the cue gone"));

  ASSERT_TRUE(x::Activate(bar_));
  ASSERT_TRUE(PollUntil([&] { return GetForegroundWindow() == bar_; }, kReactionTimeout,
                        "the bar in front"));
  ASSERT_TRUE(x::Key(L"Home"));
  EXPECT_TRUE(PollUntil([&] { return CueOn(0) && !CueOn(2); }, kReactionTimeout,
                        "the cue on the first cell alone"));
  ASSERT_TRUE(x::Key(L"Right"));
  ASSERT_TRUE(x::Key(L"Right"));
  ASSERT_TRUE(x::Key(L"Return"));
  EXPECT_TRUE(PollUntil([&] { return Typed() == L"в" && GetForegroundWindow() == editor_; },
                        kReactionTimeout, "в in Notepad, and Notepad in front"))
      << "Notepad holds \"" << ToUtf8(Typed()) << "\"";
}

TEST_F(KeyboardUse, ShiftEnterCopiesTheCharacterAndTypesNothing) {
  ASSERT_TRUE(PressShortcutAndTakeKeys());
  ASSERT_TRUE(x::Key(L"End"));
  ASSERT_TRUE(x::Key(L"shift+Return"));
  EXPECT_TRUE(
      PollUntil([] { return ClipboardText() == L"—"; }, kReactionTimeout, "— on the clipboard"))
      << "it holds " << ToUtf8(ClipboardText());
  EXPECT_EQ(GetForegroundWindow(), bar_);
  // Enter, the marker, types — once: the copy typed nothing before it.
  ASSERT_TRUE(x::Key(L"Return"));
  ASSERT_TRUE(PollUntil([&] { return !Typed().empty() && GetForegroundWindow() == editor_; },
                        kReactionTimeout, "the marker — in Notepad"));
  EXPECT_EQ(Typed(), L"—");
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
