// The bar's colours: chosen from the user's colour scheme at creation and
// again whenever the system's colours or its high-contrast setting change.
#include "bar/BarWindow.h"
#include "core/BarState.h"

void Tfm_Main::FormColoursChange(ui::TObject* /*Sender*/) {
  ApplyPalette();
}

// The lines between the groups change the bar's length, so the bar is laid
// out again when they come or go.
void Tfm_Main::ApplyPalette() {
  const bool hadLines = FPalette.groupLines;
  FPalette = ChooseBarPalette(ReadColourScheme(os_));
  SetColor(FPalette.bar);
  lblHead->SetColor(FHeadActive ? FPalette.headActive : FPalette.headInactive);
  for (ui::TLabel* line : lblGroupLines) line->SetColor(FPalette.groupLine);
  for (int k = 1; k <= BarCellCount(); ++k) PaintCell(k, k == FFocusedCell);
  DrawControlGlyphs();
  if (hadLines != FPalette.groupLines) LayOutAgain();
}

void Tfm_Main::PaintCell(int k, bool focused) {
  const TCellLook& look = CellLook(FPalette, BarCellCount(), k, focused);
  barState.cellPanels[k]->SetColor(look.margin);
  barState.cellTexts[k]->SetColor(look.ground);
  barState.cellTexts[k]->Font().SetColor(look.character);
}
