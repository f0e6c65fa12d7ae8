// Text at the edge of the Windows API: the toolkit holds UTF-16 text as
// std::u16string, the wide Windows functions take wchar_t, which is 16 bits
// wide on Windows too.
#pragma once

#include <string>
#include <string_view>

namespace ui::win32 {

std::wstring ToWide(std::u16string_view text);
std::u16string FromWide(std::wstring_view text);

}  // namespace ui::win32
