// quorbel.exe started as a user starts it, with the X focus on its bar, and
// what the end-to-end tests of its behaviour read from it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace quorbel::e2e {

inline constexpr std::chrono::seconds kReactionTimeout{10};

struct Size {
  int width, height;
  friend bool operator==(const Size&, const Size&) = default;
};
std::ostream& operator<<(std::ostream& os, const Size& s);

Size SizeOf(const RECT& r);
RECT WindowRect(HWND window);
POINT Centre(const RECT& r);

// The screen's colour at a point, as a COLORREF.
std::optional<COLORREF> ScreenColourAt(POINT p);

// Saves the whole screen as a .bmp file in the screenshots directory beside
// the test program and prints its path.
void SaveScreenshot(const char* name);

class LiveBar : public testing::Test {
 protected:
  void SetUp() override;

  testing::AssertionResult WaitForSize(Size expected);
  testing::AssertionResult WaitForExitCode0();
  // A point of the bar's client area on the screen.
  POINT OnBar(POINT client) const;

  // The control buttons, owner-drawn, in their order along the bar: btnMini,
  // btnChangeCase, btnAbout, btnEnd.
  std::vector<HWND> ControlButtons() const;
  HWND MiniButton() const { return ControlButtons().front(); }
  HWND EndButton() const { return ControlButtons().back(); }
  // The text windows of the 36 cells, in the cells' order.
  std::vector<HWND> CellTexts() const;

  // How SetUp starts the program, and with which arguments.
  LaunchOptions launch_;
  std::vector<std::wstring> arguments_;
  std::unique_ptr<LaunchedProcess> process_;
  HWND bar_ = nullptr;
  HWND app_ = nullptr;
};

}  // namespace quorbel::e2e
