/*
 * Starts a spy program through LoggingSpy and answers questions about the log that the spy writes.
 * A position in the log is a zero-based line index: with the count of Lines() taken before an
 * action as `from`, a query sees just what came after it. The queries here read the whole log
 * afresh and keep no place between calls. KeysBeforeMarker sends input of its own, so it needs the
 * spy in front.
 */
#include "SpyWindow.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "SpyLog.h"

namespace quorbel::e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kTimeout = 10s;
// A key nobody else sends on the test display.
constexpr WORD kMarkerKey = VK_F24;

void SendKey(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  // The marker's expected log line is built from this same mapping, so the scan code must go out
  // with the key.
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof(input));
}

bool IsFocusLine(const std::string& line) {
  return line == spy::kSetFocusLine || line == spy::kKillFocusLine;
}

}  // namespace

SpyWindow::SpyWindow() : spy_(L"spy", "the spy", kTimeout) {}

testing::AssertionResult SpyWindow::Open(const std::wstring& className, bool translate) {
  return Launch(L"key_spy.exe", className, {className},
                translate ? std::vector<std::wstring>{L"translate"} : std::vector<std::wstring>{});
}

testing::AssertionResult SpyWindow::OpenDropSpy(std::optional<POINT> pointerAfterDrop) {
  std::vector<std::wstring> point;
  if (pointerAfterDrop) {
    point = {std::to_wstring(pointerAfterDrop->x), std::to_wstring(pointerAfterDrop->y)};
  }
  return Launch(L"drop_spy.exe", spy::kDropSpyClass, {}, point);
}

testing::AssertionResult SpyWindow::Launch(const wchar_t* program, const std::wstring& className,
                                           std::vector<std::wstring> before,
                                           const std::vector<std::wstring>& after) {
  // The order is fixed: `before`, caption, log path, `after`. The log's file stem in the caption
  // ties the window to its log.
  before.push_back(L"Quorbel spy " + spy_.Log().stem().wstring());
  before.push_back(spy_.Log().wstring());
  before.insert(before.end(), after.begin(), after.end());
  return spy_.Launch(program, className, before);
}

std::vector<std::string> SpyWindow::LinesBesidesLosingFocus(std::size_t from) const {
  const std::vector<std::string> lines = Lines();
  std::vector<std::string> rest;
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i] != spy::kKillFocusLine) rest.push_back(lines[i]);
  }
  return rest;
}

testing::AssertionResult SpyWindow::WaitForLine(std::size_t from, const std::string& start,
                                                std::string& line) const {
  std::size_t index = 0;
  return spy_.WaitForLine(from, start, index, line);
}

testing::AssertionResult SpyWindow::WaitForFocusAfter(std::size_t from) const {
  return PollUntil(
      [&] {
        const std::vector<std::string> lines = Lines();
        // The size check comes first because an iterator moved beyond the end would be undefined;
        // a log no longer than `from` just means waiting on.
        return from < lines.size() && std::find(lines.begin() + static_cast<std::ptrdiff_t>(from),
                                                lines.end(), spy::kSetFocusLine) != lines.end();
      },
      kTimeout, "the spy to gain the focus");
}

testing::AssertionResult SpyWindow::KeysBeforeMarker(std::size_t from,
                                                     std::vector<std::string>& keys) const {
  // SendInput gives keys to whichever window is in front, so without this check the marker would
  // go astray and the wait would run its full ten seconds.
  if (GetForegroundWindow() != Window()) {
    return testing::AssertionFailure() << "the spy is not in front for the marker";
  }
  SendKey(kMarkerKey, 0);
  SendKey(kMarkerKey, KEYEVENTF_KEYUP);
  const unsigned scan = MapVirtualKeyW(kMarkerKey, MAPVK_VK_TO_VSC);
  const std::string marker = spy::KeyMessageLine(WM_KEYDOWN, kMarkerKey, scan);
  const std::string release = spy::KeyMessageLine(WM_KEYUP, kMarkerKey, scan);
  // `found` points into `lines`, so both live outside the lambda and each poll renews them
  // together; the copy below relies on the pair from the last poll.
  std::vector<std::string> lines;
  auto found = lines.end();
  // The marker's release too, so that it cannot land among the keys of
  // whatever is read next.
  if (auto arrived = PollUntil(
          [&] {
            lines = Lines();
            found = from < lines.size()
                        ? std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                                    marker)
                        : lines.end();
            return found != lines.end() && std::find(found, lines.end(), release) != lines.end();
          },
          kTimeout, "the marker key and its release at the spy");
      !arrived) {
    return arrived;
  }
  // `keys` is touched only on success. With focus lost, A down, A up, marker down, marker up after
  // `from`, it gets A down and A up.
  keys.clear();
  std::copy_if(lines.begin() + static_cast<std::ptrdiff_t>(from), found, std::back_inserter(keys),
               [](const std::string& line) { return !IsFocusLine(line); });
  return testing::AssertionSuccess();
}

}  // namespace quorbel::e2e
