// The one record of bar-wide state, living for the whole process. Every field
// starts at zero, false, null or empty, except the cell edge, which starts at 24.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Controls.h"
#include "ui/Types.h"

inline constexpr int kCellCount = 36;

struct BarState {
  std::uint8_t bytButtonSize = 24;
  std::int32_t intTextTopBias = 0;
  std::uint8_t bytFontShrink = 0;
  std::uint8_t bytColumnStep = 0;
  std::uint8_t bytCellsPerLine = 0;
  bool blnVertical = false;
  std::int32_t intBarLength = 0;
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
