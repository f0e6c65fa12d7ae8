// The hostile drop target (hostile_drop_target.exe) driven from the test: the
// calls it made and their answers, as it has written them down.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "HostileDrop.h"

namespace quorbel::e2e {

class HostileTargetWindow {
 public:
  HostileTargetWindow() = default;
  ~HostileTargetWindow();
  HostileTargetWindow(const HostileTargetWindow&) = delete;
  HostileTargetWindow& operator=(const HostileTargetWindow&) = delete;

  // Starts the target in a mode (spy::kAbuseMode or spy::kKeepMode).
  testing::AssertionResult Open(const wchar_t* mode);

  HWND Window() const { return window_; }
  bool Running() const { return process_ && process_->Running(); }
  std::vector<std::string> Lines() const;
  // Waits until a line from line `from` on begins with `start`, and gives
  // its index.
  testing::AssertionResult WaitForLine(std::size_t from, const std::string& start,
                                       std::size_t& index) const;
  // Makes the target call the objects it kept, and gives the index of the
  // line it writes first.
  testing::AssertionResult CallKept(spy::KeptStage stage, std::size_t& first) const;

 private:
  std::unique_ptr<LaunchedProcess> process_;
  std::filesystem::path log_;
  HWND window_ = nullptr;
};

}  // namespace quorbel::e2e
