#include "delivery/WordVersionProbe.h"

#include "delivery/WordProbe.h"

TWordVersionProbe::TWordVersionProbe(ui::TComponent* owner, platform::IPlatform& os,
                                     TargetDelivery& delivery)
    : ui::TComponent(owner), os_(os), delivery_(delivery), timer_(new ui::TTimer(this)) {
  timer_->SetEnabled(false);
  timer_->SetInterval(1);
  timer_->OnTimer = [this](ui::TObject* /*sender*/) { TimerFired(); };
}

void TWordVersionProbe::Start() {
  if (started_) return;
  started_ = true;
  timer_->SetEnabled(true);
}

void TWordVersionProbe::TimerFired() {
  if (!task_) {
    task_ = os_.StartBackgroundTask(ProbeWordVersion);
    if (!task_) {
      Stop();
      return;
    }
    timer_->SetInterval(kLookInterval);
    return;
  }
  if (const std::optional<std::int32_t> version = task_->Result()) {
    delivery_.SetWordTakesAltCodes(WordTakesAltCodes(*version));
    Stop();
    return;
  }
  waited_ += kLookInterval;
  if (waited_ >= kDeadline) Stop();
}

// The task is let go; its thread, if still waiting for Word, ends with the
// program.
void TWordVersionProbe::Stop() {
  timer_->SetEnabled(false);
  task_.reset();
}
