// A top-level window owned by the application's window.
#pragma once

#include <cstdint>

#include "ui/Controls.h"
#include "ui/TControl.h"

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

class TForm : public TWinControl {
 public:
  // Builds the form and its window, hidden; the derived form then builds its
  // controls, and TApplication::CreateForm fires OnCreate.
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
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool value) { keyPreview_ = value; }

  // Sets the outer size so that the client area gets the given size.
  void SetClientSize(int width, int height);

  // Shows the form: fires OnShow, centres it on its first show when its
  // position asks for it, and makes it visible.
  void Show();
  void Hide() { SetVisible(false); }
  // Closes the form as its close box does: closing the main form terminates
  // the application, closing any other form hides it.
  void Close();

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
  // Esc without Shift, Ctrl or Alt clicks the first cancel button, in control
  // order, that can take the focus; true when one was clicked.
  bool DialogKey(TKey key, TShiftState shift);

  // The window's hit test. The form answers what the window system answers;
  // a derived form may change the answer.
  virtual void WMNCHitTest(TWMNCHitTest& Message);

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnActivate;
  TNotifyEvent OnPaint;
  TKeyPressEvent OnKeyPress;

 private:
  TApplication& application_;
  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TFormStyle formStyle_ = TFormStyle::fsNormal;
  TPosition position_ = TPosition::poDesigned;
  bool keyPreview_ = false;
  bool shownOnce_ = false;
};

}  // namespace ui
