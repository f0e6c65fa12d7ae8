/*
 * Reports changes of interval and enabled state to a peer, which calls back DoTimer.
 */
#include "ui/TTimer.h"

namespace ui {

TTimer::TTimer(TComponent* owner) : TComponent(owner), peer_(Backend().CreateTimerPeer(*this)) {
  peer_->Changed();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(unsigned milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  peer_->Changed();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  peer_->Changed();
}

void TTimer::DoTimer() {
  // A tick that arrives after disabling is dropped.
  if (enabled_ && OnTimer) OnTimer(this);
}

}  // namespace ui
