// Where the keyboard's focus cue goes among the bar's cells: the bar's order
// (cell k, then k + 1) runs across the bar, two cells side by side, and on
// to the next pair.
#pragma once

#include "ui/Types.h"

// The cell that `key` moves the cue to from `cell` on a bar of `count` cells; `cell` itself where
// the key would leave the bar, and 0 for a key that moves nothing. Tab and Shift+Tab go on in the
// bar's order and wrap round; Home and End go to the first and last cell; the arrow across the bar
// (Left and Right on the upright bar, Up and Down on the lying one) steps one cell in the bar's
// order, the arrow along it steps to the neighbour of the next or previous
// pair.
int CellAfterKey(int cell, ui::TKey key, ui::TShiftState shift, bool vertical, int count);
