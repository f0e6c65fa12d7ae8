/*
 * Holds a popup menu's items and turns the index the backend returns into a click on that item.
 */
#include "ui/TPopupMenu.h"

#include "ui/Backend.h"
#include "ui/TControl.h"

namespace ui {

TPopupMenu::TPopupMenu(TWinControl* owner) : TComponent(owner), window_(*owner) {}

TMenuItem* TPopupMenu::Add(std::u16string caption) {
  items_.push_back(std::make_unique<TMenuItem>(std::move(caption)));
  return items_.back().get();
}

void TPopupMenu::Popup(int X, int Y) {
  const int picked = Backend().TrackPopupMenu(*this, {X, Y}, window_.Handle());
  // The index counts separators too; a negative or too large one clicks nothing.
  if (picked < 0 || static_cast<std::size_t>(picked) >= items_.size()) return;
  TMenuItem& item = *items_[static_cast<std::size_t>(picked)];
  if (!item.IsLine()) item.Click();
}

}  // namespace ui
