/*
 * Implements the locale, window and letter-case operations as thin calls to Windows, turning its
 * buffers and callbacks into strings and vectors. The methods bear the names of the functions they
 * call, so the leading :: is essential: without it a method would find itself. Only the locale
 * enumeration uses shared state, a pointer kept per thread so that enumerations on different
 * threads do not mix.
 */
#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <cwchar>

namespace platform::win32 {
namespace {

// EnumSystemLocalesW has no context argument; the list being filled is
// reached through this pointer for the duration of one enumeration.
thread_local std::vector<LCID>* enumerating = nullptr;

BOOL CALLBACK CollectLocale(LPWSTR text) {
  wchar_t* end = nullptr;
  const unsigned long id = std::wcstoul(text, &end, 16);
  // The id arrives as hexadecimal text: "00000409" becomes 0x409, or 1033. Text that is not a
  // number to its end is skipped, and the enumeration goes on.
  if (end != text && *end == L'\0') enumerating->push_back(static_cast<LCID>(id));
  return TRUE;
}

}  // namespace

LCID Win32Platform::GetThreadLocale() {
  return ::GetThreadLocale();
}

std::vector<LCID> Win32Platform::EnumSupportedLocales() {
  std::vector<LCID> locales;
  enumerating = &locales;
  ::EnumSystemLocalesW(CollectLocale, LCID_SUPPORTED);
  enumerating = nullptr;
  return locales;
}

std::u16string Win32Platform::GetLocaleInfoW(LCID locale, LCTYPE type) {
  const int length = ::GetLocaleInfoW(locale, type, nullptr, 0);
  // The length counts the terminating null, so 1 is an empty text and 0 a failure.
  if (length <= 1) return {};
  std::u16string text(static_cast<std::size_t>(length), u'\0');
  const int written =
      ::GetLocaleInfoW(locale, type, reinterpret_cast<wchar_t*>(text.data()), length);
  // Drops the null that Windows wrote: 4 units written leave a text of 3.
  text.resize(written > 0 ? static_cast<std::size_t>(written - 1) : 0);
  return text;
}

std::int32_t Win32Platform::GetWindowLongW(HWND window, int index) {
  return static_cast<std::int32_t>(::GetWindowLongW(window, index));
}

std::int32_t Win32Platform::SetWindowLongW(HWND window, int index, std::int32_t value) {
  return static_cast<std::int32_t>(::SetWindowLongW(window, index, value));
}

int Win32Platform::GetSystemMetrics(int index) {
  return ::GetSystemMetrics(index);
}

bool Win32Platform::ShowWindow(HWND window, int command) {
  // Tells whether the window was visible before, not whether the call succeeded.
  return ::ShowWindow(window, command) != FALSE;
}

std::u16string Win32Platform::CharUpperBuffW(std::u16string text) {
  ::CharUpperBuffW(reinterpret_cast<wchar_t*>(text.data()), static_cast<DWORD>(text.size()));
  // Converted in place, unit by unit, so the length stays the same.
  return text;
}

std::u16string Win32Platform::CharLowerBuffW(std::u16string text) {
  ::CharLowerBuffW(reinterpret_cast<wchar_t*>(text.data()), static_cast<DWORD>(text.size()));
  return text;
}

}  // namespace platform::win32
