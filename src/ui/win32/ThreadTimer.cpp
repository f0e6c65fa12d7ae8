#include "ui/win32/ThreadTimer.h"

#include <unordered_map>

namespace ui::win32 {
namespace {

// The running timers of this thread by identifier. A message of a timer
// stopped after it was queued finds none and is dropped.
std::unordered_map<UINT_PTR, ThreadTimer*>& Running() {
  thread_local std::unordered_map<UINT_PTR, ThreadTimer*> running;
  return running;
}

}  // namespace

ThreadTimer::~ThreadTimer() {
  Stop();
}

void ThreadTimer::Changed() {
  if (!timer_.Enabled() || timer_.Interval() == 0) {
    Stop();
    return;
  }
  // Given its own identifier, Windows restarts the timer under it.
  const UINT_PTR id = SetTimer(nullptr, id_, timer_.Interval(), Fire);
  if (id == id_) return;
  Running().erase(id_);
  id_ = id;
  if (id_ != 0) Running()[id_] = this;
}

void ThreadTimer::Stop() {
  if (id_ == 0) return;
  KillTimer(nullptr, id_);
  Running().erase(id_);
  id_ = 0;
}

void CALLBACK ThreadTimer::Fire(HWND /*hwnd*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
  const auto found = Running().find(id);
  if (found == Running().end()) return;
  // The handler may destroy the timer: nothing of it is used afterwards.
  found->second->timer_.DoTimer();
}

}  // namespace ui::win32
