// A click on a cell types the character into Wine's own Notepad, the window
// the user came from, and gives Notepad back the front with the bar still on
// top of it. A press that leaves its cell before the click is due, and a
// double-click, type nothing: a plain click after each then types one я. A
// double-click's copy gives up on a clipboard another program holds open.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "DeliveryBar.h"
#include "E2eSupport.h"
#include "Inspector.h"
#include "SpyLog.h"
#include "XInput.h"
#include "core/BarTimings.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;
namespace inspect = quorbel::inspect;
namespace spy = quorbel::e2e::spy;
namespace x = quorbel::e2e::x;

using Clock = std::chrono::steady_clock;

bool Above(HWND upper, HWND lower) {
  for (HWND w = GetWindow(lower, GW_HWNDPREV); w != nullptr; w = GetWindow(w, GW_HWNDPREV)) {
    if (w == upper) return true;
  }
  return false;
}

bool SetClipboardText(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool set = false;
  if (data != nullptr) {
    if (void* chars = GlobalLock(data)) {
      std::memcpy(chars, text.c_str(), bytes);
      GlobalUnlock(data);
      set = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
    }
    if (!set) GlobalFree(data);
  }
  CloseClipboard();
  return set;
}

class NotepadTarget : public DeliveryBar {
 protected:
  void SetUp() override {
    DeliveryBar::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(OpenNotepadBesideBar(notepad_, editor_, edit_));
    ASSERT_TRUE(MakeLastForeground(editor_));
  }

  std::wstring Typed() const { return inspect::TextOf(edit_); }

  // Clicks я and waits until Notepad, brought forward, holds some text.
  testing::AssertionResult ClickYa() const {
    if (testing::AssertionResult clicked = x::Click(CellCentre(kYa)); !clicked) return clicked;
    testing::AssertionResult typed =
        PollUntil([&] { return !Typed().empty() && GetForegroundWindow() == editor_; },
                  kReactionTimeout, "text in Notepad, and Notepad in front");
    if (!typed) typed << "; Notepad holds \"" << ToUtf8(Typed()) << "\"";
    return typed;
  }

  // A check of what a press typed ends on a marker: once the click delay
  // has passed, a click on а, which must come last in Notepad. `before` is
  // what Notepad held before it.
  testing::AssertionResult TypedBeforeTheMarker(std::wstring& before) const {
    if (testing::AssertionResult waited = WaitOutTheClickDelay(); !waited) return waited;
    if (testing::AssertionResult clicked = x::Click(CellCentre(kMarker)); !clicked) {
      return clicked;
    }
    if (testing::AssertionResult typed =
            PollUntil([&] { return Typed().ends_with(L'а') && GetForegroundWindow() == editor_; },
                      kReactionTimeout, "the marker а in Notepad");
        !typed) {
      return typed << "; Notepad holds \"" << ToUtf8(Typed()) << "\"";
    }
    before = Typed();
    before.pop_back();
    return testing::AssertionSuccess();
  }
  testing::AssertionResult NothingTypedBeforeTheMarker() const {
    std::wstring before;
    if (testing::AssertionResult marked = TypedBeforeTheMarker(before); !marked) return marked;
    if (!before.empty()) {
      return testing::AssertionFailure() << "Notepad holds \"" << ToUtf8(before) << "\" before а";
    }
    return testing::AssertionSuccess();
  }

  // Two presses on one spot within the double-click time make a double
  // click, and the click timer of a press is due well within it.
  static testing::AssertionResult WaitOutDoubleClickTime(Clock::time_point since) {
    const Clock::time_point over =
        since + std::chrono::milliseconds(GetDoubleClickTime()) + Scaled(100ms);
    return PollUntil([&] { return Clock::now() >= over; }, kReactionTimeout,
                     "the double-click time to pass");
  }

  std::unique_ptr<LaunchedProcess> notepad_;
  HWND editor_ = nullptr;
  HWND edit_ = nullptr;
};

TEST_F(NotepadTarget, AClickTypesIntoItsEditAndGivesItTheFront) {
  ASSERT_TRUE(ClickYa());
  EXPECT_EQ(Typed(), L"я");
  EXPECT_NE(GetWindowLongW(bar_, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_TRUE(Above(bar_, editor_));
}

// At 150 % the cells are 36 pixels: a click near the far corner of я, past
// where a cell of 24 would end, types it too.
class NotepadTargetAt150 : public NotepadTarget {
 protected:
  ScopedLogPixels dpi_{144};
};

TEST_F(NotepadTargetAt150, AClickNearTheFarCornerOfACellTypesItsCharacter) {
  ASSERT_TRUE(dpi_.Applied());
  RECT cell{};
  ASSERT_TRUE(GetWindowRect(GetParent(CellTexts()[kYa]), &cell));
  EXPECT_NEAR(cell.right - cell.left, 36, 1);
  ASSERT_TRUE(x::Click({cell.right - 3, cell.bottom - 3}));
  ASSERT_TRUE(PollUntil([&] { return !Typed().empty() && GetForegroundWindow() == editor_; },
                        kReactionTimeout, "text in Notepad, and Notepad in front"));
  EXPECT_EQ(Typed(), L"я");
}

TEST_F(NotepadTarget, APressThatLeavesTheCellBeforeTheClickIsDueTypesNothing) {
  const POINT cell = CellCentre(kYa);
  const POINT away = OffTheCells();
  // Released on the bar's own surface, which takes no drop.
  ASSERT_TRUE(x::XDoTool({L"mousemove", std::to_wstring(cell.x), std::to_wstring(cell.y),
                          L"mousedown", L"1", L"mousemove", std::to_wstring(away.x),
                          std::to_wstring(away.y), L"mouseup", L"1"}));
  ASSERT_TRUE(WaitOutTheClickDelay());
  EXPECT_NE(GetForegroundWindow(), editor_);
  EXPECT_TRUE(NothingTypedBeforeTheMarker());
}

TEST_F(NotepadTarget, ADoubleClickCopiesTheCharacterAndTypesNothing) {
  ASSERT_TRUE(SetClipboardText(L"-"));
  ASSERT_TRUE(x::DoubleClick(CellCentre(kYa)));
  EXPECT_TRUE(
      PollUntil([] { return ClipboardText() == L"я"; }, kReactionTimeout, "я on the clipboard"))
      << "it holds " << ToUtf8(ClipboardText());
  ASSERT_TRUE(WaitOutTheClickDelay());
  EXPECT_NE(GetForegroundWindow(), editor_);
  EXPECT_TRUE(NothingTypedBeforeTheMarker());
}

// Another program keeps the clipboard open: the double-click's copy gives
// up within its half-second wait and puts nothing there even once the
// clipboard is free again; the bar goes on, a click (the marker) still types
// and the next double-click copies. The first press's click falls due during
// the copy's wait, and so at the latest during the second press's drag:
// dropped there, it leaves the second press to arm a click of its own, which
// types я once. Whether the drag loop hands the timer on before it sees the
// button up is the machine's timing, so я may come once or not at all.

TEST_F(NotepadTarget, WithTheClipboardHeldADoubleClickGivesUpAndTheBarGoesOn) {
  ASSERT_TRUE(SetClipboardText(L"-"));
  LaunchedProcess holder(NextToThisProgram(L"clipboard_holder.exe"));
  ASSERT_TRUE(holder.Started()) << holder.StartError();
  HWND holderWindow = nullptr;
  ASSERT_TRUE(PollUntil(
      [&] {
        holderWindow = FindWindowW(spy::kClipboardHolderClass, nullptr);
        return holderWindow != nullptr && GetOpenClipboardWindow() == holderWindow;
      },
      kReactionTimeout, "the clipboard held open by the holder"));

  ASSERT_TRUE(x::DoubleClick(CellCentre(kYa)));
  const Clock::time_point clicked = Clock::now();
  // Well past the copy's wait, three times over, the clipboard is let go of.
  const auto given = clicked + Scaled(3 * std::chrono::milliseconds(kClipboardWaitMilliseconds));
  ASSERT_TRUE(PollUntil([&] { return Clock::now() >= given; }, kReactionTimeout,
                        "the copy's wait to pass"));
  ASSERT_TRUE(PostMessageW(holderWindow, WM_CLOSE, 0, 0));
  ASSERT_EQ(holder.WaitForExit(kReactionTimeout), std::optional<DWORD>{0});
  // The marker's click is handled after anything the copy could still do.
  std::wstring before;
  ASSERT_TRUE(TypedBeforeTheMarker(before));
  EXPECT_TRUE(before.empty() || before == L"я") << "Notepad held \"" << ToUtf8(before) << "\"";
  EXPECT_EQ(ClipboardText(), L"-");

  ASSERT_TRUE(WaitOutDoubleClickTime(Clock::now()));
  ASSERT_TRUE(x::DoubleClick(CellCentre(kYa)));
  EXPECT_TRUE(
      PollUntil([] { return ClipboardText() == L"я"; }, kReactionTimeout, "я on the clipboard"))
      << "it holds " << ToUtf8(ClipboardText());
}

}  // namespace
