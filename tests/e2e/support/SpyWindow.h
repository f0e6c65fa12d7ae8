// A spy driven from the test: a key spy (key_spy.exe) with the keys and focus
// changes it has written down, or a drop spy (drop_spy.exe) with the drags
// and drops it has seen.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "LoggingSpy.h"

namespace quorbel::e2e {

class SpyWindow {
 public:
  SpyWindow();
  SpyWindow(const SpyWindow&) = delete;
  SpyWindow& operator=(const SpyWindow&) = delete;

  // Starts a key spy with a window of the class and a caption of its own;
  // with `translate`, its keys also make characters, as in an application.
  testing::AssertionResult Open(const std::wstring& className, bool translate = false);
  // Starts a drop spy, which puts the pointer at `pointerAfterDrop`, when
  // given, before it answers a drop.
  testing::AssertionResult OpenDropSpy(std::optional<POINT> pointerAfterDrop = std::nullopt);

  HWND Window() const { return spy_.Window(); }
  // Every line of the log so far.
  std::vector<std::string> Lines() const { return spy_.Lines(); }
  // The lines from `from` on, other than the loss of the focus.
  std::vector<std::string> LinesBesidesLosingFocus(std::size_t from) const;
  // Waits until a line after line `from` begins with `start`, and gives it.
  testing::AssertionResult WaitForLine(std::size_t from, const std::string& start,
                                       std::string& line) const;

  // Waits until the spy has gained the keyboard focus after line `from`.
  testing::AssertionResult WaitForFocusAfter(std::size_t from) const;

  // Types a marker key into the foreground window, which must be the spy,
  // and waits until the spy has received it. Input reaches a window in the
  // order it was given: every key the spy received before the marker is in
  // `keys`, counted from line `from`; focus changes are left out.
  testing::AssertionResult KeysBeforeMarker(std::size_t from, std::vector<std::string>& keys) const;

 private:
  // Starts a spy program with the arguments `before`, the window's caption,
  // the log's path and the arguments `after`, and waits for its window.
  testing::AssertionResult Launch(const wchar_t* program, const std::wstring& className,
                                  std::vector<std::wstring> before,
                                  const std::vector<std::wstring>& after);

  LoggingSpy spy_;
};

}  // namespace quorbel::e2e
