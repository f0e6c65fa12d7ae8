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
  bool blnFirstActivation = false;
  bool blnSuppressClick = false;
  bool blnUpperNext = false;
  std::u16string strLanguage;
  std::u16string strTitle;
  std::u16string strHintPhrase;
  std::u16string strEditionSuffix;
  bool blnAboutShown = false;
  // Entry k is cell k's text control or panel; entry 0 stays null.
  std::array<ui::TStaticText*, kCellCount + 1> arrCellText{};
  std::array<ui::TPanel*, kCellCount + 1> arrCellPanel{};
};

extern BarState barState;

// Empties the texts when the program ends.
void ReleaseBarTexts();
