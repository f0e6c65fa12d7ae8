/*
 * Turns a key into a cell number by stateless arithmetic on the 1-based bar order.
 */
#include "bar/CellFocusOrder.h"

namespace {

int StepWithin(int cell, int step, int count) {
  const int next = cell + step;
  // An overlong step is dropped, not shortened: 9 + 2 on 10 cells stays at 9.
  return next < 1 || next > count ? cell : next;
}

int WrapAround(int cell, int step, int count) {
  if (count <= 0) return cell;
  // Adding count keeps the remainder from going negative: back from cell 1 of 10 gives 9 % 10 + 1
  // = 10.
  return (cell - 1 + step + count) % count + 1;
}

}  // namespace

int CellAfterKey(int cell, ui::TKey key, ui::TShiftState shift, bool vertical, int count) {
  const int across = 1;
  const int along = 2;
  switch (key) {
    case ui::vkTab:
      return WrapAround(cell, (shift & ui::ssShift) != 0 ? -1 : 1, count);
    case ui::vkHome:
      return 1;
    case ui::vkEnd:
      // With no cells this is 0, which callers read as no move.
      return count;
    case ui::vkLeft:
      return StepWithin(cell, -(vertical ? across : along), count);
    case ui::vkRight:
      return StepWithin(cell, vertical ? across : along, count);
    case ui::vkUp:
      return StepWithin(cell, -(vertical ? along : across), count);
    case ui::vkDown:
      return StepWithin(cell, vertical ? along : across, count);
    default:
      return 0;
  }
}
