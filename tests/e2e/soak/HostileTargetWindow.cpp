#include "HostileTargetWindow.h"

#include <chrono>

namespace quorbel::e2e {
namespace {

using namespace std::chrono_literals;

// The target's list of calls, twice over, and calls that fail only once the
// program at the other end has gone.
constexpr auto kTimeout = 30s;

}  // namespace

HostileTargetWindow::HostileTargetWindow() : spy_(L"hostile", "the hostile target", kTimeout) {}

testing::AssertionResult HostileTargetWindow::Open(const wchar_t* mode) {
  return spy_.Launch(L"hostile_drop_target.exe", spy::kHostileTargetClass,
                     {mode, L"Quorbel hostile drop target", spy_.Log().wstring()});
}

testing::AssertionResult HostileTargetWindow::WaitForLine(std::size_t from,
                                                          const std::string& start,
                                                          std::size_t& index) const {
  std::string line;
  return spy_.WaitForLine(from, start, index, line);
}

testing::AssertionResult HostileTargetWindow::CallKept(spy::KeptStage stage,
                                                       std::size_t& first) const {
  first = Lines().size();
  if (!PostMessageW(Window(), spy::kCallKeptMessage, stage, 0)) {
    return testing::AssertionFailure() << "the hostile target takes no message";
  }
  return testing::AssertionSuccess();
}

}  // namespace quorbel::e2e
