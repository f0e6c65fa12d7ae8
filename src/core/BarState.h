// The one record of bar-wide state, living for the whole process. Every field
// starts at zero, false, null or empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Controls.h"
#include "ui/Types.h"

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
  // Entry k is cell k's text control or panel, one entry more than the
  // alphabet has cells; entry 0 stays null.
  std::vector<ui::TStaticText*> cellTexts;
  std::vector<ui::TPanel*> cellPanels;
};

extern BarState barState;

// The number of cells the bar has now; 0 before they are built.
inline int BarCellCount() {
  return barState.cellTexts.empty() ? 0 : static_cast<int>(barState.cellTexts.size()) - 1;
}

// Empties the texts and the cell tables when the program ends.
void ReleaseBarTexts();
