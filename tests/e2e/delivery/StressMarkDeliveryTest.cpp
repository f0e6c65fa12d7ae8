// The stress mark with the real program: Ctrl held on a click on а types а
// and U+0301 into Wine's Notepad, and Ctrl+Enter does the same from the
// keyboard; into a WordPad spy the two go as Alt codes, 01072 then 0769,
// with the Ctrl the user still holds let go before them, so that no Alt
// turns into Ctrl+Alt.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "DeliveryBar.h"
#include "E2eSupport.h"
#include "Inspector.h"
#include "SpyLog.h"
#include "SpyWindow.h"
#include "XInput.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;
namespace inspect = quorbel::inspect;
namespace spy = quorbel::e2e::spy;
namespace x = quorbel::e2e::x;

constexpr std::size_t kA = 0;  // the cell а, counted from 0
constexpr wchar_t kStressed[] = L"\u0430\u0301";

// Holds the left Ctrl key down on the X keyboard for as long as it lives.
class HeldCtrl {
 public:
  HeldCtrl() : pressed_(x::XDoTool({L"keydown", L"Control_L"})) {}
  ~HeldCtrl() { x::XDoTool({L"keyup", L"Control_L"}); }
  HeldCtrl(const HeldCtrl&) = delete;
  HeldCtrl& operator=(const HeldCtrl&) = delete;
  const testing::AssertionResult& Pressed() const { return pressed_; }

 private:
  testing::AssertionResult pressed_;
};

class StressMarkIntoNotepad : public DeliveryBar {
 protected:
  void SetUp() override {
    DeliveryBar::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(OpenNotepadBesideBar(notepad_, editor_, edit_));
  }

  std::wstring Typed() const { return inspect::TextOf(edit_); }

  testing::AssertionResult NotepadHolds(const std::wstring& text) const {
    testing::AssertionResult held =
        PollUntil([&] { return Typed() == text && GetForegroundWindow() == editor_; },
                  kReactionTimeout, "the text in Notepad, and Notepad in front");
    if (!held) held << "; Notepad holds \"" << ToUtf8(Typed()) << "\"";
    return held;
  }

  std::unique_ptr<LaunchedProcess> notepad_;
  HWND editor_ = nullptr;
  HWND edit_ = nullptr;
};

TEST_F(StressMarkIntoNotepad, ACtrlClickOnATypesItWithTheMark) {
  ASSERT_TRUE(MakeLastForeground(editor_));
  {
    const HeldCtrl ctrl;
    ASSERT_TRUE(ctrl.Pressed());
    ASSERT_TRUE(x::Click(CellCentre(kA)));
    EXPECT_TRUE(NotepadHolds(kStressed));
  }
  // Without Ctrl, the letter alone.
  ASSERT_TRUE(MakeLastForeground(editor_));
  ASSERT_TRUE(x::Click(CellCentre(kA)));
  EXPECT_TRUE(NotepadHolds(std::wstring(kStressed) + L"\u0430"));
}

TEST_F(StressMarkIntoNotepad, CtrlEnterTypesTheCellUnderTheCueWithTheMark) {
  ASSERT_TRUE(x::Activate(editor_));
  ASSERT_TRUE(x::Key(L"super+shift+q"));
  ASSERT_TRUE(PollUntil([&] { return GetForegroundWindow() == bar_; }, kReactionTimeout,
                        "the bar in front after the shortcut"));
  // The window manager hands the X keyboard focus over as Windows would.
  ASSERT_TRUE(x::Activate(bar_));
  ASSERT_TRUE(x::Key(L"ctrl+Return"));
  EXPECT_TRUE(NotepadHolds(kStressed));
}

class StressMarkIntoWordPad : public DeliveryBar {};

TEST_F(StressMarkIntoWordPad, WithCtrlStillHeldTheSpyGetsTwoAltCodesAndNoCtrlPress) {
  SpyWindow target;
  ASSERT_TRUE(target.Open(L"WordPadClass"));
  ASSERT_TRUE(PlaceBesideBar(target.Window()));
  ASSERT_TRUE(MakeLastForeground(target.Window()));
  const std::size_t beforeCtrl = target.Lines().size();
  const HeldCtrl ctrl;
  ASSERT_TRUE(ctrl.Pressed());
  // The spy has the focus: Ctrl's press reaches it, and Wine has it down.
  std::string ctrlLine;
  ASSERT_TRUE(target.WaitForLine(beforeCtrl, "WM_KEYDOWN 0x11", ctrlLine));
  ASSERT_NE(GetAsyncKeyState(VK_CONTROL) & 0x8000, 0);
  const std::size_t from = target.Lines().size();
  const std::size_t beforeClick = from;
  ASSERT_TRUE(x::Click(CellCentre(kA)));
  std::vector<std::string> keys;
  ASSERT_TRUE(DeliveredInto(target, beforeClick, from, keys));

  // The release of Ctrl may reach the spy; a Ctrl press never does.
  const auto isCtrl = [&](const std::string& line) {
    return line.find(" 0x11 scan") != std::string::npos;
  };
  for (const std::string& line : keys) {
    if (isCtrl(line)) {
      EXPECT_EQ(line.rfind("WM_KEYUP ", 0), 0u) << line;
    }
  }
  keys.erase(std::remove_if(keys.begin(), keys.end(), isCtrl), keys.end());
  std::vector<std::string> expected = AltCodeKeys("01072");
  const std::vector<std::string> mark = AltCodeKeys("0769");
  expected.insert(expected.end(), mark.begin(), mark.end());
  EXPECT_EQ(keys, expected);
}

}  // namespace
