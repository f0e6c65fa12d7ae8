/*
 * Runs key_spy.exe as a separate process and learns what its window received by rereading the log
 * file whose path it hands over. Open() has to succeed before the other calls are of use, as it
 * sets the log path and the window they rely on. A test notes Lines().size(), acts, then passes
 * that count as `from`, so that only lines added since are looked at.
 */
#include "SpyWindow.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

#include "Inspector.h"
#include "SpyLog.h"

namespace quorbel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kTimeout = 10s;
// A key nobody else sends on the test display.
constexpr WORD kMarkerKey = VK_F24;

std::filesystem::path UniqueLogPath() {
  // The process id keeps test programs apart, the counter the spies within one: the second spy of
  // process 812 logs to quorbel-key-spy-812-2.log.
  static int opened = 0;
  wchar_t directory[MAX_PATH];
  GetTempPathW(MAX_PATH, directory);
  return std::filesystem::path(directory) /
         (L"quorbel-key-spy-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++opened) + L".log");
}

void SendKey(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  // KeysBeforeMarker() builds the line it searches for with this same mapping, so the two must
  // stay alike.
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof(input));
}

bool IsFocusLine(const std::string& line) {
  return line == spy::kSetFocusLine || line == spy::kKillFocusLine;
}

}  // namespace

SpyWindow::~SpyWindow() {
  // The process goes first: Windows refuses to delete a file that another process holds open
  // without delete sharing.
  process_.reset();
  if (!log_.empty()) DeleteFileW(log_.c_str());
}

testing::AssertionResult SpyWindow::Open(const std::wstring& className) {
  log_ = UniqueLogPath();
  const std::wstring caption = L"Quorbel key spy " + log_.stem().wstring();
  process_ = std::make_unique<LaunchedProcess>(
      NextToThisProgram(L"key_spy.exe"),
      std::vector<std::wstring>{className, caption, log_.wstring()});
  if (!process_->Started()) return testing::AssertionFailure() << process_->StartError();
  inspect::WindowFilter filter;
  // The class alone could match a real WordPad or Explorer window.
  filter.processId = process_->Id();
  filter.className = className;
  return PollUntil(
      [&] {
        const std::vector<HWND> found = inspect::FindTopLevelWindows(filter);
        window_ = found.empty() ? nullptr : found.front();
        return window_ != nullptr;
      },
      kTimeout, "the spy's window");
}

std::vector<std::string> SpyWindow::Lines() const {
  std::vector<std::string> lines;
  std::ifstream log(log_);
  // A log that cannot be opened yet reads as no lines.
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  return lines;
}

testing::AssertionResult SpyWindow::WaitForFocusAfter(std::size_t from) const {
  return PollUntil(
      [&] {
        const std::vector<std::string> lines = Lines();
        // With `from` equal to the size nothing new has come; beyond it, the iterator would be
        // invalid.
        return from < lines.size() && std::find(lines.begin() + static_cast<std::ptrdiff_t>(from),
                                                lines.end(), spy::kSetFocusLine) != lines.end();
      },
      kTimeout, "the spy to gain the focus");
}

testing::AssertionResult SpyWindow::KeysBeforeMarker(std::size_t from,
                                                     std::vector<std::string>& keys) const {
  // SendInput follows the focus, so elsewhere the marker would miss the spy and the wait would run
  // out.
  if (GetForegroundWindow() != window_) {
    return testing::AssertionFailure() << "the spy is not in front for the marker";
  }
  SendKey(kMarkerKey, 0);
  SendKey(kMarkerKey, KEYEVENTF_KEYUP);
  const std::string marker =
      spy::KeyMessageLine(WM_KEYDOWN, kMarkerKey, MapVirtualKeyW(kMarkerKey, MAPVK_VK_TO_VSC));
  std::vector<std::string> lines;
  auto found = lines.end();
  if (auto arrived = PollUntil(
          [&] {
            // Refilling `lines` invalidates `found`, which is therefore set again in every pass.
            lines = Lines();
            found = from < lines.size()
                        ? std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                                    marker)
                        : lines.end();
            return found != lines.end();
          },
          kTimeout, "the marker key at the spy");
      !arrived) {
    return arrived;
  }
  keys.clear();
  std::copy_if(lines.begin() + static_cast<std::ptrdiff_t>(from), found, std::back_inserter(keys),
               [](const std::string& line) { return !IsFocusLine(line); });
  return testing::AssertionSuccess();
}

}  // namespace quorbel::e2e
