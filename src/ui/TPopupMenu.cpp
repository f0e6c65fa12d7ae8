#include "ui/TPopupMenu.h"

#include "ui/Backend.h"
#include "ui/TControl.h"

namespace ui {

namespace {

void AddCommands(const std::vector<std::unique_ptr<TMenuItem>>& items,
                 std::vector<TMenuItem*>& commands) {
  for (const auto& item : items) {
    commands.push_back(item.get());
    AddCommands(item->Items(), commands);
  }
}

}  // namespace

TMenuItem* TMenuItem::Add(std::u16string caption) {
  items_.push_back(std::make_unique<TMenuItem>(std::move(caption)));
  return items_.back().get();
}

TPopupMenu::TPopupMenu(TWinControl* owner) : TComponent(owner), window_(*owner) {}

TMenuItem* TPopupMenu::Add(std::u16string caption) {
  items_.push_back(std::make_unique<TMenuItem>(std::move(caption)));
  return items_.back().get();
}

std::vector<TMenuItem*> TPopupMenu::Commands() const {
  std::vector<TMenuItem*> commands;
  AddCommands(items_, commands);
  return commands;
}

void TPopupMenu::Popup(int X, int Y) {
  const int picked = Backend().TrackPopupMenu(*this, {X, Y}, window_.Handle());
  const std::vector<TMenuItem*> commands = Commands();
  if (picked < 0 || static_cast<std::size_t>(picked) >= commands.size()) return;
  TMenuItem& item = *commands[static_cast<std::size_t>(picked)];
  if (!item.IsLine() && item.Items().empty()) item.Click();
}

}  // namespace ui
