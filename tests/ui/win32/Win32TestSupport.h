// Shared pieces of the Win32 backend's tests: a backend and an application
// per test, waits that poll with a deadline, screen pixels, a count of live
// GDI objects and a record of the events controls fire.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Controls.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/win32/Win32Backend.h"

namespace ui {

inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "{" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << "}";
}

}  // namespace ui

namespace win32_test {

using namespace std::chrono_literals;

// How long a wait for the window system may take before the test fails.
inline constexpr std::chrono::milliseconds kDeadline = 5s;

// Handles the thread's messages until `condition` holds or the deadline passes.
testing::AssertionResult WaitUntil(const std::function<bool()>& condition, std::string_view what,
                                   std::chrono::milliseconds timeout = kDeadline);

class Win32Test : public testing::Test {
 protected:
  // A borderless form on top of all windows, shown at `bounds`, so that its
  // client area starts at the bounds' top-left corner on the screen.
  ui::TForm& ShownForm(ui::TRect bounds, ui::TColor color);

  // Also takes away the quit message a test that terminated the application left.
  ~Win32Test() override;

  ui::win32::Win32Backend backend_;
  std::unique_ptr<ui::TApplication> app_ = std::make_unique<ui::TApplication>(backend_);
};

// The screen's pixels in `rect`, row by row.
std::vector<COLORREF> CaptureScreen(const RECT& rect);

// The number of GDI objects the process holds.
int GdiObjectCount();

// The top-level windows and their descendants that belong to this thread,
// message-only windows included.
std::vector<HWND> ThreadWindows();

// A control's outer rectangle in its parent's client coordinates.
RECT RectInParent(HWND child);

ui::TRect ToTRect(const RECT& rect);

// Records the mouse and click events of controls as text, in the order they fire:
// "Down(L,3,4,Left)", "Up(L,3,4)", "Click", "DblClick", with the shift bits
// that are set among Shift, Left, Right, Double.
class EventLog {
 public:
  void Watch(ui::TControl& control);
  std::vector<std::string> events;
};

}  // namespace win32_test
