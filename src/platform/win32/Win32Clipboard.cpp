// The clipboard, passed straight to Windows.
#include <windows.h>

#include <cstring>

#include "platform/win32/Win32Platform.h"

namespace platform::win32 {

bool Win32Platform::OpenClipboard(HWND owner) {
  return ::OpenClipboard(owner) != FALSE;
}

bool Win32Platform::EmptyClipboard() {
  return ::EmptyClipboard() != FALSE;
}

// The block belongs to the system once SetClipboardData has taken it, and
// stays ours to free when it has not.
bool Win32Platform::SetClipboardUnicodeText(std::u16string_view text) {
  const SIZE_T bytes = (text.size() + 1) * sizeof(char16_t);
  const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (block == nullptr) return false;
  void* const place = ::GlobalLock(block);
  if (place == nullptr) {
    ::GlobalFree(block);
    return false;
  }
  std::memcpy(place, text.data(), text.size() * sizeof(char16_t));
  static_cast<char16_t*>(place)[text.size()] = u'\0';
  ::GlobalUnlock(block);
  if (::SetClipboardData(CF_UNICODETEXT, block) == nullptr) {
    ::GlobalFree(block);
    return false;
  }
  return true;
}

bool Win32Platform::CloseClipboard() {
  return ::CloseClipboard() != FALSE;
}

}  // namespace platform::win32
