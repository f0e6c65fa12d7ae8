#pragma once

// Windows' UTF-16 text as UTF-8, for messages and printed reports.

#include <string>
#include <string_view>

namespace quorbel::inspect {

std::string ToUtf8(std::wstring_view text);

}  // namespace quorbel::inspect
