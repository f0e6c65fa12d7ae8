#include "ui/win32/PopupMenus.h"

#include <string>

#include "ui/win32/Wide.h"

namespace ui::win32 {

namespace {

// Appends the items to `menu`, each with a submenu of its own items where it
// has any. Command identifiers count the items in the order of the menu's
// Commands(), from 1: 0 means none.
void AppendItems(HMENU menu, const std::vector<std::unique_ptr<TMenuItem>>& items, UINT_PTR& id) {
  for (const auto& item : items) {
    ++id;
    const std::wstring caption = ToWide(item->Caption());
    if (item->IsLine()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (!item->Items().empty()) {
      const HMENU submenu = CreatePopupMenu();
      AppendItems(submenu, item->Items(), id);
      AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
    } else {
      AppendMenuW(menu, MF_STRING | (item->Checked() ? MF_CHECKED : MF_UNCHECKED), id,
                  caption.c_str());
    }
  }
}

}  // namespace

int TrackPopupMenuOf(const TPopupMenu& menu, TPoint screenPoint, HWND owner) {
  const HMENU popup = CreatePopupMenu();
  if (popup == nullptr) return -1;
  UINT_PTR id = 0;
  AppendItems(popup, menu.Items(), id);
  // The menu closes when the user clicks elsewhere only while its owner is
  // the foreground window; the message posted afterwards lets it close at
  // once when it was dismissed.
  SetForegroundWindow(owner);
  const BOOL picked = TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                     screenPoint.X, screenPoint.Y, 0, owner, nullptr);
  PostMessageW(owner, WM_NULL, 0, 0);
  // Destroying the menu destroys its submenus.
  DestroyMenu(popup);
  return static_cast<int>(picked) - 1;
}

}  // namespace ui::win32
