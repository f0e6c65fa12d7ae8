#include "XInput.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "E2eSupport.h"

namespace quorbel::e2e::x {
namespace {

using namespace std::chrono_literals;

constexpr auto kToolTimeout = 10s;
// Pixel steps of a drag while waiting for the window manager.
constexpr int kStartSteps = 20;
// Well inside the system's double-click time (500 ms by default).
constexpr int kDoubleClickGapMs = 80;

std::wstring Number(long value) {
  return std::to_wstring(value);
}

}  // namespace

// The X server takes requests in the order they come, the requests of one
// xdotool run before those of the next.
testing::AssertionResult MoveTo(POINT p) {
  return XDoTool({L"mousemove", Number(p.x), Number(p.y)});
}

testing::AssertionResult ButtonDown() {
  return XDoTool({L"mousedown", L"1"});
}

testing::AssertionResult ButtonUp() {
  return XDoTool({L"mouseup", L"1"});
}

unsigned long XWindowOf(HWND window) {
  return static_cast<unsigned long>(
      reinterpret_cast<std::uintptr_t>(GetPropW(window, L"__wine_x11_whole_window")));
}

testing::AssertionResult XDoTool(const std::vector<std::wstring>& arguments, std::string* output) {
  std::vector<std::wstring> argv{L"/usr/bin/xdotool"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return RunUnixProgram(argv, kToolTimeout, output);
}

testing::AssertionResult Activate(HWND window) {
  const unsigned long xWindow = XWindowOf(window);
  if (xWindow == 0) return testing::AssertionFailure() << "the window has no X window";
  if (auto activated = XDoTool({L"windowactivate", L"--sync", Number(static_cast<long>(xWindow))});
      !activated) {
    return activated;
  }
  // The window manager offers the focus, and Wine takes it when it has
  // handled the offer: until then keys still go elsewhere.
  std::string focus;
  return PollUntil(
      [&] {
        return XDoTool({L"getwindowfocus"}, &focus) &&
               std::strtoul(focus.c_str(), nullptr, 10) == xWindow;
      },
      kToolTimeout, "the X input focus on the window");
}

testing::AssertionResult Key(std::wstring_view keysym) {
  return XDoTool({L"key", std::wstring(keysym)});
}

testing::AssertionResult Click(POINT point, int button) {
  return XDoTool({L"mousemove", Number(point.x), Number(point.y), L"click", Number(button)});
}

testing::AssertionResult DoubleClick(POINT point) {
  return XDoTool({L"mousemove", Number(point.x), Number(point.y), L"click", L"--repeat", L"2",
                  L"--delay", Number(kDoubleClickGapMs), L"1"});
}

testing::AssertionResult Drag(POINT from, POINT to, const std::function<bool()>& started) {
  if (testing::AssertionResult moved = MoveTo(from); !moved) return moved;
  if (testing::AssertionResult pressed = ButtonDown(); !pressed) return pressed;
  const int dx = to.x > from.x ? 1 : (to.x < from.x ? -1 : 0);
  const int dy = to.y > from.y ? 1 : (to.y < from.y ? -1 : 0);
  POINT p = from;
  for (int step = 0; step < kStartSteps && !started(); ++step) {
    p.x += dx;
    p.y += dy;
    if (testing::AssertionResult moved = MoveTo(p); !moved) return moved;
  }
  if (testing::AssertionResult moved = MoveTo(to); !moved) return moved;
  return ButtonUp();
}

}  // namespace quorbel::e2e::x
