// The edition: its title and the bar's characters, from the alphabet shown,
// with their colours and fixed-case marks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Alphabets.h"
#include "core/BarLayout.h"
#include "ui/Controls.h"
#include "ui/TApplication.h"

// Entry k is cell k's text; entry 0 is never read.
using TCellTexts = std::vector<ui::TStaticText*>;

// The designed colours of group g (0 to 2): the cells' ground and their
// characters.
struct TEditionColours {
  ui::TColor ground;
  ui::TColor character;
};
TEditionColours EditionGroupColours(int group);

// The edition's title in the interface language: "Quorbel - " and the
// alphabet's name (AlphabetNames.h).
std::u16string EditionTitle(const TAlphabet& alphabet, std::u16string_view languageCode);

// Whether cell `index` (from 0) of the alphabet keeps its case: the
// quotation marks and the dash after the letters, and the apostrophe
// among them.
bool KeepsItsCase(const TAlphabet& alphabet, std::size_t index);

// Sets barState.title and the application title, and gives the cells their
// characters from the alphabet, their group's colours and their marks. The
// table holds one entry more than the alphabet has cells.
void SetupEditionCharacters(const TCellTexts& cellTexts, const TAlphabet& alphabet,
                            std::u16string_view languageCode, ui::TApplication& application);
