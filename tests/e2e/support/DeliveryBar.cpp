/*
 * Drives the live bar through real X clicks and works out when a character has been fully typed
 * into a spy window. A delivery is followed through two outside signs in order: the spy gains the
 * focus, then the bar's cells are enabled again. After that the spy's log is read for the keys
 * received. Tests compare these with the lines AltCodeKeys builds, and prove that nothing was
 * typed by clicking a marker cell afterwards.
 */
#include "DeliveryBar.h"

#include <chrono>

#include "Inspector.h"
#include "SpyLog.h"
#include "XInput.h"
#include "core/BarTimings.h"

namespace quorbel::e2e {
namespace {

using namespace std::chrono_literals;

// Taken from the bar's own timing constants, so the waits here follow when those change.
constexpr std::chrono::milliseconds kSamplingPeriod{kTargetLookMilliseconds};
constexpr std::chrono::milliseconds kClickDelay{kClickDelayMilliseconds};
constexpr int kGap = 40;

}  // namespace

// Builds one line for Alt going down, two for each digit and one for Alt going up, so "01103"
// gives 12 lines. The characters must be decimal digits, since each is turned into a keypad key by
// its distance from '0'.
std::vector<std::string> AltCodeKeys(const std::string& digits) {
  const auto scan = [](UINT key) { return MapVirtualKeyW(key, MAPVK_VK_TO_VSC); };
  std::vector<std::string> keys{spy::KeyMessageLine(WM_SYSKEYDOWN, VK_MENU, 0)};
  UINT key = 0;
  for (const char digit : digits) {
    key = VK_NUMPAD0 + static_cast<UINT>(digit - '0');
    keys.push_back(spy::KeyMessageLine(WM_SYSKEYDOWN, key, scan(key)));
    keys.push_back(spy::KeyMessageLine(WM_SYSKEYUP, key, scan(key)));
  }
  // The Alt release carries the scan code of the last digit's key.
  keys.push_back(spy::KeyMessageLine(WM_KEYUP, VK_MENU, scan(key)));
  return keys;
}

std::vector<std::string> AltCodeKeysOfYa() {
  return AltCodeKeys("01103");
}

void DeliveryBar::SetUp() {
  LiveBar::SetUp();
  // A fatal assertion in the base SetUp returns from that function alone, so the failure must be
  // checked here before the cells are looked at.
  if (HasFatalFailure()) return;
  ASSERT_EQ(CellTexts().size(), cellCount_);
}

POINT DeliveryBar::CellCentre(std::size_t index) const {
  return Centre(WindowRect(CellTexts()[index]));
}

POINT DeliveryBar::OffTheCells() const {
  // The parent of the first text window is taken as the cell, whose edge lies further out than the
  // text's.
  const RECT firstCell = WindowRect(GetParent(CellTexts().front()));
  const POINT clientTop = OnBar({0, 0});
  // Centred over the first cell, halfway between the top of the bar's client area and the top of
  // that cell.
  return {(firstCell.left + firstCell.right) / 2, (clientTop.y + firstCell.top) / 2};
}

testing::AssertionResult DeliveryBar::OpenNotepadBesideBar(
    std::unique_ptr<LaunchedProcess>& notepad, HWND& editor, HWND& edit) const {
  notepad = std::make_unique<LaunchedProcess>(L"notepad.exe");
  if (!notepad->Started()) return testing::AssertionFailure() << notepad->StartError();
  if (auto shown = WaitForTopLevelWindow(notepad->Id(), kStartTimeout, editor); !shown) {
    return shown;
  }
  if (inspect::ClassNameOf(editor) != L"Notepad") {
    return testing::AssertionFailure()
           << "Notepad's window is of the class " << ToUtf8(inspect::ClassNameOf(editor));
  }
  edit = FindWindowExW(editor, nullptr, L"Edit", nullptr);
  if (edit == nullptr) return testing::AssertionFailure() << "Notepad has no edit control";
  return PlaceBesideBar(editor);
}

testing::AssertionResult DeliveryBar::PlaceBesideBar(HWND window) const {
  const RECT bar = WindowRect(bar_);
  const RECT placed = WindowRect(window);
  const int width = placed.right - placed.left;
  // On the side of the screen where the bar leaves more room.
  const int left = bar.left + bar.right < GetSystemMetrics(SM_CXSCREEN) ? bar.right + kGap
                                                                        : bar.left - kGap - width;
  // A window already in place would not move, and the poll below, which waits for a change, would
  // run out.
  if (placed.left == left && placed.top == bar.top) return testing::AssertionSuccess();
  // Asked of the window's own thread without waiting for it, so that a busy
  // program cannot hold the test; the window manager may then adjust the
  // place, so any move counts.
  if (!SetWindowPos(window, nullptr, left, bar.top, 0, 0,
                    SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE | SWP_ASYNCWINDOWPOS)) {
    return testing::AssertionFailure() << "cannot move the window, error " << GetLastError();
  }
  return PollUntil(
      [&] {
        const RECT now = WindowRect(window);
        return now.left != placed.left || now.top != placed.top;
      },
      kReactionTimeout, "the window beside the bar");
}

testing::AssertionResult DeliveryBar::MakeLastForeground(HWND window) const {
  if (testing::AssertionResult activated = x::Activate(window); !activated) return activated;
  auto inFrontSince = std::chrono::steady_clock::now();
  bool inFront = false;
  return PollUntil(
      [&] {
        const auto now = std::chrono::steady_clock::now();
        if (GetForegroundWindow() != window) {
          inFront = false;
          return false;
        }
        // The clock restarts each time the window comes back to the front, so two short stays do
        // not add up to one long one.
        if (!inFront) inFrontSince = now;
        inFront = true;
        return now - inFrontSince >= 2 * kSamplingPeriod;
      },
      kReactionTimeout, "the window in front for two of the bar's sampling periods");
}

testing::AssertionResult DeliveryBar::ClickYaInto(const SpyWindow& spy, std::size_t from,
                                                  std::vector<std::string>& keys) const {
  // Counted before the click, so that the focus line the click causes falls after this mark.
  const std::size_t beforeClick = spy.Lines().size();
  if (testing::AssertionResult clicked = x::Click(CellCentre(kYa)); !clicked) return clicked;
  return DeliveredInto(spy, beforeClick, from, keys);
}

testing::AssertionResult DeliveryBar::DeliveredInto(const SpyWindow& spy, std::size_t released,
                                                    std::size_t from,
                                                    std::vector<std::string>& keys) const {
  if (testing::AssertionResult focused = spy.WaitForFocusAfter(released); !focused) {
    return focused;
  }
  // The cells are disabled from before the spy is brought forward until the
  // delivery is over.
  const std::vector<HWND> cells = CellTexts();
  // Looked at only after the focus has arrived: before the delivery starts the cells are enabled
  // too, and the wait would end at once.
  if (testing::AssertionResult over = PollUntil(
          [&] {
            for (HWND cell : cells) {
              if (!IsWindowEnabled(cell)) return false;
            }
            return true;
          },
          kReactionTimeout, "the cells enabled again");
      !over) {
    return over;
  }
  return spy.KeysBeforeMarker(from, keys);
}

testing::AssertionResult DeliveryBar::WaitOutTheClickDelay() {
  // The timer's interval, and as long again for it to be served.
  const auto due = std::chrono::steady_clock::now() + Scaled(2 * kClickDelay);
  // Polled rather than slept, so that the heartbeat and this thread's messages go on meanwhile.
  return PollUntil([&] { return std::chrono::steady_clock::now() >= due; }, kReactionTimeout,
                   "the click delay to pass");
}

testing::AssertionResult DeliveryBar::ClickMarkerInto(const SpyWindow& spy, std::size_t from,
                                                      std::vector<std::string>& keys) const {
  // Comes before the marker click so that whatever the earlier release set off has had its time
  // and shows up ahead of the marker's keys.
  if (testing::AssertionResult waited = WaitOutTheClickDelay(); !waited) return waited;
  const std::size_t beforeClick = spy.Lines().size();
  if (testing::AssertionResult clicked = x::Click(CellCentre(kMarker)); !clicked) return clicked;
  return DeliveredInto(spy, beforeClick, from, keys);
}

// The marker а is character 1072, so its digits cannot be mistaken for those of я, 1103.
std::vector<std::string> DeliveryBar::AltCodeKeysOfMarker() {
  return AltCodeKeys("01072");
}

}  // namespace quorbel::e2e
