// System-wide shortcuts and the minimised state, passed straight to Windows.
#include <windows.h>

#include "platform/win32/Win32Platform.h"

namespace platform::win32 {

bool Win32Platform::RegisterHotKey(HWND window, int id, std::uint32_t modifiers,
                                   std::uint32_t key) {
  return ::RegisterHotKey(window, id, modifiers, key) != FALSE;
}

bool Win32Platform::UnregisterHotKey(HWND window, int id) {
  return ::UnregisterHotKey(window, id) != FALSE;
}

bool Win32Platform::IsIconic(HWND window) {
  return ::IsIconic(window) != FALSE;
}

}  // namespace platform::win32
