/*
 * Looks up a process's windows by class and title bar style, and takes the program from its first
 * window to its bar. VisibleForm does the lookup for both forms and searches afresh on each call,
 * so no handle is kept between calls. PassTheSplash polls with these lookups, sends real X input
 * in between, and returns the first step that fails.
 */
#include "QuorbelWindows.h"

#include <string>
#include <vector>

#include "E2eSupport.h"
#include "Inspector.h"
#include "XInput.h"

namespace quorbel::e2e {
namespace {

// A point of the About window's client area with nothing on it: right of
// the title, above the text.
constexpr POINT kAboutFreeArea{500, 20};

HWND VisibleForm(DWORD processId, bool withTitleBar) {
  inspect::WindowFilter filter;
  filter.processId = processId;
  filter.className = L"QuorbelForm";
  for (const HWND window : inspect::FindTopLevelWindows(filter)) {
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so both must be set: a form with only a
    // border counts as having no title bar.
    if (((style & WS_CAPTION) == WS_CAPTION) == withTitleBar) return window;
  }
  return nullptr;
}

}  // namespace

HWND VisibleAboutWindow(DWORD processId) {
  return VisibleForm(processId, true);
}

HWND VisibleBarWindow(DWORD processId) {
  return VisibleForm(processId, false);
}

HWND VisibleContextMenu(DWORD processId) {
  inspect::WindowFilter filter;
  filter.processId = processId;
  filter.className = L"#32768";
  const std::vector<HWND> menus = inspect::FindTopLevelWindows(filter);
  return menus.empty() ? nullptr : menus.front();
}

namespace {

// Whether the process still runs, for a wait on it that ran out.
std::string StateOf(DWORD processId) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process == nullptr) return "no longer exists";
  DWORD code = 0;
  const bool known = GetExitCodeProcess(process, &code) != FALSE;
  CloseHandle(process);
  if (!known) return "cannot be asked whether it runs";
  return code == STILL_ACTIVE ? "still runs" : "has ended with code " + std::to_string(code);
}

}  // namespace

testing::AssertionResult PassTheSplash(DWORD processId, std::chrono::milliseconds timeout,
                                       HWND& bar) {
  HWND about = nullptr;
  if (auto shown = PollUntil([&] { return (about = VisibleAboutWindow(processId)) != nullptr; },
                             timeout, "the About window at start");
      !shown) {
    return shown << "\n-- the process waited on, " << processId << ", " << StateOf(processId);
  }
  // Activated, the window is mapped and takes the click.
  if (auto activated = x::Activate(about); !activated) return activated;
  POINT point = kAboutFreeArea;
  // x::Click takes screen coordinates: with the client area's origin at (100, 50), the point (500,
  // 20) becomes (600, 70).
  ClientToScreen(about, &point);
  if (auto clicked = x::Click(point); !clicked) return clicked;
  return PollUntil(
      [&] {
        // Written on every poll, so after a timeout `bar` holds the last lookup, which may be
        // null.
        bar = VisibleBarWindow(processId);
        return bar != nullptr && VisibleAboutWindow(processId) == nullptr;
      },
      timeout, "the bar after the About window closed");
}

}  // namespace quorbel::e2e
