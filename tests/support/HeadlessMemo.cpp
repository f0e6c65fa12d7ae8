/*
 * Turns a memo's text into a list of line spans and answers an edit box's line questions from that
 * list. The text is cut at its line breaks and each piece is wrapped on its own, with starts
 * counted from the beginning of the whole text. The starts ascend and the list has at least one
 * line, even for an empty text.
 */
#include "support/HeadlessMemo.h"

#include <algorithm>

#include "ui/Types.h"

namespace headless {
namespace {

// Wraps one paragraph (text without line breaks) that starts at `offset`.
void WrapParagraph(std::u16string_view paragraph, int offset, int charsPerLine,
                   std::vector<MemoLine>& lines) {
  const auto size = static_cast<int>(paragraph.size());
  int start = 0;
  // The body runs once even for an empty paragraph, which therefore takes up a line of length 0.
  do {
    int length = std::min(charsPerLine, size - start);
    if (start + length < size) {
      // Break after the last space that fits; a word longer than a line breaks anywhere.
      const std::size_t space =
          paragraph.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length) + 1)
              .find_last_of(u' ');
      // The search reaches one character past the line, so a space just after a full line stays
      // with it: "ab cd ef" at 5 becomes "ab cd " and "ef". A space at the very start is no break.
      if (space != std::u16string_view::npos && space > 0) length = static_cast<int>(space) + 1;
    }
    lines.push_back({offset + start, length});
    start += length;
  } while (start < size);
}

}  // namespace

std::vector<MemoLine> WrapMemoText(std::u16string_view text, int charsPerLine) {
  // With 0 characters per line WrapParagraph would not advance.
  charsPerLine = std::max(charsPerLine, 1);
  std::vector<MemoLine> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(u"\r\n", start);
    const std::u16string_view paragraph = text.substr(
        start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start);
    WrapParagraph(paragraph, static_cast<int>(start), charsPerLine, lines);
    if (end == std::u16string_view::npos) return lines;
    start = end + 2;
  }
}

std::intptr_t AnswerMemoMessage(const std::vector<MemoLine>& lines, std::uint32_t message,
                                std::uintptr_t wParam) {
  switch (message) {
    case ui::emGetLineCount:
      return static_cast<std::intptr_t>(lines.size());
    case ui::emLineIndex:
      return wParam < lines.size() ? lines[wParam].start : -1;
    case ui::emLineLength: {
      const auto index = static_cast<int>(wParam);
      // Searching from the back finds the last line starting at or before the character. In
      // "ab\r\ncd", index 3 lies in the break and answers for the first line, 2.
      for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->start <= index) return it->length;
      }
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace headless
