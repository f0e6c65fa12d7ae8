/*
 * Converts UTF-16 to UTF-8 in two calls, one measuring and one filling the string.
 */
#include "Utf8.h"

#include <windows.h>

namespace quorbel::inspect {

std::string ToUtf8(std::wstring_view text) {
  // WideCharToMultiByte fails on a zero length, so empty text returns early.
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

}  // namespace quorbel::inspect
