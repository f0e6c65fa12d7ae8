// The bar's layout as a value: every rectangle of the bar window, computed
// from its size preset, its orientation, its number of cells, its colour
// groups, whether lines are drawn between the groups, and its scale.
//
// The bar is two lines of cells along its length (columns when it stands,
// rows when it lies), with the head strip before them and the control
// buttons after them. Cell k is on the first line when k is odd; cells
// 2j - 1 and 2j share place j along the bar; an odd count leaves the last
// place of the second line empty.
#pragma once

#include <array>
#include <vector>

#include "ui/TScale.h"
#include "ui/Types.h"

// The cells come in three colour groups.
inline constexpr int kCellGroupCount = 3;

// The last cell of each colour group, in order; a group that ends where the
// one before it ends is empty. Each group is a run of whole places along the
// bar (pairs of cells).
using CellGroupEnds = std::array<int, kCellGroupCount>;

// The groups of a bar of cellCount cells: its places shared out as evenly as
// whole places allow, the first groups taking one more when they do not
// share out evenly. No cells (or a negative count) give empty groups.
CellGroupEnds GroupEndsFor(int cellCount);
// The group (0 to 2) that cell k belongs to; the last group for a cell past
// the last end.
int CellGroupOf(const CellGroupEnds& ends, int k);

// What one size preset fixes, in the design's pixels (96 dots per inch).
struct BarPreset {
  // The edge of a square cell.
  int cellEdge;
  // Added to the room above a cell's character before it is halved.
  int textTopBias;
  // The character's font is this many points smaller than the cell's edge.
  int fontShrink;
};

// 36, 30 and 18 select their presets; any other request selects 24.
BarPreset PresetFor(int requested);

struct BarShape {
  // One of the presets' edges; any other value counts as a request for a
  // preset (see PresetFor).
  int cellEdge = 24;
  bool vertical = true;
  int cellCount = 0;
  CellGroupEnds groupEnds{};
  bool groupLines = false;
  ui::TScale scale;
};

// Everything in the window's pixels, relative to its client area, except
// the outer size, which includes the frame.
struct BarLayout {
  ui::TRect head;
  // Entry k - 1 is cell k.
  std::vector<ui::TRect> cells;
  // The lines between non-empty groups that are drawn, in order.
  std::vector<ui::TRect> groupLines;
  ui::TRect minimize;
  ui::TRect changeCase;
  ui::TRect about;
  ui::TRect end;
  ui::TSize outer;
  // The button that holds the focus sits outside the visible area: this far
  // across the bar (its left when the bar stands, its top when it lies).
  int hiddenButtonAcross = 0;
  // The font height of the cells' characters (the positive cell height).
  int cellFontHeight = 0;
  // The preset's text top bias at the scale.
  int textTopBias = 0;
  friend bool operator==(const BarLayout&, const BarLayout&) = default;
};

BarLayout LayOutBar(const BarShape& shape);
