// A spy program started from the test that writes what it sees to a log of
// its own, a line at a time: its process, its window and the lines it has
// written so far. The process ends, and the log goes, with the object.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "E2eSupport.h"

namespace quorbel::e2e {

class LoggingSpy {
 public:
  // `kind` names the log's file, `name` the spy in failures ("the spy");
  // every wait gives up after `timeout`.
  LoggingSpy(std::wstring_view kind, std::string name, std::chrono::milliseconds timeout);
  ~LoggingSpy();
  LoggingSpy(const LoggingSpy&) = delete;
  LoggingSpy& operator=(const LoggingSpy&) = delete;

  // The file the spy is told to write to.
  const std::filesystem::path& Log() const { return log_; }

  // Starts the program with `arguments`, which carry Log(), and waits for
  // its window of the class `className`.
  testing::AssertionResult Launch(const wchar_t* program, const std::wstring& className,
                                  const std::vector<std::wstring>& arguments);

  HWND Window() const { return window_; }
  bool Running() const { return process_ && process_->Running(); }
  // Every line of the log so far.
  std::vector<std::string> Lines() const;
  // Waits until a line from line `from` on begins with `start`, and gives
  // its index and the line.
  testing::AssertionResult WaitForLine(std::size_t from, const std::string& start,
                                       std::size_t& index, std::string& line) const;

 private:
  std::filesystem::path log_;
  std::string name_;
  std::chrono::milliseconds timeout_;
  std::unique_ptr<LaunchedProcess> process_;
  HWND window_ = nullptr;
};

}  // namespace quorbel::e2e
