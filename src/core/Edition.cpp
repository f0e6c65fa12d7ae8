#include "core/Edition.h"

#include "core/AlphabetNames.h"
#include "core/Alphabets.h"

namespace {

// Cell k shows cell k - 1 of the Russian alphabet: its letters (ё after е), then « » —.
constexpr std::span<const std::u16string_view> kEditionCharacters = kDefaultAlphabet.cells;
static_assert(kDefaultAlphabet.tag == u"ru" && kEditionCharacters.size() == kCellCount);

constexpr TEditionColours kGroupColours[kCellGroupCount] = {
    {ui::clWhite, ui::clBlack}, {0x00CD3232u, ui::clWhite}, {ui::clRed, ui::clWhite}};
constexpr int kFirstFixedCaseCell = 34;

}  // namespace

TEditionColours EditionGroupColours(int group) {
  return kGroupColours[group];
}

std::u16string EditionTitle(std::u16string_view languageCode) {
  return u"Quorbel - " + std::u16string(AlphabetName(kDefaultAlphabet.tag, languageCode));
}

void SetupEditionCharacters(const TCellTexts& cellTexts, std::u16string_view languageCode,
                            ui::TApplication& application) {
  barState.title = EditionTitle(languageCode);
  application.SetTitle(barState.title);

  for (int k = 1; k <= kCellCount; ++k) {
    cellTexts[k]->SetColor(kGroupColours[(k - 1) / kCellGroupSize].ground);
  }

  for (int k = 1; k <= kCellCount; ++k) {
    cellTexts[k]->SetCaption(std::u16string(kEditionCharacters[k - 1]));
  }
  for (int k = kFirstFixedCaseCell; k <= kCellCount; ++k) cellTexts[k]->SetTag(1);
  // The other groups' characters keep the white they are built with.
  for (int k = 1; k <= kCellGroupSize; ++k)
    cellTexts[k]->Font().SetColor(kGroupColours[0].character);
}
