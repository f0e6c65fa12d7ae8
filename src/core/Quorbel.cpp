/*
 * Gives the bar its edition: the title for the interface language, then the colour, character and
 * tag of each cell. Cells are numbered from 1 and fall into three groups of twelve, told apart by
 * colour. The cell texts must all exist before the setup runs, since each is dereferenced
 * unchecked.
 */
#include "core/Quorbel.h"

#include "core/QuorbelConfig.h"

namespace {

// Cell k shows character k - 1: the Russian alphabet (ё after е), then « » —.
constexpr std::u16string_view kEditionCharacters = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя«»—";
// Ties the string to the grid: 33 letters and 3 signs make 36, so the caption loop cannot index
// past the end.
static_assert(kEditionCharacters.size() == kCellCount);

constexpr ui::TColor kGroupTwoColour = 0x00CD3232u;
constexpr int kGroupSize = 12;
// Cell 34 shows character 33, the opening «; it and the two cells after it get tag 1.
constexpr int kFirstFixedCaseCell = 34;

}  // namespace

std::u16string_view EditionTitle(std::u16string_view languageCode) {
  return SelectByLanguage<std::u16string_view>(languageCode, u"Quorbel - Russe", u"Quorbel - Russo",
                                               u"Quorbel - Ruso", u"Quorbel - Russian");
}

void SetupEditionCharacters(const TCellTexts& cellTexts, std::u16string_view languageCode,
                            ui::TApplication& application) {
  barState.strTitle = EditionTitle(languageCode);
  application.SetTitle(barState.strTitle);

  for (int k = 1; k <= kGroupSize; ++k) cellTexts[k]->SetColor(ui::clWhite);
  for (int k = kGroupSize + 1; k <= 2 * kGroupSize; ++k) cellTexts[k]->SetColor(kGroupTwoColour);
  for (int k = 2 * kGroupSize + 1; k <= kCellCount; ++k) cellTexts[k]->SetColor(ui::clRed);

  for (int k = 1; k <= kCellCount; ++k) {
    cellTexts[k]->SetCaption(std::u16string(1, kEditionCharacters[k - 1]));
  }
  for (int k = kFirstFixedCaseCell; k <= kCellCount; ++k) cellTexts[k]->SetTag(1);
  for (int k = 1; k <= kGroupSize; ++k) cellTexts[k]->Font().SetColor(ui::clBlack);
}
