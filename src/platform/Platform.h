// The operating-system services the program uses beyond its own windows,
// named after the operations themselves. The Win32 implementation passes each
// call straight through; tests use a simulated platform.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Types.h"

namespace platform {

using LCID = std::uint32_t;
using LCTYPE = std::uint32_t;

inline constexpr LCTYPE kLocaleSLanguage = 0x00000002u;
inline constexpr LCTYPE kLocaleSAbbrevLangName = 0x00000003u;

inline constexpr int kGwlStyle = -16;
inline constexpr int kSmCyCaption = 4;

inline constexpr int kSwHide = 0;
inline constexpr int kSwShow = 5;

class IPlatform {
 public:
  virtual ~IPlatform() = default;

  // The locale of the calling thread; 0 when the system gives none.
  virtual LCID GetThreadLocale() = 0;
  // The locales EnumSystemLocalesW lists with LCID_SUPPORTED, in its order.
  virtual std::vector<LCID> EnumSupportedLocales() = 0;
  // GetLocaleInfoW for one locale and one item; empty when the system has none.
  virtual std::u16string GetLocaleInfoW(LCID locale, LCTYPE type) = 0;

  virtual std::int32_t GetWindowLongW(HWND window, int index) = 0;
  virtual std::int32_t SetWindowLongW(HWND window, int index, std::int32_t value) = 0;
  virtual int GetSystemMetrics(int index) = 0;
  // Whether the window was visible before.
  virtual bool ShowWindow(HWND window, int command) = 0;

  // The text with every letter mapped to upper or lower case by the user's
  // locale, the whole text at once (CharUpperBuffW, CharLowerBuffW).
  virtual std::u16string CharUpperBuffW(std::u16string text) = 0;
  virtual std::u16string CharLowerBuffW(std::u16string text) = 0;
};

}  // namespace platform
