// A context menu: a list of items shown at a point of the screen, of which
// the user picks one or none. An item with items of its own opens them as a
// submenu and is not picked itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/TComponent.h"

namespace ui {

class TWinControl;

class TMenuItem : public TObject {
 public:
  explicit TMenuItem(std::u16string caption) : caption_(std::move(caption)) {}

  const std::u16string& Caption() const { return caption_; }
  void SetCaption(std::u16string caption) { caption_ = std::move(caption); }
  // The caption "-" makes the item a separator line.
  bool IsLine() const { return caption_ == u"-"; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }
  // Appends an item of the submenu, which this item owns.
  TMenuItem* Add(std::u16string caption);
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }

  void Click() {
    if (OnClick) OnClick(this);
  }

  TNotifyEvent OnClick;

 private:
  std::u16string caption_;
  bool checked_ = false;
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

class TPopupMenu : public TComponent {
 public:
  // The menu shows on behalf of the window of `owner`.
  explicit TPopupMenu(TWinControl* owner);

  // Appends an item that the menu owns.
  TMenuItem* Add(std::u16string caption);
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }
  // Every item, each followed by its submenu's items, in that order: what
  // the window system's answer counts in.
  std::vector<TMenuItem*> Commands() const;

  // Shows the menu with its corner at a screen point and waits until the
  // user picks an item or dismisses the menu, then clicks the picked item
  // (its index among Commands()).
  void Popup(int X, int Y);

 private:
  TWinControl& window_;
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

}  // namespace ui
