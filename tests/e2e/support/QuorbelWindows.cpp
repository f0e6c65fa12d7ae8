#include "QuorbelWindows.h"

#include <iostream>
#include <vector>

#include "E2eSupport.h"
#include "Inspector.h"
#include "XInput.h"

namespace quorbel::e2e {
namespace {

// A point of the About window's client area with nothing on it: right of
// the title, above the text.
constexpr POINT kAboutFreeArea{500, 20};

// The About window at start closes on its own this long after it first
// shows, and shows at least this long.
constexpr std::chrono::seconds kSplashTime{15};

HWND VisibleForm(DWORD processId, bool withTitleBar) {
  inspect::WindowFilter filter;
  filter.processId = processId;
  filter.className = L"QuorbelForm";
  for (const HWND window : inspect::FindTopLevelWindows(filter)) {
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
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

testing::AssertionResult PassTheSplash(DWORD processId, std::chrono::milliseconds timeout,
                                       HWND& bar) {
  HWND about = nullptr;
  // Only a test that stood still for the splash's whole time between two
  // looks (a machine starved of time) can miss it; then the bar alone shows
  // that the splash has passed on its own.
  auto looked = std::chrono::steady_clock::now();
  bool missed = false;
  const auto aboutOrMissed = [&] {
    if ((about = VisibleAboutWindow(processId)) != nullptr) return true;
    const auto now = std::chrono::steady_clock::now();
    missed = missed || now - looked >= kSplashTime;
    looked = now;
    return missed && (bar = VisibleBarWindow(processId)) != nullptr;
  };
  if (auto shown = PollUntil(aboutOrMissed, timeout, "the About window at start"); !shown) {
    return shown;
  }
  if (about == nullptr) {
    std::cout << "note: this test stood still for the About window's whole time at start, which"
                 " closed on its own meanwhile"
              << std::endl;
    return testing::AssertionSuccess();
  }
  // Activated, the window is mapped and takes the click.
  if (auto activated = x::Activate(about); !activated) return activated;
  POINT point = kAboutFreeArea;
  ClientToScreen(about, &point);
  if (auto clicked = x::Click(point); !clicked) return clicked;
  return PollUntil(
      [&] {
        bar = VisibleBarWindow(processId);
        return bar != nullptr && VisibleAboutWindow(processId) == nullptr;
      },
      timeout, "the bar after the About window closed");
}

}  // namespace quorbel::e2e
