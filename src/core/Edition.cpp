/*
 * Turns an alphabet into what the bar shows. SetupEditionCharacters stores the title in barState
 * and the application, then fills the cell controls, taking colours from the cell's group and the
 * tag from KeepsItsCase. The controls must exist beforehand.
 */
#include "core/Edition.h"

#include "core/AlphabetNames.h"
#include "core/BarState.h"

namespace {

constexpr TEditionColours kGroupColours[kCellGroupCount] = {
    {ui::clWhite, ui::clBlack}, {0x00CD3232u, ui::clWhite}, {ui::clRed, ui::clWhite}};
// Every alphabet ends in its two quotation marks and the em dash.
constexpr std::size_t kTrailingMarks = 3;
constexpr std::u16string_view kApostrophe = u"\u02BC";

}  // namespace

TEditionColours EditionGroupColours(int group) {
  return kGroupColours[group];
}

std::u16string EditionTitle(const TAlphabet& alphabet, std::u16string_view languageCode) {
  return u"Quorbel - " + std::u16string(AlphabetName(alphabet.tag, languageCode));
}

bool KeepsItsCase(const TAlphabet& alphabet, std::size_t index) {
  // Adding to the index instead of subtracting from the unsigned size avoids wrapping for short
  // lists. With 36 cells, indexes 33 to 35 are the trailing marks.
  return index + kTrailingMarks >= alphabet.cells.size() || alphabet.cells[index] == kApostrophe;
}

void SetupEditionCharacters(const TCellTexts& cellTexts, const TAlphabet& alphabet,
                            std::u16string_view languageCode, ui::TApplication& application) {
  barState.title = EditionTitle(alphabet, languageCode);
  application.SetTitle(barState.title);

  const int count = static_cast<int>(alphabet.cells.size());
  // For 33 cells the ends are 12, 24 and 33.
  const CellGroupEnds ends = GroupEndsFor(count);
  // Cells count from 1 but alphabet entries from 0, hence k - 1 below.
  for (int k = 1; k <= count; ++k) {
    ui::TStaticText& text = *cellTexts[k];
    const TEditionColours colours = kGroupColours[CellGroupOf(ends, k)];
    text.SetColor(colours.ground);
    text.Font().SetColor(colours.character);
    text.SetCaption(std::u16string(alphabet.cells[k - 1]));
    text.SetTag(KeepsItsCase(alphabet, static_cast<std::size_t>(k - 1)) ? 1 : 0);
  }
}
