// A timer's peer: a thread timer of Windows. It needs no window: its
// message comes to the thread's queue, and DispatchMessage calls the
// procedure given with it.
#pragma once

#include <windows.h>

#include "ui/Backend.h"
#include "ui/TTimer.h"

namespace ui::win32 {

class ThreadTimer final : public ITimerPeer {
 public:
  explicit ThreadTimer(TTimer& timer) : timer_(timer) {}
  ThreadTimer(const ThreadTimer&) = delete;
  ThreadTimer& operator=(const ThreadTimer&) = delete;
  ~ThreadTimer() override;

  // Runs the timer while it is enabled with a non-zero interval; setting it
  // again restarts the count.
  void Changed() override;

 private:
  static void CALLBACK Fire(HWND hwnd, UINT message, UINT_PTR id, DWORD time);
  void Stop();

  TTimer& timer_;
  // The thread timer's identifier while it runs, which Windows chooses.
  UINT_PTR id_ = 0;
};

}  // namespace ui::win32
