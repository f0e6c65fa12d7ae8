// The window the bar is to type into hangs: an editor that the bar takes
// for a Notepad stops handling its messages before a click on a cell. The
// bar gives up on the character instead of waiting for the editor: it
// brings the editor forward, enables its cells again, and once activated it
// answers a key within a second. The editor received nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "DeliveryBar.h"
#include "E2eSupport.h"
#include "HangingEditor.h"
#include "LoggingSpy.h"
#include "XInput.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;
namespace spy = quorbel::e2e::spy;
namespace x = quorbel::e2e::x;

constexpr auto kKeyAnswered = 1s;
// The bar's outer size at the preset 24 and, after a plus, at 30.
constexpr Size kAt24{56, 552};
constexpr Size kAt30{68, 686};

class HungTarget : public DeliveryBar {
 protected:
  void SetUp() override {
    DeliveryBar::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(editor_.Launch(L"hanging_editor.exe", L"Notepad",
                               {L"Hanging editor", editor_.Log().wstring()}));
    window_ = editor_.Window();
    ASSERT_TRUE(PlaceBesideBar(window_));
    ASSERT_TRUE(MakeLastForeground(window_));
  }

  testing::AssertionResult Hang() const {
    if (!PostMessageW(window_, spy::kHangMessage, 0, 0)) {
      return testing::AssertionFailure() << "the editor takes no message";
    }
    return PollUntil(
        [&] {
          const std::vector<std::string> lines = editor_.Lines();
          return !lines.empty() && lines.back() == spy::kHungLine;
        },
        kReactionTimeout, "the editor hung");
  }

  bool CellsEnabled() const {
    for (HWND cell : CellTexts()) {
      if (!IsWindowEnabled(cell)) return false;
    }
    return true;
  }

  LoggingSpy editor_{L"hanging", "the hanging editor", kStartTimeout};
  HWND window_ = nullptr;
};

TEST_F(HungTarget, TheBarGivesUpOnTheCharacterAndAnswersItsKeysWithinASecond) {
  ASSERT_TRUE(WaitForSize(kAt24));
  ASSERT_TRUE(Hang());

  ASSERT_TRUE(x::Click(CellCentre(kYa)));
  // The press brings the bar forward, and the delivery, which disables the
  // cells, brings the editor forward again: the bar must be over with it
  // before it is activated again.
  ASSERT_TRUE(PollUntil([&] { return GetForegroundWindow() != window_ || !CellsEnabled(); },
                        kReactionTimeout, "the press taken by the bar"));
  ASSERT_TRUE(PollUntil([&] { return GetForegroundWindow() == window_ && CellsEnabled(); },
                        kReactionTimeout, "the hung editor in front and the cells enabled"));

  // Through the window manager: a click on the bar's body would start a move
  // of the window, which may take the next key.
  ASSERT_TRUE(x::Activate(bar_));
  // Counted from the key's sending, not from the start of the program that
  // sends it; PollUntil scales the second where the bar runs emulated.
  ASSERT_TRUE(x::Key(L"plus"));
  EXPECT_TRUE(PollUntil([&] { return SizeOf(WindowRect(bar_)) == kAt30; }, kKeyAnswered,
                        "the bar grown within a second of the key"))
      << "it measures " << SizeOf(WindowRect(bar_));
  EXPECT_TRUE(process_->Running());
  EXPECT_TRUE(CellsEnabled());

  EXPECT_EQ(editor_.Lines(), std::vector<std::string>{spy::kHungLine});
}

}  // namespace
