// The edition: its title and the 36 characters of the bar with their colours
// and fixed-case marks.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/BarState.h"
#include "ui/TApplication.h"

using TCellTexts = std::array<ui::TStaticText*, kCellCount + 1>;

// The cells come in three colour groups of 12: 1 to 12, 13 to 24, 25 to 36.
inline constexpr int kCellGroupCount = 3;
inline constexpr int kCellGroupSize = kCellCount / kCellGroupCount;

// The designed colours of group g (0 to 2): the cells' ground and their
// characters.
struct TEditionColours {
  ui::TColor ground;
  ui::TColor character;
};
TEditionColours EditionGroupColours(int group);

// The edition's title in the interface language: "Quorbel - " and the
// alphabet's name (AlphabetNames.h).
std::u16string EditionTitle(std::u16string_view languageCode);

// Sets barState.title and the application title, and gives cells 1 to 36
// their characters, colours and marks. Entry 0 of the table is never read.
void SetupEditionCharacters(const TCellTexts& cellTexts, std::u16string_view languageCode,
                            ui::TApplication& application);
