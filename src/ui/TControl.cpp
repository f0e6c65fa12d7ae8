/*
 * Holds the properties controls share and carries changes to the window that shows them. Setters
 * such as SetBounds store the value and then call Changed: a windowed control passes that to its
 * peer, a graphic one repaints its parent. Font, colour and hint settings flow from parent to
 * child through ParentPropertiesChanged while the matching flag is on. Windows are made late, a
 * parent's before its child's, and SetParent keeps the control tree and the windows together.
 */
#include "ui/TControl.h"

#include <algorithm>
#include <utility>

#include "ui/TForm.h"

namespace ui {

TControl::TControl(TComponent* owner) : TComponent(owner), font_(Backend().ScreenPixelsPerInch()) {
  // Edits made through Font() bypass the control's setters, so this callback is how the control
  // learns of them.
  font_.OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
  if (parent_ != nullptr) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_ != nullptr) parent_->RemoveControl(this);
  // Set before InsertControl, which may make this control's window at once: CreateHandle asks
  // Parent() and gives up while it is null.
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->InsertControl(this);
    ParentPropertiesChanged();
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(TChange::Bounds);
}

void TControl::BoundsChangedByWindow(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed(TChange::Visible);
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(TChange::Enabled);
}

void TControl::SetCaption(std::u16string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed(TChange::Text);
}

void TControl::SetColor(TColor color) {
  // Choosing a colour, even the one already shown, ends following the parent's;
  // SetParentColor(true) resumes it.
  parentColor_ = false;
  if (color == color_) return;
  color_ = color;
  Changed(TChange::Color);
  if (auto* self = dynamic_cast<TWinControl*>(this)) {
    for (TControl* child : self->Controls()) child->ParentPropertiesChanged();
  }
}

void TControl::SetParentColor(bool value) {
  parentColor_ = value;
  if (value) ParentPropertiesChanged();
}

void TControl::SetParentFont(bool value) {
  parentFont_ = value;
  if (value) ParentPropertiesChanged();
}

void TControl::SetHint(std::u16string hint) {
  if (hint == hint_) return;
  hint_ = std::move(hint);
  Changed(TChange::Hint);
}

void TControl::SetShowHint(bool value) {
  parentShowHint_ = false;
  if (value == showHint_) return;
  showHint_ = value;
  Changed(TChange::Hint);
  if (auto* self = dynamic_cast<TWinControl*>(this)) {
    for (TControl* child : self->Controls()) {
      if (child->ParentShowHint()) child->ParentPropertiesChanged();
    }
  }
}

void TControl::SetParentShowHint(bool value) {
  parentShowHint_ = value;
  if (value) ParentPropertiesChanged();
}

void TControl::ParentPropertiesChanged() {
  if (parent_ == nullptr) return;
  if (parentFont_) {
    // Marks the change as the parent's: Assign calls back into FontChanged before it returns,
    // which would otherwise clear parentFont_ and cut the control off from later font changes.
    inheritingFont_ = true;
    font_.Assign(parent_->Font());
    inheritingFont_ = false;
  }
  if (parentColor_ && color_ != parent_->Color()) {
    // Written straight to the field, as SetColor would clear parentColor_.
    color_ = parent_->Color();
    Changed(TChange::Color);
  }
  if (parentShowHint_ && showHint_ != parent_->ShowHint()) {
    showHint_ = parent_->ShowHint();
    Changed(TChange::Hint);
  }
}

void TControl::FontChanged() {
  if (!inheritingFont_) parentFont_ = false;
  Changed(TChange::Font);
  // Assign reports even an equal font, so a change runs down through the children that follow it
  // and stops at a control with its own font.
  if (auto* self = dynamic_cast<TWinControl*>(this)) {
    for (TControl* child : self->Controls()) {
      if (child->ParentFont()) child->ParentPropertiesChanged();
    }
  }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  DestroyComponents();
  // Children still here are detached, not deleted, as their owner is another component. The loop
  // walks a copy because SetParent(nullptr) erases the child from controls_.
  for (TControl* child : std::vector<TControl*>(controls_)) child->SetParent(nullptr);
  DestroyHandle();
}

HWND TWinControl::Handle() {
  CreateHandle();
  return peer_ ? peer_->Handle() : nullptr;
}

// A form's window stands alone; any other control's lies in its parent's,
// and has none while it has no parent.
void TWinControl::CreateHandle() {
  if (peer_) return;
  if (Kind() != TControlKind::Form) {
    if (Parent() == nullptr) return;
    // Climbs towards the form first: for a button on a panel on a form, the windows are made in
    // the order form, panel, button.
    Parent()->CreateHandle();
  }
  peer_ = Backend().CreateWindowPeer(*this);
}

void TWinControl::CreateHandles() {
  CreateHandle();
  handlesCreated_ = true;
  for (TControl* control : controls_) {
    if (auto* win = dynamic_cast<TWinControl*>(control)) win->CreateHandles();
  }
}

void TWinControl::DestroyHandle() {
  peer_.reset();
  handlesCreated_ = false;
}

void TWinControl::SetTabStop(bool value) {
  if (value == tabStop_) return;
  tabStop_ = value;
  Changed(TChange::Style);
}

// Only a window on the screen takes the focus: a hidden one would hold the
// keyboard out of sight, and its form would become the active window again.
void TWinControl::SetFocus() {
  if (peer_ && peer_->Showing()) peer_->SetFocus();
}

bool TWinControl::Focused() const {
  return peer_ && peer_->Focused();
}

bool TWinControl::Showing() const {
  return peer_ && peer_->Showing();
}

TPoint TWinControl::ClientToScreen(TPoint point) const {
  return peer_ ? peer_->ClientToScreen(point) : point;
}

std::intptr_t TWinControl::Perform(std::uint32_t message, std::uintptr_t wParam,
                                   std::intptr_t lParam) {
  CreateHandle();
  return peer_ ? peer_->Perform(message, wParam, lParam) : 0;
}

bool TWinControl::CanFocus() const {
  for (const TControl* control = this; control != nullptr; control = control->Parent()) {
    if (!control->Visible() || !control->Enabled()) return false;
  }
  return peer_ != nullptr;
}

TControl* TWinControl::ControlAtPos(TPoint clientPoint) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* control = *it;
    if (dynamic_cast<TWinControl*>(control) != nullptr) continue;
    if (!control->Visible() || !control->Enabled()) continue;
    const TRect r = control->BoundsRect();
    // Right and Bottom are exclusive: with Left 10 and Width 20 the control takes x from 10 to 29,
    // and 30 belongs to a neighbour that starts there.
    if (clientPoint.X >= r.Left && clientPoint.X < r.Right && clientPoint.Y >= r.Top &&
        clientPoint.Y < r.Bottom) {
      return control;
    }
  }
  return nullptr;
}

bool TWinControl::KeyPress(char16_t& key) {
  TForm* form = GetParentForm(this);
  // The handler gets the same reference, so a zero written there is what the return value reports.
  if (form != nullptr && (form == this || form->KeyPreview())) form->DoKeyPress(key);
  return key != 0;
}

bool TWinControl::DialogKey(TKey key, TShiftState shift) {
  TForm* form = GetParentForm(this);
  return form != nullptr && form->DialogKey(key, shift);
}

int TWinControl::DefaultHitTest(TPoint screenPoint) const {
  return peer_ ? peer_->DefaultHitTest(screenPoint) : htNowhere;
}

TForm* GetParentForm(TControl* control) {
  while (control != nullptr && control->Kind() != TControlKind::Form) control = control->Parent();
  // Relies on Kind() answering Form for TForm and its descendants alone. When the loop runs out of
  // parents, null passes through the cast unchanged.
  return static_cast<TForm*>(control);
}

void TWinControl::Refresh() {
  if (peer_) peer_->Repaint();
}

void TWinControl::Changed(TChange what) {
  // A form about to be shown needs its windows.
  if (what == TChange::Visible && Visible() && Kind() == TControlKind::Form) CreateHandles();
  // Comes after CreateHandles, so that a form shown for the first time has a peer to receive the
  // Visible change.
  if (peer_) peer_->Changed(what);
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  if (auto* win = dynamic_cast<TWinControl*>(control); win != nullptr && handlesCreated_) {
    win->CreateHandles();
  }
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  // The window lay in this parent's, so it goes with the link; a new parent leads to a new window.
  // When ~TControl makes this call the cast gives null, as the TWinControl part is already gone.
  if (auto* win = dynamic_cast<TWinControl*>(control)) win->DestroyHandle();
}

void TGraphicControl::Refresh() {
  if (Parent() != nullptr) Parent()->Refresh();
}

// There is no peer to tell, so a change of whatever kind becomes a repaint of the parent.
void TGraphicControl::Changed(TChange /*what*/) {
  if (Parent() != nullptr) Parent()->Refresh();
}

}  // namespace ui
