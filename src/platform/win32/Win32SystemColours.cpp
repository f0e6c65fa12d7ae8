// The user's colour theme, passed straight to Windows.
#include <windows.h>

#include "platform/win32/Win32Platform.h"

namespace platform::win32 {

bool Win32Platform::HighContrastOn() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  if (::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) == FALSE) {
    return false;
  }
  return (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

ui::TColor Win32Platform::GetSysColor(int index) {
  return ::GetSysColor(index);
}

}  // namespace platform::win32
