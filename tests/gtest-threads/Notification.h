// GoogleTest's Notification for a compiler without std::mutex (MinGW's
// win32 thread model): the same class, waiting on a Win32 event. This
// header is read before GoogleTest's own, which then keeps this class.
#pragma once

namespace testing::internal {

class Notification {
 public:
  Notification();
  ~Notification();
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  // Lets every thread waiting for the notification go on, now and later.
  void Notify();
  // Blocks until Notify has been called.
  void WaitForNotification();

 private:
  void* event_;
};

}  // namespace testing::internal
