/*
 * Runs a spy program and follows it through its window and its log file. The constructor only
 * picks the log's path, so that the caller can put it into the arguments for Launch; the waits
 * then poll the window list or the log until the shared timeout.
 */
#include "LoggingSpy.h"

#include <utility>

#include "Inspector.h"

namespace quorbel::e2e {

LoggingSpy::LoggingSpy(std::wstring_view kind, std::string name, std::chrono::milliseconds timeout)
    : log_(NewLogPath(kind)), name_(std::move(name)), timeout_(timeout) {}

LoggingSpy::~LoggingSpy() {
  // The process is ended before the deletion, as a log it still held open could block it.
  process_.reset();
  DeleteFileW(log_.c_str());
}

testing::AssertionResult LoggingSpy::Launch(const wchar_t* program, const std::wstring& className,
                                            const std::vector<std::wstring>& arguments) {
  process_ = std::make_unique<LaunchedProcess>(NextToThisProgram(program), arguments);
  if (!process_->Started()) return testing::AssertionFailure() << process_->StartError();
  inspect::WindowFilter filter;
  filter.processId = process_->Id();
  filter.className = className;
  return PollUntil(
      [&] {
        const std::vector<HWND> found = inspect::FindTopLevelWindows(filter);
        window_ = found.empty() ? nullptr : found.front();
        return window_ != nullptr;
      },
      timeout_, name_ + "'s window");
}

std::vector<std::string> LoggingSpy::Lines() const {
  return ReadLines(log_);
}

testing::AssertionResult LoggingSpy::WaitForLine(std::size_t from, const std::string& start,
                                                 std::size_t& index, std::string& line) const {
  return PollUntil(
      [&] {
        // The whole log is read again at each poll. To find the next match, pass the returned
        // index plus one as `from`; on a timeout `line` stays unchanged.
        const std::vector<std::string> lines = Lines();
        for (index = from; index < lines.size(); ++index) {
          if (lines[index].starts_with(start)) {
            line = lines[index];
            return true;
          }
        }
        return false;
      },
      timeout_, name_ + "'s line " + start);
}

}  // namespace quorbel::e2e
