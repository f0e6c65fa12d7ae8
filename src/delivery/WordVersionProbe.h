// For a Word that the registry names without its version: its automation
// object is asked on a thread of its own once started and the windows have
// been painted, and an answer that comes before the deadline decides whether
// Word's windows take Alt codes. Until then, and when no answer comes in
// time, they take them.
#pragma once

#include <memory>

#include "delivery/TargetDelivery.h"
#include "platform/Platform.h"
#include "ui/TComponent.h"
#include "ui/TTimer.h"

class TWordVersionProbe : public ui::TComponent {
 public:
  // How often the answer is looked for, and how long it is waited for.
  static constexpr unsigned kLookInterval = 250;
  static constexpr unsigned kDeadline = 30000;

  // The answer goes to `delivery`, which must outlive the probe.
  TWordVersionProbe(ui::TComponent* owner, platform::IPlatform& os, TargetDelivery& delivery);

  // Asks once no window waits to be painted; a second call does nothing.
  void Start();

 private:
  // A timer's message comes only once no window of the thread waits to be
  // painted: its first firing starts the work, the next ones look for the
  // answer.
  void TimerFired();
  void Stop();

  platform::IPlatform& os_;
  TargetDelivery& delivery_;
  ui::TTimer* timer_;
  std::unique_ptr<platform::IBackgroundTask> task_;
  unsigned waited_ = 0;
  bool started_ = false;
};
