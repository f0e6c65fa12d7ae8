// How a memo lays out its text in the headless backend: lines end at each
// "\r\n" and wrap at spaces after as many characters as fit the memo's
// width, every character being as wide as MeasureText makes it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace headless {

struct MemoLine {
  int start = 0;   // index of the line's first character in the text
  int length = 0;  // without the line break
};

// The lines of `text` with at most `charsPerLine` characters each (at least one).
std::vector<MemoLine> WrapMemoText(std::u16string_view text, int charsPerLine);

// The answer of an edit box showing `lines` to EM_GETLINECOUNT, EM_LINEINDEX
// (the first character of a line) and EM_LINELENGTH (the length of the line
// holding a character); 0 to any other message.
std::intptr_t AnswerMemoMessage(const std::vector<MemoLine>& lines, std::uint32_t message,
                                std::uintptr_t wParam);

}  // namespace headless
