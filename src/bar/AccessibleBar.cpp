// The bar window's answers to its accessibility.
#include "bar/BarWindow.h"
#include "core/BarState.h"

HWND Tfm_Main::BarWindow() {
  return Handle();
}

bool Tfm_Main::BarShowing() const {
  return Showing();
}

bool Tfm_Main::BarInForeground() {
  return os_.GetForegroundWindow() == Handle();
}

ui::TRect Tfm_Main::BarOnScreen() const {
  return {Left(), Top(), Left() + Width(), Top() + Height()};
}

ui::TPoint Tfm_Main::ClientOriginOnScreen() const {
  return ClientToScreen({0, 0});
}

ui::TControl& Tfm_Main::CellPanel(int k) const {
  return *barState.cellPanels[k];
}

const ui::TStaticText& Tfm_Main::CellText(int k) const {
  return *barState.cellTexts[k];
}

ui::TControl& Tfm_Main::HeadStrip() const {
  return *lblHead;
}

ui::TBitBtn& Tfm_Main::ControlButton(BarButton button) const {
  switch (button) {
    case BarButton::Minimize:
      return *btnMini;
    case BarButton::ChangeCase:
      return *btnChangeCase;
    case BarButton::About:
      return *btnAbout;
    case BarButton::Close:
      break;
  }
  return *btnEnd;
}

int Tfm_Main::CellUnderCue() const {
  return FocusedCell();
}

void Tfm_Main::TypeCellAsEnterDoes(int k) {
  timGetAATimer(this);
  TypeCell(k, false);
}

void Tfm_Main::TakeKeyboardWithCueOn(int k) {
  if (k != 0) FCueCell = k;
  TakeKeyboard();
}
