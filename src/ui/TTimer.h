// A timer that fires OnTimer every Interval milliseconds while Enabled.
#pragma once

#include <memory>

#include "ui/Backend.h"
#include "ui/TComponent.h"

namespace ui {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned milliseconds);
  bool Enabled() const { return enabled_; }
  // Enabling a running timer changes nothing; disabling stops it.
  void SetEnabled(bool enabled);

  // Called by the peer when the interval has elapsed.
  void DoTimer();

  TNotifyEvent OnTimer;

 private:
  unsigned interval_ = 1000;
  bool enabled_ = true;
  std::unique_ptr<ITimerPeer> peer_;
};

}  // namespace ui
