// What the mouse does on the character cells, and the change-case button. A
// press with any button makes the cell's text the current character; a left
// press drags it and, when no target took it, arms the click timer, which
// types it into the target; a right press turns the cell's case; a
// double-click copies the character. Presses on a cell's margin (its panel)
// count as presses on its character.
#include <cstdint>
#include <utility>

#include "bar/BarWindow.h"
#include "core/BarState.h"
#include "core/BarTexts.h"
#include "core/StressMark.h"
#include "dragsource/BarDragPayload.h"

namespace {

// A dragged character may be copied or moved.
constexpr com::DWORD kDragEffects = com::DROPEFFECT_COPY | com::DROPEFFECT_MOVE;

// The cell whose text control or panel is `sender`; 0 when there is none.
int CellOfText(const ui::TObject* sender) {
  for (int k = 1; k <= BarCellCount(); ++k) {
    if (barState.cellTexts[k] == sender) return k;
  }
  return 0;
}

int CellOfPanel(const ui::TObject* sender) {
  for (int k = 1; k <= BarCellCount(); ++k) {
    if (barState.cellPanels[k] == sender) return k;
  }
  return 0;
}

}  // namespace

void Tfm_Main::tx_MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift,
                            int /*X*/, int /*Y*/) {
  // The insertion handles the bar's messages while it types: a press then
  // neither changes the character it types nor starts a drag inside it.
  if (FDelivery.Busy()) return;
  const int cell = CellOfText(Sender);
  if (cell == 0) return;
  ui::TStaticText* text = barState.cellTexts[cell];
  FCurrentCharacter = text->Caption();
  // Ctrl at the press puts the stress mark on what the click, the drag or
  // the double-click delivers.
  FStressMarked = (Shift & ui::ssCtrl) != 0;
  if (FCurrentCharacter.empty()) return;

  if (Button == ui::TMouseButton::mbLeft) {
    com::DWORD effect = com::DROPEFFECT_NONE;
    FDragging = true;
    if (FDragPayload != nullptr) FDragPayload->DoDragDrop(kDragEffects, effect);
    FDragging = false;
    // The drag is over, whatever became of it: this press owns the click.
    FClickCorner = barState.cellPanels[cell]->ClientToScreen({0, 0});
    if (effect == 0) timSendKeys->SetEnabled(true);
  } else if (Button == ui::TMouseButton::mbRight && text->Tag() == 0) {
    const std::u16string before = text->Caption();
    const std::u16string upper = AnsiUpperCase(before);
    SetCellText(*text, before == upper ? AnsiLowerCase(before) : upper);
  }
}

// The character is the one the first press of the double-click made current.
void Tfm_Main::etx_DblClick(ui::TObject* /*Sender*/) {
  if (FCurrentCharacter.empty()) return;
  FCopiedByDoubleClick = true;
  CopyCurrentCharacter();
}

void Tfm_Main::CopyCurrentCharacter() {
  FDelivery.CopyToClipboard(DeliveredText(), Handle());
}

void Tfm_Main::timGetAATimer(ui::TObject* /*Sender*/) {
  FDelivery.SampleTarget();
}

// A press counts as a click when the pointer is still on its cell when the
// timer fires, and no double-click has copied its character meanwhile. A
// click that falls due while a copy or an insertion waits (handling the
// bar's messages) waits for it: the timer fires again once it is over.
void Tfm_Main::timSendKeysTimer(ui::TObject* /*Sender*/) {
  if (FDelivery.Busy()) return;
  timSendKeys->SetEnabled(false);
  const ui::TPoint pointer = os_.GetCursorPos();
  // The cell and its far edges: a square one pixel larger than the cell.
  const std::int64_t size = Scale().Px(FCellEdge);
  const std::int64_t left = FClickCorner.X;
  const std::int64_t top = FClickCorner.Y;
  const bool inside =
      left <= pointer.X && pointer.X <= left + size && top <= pointer.Y && pointer.Y <= top + size;
  if (inside && !FCopiedByDoubleClick) TypeCurrentCharacter();
  FCopiedByDoubleClick = false;
}

void Tfm_Main::TypeCurrentCharacter() {
  SetCellsEnabled(false);
  FDelivery.InsertIntoTarget(DeliveredText(), Handle());
  SetCellsEnabled(true);
}

std::u16string Tfm_Main::DeliveredText() const {
  return WithStressMark(FCurrentCharacter, FStressMarked);
}

void Tfm_Main::SetCellsEnabled(bool Value) {
  for (int k = 1; k <= BarCellCount(); ++k) {
    ui::TStaticText* text = barState.cellTexts[k];
    if (text->Visible()) text->SetEnabled(Value);
  }
}

void Tfm_Main::txs_MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift,
                             int /*X*/, int /*Y*/) {
  if (const int k = CellOfPanel(Sender); k != 0) {
    barState.cellTexts[k]->MouseDown(Button, Shift, 1, 1);
  }
}

void Tfm_Main::etxs_DblClick(ui::TObject* Sender) {
  if (const int k = CellOfPanel(Sender); k != 0) barState.cellTexts[k]->DblClick();
}

// All case-changeable letters go to upper case, then all to lower case, in turn.
void Tfm_Main::btnChangeCaseClick(ui::TObject* /*Sender*/) {
  const bool upper = barState.upperCaseNext;
  for (int k = 1; k <= BarCellCount(); ++k) {
    ui::TStaticText& text = *barState.cellTexts[k];
    if (text.Caption().empty() || text.Tag() != 0) continue;
    SetCellText(text, upper ? AnsiUpperCase(text.Caption()) : AnsiLowerCase(text.Caption()));
  }
  barState.upperCaseNext = !upper;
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
