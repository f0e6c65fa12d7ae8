// What the mouse does on the character cells, and the change-case button. A
// left press drags the character and, when no target took it, arms the click
// timer; a right press turns the cell's case; a double-click copies the
// character. Presses on a cell's margin (its panel) count as presses on its
// character.
#include "bar/QuorbelMain.h"
#include "core/BarState.h"
#include "core/BarTexts.h"
#include "dragsource/DragAppInterface.h"

#include <utility>

namespace {

// A dragged character may be copied or moved.
constexpr com::DWORD kDragEffects = com::DROPEFFECT_COPY | com::DROPEFFECT_MOVE;

// The cell whose text control or panel is `sender`; 0 when there is none.
int CellOfText(const ui::TObject* sender) {
  for (int k = 1; k <= kCellCount; ++k) {
    if (barState.arrCellText[k] == sender) return k;
  }
  return 0;
}

int CellOfPanel(const ui::TObject* sender) {
  for (int k = 1; k <= kCellCount; ++k) {
    if (barState.arrCellPanel[k] == sender) return k;
  }
  return 0;
}

}  // namespace

void Tfm_Main::tx_MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState /*Shift*/,
                            int /*X*/, int /*Y*/) {
  // The insertion handles the bar's messages while it types: a press then
  // neither changes the character it types nor starts a drag inside it.
  if (FInserting) return;
  const int cell = CellOfText(Sender);
  if (cell == 0) return;
  ui::TStaticText* text = barState.arrCellText[cell];
  tx_x->SetCaption(text->Caption());
  if (tx_x->Caption().empty()) return;

  if (Button == ui::TMouseButton::mbLeft) {
    com::DWORD effect = com::DROPEFFECT_NONE;
    if (FKxDragDemoAppInterface != nullptr) {
      FKxDragDemoAppInterface->DoDragDrop(kDragEffects, effect);
    }
    // The drag is over, whatever became of it: this press owns the click.
    const ui::TPoint corner = barState.arrCellPanel[cell]->ClientToScreen({0, 0});
    barState.intClickX = corner.X;
    barState.intClickY = corner.Y;
    if (effect == 0) timSendKeys->SetEnabled(true);
  } else if (Button == ui::TMouseButton::mbRight && text->Tag() == 0) {
    const std::u16string before = tx_x->Caption();
    const std::u16string upper = AnsiUpperCase(before);
    SetCellText(*text, before == upper ? AnsiLowerCase(before) : upper);
  }
}

// The character is the one the first press of the double-click made current.
void Tfm_Main::etx_DblClick(ui::TObject* /*Sender*/) {
  if (tx_x->Caption().empty()) return;
  barState.blnCopiedByDblClick = true;
  CopyCurrentCharacter();
}

void Tfm_Main::CopyCurrentCharacter() {
  if (tx_x->Caption().empty()) return;
  edx->SetText(tx_x->Caption());
  edx->SelectAll();
  edx->CopyToClipboard();
}

void Tfm_Main::txs_MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift,
                             int /*X*/, int /*Y*/) {
  if (const int k = CellOfPanel(Sender); k != 0) {
    barState.arrCellText[k]->MouseDown(Button, Shift, 1, 1);
  }
}

void Tfm_Main::etxs_DblClick(ui::TObject* Sender) {
  if (const int k = CellOfPanel(Sender); k != 0) barState.arrCellText[k]->DblClick();
}

// All case-changeable letters go to upper case, then all to lower case, in turn.
void Tfm_Main::btnChangeCaseClick(ui::TObject* /*Sender*/) {
  const bool upper = barState.blnUpperNext;
  for (int k = 1; k <= kCellCount; ++k) {
    ui::TStaticText& text = *barState.arrCellText[k];
    if (text.Caption().empty() || text.Tag() != 0) continue;
    SetCellText(text, upper ? AnsiUpperCase(text.Caption()) : AnsiLowerCase(text.Caption()));
  }
  barState.blnUpperNext = !upper;
}

void Tfm_Main::SetCellText(ui::TStaticText& text, std::u16string newText) {
  text.SetCaption(std::move(newText));
  text.SetHint(ComposeCellHint(text.Caption()));
  CentreCellText(text);
}

std::u16string Tfm_Main::AnsiUpperCase(const std::u16string& text) {
  return os_.CharUpperBuffW(text);
}

std::u16string Tfm_Main::AnsiLowerCase(const std::u16string& text) {
  return os_.CharLowerBuffW(text);
}
