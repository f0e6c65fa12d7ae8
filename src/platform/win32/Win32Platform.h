// The platform operations, passed straight to Windows.
#pragma once

#include "platform/Platform.h"

namespace platform::win32 {

class Win32Platform : public IPlatform {
 public:
  LCID GetThreadLocale() override;
  std::vector<LCID> EnumSupportedLocales() override;
  std::u16string GetLocaleInfoW(LCID locale, LCTYPE type) override;
  std::int32_t GetWindowLongW(HWND window, int index) override;
  std::int32_t SetWindowLongW(HWND window, int index, std::int32_t value) override;
  int GetSystemMetrics(int index) override;
  bool ShowWindow(HWND window, int command) override;
  std::u16string CharUpperBuffW(std::u16string text) override;
  std::u16string CharLowerBuffW(std::u16string text) override;
};

}  // namespace platform::win32
