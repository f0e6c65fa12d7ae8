// A context menu: a list of items shown at a point of the screen, of which
// the user picks one or none.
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

  void Click() {
    if (OnClick) OnClick(this);
  }

  TNotifyEvent OnClick;

 private:
  std::u16string caption_;
  bool checked_ = false;
};

class TPopupMenu : public TComponent {
 public:
  // The menu shows on behalf of the window of `owner`.
  explicit TPopupMenu(TWinControl* owner);

  // Appends an item that the menu owns.
  TMenuItem* Add(std::u16string caption);
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }

  // Shows the menu with its corner at a screen point and waits until the
  // user picks an item or dismisses the menu, then clicks the picked item.
  void Popup(int X, int Y);

 private:
  TWinControl& window_;
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

}  // namespace ui
