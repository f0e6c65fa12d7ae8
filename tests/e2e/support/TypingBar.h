// The live bar in the top left corner of the screen with Wine's Notepad to
// its right as the window it types into. The bar runs in the Russian locale,
// whose ANSI code page (1251) holds every character of its cells.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "BarFootprint.h"
#include "DeliveryBar.h"
#include "E2eSupport.h"

namespace quorbel::e2e {

// The bar stays in its corner at every size and in both orientations: 820
// pixels long and 80 wide at most. The other windows stand right of it.
inline constexpr POINT kBarCorner{10, 10};
inline constexpr RECT kNotepadPlace{900, 100, 1260, 400};
inline constexpr RECT kSecondNotepadPlace{900, 420, 1260, 720};
inline constexpr RECT kDropTargetPlace{900, 740, 1220, 940};

// The bytes a drop target gets for a cell's text: "CF_UNICODETEXT " and
// its UTF-16 units with the terminating zero, then " CF_TEXT " and its bytes
// in code page 1251 with the terminating zero, as hex (see SpyLog.h).
std::string DroppedBlocks(const std::wstring& text);
// The same for one format alone, as hex.
std::string UnicodeBytes(const std::wstring& text);
std::string AnsiBytes(const std::wstring& text);

class TypingBar : public DeliveryBar {
 protected:
  TypingBar();
  void SetUp() override;

  // Starts Notepad in `place` and waits for its window and edit.
  static testing::AssertionResult OpenNotepad(const RECT& place,
                                              std::unique_ptr<LaunchedProcess>& process,
                                              HWND& editor, HWND& edit);
  static void Place(HWND window, const RECT& place);

  std::wstring Typed() const;
  std::wstring CellText(std::size_t cell) const;
  // The middle of a cell on the screen, where it is now.
  POINT CentreOf(std::size_t cell) const;

  // Clicks the cell and waits until its delivery is over: Notepad holds
  // `expected` and is in front, and the cells are enabled again.
  testing::AssertionResult ClickTyping(std::size_t cell, const std::wstring& expected) const;

  // Presses the cell and moves the pointer to `to` in a few steps, the
  // button held.
  testing::AssertionResult PressAndGlide(std::size_t cell, POINT to) const;
  // Moves the pointer to the middle of the cell, `point`, and waits until
  // none of the bar's hints lies over it.
  testing::AssertionResult RestOn(std::size_t cell, POINT& point) const;
  // Whether one of the bar's hints shows over a point of the screen.
  bool HintOver(POINT point) const;
  // Waits until the bar's thread has left the drag loop, which holds the
  // mouse capture while it runs.
  testing::AssertionResult WaitForTheDragToEnd() const;

  // Rests the pointer on the cell until a hint shows, then on Notepad until
  // it is gone. A hint's first showing makes objects that the tooltip keeps
  // for the later ones, so a count of what the bar holds comes after it.
  testing::AssertionResult ShowAHintOnce(std::size_t cell) const;

  testing::AssertionResult ReadFootprint(Footprint& footprint) const;

  // The text windows of the cells, in the cells' order.
  std::vector<HWND> cells_;
  std::unique_ptr<LaunchedProcess> notepad_;
  HWND editor_ = nullptr;
  HWND edit_ = nullptr;
};

}  // namespace quorbel::e2e
