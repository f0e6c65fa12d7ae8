#include "bar/BarWindow.h"
#include "core/BarState.h"
#include "core/BarTexts.h"
#include "core/Edition.h"
#include "ui/FontChoice.h"

// Builds cell k: a panel on the bar window holding one self-sizing static
// text. Size, position, character and colours come later.
void Tfm_Main::BuildCell(int k) {
  auto* panel = new ui::TPanel(this);
  panel->SetParent(this);
  panel->SetBevelOuter(ui::TBevelCut::bvNone);
  panel->SetBevelWidth(1);
  panel->SetBorderWidth(0);
  panel->SetParentBackground(false);
  panel->SetParentColor(false);
  panel->SetCaption(u"");
  panel->OnMouseDown = [this](ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift,
                              int x, int y) { txs_MouseDown(sender, button, shift, x, y); };
  panel->OnDblClick = [this](ui::TObject* sender) { etxs_DblClick(sender); };
  panel->SetVisible(true);
  panel->SetEnabled(true);

  auto* text = new ui::TStaticText(panel);
  text->SetParent(panel);
  text->SetAlignment(ui::TAlignment::taCenter);
  text->SetAutoSize(true);
  text->SetBiDiMode(ui::TBiDiMode::bdLeftToRight);
  text->SetColor(ui::clBtnFace);
  text->SetParentBiDiMode(false);
  text->SetTabOrder(0);
  text->SetShowHint(true);
  text->SetVisible(true);
  text->SetTag(0);
  text->SetParentFont(false);
  text->SetParentColor(false);
  text->SetParentShowHint(false);
  text->Font().SetPitch(ui::TFontPitch::fpFixed);
  text->Font().SetName(u"Microsoft Sans Serif");
  text->Font().SetColor(ui::clWhite);
  text->SetEnabled(true);
  text->OnMouseDown = [this](ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift,
                             int x, int y) { tx_MouseDown(sender, button, shift, x, y); };
  text->OnDblClick = [this](ui::TObject* sender) { etx_DblClick(sender); };
  text->SetTransparent(false);

  barState.cellPanels[k] = panel;
  barState.cellTexts[k] = text;
}

// The tables get one entry more than the alphabet has cells; the panels
// take the colour of their texts, and the texts their hints.
void Tfm_Main::BuildCells() {
  const int count = static_cast<int>(FAlphabet->cells.size());
  barState.cellTexts.assign(static_cast<std::size_t>(count) + 1, nullptr);
  barState.cellPanels.assign(static_cast<std::size_t>(count) + 1, nullptr);
  for (int k = 1; k <= count; ++k) BuildCell(k);
  SetupEditionCharacters(barState.cellTexts, *FAlphabet, barState.languageCode, Application());
  for (int k = 1; k <= count; ++k) {
    ui::TStaticText* text = barState.cellTexts[k];
    barState.cellPanels[k]->SetColor(text->Color());
    text->SetHint(ComposeCellHint(text->Caption()));
  }
  ShowCellsInAFaceThatHasTheirLetters();
}

// Every cell in one face, the designed one when it has all the alphabet's
// characters in both cases.
void Tfm_Main::ShowCellsInAFaceThatHasTheirLetters() {
  if (BarCellCount() == 0) return;
  std::u16string shown;
  for (int k = 1; k <= BarCellCount(); ++k) {
    const std::u16string& caption = barState.cellTexts[k]->Caption();
    shown += caption;
    shown += AnsiUpperCase(caption);
  }
  const std::u16string face = ui::FaceShowing(Backend(), barState.cellTexts[1]->Font(), shown);
  for (int k = 1; k <= BarCellCount(); ++k) barState.cellTexts[k]->Font().SetName(face);
}

// A panel takes its text with it.
void Tfm_Main::FreeCells() {
  for (int k = 1; k <= BarCellCount(); ++k) delete barState.cellPanels[k];
  barState.cellTexts.clear();
  barState.cellPanels.clear();
}
