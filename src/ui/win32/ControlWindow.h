// The peer of a windowed control: its window, which realises the control's
// properties and reports the user's actions to it. Forms and panels are
// windows of our own classes; static texts, buttons and edits are the system
// classes, subclassed. As a parent, a window hands its children's
// notifications (commands, colours, owner drawing) to their peers.
//
// The peer detaches from its window before the window is destroyed, so that
// no message reaches a control that is going away, and it never touches
// itself after an event handler that may have destroyed it.
#pragma once

#include <windows.h>

#include <memory>

#include "ui/Backend.h"
#include "ui/TControl.h"
#include "ui/win32/Colors.h"
#include "ui/win32/FontCache.h"
#include "ui/win32/MouseInput.h"
#include "ui/win32/Tooltips.h"

namespace ui::win32 {

class Win32Backend;

class ControlWindow final : public IWindowPeer {
 public:
  ControlWindow(Win32Backend& backend, TWinControl& control);
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;
  ~ControlWindow() override;

  HWND Handle() const override { return hwnd_; }
  void Changed(TChange what) override;
  void Repaint() override;
  void SetFocus() override;
  bool Focused() const override;
  bool Showing() const override;
  int DefaultHitTest(TPoint screenPoint) override;
  TPoint ClientToScreen(TPoint clientPoint) const override;
  std::intptr_t Perform(std::uint32_t message, std::uintptr_t wParam,
                        std::intptr_t lParam) override;

  TWinControl& Control() const { return control_; }

  // The window procedure of our own classes, and the subclass procedure of the system ones.
  static LRESULT CALLBACK ClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);

 private:
  // ControlWindow.cpp: the window and its properties.
  void Create();
  void Detach();
  bool IsSystemClass() const;
  void ApplyBounds();
  void ApplyText();
  void ApplyVisible();
  void ApplyFont(bool redraw);
  void ApplyHint();
  void ApplyStyle();
  // The tooltip window of the form this window is on, made when the first
  // of its windows shows a hint.
  HWND FormTooltip();
  // A form just shown: the hints of its windows that waited for it.
  void ApplyWaitingHints();
  static BOOL CALLBACK ApplyWaitingHint(HWND hwnd, LPARAM backend);

  // ControlMessages.cpp: what the window receives.
  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Mouse(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, TMouseMessage mouse);
  LRESULT MouseMoved(HWND hwnd, WPARAM wParam, LPARAM lParam);
  // A right press at a screen point on a form's client area that answers as
  // its title bar: a right press on the form or its windowless child there.
  // False, and nothing done, outside the client area.
  bool CaptionRightPress(LPARAM lParam);
  // The control the mouse acts on at a client point: the one that took the
  // left press until its release, else a windowless child there, else this one.
  TControl& MouseTarget(TPoint point) const;
  // A client point in the target's own coordinates.
  TPoint InTarget(const TControl& target, TPoint point) const;
  // Whether a point in the target's coordinates lies on it.
  bool Inside(const TControl& target, TPoint at) const;
  // Whether the target is this control or still one of its children.
  bool Holds(const TControl& target) const;
  LRESULT Char(HWND hwnd, WPARAM wParam, LPARAM lParam);
  LRESULT HitTest(LPARAM lParam);
  // Text another program handed a form; whether the form took it.
  bool CopyData(LPARAM lParam);
  void Paint(HWND hwnd);
  void FormMoved();
  // The window's monitor or the system's scale changed (WM_DPICHANGED).
  void FormDpiChanged(WPARAM wParam, LPARAM lParam);
  // As a parent: passes a child's notification to the child's peer.
  bool ChildNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // As a child: a command, a colour request or a drawing request sent to the parent.
  void Command(WORD code);
  LRESULT ControlColor(HDC dc);
  void TextChangedByWindow();

  Win32Backend& backend_;
  TWinControl& control_;
  const TControlKind kind_;
  HWND hwnd_ = nullptr;
  // A form's tooltip window, and the one that holds this window's tool.
  std::unique_ptr<TooltipWindow> ownTooltip_;
  HWND tooltip_ = nullptr;
  bool hasTool_ = false;
  bool hintWaiting_ = false;
  SharedFont font_;
  ColorBrush brush_;
  // A left press that a release inside the window turns into a click, and
  // the control (this one or a windowless child) that took it.
  bool leftPressed_ = false;
  TControl* pressed_ = nullptr;
  // Text is being copied between the window and the control; no echo.
  bool copyingText_ = false;
  // Cleared on destruction; event handlers may destroy the peer.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ui::win32
