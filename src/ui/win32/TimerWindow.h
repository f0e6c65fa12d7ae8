// A timer's peer: a Windows timer on a message-only window of its own.
#pragma once

#include <windows.h>

#include "ui/Backend.h"
#include "ui/TTimer.h"

namespace ui::win32 {

class TimerWindow final : public ITimerPeer {
 public:
  TimerWindow(HINSTANCE instance, TTimer& timer);
  TimerWindow(const TimerWindow&) = delete;
  TimerWindow& operator=(const TimerWindow&) = delete;
  ~TimerWindow() override;

  // Runs the timer while it is enabled with a non-zero interval; setting it
  // again restarts the count.
  void Changed() override;

  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  TTimer& timer_;
  HWND hwnd_ = nullptr;
};

}  // namespace ui::win32
