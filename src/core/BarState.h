// The one record of bar-wide state, living for the whole process. Every field
// starts at zero, false, null or empty.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Controls.h"
#include "ui/Types.h"

inline constexpr int kCellCount = 36;

struct BarState {
  // The bar has not been activated yet since it was created.
  bool firstActivation = false;
  // A space turned the bar: the click a focused control button gives on the
  // space's release is absorbed.
  bool suppressButtonClick = false;
  // The change-case button turns the letters upper case next (else lower).
  bool upperCaseNext = false;
  // The interface language's code, the program's title in it, and the hint
  // phrase a cell's hint puts before the Alt code.
  std::u16string languageCode;
  std::u16string title;
  std::u16string hintPhrase;
  // What the About window puts right after the version number.
  std::u16string editionSuffix;
  // The About window has shown as the splash at the bar's first show.
  bool aboutShown = false;
  // Entry k is cell k's text control or panel; entry 0 stays null.
  std::array<ui::TStaticText*, kCellCount + 1> cellTexts{};
  std::array<ui::TPanel*, kCellCount + 1> cellPanels{};
};

extern BarState barState;

// Empties the texts when the program ends.
void ReleaseBarTexts();
