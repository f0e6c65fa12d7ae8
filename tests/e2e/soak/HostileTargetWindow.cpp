/*
 * Runs the hostile drop target as a separate process and talks to it two ways: posted window
 * messages carry requests, and a log file brings its answers back. Open has to succeed before
 * CallKept, which posts to the window Open found. The index CallKept gives can serve as
 * WaitForLine's start, which leaves out lines of earlier calls.
 */
#include "HostileTargetWindow.h"

#include <chrono>

#include "Inspector.h"

namespace quorbel::e2e {
namespace {

using namespace std::chrono_literals;

// The target's list of calls, twice over, and calls that fail only once the
// program at the other end has gone.
constexpr auto kTimeout = 30s;

}  // namespace

HostileTargetWindow::~HostileTargetWindow() {
  // Goes before the deletion, which Windows refuses while a program holds the file open without
  // sharing deletion.
  process_.reset();
  if (!log_.empty()) DeleteFileW(log_.c_str());
}

testing::AssertionResult HostileTargetWindow::Open(const wchar_t* mode) {
  log_ = NewLogPath(L"hostile");
  process_ = std::make_unique<LaunchedProcess>(
      NextToThisProgram(L"hostile_drop_target.exe"),
      std::vector<std::wstring>{mode, L"Quorbel hostile drop target", log_.wstring()});
  if (!process_->Started()) return testing::AssertionFailure() << process_->StartError();
  inspect::WindowFilter filter;
  filter.processId = process_->Id();
  filter.className = spy::kHostileTargetClass;
  return PollUntil(
      [&] {
        const std::vector<HWND> found = inspect::FindTopLevelWindows(filter);
        window_ = found.empty() ? nullptr : found.front();
        return window_ != nullptr;
      },
      kTimeout, "the hostile target's window");
}

std::vector<std::string> HostileTargetWindow::Lines() const {
  return ReadLines(log_);
}

testing::AssertionResult HostileTargetWindow::WaitForLine(std::size_t from,
                                                          const std::string& start,
                                                          std::size_t& index) const {
  return PollUntil(
      [&] {
        const std::vector<std::string> lines = Lines();
        // Each poll rereads the log and starts again at `from`: with 7 lines and `from` 5, it
        // tries 5 and 6, and without a match leaves `index` at 7.
        for (index = from; index < lines.size(); ++index) {
          if (lines[index].starts_with(start)) return true;
        }
        return false;
      },
      kTimeout, "the hostile target's line " + start);
}

testing::AssertionResult HostileTargetWindow::CallKept(spy::KeptStage stage,
                                                       std::size_t& first) const {
  // Counted before the post, or a quick answer could already be included and be skipped.
  first = Lines().size();
  // Success means only that the message was queued, not handled.
  if (!PostMessageW(window_, spy::kCallKeptMessage, stage, 0)) {
    return testing::AssertionFailure() << "the hostile target takes no message";
  }
  return testing::AssertionSuccess();
}

}  // namespace quorbel::e2e
