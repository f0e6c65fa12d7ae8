/*
 * Checks the bar's layout as a plain value: a shape of cell edge, direction, cell count, group
 * ends and density goes in, and the rectangles of the head, cells, lines and buttons come out.
 * Expected figures are written for a standing bar, and a lying bar's rectangles are turned before
 * they are compared, so one table serves both directions. The tables cover 96 and 144 dots per
 * inch; further tests take odd group ends and a bar without cells.
 */
#include "core/BarLayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace ui {
// It has to be in namespace ui, where TRect is: the test library finds it through the argument's
// namespace and prints it when a comparison fails.
std::ostream& operator<<(std::ostream& os, const TRect& r) {
  return os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
}  // namespace ui

namespace {

// A standing bar's rectangle as the lying bar has it, and back.
ui::TRect Turned(const ui::TRect& r) {
  // Exchanging the axes twice gives the first rectangle back, so the same function serves both
  // ways.
  return {r.Top, r.Left, r.Bottom, r.Right};
}

// The group ends follow from the count here; the test of odd ends builds its shape by hand to get
// round that.
BarShape ShapeOf(int cellEdge, bool vertical, int cellCount, bool groupLines, int dpi) {
  return {cellEdge, vertical, cellCount, GroupEndsFor(cellCount), groupLines, ui::TScale(dpi)};
}

TEST(BarLayout, PresetsFixTheCellEdgeBiasShrinkAndCharacterHeight) {
  struct Case {
    int requested, edge, bias, shrink, fontHeight96, fontHeight144;
  };
  // Only 18, 24, 30 and 36 are presets; any other request, such as 17, 255 or -36, gets the one
  // for 24. The heights fit edge less shrink taken as points of 1/72 inch: 36 - 14 = 22, where 22
  // * 96 / 72 = 29.3 gives 29 and 22 * 144 / 72 gives 44.
  const Case cases[] = {{36, 36, 5, 14, 29, 44}, {30, 30, 5, 12, 24, 36}, {18, 18, 3, 6, 16, 24},
                        {24, 24, 4, 8, 21, 32},  {0, 24, 4, 8, 21, 32},   {17, 24, 4, 8, 21, 32},
                        {25, 24, 4, 8, 21, 32},  {255, 24, 4, 8, 21, 32}, {-36, 24, 4, 8, 21, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requested);
    const BarPreset preset = PresetFor(c.requested);
    EXPECT_EQ(preset.cellEdge, c.edge);
    EXPECT_EQ(preset.textTopBias, c.bias);
    EXPECT_EQ(preset.fontShrink, c.shrink);
    const BarLayout at96 = LayOutBar(ShapeOf(c.requested, true, 36, false, 96));
    // An unknown edge must give the whole layout of the preset it falls back to, not just its font
    // and bias.
    EXPECT_EQ(at96, LayOutBar(ShapeOf(c.edge, true, 36, false, 96)));
    EXPECT_EQ(at96.cellFontHeight, c.fontHeight96);
    EXPECT_EQ(at96.textTopBias, c.bias);
    EXPECT_EQ(LayOutBar(ShapeOf(c.requested, true, 36, false, 144)).cellFontHeight,
              c.fontHeight144);
  }
}

TEST(BarLayout, ColourGroupsAreThreeRunsOfWholePlacesAsEvenAsThePlacesAllow) {
  // A place is two cells side by side, and places left over after dividing by three go to the
  // first groups. 37 cells need 19 places, split 7, 6 and 6, so the groups end at 14, 26 and, the
  // last place being half full, 37. A negative count is taken as 0. With the largest int, rounding
  // up by adding 1 before halving would overflow.
  const std::pair<int, CellGroupEnds> cases[] = {
      {36, {12, 24, 36}}, {33, {12, 24, 33}},
      {35, {12, 24, 35}}, {37, {14, 26, 37}},
      {45, {16, 32, 45}}, {4, {2, 4, 4}},
      {1, {1, 1, 1}},     {0, {0, 0, 0}},
      {-7, {0, 0, 0}},    {2147483647, {715827884, 1431655766, 2147483647}}};
  for (const auto& [count, ends] : cases) EXPECT_EQ(GroupEndsFor(count), ends) << count;
}

// Along the standing bar (its tops): where the first place, the minimize
// button and the close button begin, the far end of the last cell's place
// begins, and the two lines between the groups when drawn; the window's
// length and breadth.
struct DesignRow {
  int edge, count;
  bool lines;
  int firstPlace, minimize, end, length, breadth, lastCell, line1, line2;
};

// How a row adds up, for edge 24 with 36 cells and no lines: the head ends at 17 and the first
// place begins 3 further on, at 20; 18 places of 24 reach 452, so the last cell begins at 428 and
// the minimize button at 454. The window ends 7 beyond the close button: 521 + 24 + 7 = 552. Two
// lines add 2 each, giving 556, and the first stands after six places, at 20 + 6 * 24 = 164.
const DesignRow kDesign[] = {
    {18, 36, false, 16, 342, 393, 418, 44, 322, 0, 0},
    {18, 36, true, 16, 346, 397, 422, 44, 326, 124, 234},
    {18, 33, false, 16, 324, 375, 400, 44, 304, 0, 0},
    {18, 33, true, 16, 328, 379, 404, 44, 308, 124, 234},
    {18, 45, false, 16, 432, 483, 508, 44, 412, 0, 0},
    {18, 45, true, 16, 436, 487, 512, 44, 416, 160, 306},
    {24, 36, false, 20, 454, 521, 552, 56, 428, 0, 0},
    {24, 36, true, 20, 458, 525, 556, 56, 432, 164, 310},
    {24, 33, false, 20, 430, 497, 528, 56, 404, 0, 0},
    {24, 33, true, 20, 434, 501, 532, 56, 408, 164, 310},
    {24, 45, false, 20, 574, 641, 672, 56, 548, 0, 0},
    {24, 45, true, 20, 578, 645, 676, 56, 552, 212, 406},
    {30, 36, false, 24, 566, 649, 686, 68, 534, 0, 0},
    {30, 36, true, 24, 570, 653, 690, 68, 538, 204, 386},
    {30, 33, false, 24, 536, 619, 656, 68, 504, 0, 0},
    {30, 33, true, 24, 540, 623, 660, 68, 508, 204, 386},
    {30, 45, false, 24, 716, 799, 836, 68, 684, 0, 0},
    {30, 45, true, 24, 720, 803, 840, 68, 688, 264, 506},
    {36, 36, false, 28, 678, 777, 820, 80, 640, 0, 0},
    {36, 36, true, 28, 682, 781, 824, 80, 644, 244, 462},
    {36, 33, false, 28, 642, 741, 784, 80, 604, 0, 0},
    {36, 33, true, 28, 646, 745, 788, 80, 608, 244, 462},
    {36, 45, false, 28, 858, 957, 1000, 80, 820, 0, 0},
    {36, 45, true, 28, 862, 961, 1004, 80, 824, 316, 606},
};

TEST(BarLayout, AtTheDesignDensityEveryPresetCountAndLineChoiceMeasuresAsDesigned) {
  for (const DesignRow& d : kDesign) {
    for (const bool vertical : {true, false}) {
      SCOPED_TRACE(::testing::Message()
                   << "preset " << d.edge << ", " << d.count << " cells, "
                   << (d.lines ? "lines, " : "") << (vertical ? "standing" : "lying"));
      const BarLayout layout = LayOutBar(ShapeOf(d.edge, vertical, d.count, d.lines, 96));
      // Gives the rectangle as a standing bar has it, so the expectations below need no second
      // version for the lying one.
      const auto standing = [vertical](const ui::TRect& r) { return vertical ? r : Turned(r); };
      const int s = d.edge;
      const int r = s / 3;
      // The far edge of two cells side by side after a border of 1; the head, lines and buttons
      // span the same breadth.
      const int across = 1 + 2 * s;
      EXPECT_EQ(standing(layout.head), (ui::TRect{1, 1, across, 1 + 2 * r}));
      ASSERT_EQ(layout.cells.size(), static_cast<std::size_t>(d.count));
      EXPECT_EQ(standing(layout.cells[0]), (ui::TRect{1, d.firstPlace, 1 + s, d.firstPlace + s}));
      EXPECT_EQ(standing(layout.cells[1]),
                (ui::TRect{1 + s, d.firstPlace, across, d.firstPlace + s}));
      // An odd count ends on the first line, with the second line's place empty.
      const int lastLeft = d.count % 2 == 1 ? 1 : 1 + s;
      EXPECT_EQ(standing(layout.cells.back()),
                (ui::TRect{lastLeft, d.lastCell, lastLeft + s, d.lastCell + s}));
      EXPECT_EQ(standing(layout.minimize), (ui::TRect{1, d.minimize, across, d.minimize + 2 * r}));
      // The change-case, about and close buttons follow the minimize button with a gap of 1 before
      // each.
      const int changeCase = d.minimize + 2 * r + 1;
      EXPECT_EQ(standing(layout.changeCase), (ui::TRect{1, changeCase, across, changeCase + s}));
      EXPECT_EQ(standing(layout.about),
                (ui::TRect{1, changeCase + s + 1, across, changeCase + 2 * s + 1}));
      EXPECT_EQ(standing(layout.end), (ui::TRect{1, d.end, across, d.end + s}));
      EXPECT_EQ(layout.outer,
                (vertical ? ui::TSize{d.breadth, d.length} : ui::TSize{d.length, d.breadth}));
      EXPECT_EQ(layout.hiddenButtonAcross, d.breadth + 10);
      if (d.lines) {
        ASSERT_EQ(layout.groupLines.size(), 2u);
        EXPECT_EQ(standing(layout.groupLines[0]), (ui::TRect{1, d.line1, across, d.line1 + 2}));
        EXPECT_EQ(standing(layout.groupLines[1]), (ui::TRect{1, d.line2, across, d.line2 + 2}));
      } else {
        EXPECT_TRUE(layout.groupLines.empty());
      }
      // Cells 2j - 1 and 2j touch across the bar; each place begins where
      // the one before it ends, or after a line that fills the room between.
      for (std::size_t i = 0; i < layout.cells.size(); ++i) {
        const ui::TRect here = standing(layout.cells[i]);
        if (i % 2 == 0 && i + 1 < layout.cells.size()) {
          const ui::TRect partner = standing(layout.cells[i + 1]);
          EXPECT_EQ(partner.Left, here.Right) << "cell " << i + 1;
          EXPECT_EQ(partner.Top, here.Top) << "cell " << i + 1;
        }
        // The last place has no next one to measure against.
        if (i + 2 >= layout.cells.size()) continue;
        const int next = standing(layout.cells[i + 2]).Top;
        bool lineBetween = false;
        for (const ui::TRect& line : layout.groupLines) {
          // A line counts only if it fills the gap exactly from the end of this place to the start
          // of the next. One drawn elsewhere leaves the flag false, and the comparison below then
          // expects the places to touch.
          lineBetween =
              lineBetween || (standing(line).Top == here.Bottom && standing(line).Bottom == next);
        }
        EXPECT_EQ(next, lineBetween ? here.Bottom + 2 : here.Bottom) << "cell " << i + 1;
      }
    }
  }
}

// The 36-cell bar at 144 dots per inch, standing, as it was measured before
// its layout became a value; lying, the same turned.
struct ScaledRow {
  int edge;
  bool lines;
  ui::TSize outer;
  int hiddenButtonAcross;
  ui::TRect head, minimize, changeCase, about, end, line1, line2, cell1, cell2, cell13, cell36;
};

// Each figure is the one for 96 dots per inch times 1.5, halves rounded up, and it is the edges
// that are scaled, not the sizes. For edge 24 without lines the gaps of 1 after 470, 495 and 520
// become 705 to 707, 743 to 744 and 780 to 782. Scaling the gap by itself would make it 2 each
// time and move the later buttons. Empty rectangles stand for lines that are not drawn and are not
// compared.
const ScaledRow kAt144[] = {
    {18,
     false,
     {66, 627},
     81,
     {2, 2, 56, 20},
     {2, 513, 56, 531},
     {2, 533, 56, 560},
     {2, 561, 56, 588},
     {2, 590, 56, 617},
     {},
     {},
     {2, 24, 29, 51},
     {29, 24, 56, 51},
     {2, 186, 29, 213},
     {29, 483, 56, 510}},
    {18,
     true,
     {66, 633},
     81,
     {2, 2, 56, 20},
     {2, 519, 56, 537},
     {2, 539, 56, 566},
     {2, 567, 56, 594},
     {2, 596, 56, 623},
     {2, 186, 56, 189},
     {2, 351, 56, 354},
     {2, 24, 29, 51},
     {29, 24, 56, 51},
     {2, 189, 29, 216},
     {29, 489, 56, 516}},
    {24,
     false,
     {84, 828},
     99,
     {2, 2, 74, 26},
     {2, 681, 74, 705},
     {2, 707, 74, 743},
     {2, 744, 74, 780},
     {2, 782, 74, 818},
     {},
     {},
     {2, 30, 38, 66},
     {38, 30, 74, 66},
     {2, 246, 38, 282},
     {38, 642, 74, 678}},
    {24,
     true,
     {84, 834},
     99,
     {2, 2, 74, 26},
     {2, 687, 74, 711},
     {2, 713, 74, 749},
     {2, 750, 74, 786},
     {2, 788, 74, 824},
     {2, 246, 74, 249},
     {2, 465, 74, 468},
     {2, 30, 38, 66},
     {38, 30, 74, 66},
     {2, 249, 38, 285},
     {38, 648, 74, 684}},
    {30,
     false,
     {102, 1029},
     117,
     {2, 2, 92, 32},
     {2, 849, 92, 879},
     {2, 881, 92, 926},
     {2, 927, 92, 972},
     {2, 974, 92, 1019},
     {},
     {},
     {2, 36, 47, 81},
     {47, 36, 92, 81},
     {2, 306, 47, 351},
     {47, 801, 92, 846}},
    {30,
     true,
     {102, 1035},
     117,
     {2, 2, 92, 32},
     {2, 855, 92, 885},
     {2, 887, 92, 932},
     {2, 933, 92, 978},
     {2, 980, 92, 1025},
     {2, 306, 92, 309},
     {2, 579, 92, 582},
     {2, 36, 47, 81},
     {47, 36, 92, 81},
     {2, 309, 47, 354},
     {47, 807, 92, 852}},
    {36,
     false,
     {120, 1230},
     135,
     {2, 2, 110, 38},
     {2, 1017, 110, 1053},
     {2, 1055, 110, 1109},
     {2, 1110, 110, 1164},
     {2, 1166, 110, 1220},
     {},
     {},
     {2, 42, 56, 96},
     {56, 42, 110, 96},
     {2, 366, 56, 420},
     {56, 960, 110, 1014}},
    {36,
     true,
     {120, 1236},
     135,
     {2, 2, 110, 38},
     {2, 1023, 110, 1059},
     {2, 1061, 110, 1115},
     {2, 1116, 110, 1170},
     {2, 1172, 110, 1226},
     {2, 366, 110, 369},
     {2, 693, 110, 696},
     {2, 42, 56, 96},
     {56, 42, 110, 96},
     {2, 369, 56, 423},
     {56, 966, 110, 1020}},
};

TEST(BarLayout, At144DotsPerInchThe36CellBarKeepsEveryMeasure) {
  for (const ScaledRow& e : kAt144) {
    for (const bool vertical : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "preset " << e.edge << (e.lines ? ", lines, " : ", ")
                                        << (vertical ? "standing" : "lying"));
      const BarLayout layout = LayOutBar(ShapeOf(e.edge, vertical, 36, e.lines, 144));
      const auto standing = [vertical](const ui::TRect& r) { return vertical ? r : Turned(r); };
      EXPECT_EQ(layout.outer, (vertical ? e.outer : ui::TSize{e.outer.cy, e.outer.cx}));
      EXPECT_EQ(layout.hiddenButtonAcross, e.hiddenButtonAcross);
      EXPECT_EQ(standing(layout.head), e.head);
      EXPECT_EQ(standing(layout.minimize), e.minimize);
      EXPECT_EQ(standing(layout.changeCase), e.changeCase);
      EXPECT_EQ(standing(layout.about), e.about);
      EXPECT_EQ(standing(layout.end), e.end);
      ASSERT_EQ(layout.cells.size(), 36u);
      EXPECT_EQ(standing(layout.cells[0]), e.cell1);
      EXPECT_EQ(standing(layout.cells[1]), e.cell2);
      // Cell 13 is the first of the second group, so it shows the shift a line causes: for edge 24
      // its top goes from 246 to 249, the line's 2 having become 3.
      EXPECT_EQ(standing(layout.cells[12]), e.cell13);
      EXPECT_EQ(standing(layout.cells[35]), e.cell36);
      if (e.lines) {
        ASSERT_EQ(layout.groupLines.size(), 2u);
        EXPECT_EQ(standing(layout.groupLines[0]), e.line1);
        EXPECT_EQ(standing(layout.groupLines[1]), e.line2);
      } else {
        EXPECT_TRUE(layout.groupLines.empty());
      }
    }
  }
}

// Group ends that are not the even share: empty groups, ends inside a place,
// out of order or beyond the cells. A line only ever separates two groups
// that hold cells, and the cells of one place stay side by side.
TEST(BarLayout, OddGroupEndsDrawLinesOnlyBetweenGroupsThatHoldCells) {
  struct Case {
    CellGroupEnds ends;
    std::vector<int> lineTops;
  };
  // At edge 24 a place is 24 long and the first begins at 20. An end of 13 falls inside the
  // seventh place, which stays whole, so the line comes after it at 20 + 7 * 24 = 188. With ends
  // 24, 12, 36 the second group is empty, leaving one line after twelve places, at 308. An end
  // beyond the cells, such as 40, gives them all to the first group.
  const Case cases[] = {{{12, 24, 36}, {164, 310}}, {{12, 12, 36}, {164}}, {{0, 24, 36}, {308}},
                        {{13, 24, 36}, {188, 310}}, {{36, 36, 36}, {}},    {{40, -3, 99}, {}},
                        {{24, 12, 36}, {308}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ends[0] << ", " << c.ends[1] << ", " << c.ends[2]);
    const BarLayout layout = LayOutBar({24, true, 36, c.ends, true, ui::TScale(96)});
    std::vector<int> tops;
    for (const ui::TRect& line : layout.groupLines) tops.push_back(line.Top);
    EXPECT_EQ(tops, c.lineTops);
    // 552 is the length of this bar without lines; each line drawn adds its own 2 and nothing
    // else.
    EXPECT_EQ(layout.outer.cy, 552 + 2 * static_cast<int>(c.lineTops.size()));
    for (std::size_t i = 0; i + 1 < layout.cells.size(); i += 2) {
      EXPECT_EQ(layout.cells[i].Top, layout.cells[i + 1].Top) << "cell " << i + 1;
    }
  }
}

TEST(BarLayout, ABarWithoutCellsStillHasItsHeadAndButtons) {
  // A negative count is laid out like 0, and asking for group lines draws none.
  for (const int count : {0, -5}) {
    const BarLayout layout = LayOutBar(ShapeOf(24, true, count, true, 96));
    EXPECT_TRUE(layout.cells.empty());
    EXPECT_TRUE(layout.groupLines.empty());
    EXPECT_EQ(layout.head, (ui::TRect{1, 1, 49, 17}));
    // With no places between, the button begins 2 after 20, where the first place would have been;
    // the rest adds up as with cells: 38 + 3 * (1 + 24) + 7 = 120.
    EXPECT_EQ(layout.minimize, (ui::TRect{1, 22, 49, 38}));
    EXPECT_EQ(layout.outer, (ui::TSize{56, 120}));
  }
}

}  // namespace
