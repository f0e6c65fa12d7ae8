/*
 * Starts the bar for each test and reads its state from outside, through its windows and the
 * pixels on the screen. SetUp must succeed first: it fills process_, bar_ and app_, which the
 * waits and lookups then use. The lookups take a new snapshot of the bar's child windows at each
 * call, so their handles reflect that moment.
 */
#include "LiveBar.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "Inspector.h"
#include "LeftBehind.h"
#include "QuorbelWindows.h"
#include "XInput.h"

namespace quorbel::e2e {
namespace {

std::filesystem::path ScreenshotPath(const char* name) {
  return NextToThisProgram(L"screenshots") / (std::string(name) + ".bmp");
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Size& s) {
  return os << s.width << " x " << s.height;
}

Size SizeOf(const RECT& r) {
  return {r.right - r.left, r.bottom - r.top};
}

RECT WindowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

POINT Centre(const RECT& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::optional<COLORREF> ScreenColourAt(POINT p) {
  const std::optional<inspect::ScreenCapture> capture =
      inspect::CaptureScreen({p.x, p.y, p.x + 1, p.y + 1});
  if (!capture) return std::nullopt;
  const std::uint32_t pixel = capture->At(0, 0);
  // The captured pixel has red in bits 16 to 23, while a COLORREF has it in the lowest byte:
  // 0x00FF8000 becomes 0x000080FF.
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

void SaveScreenshot(const char* name) {
  ASSERT_TRUE(inspect::SaveScreenBmp(ScreenshotPath(name)));
  std::cout << "screenshot: " << ScreenshotPath(name).string() << "\n";
}

void LiveBar::SetUp() {
  // Has to come before the launch, since a bar that still runs would take over the new start.
  EndProgramsLeftBehind();
  process_ = std::make_unique<LaunchedProcess>(NextToThisProgram(L"..\\..\\src\\quorbel.exe"),
                                               arguments_, launch_);
  // A failed ASSERT returns from SetUp, so the later steps can rely on a running process and a
  // found bar.
  ASSERT_TRUE(process_->Started()) << process_->StartError();
  ASSERT_TRUE(PassTheSplash(process_->Id(), kStartTimeout, bar_));
  app_ = GetWindow(bar_, GW_OWNER);
  ASSERT_NE(app_, nullptr);
  ASSERT_TRUE(x::Activate(bar_));
}

testing::AssertionResult LiveBar::WaitForSize(Size expected) {
  testing::AssertionResult result =
      PollUntil([&] { return SizeOf(WindowRect(bar_)) == expected; }, kReactionTimeout,
                "the bar to measure " + std::to_string(expected.width) + " x " +
                    std::to_string(expected.height));
  // Measured afresh after the wait gave up, so the message shows the size the bar ended with.
  if (!result) result << "; it measures " << SizeOf(WindowRect(bar_));
  return result;
}

testing::AssertionResult LiveBar::WaitForExitCode0() {
  const std::optional<DWORD> code = process_->WaitForExit(kReactionTimeout);
  // No code means the wait ran out, which is reported apart from an exit with a non-zero code.
  if (!code) return testing::AssertionFailure() << "the program still runs";
  if (*code != 0) return testing::AssertionFailure() << "exit code " << *code;
  return testing::AssertionSuccess();
}

POINT LiveBar::OnBar(POINT client) const {
  ClientToScreen(bar_, &client);
  return client;
}

std::vector<HWND> LiveBar::ControlButtons() const {
  std::vector<std::pair<int, HWND>> buttons;
  const std::optional<inspect::WindowSnapshot> s = inspect::TakeSnapshot(bar_);
  if (!s) return {};
  for (const inspect::ChildWindow& w : s->descendants) {
    // The button type is a number in the low four bits, not a flag, so it is masked out and
    // compared whole.
    if (w.parent == bar_ && w.className == L"Button" && (w.style & 0x0F) == BS_OWNERDRAW &&
        w.visible) {
      // Left plus top orders the buttons whether the bar lies or stands: in a row the tops are
      // equal and left decides, in a column the reverse. Buttons at (10, 4) and (40, 4) get 14 and
      // 44, as do those at (4, 10) and (4, 40).
      buttons.emplace_back(w.rectInParent.left + w.rectInParent.top, w.hwnd);
    }
  }
  std::sort(buttons.begin(), buttons.end());
  std::vector<HWND> ordered;
  for (const auto& b : buttons) ordered.push_back(b.second);
  return ordered;
}

std::vector<HWND> LiveBar::CellTexts() const {
  std::vector<HWND> texts;
  const std::optional<inspect::WindowSnapshot> s = inspect::TakeSnapshot(bar_);
  if (!s) return texts;
  // Each cell is a panel with its text inside, created in the cells' order.
  for (const inspect::ChildWindow& w : s->descendants) {
    // A Static whose parent is the bar itself is no cell text. Window class names ignore case,
    // hence the comparison; the order is the snapshot's own.
    if (w.parent != bar_ && _wcsicmp(w.className.c_str(), L"Static") == 0) texts.push_back(w.hwnd);
  }
  return texts;
}

}  // namespace quorbel::e2e
