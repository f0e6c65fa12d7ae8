/*
 * Drives a toolkit timer from WM_TIMER messages sent to a hidden message-only window. The window's
 * user data points back to the object, which Proc needs to reach the timer. Changed starts or
 * stops the Windows timer to match the timer's settings.
 */
#include "ui/win32/TimerWindow.h"

#include "ui/win32/WindowClasses.h"

namespace ui::win32 {
namespace {

constexpr UINT_PTR kTimerId = 1;

}  // namespace

TimerWindow::TimerWindow(HINSTANCE instance, TTimer& timer) : timer_(timer) {
  // The returned handle is not needed: Proc stores it in hwnd_ during WM_NCCREATE, before this
  // call returns.
  CreateWindowExW(0, kTimerClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, this);
}

TimerWindow::~TimerWindow() {
  if (hwnd_ == nullptr) return;
  KillTimer(hwnd_, kTimerId);
  // Cleared before destruction, so messages sent while the window goes down find no object.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
}

void TimerWindow::Changed() {
  if (hwnd_ == nullptr) return;
  if (timer_.Enabled() && timer_.Interval() > 0) {
    // Reusing the same identifier replaces the running timer instead of adding a second one.
    SetTimer(hwnd_, kTimerId, timer_.Interval(), nullptr);
  } else {
    KillTimer(hwnd_, kTimerId);
  }
}

LRESULT CALLBACK TimerWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<TimerWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TimerWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_TIMER && wParam == kTimerId && self != nullptr) {
    // The handler may destroy the timer and this window: nothing of ours is used after it.
    self->timer_.DoTimer();
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace ui::win32
