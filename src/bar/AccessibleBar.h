// What the bar's accessibility asks of the bar window and has it do: its
// window, its parts and where they are, the focus cue, and the actions a
// screen reader may start. The bar window answers; TBarAccessibility asks.
#pragma once

#include "ui/Controls.h"
#include "ui/Types.h"

// The bar's control buttons.
enum class BarButton { Minimize, ChangeCase, About, Close };

class AccessibleBar {
 public:
  // The bar's window, whether it shows, and whether it is the window the
  // user works in.
  virtual HWND BarWindow() = 0;
  virtual bool BarShowing() const = 0;
  virtual bool BarInForeground() = 0;
  // The window's outer rectangle on the screen, and the screen point where
  // its client area begins.
  virtual ui::TRect BarOnScreen() const = 0;
  virtual ui::TPoint ClientOriginOnScreen() const = 0;

  // The parts, placed in the client area: the panel and the text of cell k
  // (1 to the number of cells), the head strip and the control buttons.
  virtual ui::TControl& CellPanel(int k) const = 0;
  virtual const ui::TStaticText& CellText(int k) const = 0;
  virtual ui::TControl& HeadStrip() const = 0;
  virtual ui::TBitBtn& ControlButton(BarButton button) const = 0;

  // Whether the bar stands vertical, which decides where each arrow goes.
  virtual bool Vertical() const = 0;

  // The cell under the focus cue; 0 while none shows.
  virtual int CellUnderCue() const = 0;
  // Types cell k as Enter on it does, after sampling the window the user is
  // in as the shortcut samples it.
  virtual void TypeCellAsEnterDoes(int k) = 0;
  // Brings the bar forward with the keyboard in it and the focus cue shown:
  // on cell k, or where it was for 0.
  virtual void TakeKeyboardWithCueOn(int k) = 0;

 protected:
  ~AccessibleBar() = default;
};
