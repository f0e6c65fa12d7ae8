/*
 * Passes a memo's properties on to its window and works out its line count by querying that
 * window.
 */
#include "ui/TMemo.h"

namespace ui {

TMemo::TMemo(TComponent* owner) : TEdit(owner) {}

void TMemo::SetReadOnly(bool value) {
  readOnly_ = value;
  Changed(TChange::Style);
  // An existing edit window changes this style only when told by message.
  Perform(emSetReadOnly, value ? 1 : 0, 0);
}

void TMemo::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  Changed(TChange::Style);
}

int TMemo::LineCount() {
  const auto count = static_cast<int>(Perform(emGetLineCount, 0, 0));
  if (count <= 0) return 0;
  const std::intptr_t lastLineStart =
      Perform(emLineIndex, static_cast<std::uintptr_t>(count - 1), 0);
  // EM_LINELENGTH takes a character index, not a line number. Two lines each ending in a break
  // count as 3 and give 2.
  const bool lastLineEmpty =
      Perform(emLineLength, static_cast<std::uintptr_t>(lastLineStart), 0) == 0;
  return lastLineEmpty ? count - 1 : count;
}

}  // namespace ui
