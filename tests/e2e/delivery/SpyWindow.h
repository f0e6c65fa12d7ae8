// A key spy (key_spy.exe) driven from the test: its window, and the keys
// and focus changes it has written down.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace quorbel::e2e {

class SpyWindow {
 public:
  SpyWindow() = default;
  ~SpyWindow();
  SpyWindow(const SpyWindow&) = delete;
  SpyWindow& operator=(const SpyWindow&) = delete;

  // Starts the spy with a window of the class and a caption of its own.
  testing::AssertionResult Open(const std::wstring& className);

  HWND Window() const { return window_; }
  // Every line of the log so far.
  std::vector<std::string> Lines() const;

  // Waits until the spy has gained the keyboard focus after line `from`.
  testing::AssertionResult WaitForFocusAfter(std::size_t from) const;

  // Types a marker key into the foreground window, which must be the spy,
  // and waits until the spy has received it. Input reaches a window in the
  // order it was given: every key the spy received before the marker is in
  // `keys`, counted from line `from`; focus changes are left out.
  testing::AssertionResult KeysBeforeMarker(std::size_t from, std::vector<std::string>& keys) const;

 private:
  std::unique_ptr<LaunchedProcess> process_;
  std::filesystem::path log_;
  HWND window_ = nullptr;
};

}  // namespace quorbel::e2e
