/*
 * Works out the next cell by arithmetic on 1-based numbers alone, without asking whether that cell
 * holds a character.
 */
#include "bar/CellFocusOrder.h"

#include "core/BarState.h"

namespace {

int StepWithin(int cell, int step) {
  const int next = cell + step;
  // From 35 of 36 cells a step of 2 gives 37, so the cue stays on 35.
  return next < 1 || next > kCellCount ? cell : next;
}

int WrapAround(int cell, int step) {
  // Counted from 0 for the remainder; adding kCellCount keeps it from going negative: 1 back gives
  // (0 - 1 + 36) % 36 + 1 = 36.
  return (cell - 1 + step + kCellCount) % kCellCount + 1;
}

}  // namespace

int CellAfterKey(int cell, ui::TKey key, ui::TShiftState shift, bool vertical) {
  const int across = 1;
  const int along = 2;
  switch (key) {
    case ui::vkTab:
      return WrapAround(cell, (shift & ui::ssShift) != 0 ? -1 : 1);
    case ui::vkHome:
      return 1;
    case ui::vkEnd:
      return kCellCount;
    case ui::vkLeft:
      return StepWithin(cell, -(vertical ? across : along));
    case ui::vkRight:
      return StepWithin(cell, vertical ? across : along);
    case ui::vkUp:
      return StepWithin(cell, -(vertical ? along : across));
    case ui::vkDown:
      return StepWithin(cell, vertical ? along : across);
    default:
      return 0;
  }
}
