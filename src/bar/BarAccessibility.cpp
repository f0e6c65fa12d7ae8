#include "bar/BarAccessibility.h"

#include "accessible/AccessibleObject.h"
#include "bar/CellFocusOrder.h"
#include "bar/QuorbelMain.h"
#include "core/AccessibleTexts.h"
#include "core/BarState.h"

namespace {

bool IsCell(int child) {
  return child >= 1 && child <= kCellCount;
}

bool Contains(const ui::TRect& r, ui::TPoint p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

ui::TRect Offset(const ui::TRect& r, ui::TPoint by) {
  return {r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y};
}

}  // namespace

TBarAccessibility::TBarAccessibility(Tfm_Main& bar, platform::IAccessibility& system)
    : FBar(bar), FSystem(system), FActionTimer(new ui::TTimer(&bar)) {
  FActionTimer->SetEnabled(false);
  FActionTimer->SetInterval(1);
  FActionTimer->OnTimer = [this](ui::TObject* /*Sender*/) { RunPendingActions(); };
}

TBarAccessibility::~TBarAccessibility() {
  FActionTimer->SetEnabled(false);
  FActionTimer->OnTimer = nullptr;
  if (FObject == nullptr) return;
  FObject->Disconnect();
  FObject->Release();
}

std::optional<std::intptr_t> TBarAccessibility::GetObject(std::uintptr_t flags,
                                                          std::int32_t objectId) {
  if (objectId != com::OBJID_CLIENT) return std::nullopt;
  if (FObject == nullptr) {
    FObject = new AccessibleObject(*this, FSystem);
    FObject->AddRef();
  }
  return FSystem.LresultFromObject(flags, FObject);
}

void TBarAccessibility::FocusMoved(int k) {
  FSystem.NotifyFocus(FBar.Handle(), k);
}

int TBarAccessibility::ChildCount() const {
  return kClose;
}

com::IDispatch* TBarAccessibility::Parent() {
  return FSystem.WindowObject(FBar.Handle());
}

ui::TBitBtn* TBarAccessibility::ButtonOf(int child) const {
  switch (child) {
    case kMinimize:
      return FBar.btnMini;
    case kChangeCase:
      return FBar.btnChangeCase;
    case kAbout:
      return FBar.btnAbout;
    case kClose:
      return FBar.btnEnd;
    default:
      return nullptr;
  }
}

ui::TControl* TBarAccessibility::ControlOf(int child) const {
  if (IsCell(child)) return barState.arrCellPanel[child];
  if (child == kHeadStrip) return FBar.lblHead;
  return ButtonOf(child);
}

std::u16string TBarAccessibility::Name(int child) const {
  if (child == 0 || child == kHeadStrip) return barState.strTitle;
  if (IsCell(child)) return barState.arrCellText[child]->Caption();
  return ButtonOf(child)->Hint();
}

std::u16string TBarAccessibility::Description(int child) const {
  if (IsCell(child)) return barState.arrCellText[child]->Hint();
  return {};
}

std::u16string TBarAccessibility::DefaultAction(int child) const {
  const TAccessibleTexts& texts = AccessibleTextsFor(barState.strLanguage);
  if (IsCell(child)) return std::u16string(texts.typeAction);
  if (ButtonOf(child) != nullptr) return std::u16string(texts.pressAction);
  return {};
}

com::LONG TBarAccessibility::Role(int child) const {
  if (child == 0) return com::ROLE_SYSTEM_TOOLBAR;
  if (child == kHeadStrip) return com::ROLE_SYSTEM_GRIP;
  return com::ROLE_SYSTEM_PUSHBUTTON;
}

// The cells and the client area take the keyboard; the control buttons are
// left out of its way, as they are for the Tab key.
com::LONG TBarAccessibility::State(int child) const {
  com::LONG state = 0;
  const bool showing = FBar.Showing();
  if (!showing || (child != 0 && !ControlOf(child)->Visible())) {
    state |= com::STATE_SYSTEM_INVISIBLE;
  }
  if (child == 0 || IsCell(child)) state |= com::STATE_SYSTEM_FOCUSABLE;
  if (showing && Active() && Focus() == child) state |= com::STATE_SYSTEM_FOCUSED;
  const ui::TControl* control = ButtonOf(child);
  if (IsCell(child)) control = barState.arrCellText[child];
  if (control != nullptr && !control->Enabled()) state |= com::STATE_SYSTEM_UNAVAILABLE;
  return state;
}

// The bar has a thin frame of the same width on every side and no title
// bar: the client area's far corner lies as far inside the window's as its
// near one.
ui::TRect TBarAccessibility::ClientRect() const {
  const ui::TPoint origin = FBar.ClientToScreen({0, 0});
  const int frameX = origin.X - FBar.Left();
  const int frameY = origin.Y - FBar.Top();
  return {0, 0, FBar.Width() - 2 * frameX, FBar.Height() - 2 * frameY};
}

ui::TRect TBarAccessibility::RectInClient(int child) const {
  if (child == 0) return ClientRect();
  const ui::TControl* control = ControlOf(child);
  return {control->Left(), control->Top(), control->Left() + control->Width(),
          control->Top() + control->Height()};
}

ui::TRect TBarAccessibility::Location(int child) const {
  return Offset(RectInClient(child), FBar.ClientToScreen({0, 0}));
}

// Any point a caller names is asked about, also those far off every screen:
// they are measured from the client area without overflowing.
int TBarAccessibility::ChildAt(ui::TPoint screenPoint) const {
  const ui::TPoint origin = FBar.ClientToScreen({0, 0});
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
  const int to = CellAfterKey(from, key, 0, barState.blnVertical);
  return to == from ? kNone : to;
}

bool TBarAccessibility::Active() const {
  return FBar.os_.GetForegroundWindow() == FBar.Handle();
}

int TBarAccessibility::Focus() const {
  return FBar.FocusedCell();
}

bool TBarAccessibility::DoDefaultAction(int child) {
  if (!IsCell(child) && ButtonOf(child) == nullptr) return false;
  FPendingActions.push_back(child);
  FActionTimer->SetEnabled(true);
  return true;
}

// A cell goes the way of Enter on the focused cell, after the window the
// user is in has been sampled as the shortcut samples it; a button is
// clicked.
void TBarAccessibility::RunPendingActions() {
  FActionTimer->SetEnabled(false);
  while (!FPendingActions.empty()) {
    const int child = FPendingActions.front();
    FPendingActions.pop_front();
    if (!IsCell(child)) {
      // The click may end the program or open the About window: what was
      // asked after it is dropped.
      FPendingActions.clear();
      ButtonOf(child)->Click();
      return;
    }
    FBar.timGetAATimer(&FBar);
    FBar.TypeCell(child);
  }
}

// Only the cells and the bar itself take the keyboard, as the shortcut
// gives it, with the cue on the cell asked for.
bool TBarAccessibility::TakeFocus(int child) {
  if (child != 0 && !IsCell(child)) return false;
  if (IsCell(child)) FBar.FCueCell = child;
  FBar.TakeKeyboard();
  return true;
}
