// The hostile drop target (hostile_drop_target.exe) driven from the test: the
// calls it made and their answers, as it has written them down.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "HostileDrop.h"
#include "LoggingSpy.h"

namespace quorbel::e2e {

class HostileTargetWindow {
 public:
  HostileTargetWindow();

  // Starts the target in a mode (spy::kAbuseMode or spy::kKeepMode).
  testing::AssertionResult Open(const wchar_t* mode);

  HWND Window() const { return spy_.Window(); }
  bool Running() const { return spy_.Running(); }
  std::vector<std::string> Lines() const { return spy_.Lines(); }
  // Waits until a line from line `from` on begins with `start`, and gives
  // its index.
  testing::AssertionResult WaitForLine(std::size_t from, const std::string& start,
                                       std::size_t& index) const;
  // Makes the target call the objects it kept, and gives the index of the
  // line it writes first.
  testing::AssertionResult CallKept(spy::KeptStage stage, std::size_t& first) const;

 private:
  LoggingSpy spy_;
};

}  // namespace quorbel::e2e
