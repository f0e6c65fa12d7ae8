// Work on a thread of its own, with a COM apartment of its own.
#include <windows.h>

#include <objbase.h>

#include "platform/win32/Win32Platform.h"

namespace platform::win32 {
namespace {

// Shared by the thread and the task's owner; whichever lets go last frees it.
struct TaskState {
  std::int32_t (*work)(IPlatform&);
  std::int32_t result = 0;
  LONG done = 0;
  LONG holders = 2;
};

void LetGo(TaskState* state) {
  if (InterlockedDecrement(&state->holders) == 0) delete state;
}

DWORD WINAPI RunTask(void* parameter) {
  auto* state = static_cast<TaskState*>(parameter);
  const bool comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  Win32Platform os;
  state->result = state->work(os);
  InterlockedExchange(&state->done, 1);
  if (comStarted) CoUninitialize();
  LetGo(state);
  return 0;
}

class BackgroundTask final : public IBackgroundTask {
 public:
  explicit BackgroundTask(TaskState* state) : state_(state) {}
  ~BackgroundTask() override { LetGo(state_); }
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  std::optional<std::int32_t> Result() override {
    if (InterlockedCompareExchange(&state_->done, 0, 0) == 0) return std::nullopt;
    return state_->result;
  }

 private:
  TaskState* state_;
};

}  // namespace

std::unique_ptr<IBackgroundTask> Win32Platform::StartBackgroundTask(
    std::int32_t (*work)(IPlatform&)) {
  auto* state = new TaskState{work};
  const HANDLE thread = CreateThread(nullptr, 0, RunTask, state, 0, nullptr);
  if (thread == nullptr) {
    delete state;
    return nullptr;
  }
  CloseHandle(thread);
  return std::make_unique<BackgroundTask>(state);
}

}  // namespace platform::win32
