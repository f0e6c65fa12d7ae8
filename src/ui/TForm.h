// A top-level window owned by the application's window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "ui/Controls.h"
#include "ui/TControl.h"
#include "ui/TScale.h"

namespace ui {

class TApplication;

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

using TBorderIcons = std::uint32_t;
inline constexpr TBorderIcons biSystemMenu = 1u << 0;
inline constexpr TBorderIcons biMinimize = 1u << 1;
inline constexpr TBorderIcons biMaximize = 1u << 2;
inline constexpr TBorderIcons biHelp = 1u << 3;

enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TPosition { poDesigned, poScreenCenter };

// What closing a form does: nothing (the form stays) or hide it.
enum class TCloseAction { caNone, caHide };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public TWinControl {
 public:
  // Builds the form, hidden and as yet without a window; the derived form
  // then builds its controls, and TApplication::CreateForm fires OnCreate.
  explicit TForm(TApplication& application);
  ~TForm() override;

  TControlKind Kind() const override { return TControlKind::Form; }
  TApplication& Application() const { return application_; }

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);
  // Whether the window lies among the topmost ones: a stay-on-top form, or a
  // form shown modally while one of those is shown.
  bool StaysOnTop() const { return formStyle_ == TFormStyle::fsStayOnTop || modalOnTop_; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool value) { keyPreview_ = value; }

  // Sets the outer size so that the client area gets the given size.
  void SetClientSize(int width, int height);

  // The form's scale: the density of the screen when the form is made, then
  // of the monitor its window is on, as DoDpiChanged reports it.
  const TScale& Scale() const { return scale_; }
  // Places a control at a rectangle of the design, at the form's scale.
  void SetScaledBounds(TControl& control, int left, int top, int width, int height) const;
  // Called by the peer when the window's monitor or the system's scale
  // changed: the form takes the new scale, lays itself out again
  // (OnScaleChanged) and moves its corner to that of the rectangle the
  // window system suggests. A suggested rectangle that is empty or lies
  // beyond the coordinates windows can have keeps the corner where it is.
  void DoDpiChanged(int pixelsPerInch, const TRect& suggested);
  // Called by the peer when monitors or their work areas changed; fires
  // OnDisplayChange.
  void DoDisplayChange();
  // Called by the peer when the system's colours or its high-contrast
  // setting changed; fires OnColoursChange.
  void DoColoursChange();
  // Brings the form back into the nearest monitor's work area when it lies
  // wholly or mostly outside every work area.
  void BringOnScreen();
  // Moves the form as little as it takes to lie wholly in the work area of
  // its monitor (one larger than it keeps its top-left corner in it).
  void KeepInsideWorkArea();

  // Shows the form: fires OnShow, centres it on its first show when its
  // position asks for it, and makes it visible.
  void Show();
  void Hide() { SetVisible(false); }
  // Closes the form as its close box does. A form shown modally ends its
  // showing (its modal result becomes mrCancel); otherwise OnClose decides,
  // and unless it says caNone, closing the main form terminates the
  // application and closing any other form hides it.
  void Close();

  // Shows the form as the only window of the application that takes input:
  // the other top-level windows are disabled, a message loop runs until the
  // modal result is set (Close sets it) and OnClose agrees, or until the
  // application terminates; then the form hides, the other windows are
  // enabled again and the one that was active is activated. Returns the
  // modal result, mrCancel when the application terminated.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  // Whether the form is being shown modally.
  bool Modal() const { return modal_; }

  // Fires OnCreate; called once by TApplication::CreateForm.
  void DoCreate();
  // Fires OnDestroy; called by the application before it destroys the form,
  // while the derived form is still whole.
  void DoDestroy();
  // Called by the peer: the form became the active form of the application.
  void DoActivate();
  // Called by the peer while the form paints, after the labels are drawn.
  void DoPaint();
  // Fires OnKeyPress with a character typed on the form or, with KeyPreview
  // on, on one of its controls.
  void DoKeyPress(char16_t& key);
  // A key going down on the form or one of its controls, unless the control
  // wants it itself: OnKeyDown sees it first; then Esc without Shift, Ctrl or
  // Alt clicks the first cancel button, in control order, that can take the
  // focus. True when OnKeyDown used the key or a button was clicked.
  bool DialogKey(TKey key, TShiftState shift);

  // The window's hit test. The form answers what the window system answers;
  // a derived form may change the answer.
  virtual void WMNCHitTest(TWMNCHitTest& Message);
  // A system-wide shortcut registered for the form's window was pressed.
  virtual void WMHotKey(int /*id*/) {}
  // Another program handed the form text (WM_COPYDATA) under a tag of its
  // choosing; true when the form took it.
  virtual bool WMCopyData(std::uintptr_t /*tag*/, std::u16string_view /*text*/) { return false; }
  // Another program asks for one of the window's accessible objects
  // (WM_GETOBJECT with its flags and the object's id): the answer to hand
  // back, or none for the window system's own.
  virtual std::optional<std::intptr_t> WMGetObject(std::uintptr_t /*flags*/,
                                                   std::int32_t /*objectId*/) {
    return std::nullopt;
  }

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnActivate;
  TNotifyEvent OnPaint;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyDown;
  TCloseEvent OnClose;
  TNotifyEvent OnScaleChanged;
  TNotifyEvent OnDisplayChange;
  TNotifyEvent OnColoursChange;

 private:
  // Fires OnClose; the action starts as caHide.
  TCloseAction DoClose();

  TApplication& application_;
  TScale scale_;
  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TFormStyle formStyle_ = TFormStyle::fsNormal;
  TPosition position_ = TPosition::poDesigned;
  bool keyPreview_ = false;
  bool shownOnce_ = false;
  bool modal_ = false;
  bool modalOnTop_ = false;
  TModalResult modalResult_ = mrNone;
};

}  // namespace ui
