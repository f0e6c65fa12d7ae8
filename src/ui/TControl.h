// Controls: the properties every control has (bounds in its parent's client
// coordinates, text, colour, font, hint, visibility) and the mouse events it
// fires. A windowed control (TWinControl) has a peer window; a graphic
// control (TGraphicControl) has none and is drawn by its parent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Backend.h"
#include "ui/TComponent.h"
#include "ui/TFont.h"
#include "ui/Types.h"

namespace ui {

class TForm;
class TWinControl;

// The window kinds the backends know how to create.
enum class TControlKind { Form, Panel, StaticText, Button, BitBtn, Edit, Memo, Label, Image };

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  virtual TControlKind Kind() const = 0;

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // The control's text: a caption or an edit's contents.
  const std::u16string& Caption() const { return caption_; }
  void SetCaption(std::u16string caption);
  const std::u16string& Text() const { return caption_; }
  void SetText(std::u16string text) { SetCaption(std::move(text)); }

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);

  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);

  const std::u16string& Hint() const { return hint_; }
  void SetHint(std::u16string hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool value);

  TBiDiMode BiDiMode() const { return biDiMode_; }
  void SetBiDiMode(TBiDiMode mode) { biDiMode_ = mode; }
  bool ParentBiDiMode() const { return parentBiDiMode_; }
  void SetParentBiDiMode(bool value) { parentBiDiMode_ = value; }

  // Repaints the control now.
  virtual void Refresh() = 0;

  // Fire the control's events as if the user had acted.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void MouseMove(TShiftState shift, int x, int y);
  virtual void Click();
  void DblClick();

  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

  // Called by a peer when the window system moved or sized the window itself
  // (the user dragged it, the window manager placed it): records the new
  // bounds without sending them back to the window.
  void BoundsChangedByWindow(int left, int top, int width, int height);

 protected:
  // A property changed; windowed controls pass it to their peer.
  virtual void Changed(TChange what) = 0;
  // The parent's font, colour or hint setting changed, or the parent itself.
  void ParentPropertiesChanged();
  virtual void FontChanged();

 private:
  TWinControl* parent_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::u16string caption_;
  TColor color_ = clBtnFace;
  bool parentColor_ = true;
  TFont font_;
  bool parentFont_ = true;
  bool inheritingFont_ = false;
  std::u16string hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  TBiDiMode biDiMode_ = TBiDiMode::bdLeftToRight;
  bool parentBiDiMode_ = true;
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // The control's window. It is made when first needed: when this asks for
  // it, when the control's form is shown, or when the application has
  // nothing else to do (see TApplication). A child's window needs its
  // parent's, which is then made first. Null while a control other than a
  // form has no parent, or when the window system refused the window.
  HWND Handle();
  bool HandleAllocated() const { return peer_ != nullptr; }
  // Makes the windows of the control and of every windowed control on it
  // that has none yet; controls placed on it afterwards get theirs at once.
  void CreateHandles();
  bool HandlesCreated() const { return handlesCreated_; }

  const std::vector<TControl*>& Controls() const { return controls_; }

  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order) { tabOrder_ = order; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value);

  // Gives the control the keyboard focus when its window is on the screen;
  // otherwise nothing happens.
  void SetFocus();
  bool Focused() const;
  // Whether the control's window is on the screen: it and every window it
  // lies in are shown. False without a window.
  bool Showing() const;
  // A point of the control's client area in screen coordinates.
  TPoint ClientToScreen(TPoint point) const;
  // Sends a window message to the control's window, made first if there is
  // none yet; 0 without a window.
  std::intptr_t Perform(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

  // Whether the control can take the keyboard focus: it and every parent are
  // visible and enabled.
  bool CanFocus() const;
  // The visible, enabled control without a window of its own that lies at a
  // point of the client area, the last placed first; null when there is none.
  // The mouse over it is the mouse over this control's window, and the
  // window hands it the mouse events there.
  TControl* ControlAtPos(TPoint clientPoint) const;
  void Refresh() override;

  // Called by the peer with a character typed while the control has the
  // keyboard focus. The form previews it first when its KeyPreview is on (or
  // when it is the control itself); returns false when a handler cleared the
  // key, which then goes no further.
  bool KeyPress(char16_t& key);
  // Called by the message loop with a key pressed while the control has the
  // keyboard focus and before the control sees it; returns true when the form
  // used the key (Esc clicking a cancel button), which then goes no further.
  bool DialogKey(TKey key, TShiftState shift);

 protected:
  void Changed(TChange what) override;
  void CreateHandle();
  void DestroyHandle();
  // What the window system answers to a hit test at a point on the screen.
  int DefaultHitTest(TPoint screenPoint) const;

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);

  std::unique_ptr<IWindowPeer> peer_;
  std::vector<TControl*> controls_;
  // Whether CreateHandles has run: new children get their windows at once.
  bool handlesCreated_ = false;
  int tabOrder_ = 0;
  bool tabStop_ = false;
};

// The form a control is on (a form is its own); null when there is none.
TForm* GetParentForm(TControl* control);

// A control without a window, painted by its parent.
class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
  void Refresh() override;

 protected:
  void Changed(TChange what) override;
};

}  // namespace ui
