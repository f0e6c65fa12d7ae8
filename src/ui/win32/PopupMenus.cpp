#include "ui/win32/PopupMenus.h"

#include <string>

#include "ui/win32/Wide.h"

namespace ui::win32 {

int TrackPopupMenuOf(const TPopupMenu& menu, TPoint screenPoint, HWND owner) {
  const HMENU popup = CreatePopupMenu();
  if (popup == nullptr) return -1;
  // Command identifiers are the items' indexes plus one: 0 means none.
  UINT_PTR id = 0;
  for (const auto& item : menu.Items()) {
    ++id;
    if (item->IsLine()) {
      AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    } else {
      const std::wstring caption = ToWide(item->Caption());
      AppendMenuW(popup, MF_STRING | (item->Checked() ? MF_CHECKED : MF_UNCHECKED), id,
                  caption.c_str());
    }
  }
  // The menu closes when the user clicks elsewhere only while its owner is
  // the foreground window; the message posted afterwards lets it close at
  // once when it was dismissed.
  SetForegroundWindow(owner);
  const BOOL picked = TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                     screenPoint.X, screenPoint.Y, 0, owner, nullptr);
  PostMessageW(owner, WM_NULL, 0, 0);
  DestroyMenu(popup);
  return static_cast<int>(picked) - 1;
}

}  // namespace ui::win32
