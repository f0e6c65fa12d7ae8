/*
 * Copies text between char16_t and wchar_t unit by unit; a build-time check ensures both are
 * equally wide.
 */
#include "ui/win32/Wide.h"

namespace ui::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows has 16-bit wchar_t");

std::wstring ToWide(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}

std::u16string FromWide(std::wstring_view text) {
  return std::u16string(text.begin(), text.end());
}

}  // namespace ui::win32
