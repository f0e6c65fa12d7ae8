// The bar as a tool window: moved by dragging its body, no taskbar button
// while it is shown, keys for orientation and size, the control buttons and
// the head strip that shows whether the program is active.
#include "bar/BarWindow.h"

#include "core/BarState.h"

void Tfm_Main::BindEvents() {
  OnActivate = [this](ui::TObject* sender) { FormActivate(sender); };
  OnPaint = [this](ui::TObject* sender) { FormPaint(sender); };
  OnKeyPress = [this](ui::TObject* sender, char16_t& key) { FormKeyPress(sender, key); };
  OnKeyDown = [this](ui::TObject* sender, ui::TKey& key, ui::TShiftState shift) {
    FormKeyDown(sender, key, shift);
  };
  for (ui::TBitBtn* button : {btnAbout, btnEnd, btnMini, btnChangeCase}) {
    button->OnMouseDown = [this](ui::TObject* sender, ui::TMouseButton b, ui::TShiftState s, int x,
                                 int y) { btnMouseDown(sender, b, s, x, y); };
    button->OnMouseUp = [this](ui::TObject* sender, ui::TMouseButton b, ui::TShiftState s, int x,
                               int y) { btnMouseUp(sender, b, s, x, y); };
  }
  btnEnd->OnClick = [this](ui::TObject* sender) { btnEndClick(sender); };
  btnMini->OnClick = [this](ui::TObject* sender) { btnMiniClick(sender); };
  btnChangeCase->OnClick = [this](ui::TObject* sender) { btnChangeCaseClick(sender); };
  timGetAA->OnTimer = [this](ui::TObject* sender) { timGetAATimer(sender); };
  timSendKeys->OnTimer = [this](ui::TObject* sender) { timSendKeysTimer(sender); };
}

// Every point of the window's own surface, the head strip included, acts as
// a title bar; the cells and buttons are windows of their own.
void Tfm_Main::WMNCHitTest(ui::TWMNCHitTest& Message) {
  ui::TForm::WMNCHitTest(Message);
  if (Message.Result == ui::htClient) Message.Result = ui::htCaption;
}

// The first activation gives the vertical bar its length; a bar that
// reopened horizontal already has its height.
void Tfm_Main::FormActivate(ui::TObject* /*Sender*/) {
  if (barState.firstActivation) {
    barState.firstActivation = false;
    if (FVertical) SetHeight(FLayout.outer.cy);
  }
  Application().SetScreenCursor(ui::crDefault);
}

// The taskbar button belongs to the application's window; it goes whenever
// the bar is drawn.
void Tfm_Main::FormPaint(ui::TObject* /*Sender*/) {
  os_.ShowWindow(Application().Handle(), platform::kSwHide);
}

void Tfm_Main::FormKeyPress(ui::TObject* /*Sender*/, char16_t& Key) {
  switch (Key) {
    case u' ':
      // The space also clicks a focused push button on its release; that
      // click is absorbed. A turned or larger bar that would reach past its
      // screen's edge moves just inside, its buttons in reach.
      barState.suppressButtonClick = true;
      if (FVertical) {
        ShowBarHorizontal();
      } else {
        ShowBarVertical();
      }
      KeepInsideWorkArea();
      break;
    case u'+':
      IncreaseBarSize();
      KeepInsideWorkArea();
      break;
    case u'-':
      ReduceBarSize();
      break;
    default:
      break;
  }
}

void Tfm_Main::btnMouseDown(ui::TObject* /*Sender*/, ui::TMouseButton /*Button*/,
                            ui::TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
  barState.suppressButtonClick = false;
}

// The focus leaves the button just used for btnNull, outside the visible area.
void Tfm_Main::btnMouseUp(ui::TObject* /*Sender*/, ui::TMouseButton /*Button*/,
                          ui::TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
  if (Visible()) btnNull->SetFocus();
}

void Tfm_Main::btnEndClick(ui::TObject* /*Sender*/) {
  if (barState.suppressButtonClick) {
    barState.suppressButtonClick = false;
    return;
  }
  Application().Terminate();
}

// The minimised program gets a taskbar button from which it is restored.
void Tfm_Main::btnMiniClick(ui::TObject* /*Sender*/) {
  if (barState.suppressButtonClick) {
    barState.suppressButtonClick = false;
    return;
  }
  Application().Minimize();
  os_.ShowWindow(Application().Handle(), platform::kSwShow);
}

void Tfm_Main::AppActivate(ui::TObject* /*Sender*/) {
  FHeadActive = true;
  lblHead->SetColor(FPalette.headActive);
}

// The focus cue shows only while the bar has the keyboard.
void Tfm_Main::AppDeactivate(ui::TObject* /*Sender*/) {
  FHeadActive = false;
  lblHead->SetColor(FPalette.headInactive);
  HideFocusCue();
}
