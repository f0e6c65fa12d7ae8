// The bar as screen readers see it: a tool bar named by the bar's title,
// whose children are the cells (children 1 to n, push buttons named by
// their characters as they show, described by their tooltips, typed by
// their default action), then the head strip (a grip named by the title) and
// the four control buttons (push buttons named by their tooltips, pressed by
// their default action).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "accessible/AccessibleTree.h"
#include "bar/AccessibleBar.h"
#include "core/BarState.h"
#include "platform/Accessibility.h"
#include "ui/Controls.h"
#include "ui/TComponent.h"
#include "ui/TTimer.h"

class AccessibleObject;

class TBarAccessibility final : public AccessibleTree {
 public:
  // The children after the cells, numbered on from the bar's last cell.
  static int HeadStripChild() { return BarCellCount() + 1; }
  static int MinimizeChild() { return BarCellCount() + 2; }
  static int ChangeCaseChild() { return BarCellCount() + 3; }
  static int AboutChild() { return BarCellCount() + 4; }
  static int CloseChild() { return BarCellCount() + 5; }

  // `bar` and `system` must outlive this; `timerOwner` owns the timer of
  // the default actions.
  TBarAccessibility(AccessibleBar& bar, ui::TComponent& timerOwner,
                    platform::IAccessibility& system);
  // Cuts the accessible object off the bar: programs that still hold it
  // are told the bar is gone.
  ~TBarAccessibility() override;
  TBarAccessibility(const TBarAccessibility&) = delete;
  TBarAccessibility& operator=(const TBarAccessibility&) = delete;

  // The answer to WM_GETOBJECT: the bar's accessible object for the client
  // area (the same object every time), none for any other object id or when
  // the system cannot hand it over.
  std::optional<std::intptr_t> GetObject(std::uintptr_t flags, std::int32_t objectId);
  // The keyboard's focus cue moved to cell k.
  void FocusMoved(int k);
  // The cells were built anew: default actions asked of the old children
  // are dropped, and screen readers are told the children changed.
  void CellsChanged();

  int ChildCount() const override;
  com::IDispatch* Parent() override;
  std::u16string Name(int child) const override;
  std::u16string Description(int child) const override;
  std::u16string DefaultAction(int child) const override;
  com::LONG Role(int child) const override;
  com::LONG State(int child) const override;
  ui::TRect Location(int child) const override;
  int ChildAt(ui::TPoint screenPoint) const override;
  int Navigate(int from, com::LONG direction) const override;
  bool Active() const override;
  int Focus() const override;
  bool DoDefaultAction(int child) override;
  bool TakeFocus(int child) override;

 private:
  // The control behind a child; null for the head strip, which is drawn.
  ui::TControl* ControlOf(int child) const;
  ui::TBitBtn* ButtonOf(int child) const;
  // The client area in the bar window's own coordinates, and a child's
  // rectangle there.
  ui::TRect ClientRect() const;
  ui::TRect RectInClient(int child) const;
  // Runs the default actions asked for, from the message loop.
  void RunPendingActions();

  AccessibleBar& bar_;
  platform::IAccessibility& system_;
  // The object handed out, with one reference of the bar's; made at the
  // first request.
  AccessibleObject* object_ = nullptr;
  // A default action is done once the call that asked for it has returned:
  // the program that asked waits for the answer meanwhile.
  ui::TTimer* actionTimer_;
  std::deque<int> pendingActions_;
};
