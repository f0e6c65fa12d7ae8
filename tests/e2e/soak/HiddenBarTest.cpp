// The bar minimised by its own button while the user's Notepad is behind
// it, and restored, a few times over: the hidden bar keeps neither the
// activation nor the keyboard focus of its thread, so the Esc and the letter
// the user types next go to Notepad, which came forward, and the program
// goes on.

#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"
#include "Inspector.h"
#include "TypingBar.h"
#include "XInput.h"

namespace {

using namespace quorbel::e2e;
namespace inspect = quorbel::inspect;
namespace x = quorbel::e2e::x;

constexpr UINT kAnswerTimeoutMs = 10000;
// Under Wine the activation that the window manager passes round after the
// minimise can clear a hidden window's activation again a moment later:
// each round is another chance for a hidden bar to be seen holding it.
constexpr int kRounds = 4;

class HiddenBar : public TypingBar {
 protected:
  // A window of the bar's process that is not on the screen.
  bool HiddenWindowOfTheBar(HWND window) const {
    DWORD owner = 0;
    return window != nullptr && GetWindowThreadProcessId(window, &owner) != 0 &&
           owner == process_->Id() && !IsWindowVisible(window);
  }

  std::string Describe(HWND window) const {
    if (window == nullptr) return "none";
    return ToUtf8(inspect::ClassNameOf(window)) + (IsWindowVisible(window) ? " shown" : " hidden") +
           (window == bar_ ? " (the bar)" : "");
  }
};

TEST_F(HiddenBar, MinimisedByItsButtonItLeavesTheKeysToTheWindowThatCameForward) {
  std::wstring expected;
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(x::Click(Centre(WindowRect(MiniButton()))));
    ASSERT_TRUE(PollUntil([&] { return !IsWindowVisible(bar_) && IsIconic(app_); },
                          kReactionTimeout, "the bar hidden with its minimised program"));
    // The bar hides while it handles the button's release; a message that
    // its thread answers is handled after everything that release set off.
    DWORD_PTR answer = 0;
    ASSERT_NE(SendMessageTimeoutW(bar_, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerTimeoutMs, &answer), 0);

    GUITHREADINFO state{};
    state.cbSize = sizeof state;
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(bar_, nullptr), &state));
    EXPECT_FALSE(HiddenWindowOfTheBar(state.hwndActive))
        << "the active window: " << Describe(state.hwndActive);
    EXPECT_FALSE(HiddenWindowOfTheBar(state.hwndFocus))
        << "the focus window: " << Describe(state.hwndFocus);

    ASSERT_TRUE(x::Key(L"Escape"));
    ASSERT_TRUE(x::Key(L"q"));
    expected += L"q";
    ASSERT_TRUE(
        PollUntil([&] { return Typed() == expected; }, kReactionTimeout, "the letter in Notepad"))
        << "Notepad holds \"" << ToUtf8(Typed()) << "\"";
    ASSERT_TRUE(process_->Running());

    PostMessageW(app_, WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(PollUntil([&] { return IsWindowVisible(bar_) && !IsWindowVisible(app_); },
                          kReactionTimeout, "the restored bar"));
    ASSERT_TRUE(MakeLastForeground(editor_));
  }
}

}  // namespace
