#include "bar/BarAccessibility.h"

#include "accessible/AccessibleObject.h"
#include "bar/CellFocusOrder.h"
#include "core/AccessibleTexts.h"
#include "core/BarState.h"

namespace {

bool IsCell(int child) {
  return child >= 1 && child <= BarCellCount();
}

bool Contains(const ui::TRect& r, ui::TPoint p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

ui::TRect Offset(const ui::TRect& r, ui::TPoint by) {
  return {r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y};
}

}  // namespace

TBarAccessibility::TBarAccessibility(AccessibleBar& bar, ui::TComponent& timerOwner,
                                     platform::IAccessibility& system)
    : bar_(bar), system_(system), actionTimer_(new ui::TTimer(&timerOwner)) {
  actionTimer_->SetEnabled(false);
  actionTimer_->SetInterval(1);
  actionTimer_->OnTimer = [this](ui::TObject* /*Sender*/) { RunPendingActions(); };
}

TBarAccessibility::~TBarAccessibility() {
  actionTimer_->SetEnabled(false);
  actionTimer_->OnTimer = nullptr;
  if (object_ == nullptr) return;
  object_->Disconnect();
  object_->Release();
}

std::optional<std::intptr_t> TBarAccessibility::GetObject(std::uintptr_t flags,
                                                          std::int32_t objectId) {
  if (objectId != com::OBJID_CLIENT) return std::nullopt;
  if (object_ == nullptr) {
    object_ = new AccessibleObject(*this, system_);
    object_->AddRef();
  }
  return system_.LresultFromObject(flags, object_);
}

void TBarAccessibility::FocusMoved(int k) {
  system_.NotifyFocus(bar_.BarWindow(), k);
}

void TBarAccessibility::CellsChanged() {
  pendingActions_.clear();
  actionTimer_->SetEnabled(false);
  system_.NotifyReorder(bar_.BarWindow());
}

int TBarAccessibility::ChildCount() const {
  return CloseChild();
}

com::IDispatch* TBarAccessibility::Parent() {
  return system_.WindowObject(bar_.BarWindow());
}

ui::TBitBtn* TBarAccessibility::ButtonOf(int child) const {
  if (child == MinimizeChild()) return &bar_.ControlButton(BarButton::Minimize);
  if (child == ChangeCaseChild()) return &bar_.ControlButton(BarButton::ChangeCase);
  if (child == AboutChild()) return &bar_.ControlButton(BarButton::About);
  if (child == CloseChild()) return &bar_.ControlButton(BarButton::Close);
  return nullptr;
}

ui::TControl* TBarAccessibility::ControlOf(int child) const {
  if (IsCell(child)) return &bar_.CellPanel(child);
  if (child == HeadStripChild()) return &bar_.HeadStrip();
  return ButtonOf(child);
}

std::u16string TBarAccessibility::Name(int child) const {
  if (child == 0 || child == HeadStripChild()) return barState.title;
  if (IsCell(child)) return bar_.CellText(child).Caption();
  return ButtonOf(child)->Hint();
}

std::u16string TBarAccessibility::Description(int child) const {
  if (IsCell(child)) return bar_.CellText(child).Hint();
  return {};
}

std::u16string TBarAccessibility::DefaultAction(int child) const {
  const TAccessibleTexts& texts = AccessibleTextsFor(barState.languageCode);
  if (IsCell(child)) return std::u16string(texts.typeAction);
  if (ButtonOf(child) != nullptr) return std::u16string(texts.pressAction);
  return {};
}

com::LONG TBarAccessibility::Role(int child) const {
  if (child == 0) return com::ROLE_SYSTEM_TOOLBAR;
  if (child == HeadStripChild()) return com::ROLE_SYSTEM_GRIP;
  return com::ROLE_SYSTEM_PUSHBUTTON;
}

// The cells and the client area take the keyboard; the control buttons are
// left out of its way, as they are for the Tab key.
com::LONG TBarAccessibility::State(int child) const {
  com::LONG state = 0;
  const bool showing = bar_.BarShowing();
  if (!showing || (child != 0 && !ControlOf(child)->Visible())) {
    state |= com::STATE_SYSTEM_INVISIBLE;
  }
  if (child == 0 || IsCell(child)) state |= com::STATE_SYSTEM_FOCUSABLE;
  if (showing && Active() && Focus() == child) state |= com::STATE_SYSTEM_FOCUSED;
  const ui::TControl* control = ButtonOf(child);
  if (IsCell(child)) control = &bar_.CellText(child);
  if (control != nullptr && !control->Enabled()) state |= com::STATE_SYSTEM_UNAVAILABLE;
  return state;
}

// The bar has a thin frame of the same width on every side and no title
// bar: the client area's far corner lies as far inside the window's as its
// near one.
ui::TRect TBarAccessibility::ClientRect() const {
  const ui::TPoint origin = bar_.ClientOriginOnScreen();
  const ui::TRect window = bar_.BarOnScreen();
  const int frameX = origin.X - window.Left;
  const int frameY = origin.Y - window.Top;
  return {0, 0, window.Width() - 2 * frameX, window.Height() - 2 * frameY};
}

ui::TRect TBarAccessibility::RectInClient(int child) const {
  if (child == 0) return ClientRect();
  const ui::TControl* control = ControlOf(child);
  return {control->Left(), control->Top(), control->Left() + control->Width(),
          control->Top() + control->Height()};
}

ui::TRect TBarAccessibility::Location(int child) const {
  return Offset(RectInClient(child), bar_.ClientOriginOnScreen());
}

// Any point a caller names is asked about, also those far off every screen:
// they are measured from the client area without overflowing.
int TBarAccessibility::ChildAt(ui::TPoint screenPoint) const {
  const ui::TPoint origin = bar_.ClientOriginOnScreen();
  const ui::TRect client = ClientRect();
  const std::int64_t x = std::int64_t{screenPoint.X} - origin.X;
  const std::int64_t y = std::int64_t{screenPoint.Y} - origin.Y;
  if (x < client.Left || x >= client.Right || y < client.Top || y >= client.Bottom) return kNone;
  const ui::TPoint at{static_cast<int>(x), static_cast<int>(y)};
  for (int child = 1; child <= ChildCount(); ++child) {
    if (ControlOf(child)->Visible() && Contains(RectInClient(child), at)) return child;
  }
  return 0;
}

// Next and previous go through the children in their order; the arrows go
// from cell to cell as they move the keyboard's focus cue.
int TBarAccessibility::Navigate(int from, com::LONG direction) const {
  switch (direction) {
    case com::NAVDIR_FIRSTCHILD:
      return 1;
    case com::NAVDIR_LASTCHILD:
      return ChildCount();
    case com::NAVDIR_NEXT:
      return from < ChildCount() ? from + 1 : kNone;
    case com::NAVDIR_PREVIOUS:
      return from > 1 ? from - 1 : kNone;
    default:
      break;
  }
  if (!IsCell(from)) return kNone;
  ui::TKey key = ui::vkDown;
  if (direction == com::NAVDIR_UP) key = ui::vkUp;
  if (direction == com::NAVDIR_LEFT) key = ui::vkLeft;
  if (direction == com::NAVDIR_RIGHT) key = ui::vkRight;
  const int to = CellAfterKey(from, key, 0, bar_.Vertical(), BarCellCount());
  return to == from ? kNone : to;
}

bool TBarAccessibility::Active() const {
  return bar_.BarInForeground();
}

int TBarAccessibility::Focus() const {
  return bar_.CellUnderCue();
}

bool TBarAccessibility::DoDefaultAction(int child) {
  if (!IsCell(child) && ButtonOf(child) == nullptr) return false;
  pendingActions_.push_back(child);
  actionTimer_->SetEnabled(true);
  return true;
}

// A cell goes the way of Enter on the focused cell, after the window the
// user is in has been sampled as the shortcut samples it; a button is
// clicked.
void TBarAccessibility::RunPendingActions() {
  actionTimer_->SetEnabled(false);
  while (!pendingActions_.empty()) {
    const int child = pendingActions_.front();
    pendingActions_.pop_front();
    if (!IsCell(child)) {
      // The click may end the program or open the About window: what was
      // asked after it is dropped.
      pendingActions_.clear();
      ButtonOf(child)->Click();
      return;
    }
    bar_.TypeCellAsEnterDoes(child);
  }
}

// Only the cells and the bar itself take the keyboard, as the shortcut
// gives it, with the cue on the cell asked for.
bool TBarAccessibility::TakeFocus(int child) {
  if (child != 0 && !IsCell(child)) return false;
  bar_.TakeKeyboardWithCueOn(IsCell(child) ? child : 0);
  return true;
}
