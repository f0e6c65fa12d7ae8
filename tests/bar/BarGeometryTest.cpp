/*
 * Checks where each part of the bar stands and how large it is, from the rounding helpers up to
 * changes of screen density and of monitors. Most tests start a bar through the fixture, choose a
 * preset and an orientation, and compare rectangles with worked numbers or with formulas in the
 * cell's edge. Cells are read from the shared barState, which counts from 1. Where a whole layout
 * is wanted, the order is SetNewButtonSize, then ShowBarVertical or ShowBarHorizontal, then
 * ResizeCells; the first is checked on its own only for the edge it selects.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/BarFixture.h"

namespace {

using headless::BarFixture;

TEST(Rounding, HalfUpAndHalfToEven) {
  const std::pair<double, int> halfUp[] = {{3.5, 4},  {2.5, 3},  {0.0, 0},   {0.49, 0},
                                           {-0.5, 0}, {-1.2, 0}, {-2.0, -1}, {-2.5, -2}};
  for (const auto& [x, expected] : halfUp) EXPECT_EQ(RoundHalfUp(x), expected) << x;
  const std::pair<double, int> halfEven[] = {{4.5, 4}, {5.5, 6},  {0.5, 0},   {1.5, 2}, {0.75, 1},
                                             {0.6, 1}, {-0.5, 0}, {-1.5, -2}, {6.0, 6}};
  for (const auto& [x, expected] : halfEven) EXPECT_EQ(RoundHalfEven(x), expected) << x;
}

// A size outside the table ends at 24 and not at the nearest preset: 17 does not become 18. The
// argument is one byte, so 255 is the largest request possible.
TEST_F(BarFixture, SetNewButtonSizeAppliesThePresetTable) {
  Tfm_Main& bar = Start();
  const std::pair<int, int> cases[] = {{36, 36}, {30, 30}, {18, 18}, {24, 24},
                                       {0, 24},  {17, 24}, {25, 24}, {255, 24}};
  for (const auto& [requested, edge] : cases) {
    bar.SetNewButtonSize(static_cast<std::uint8_t>(requested));
    EXPECT_EQ(bar.CellEdge(), edge) << requested;
  }
}

// Holds a corner with width and height, where ui::TRect holds four edges. Brace lists of the two
// look alike but mean different things.
struct Box {
  int left, top, width, height;
  friend bool operator==(const Box&, const Box&) = default;
};

Box BoxOf(const ui::TControl& c) {
  return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// GoogleTest finds this operator through the type's namespace and prints readable boxes when a
// comparison fails.
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.left << ", " << b.top << ") " << b.width << " x " << b.height;
}

// With an edge of 24 the strip is 2 * 8 = 16 long after a margin of 1, and the first row starts at
// 16 + 4 = 20. Cell 36 is in the eighteenth row, at 20 + 17 * 24 = 428.
TEST_F(BarFixture, VerticalLayoutAtPreset24MatchesTheWorkedExample) {
  Tfm_Main& bar = Start();
  EXPECT_EQ(BoxOf(*bar.lblHead), (Box{1, 1, 48, 16}));
  const std::pair<int, Box> cells[] = {{1, {1, 20, 24, 24}},   {2, {25, 20, 24, 24}},
                                       {3, {1, 44, 24, 24}},   {4, {25, 44, 24, 24}},
                                       {35, {1, 428, 24, 24}}, {36, {25, 428, 24, 24}}};
  for (const auto& [k, box] : cells) EXPECT_EQ(BoxOf(*barState.cellPanels[k]), box) << k;
  // The buttons follow on from the cells: 428 + 24 + 2 = 454, then 454 + 16 + 1 = 471, and each
  // further one 24 + 1 lower.
  EXPECT_EQ(BoxOf(*bar.btnMini), (Box{1, 454, 48, 16}));
  EXPECT_EQ(BoxOf(*bar.btnChangeCase), (Box{1, 471, 48, 24}));
  EXPECT_EQ(BoxOf(*bar.btnAbout), (Box{1, 496, 48, 24}));
  EXPECT_EQ(BoxOf(*bar.btnEnd), (Box{1, 521, 48, 24}));
  // Two columns of 24 plus 8 give the width, and the last button's end at 545 plus 7 gives the
  // height. btnNull stands 10 beyond the width, outside the bar.
  EXPECT_EQ(bar.Width(), 56);
  EXPECT_EQ(bar.Height(), 552);
  EXPECT_EQ(bar.btnNull->Left(), 66);
  EXPECT_TRUE(bar.btnChangeCase->Visible());
}

// The same numbers as upright with left and top exchanged and width and height too, so cell 2 lies
// below cell 1 and cell 3 to its right.
TEST_F(BarFixture, HorizontalLayoutAtPreset24MatchesTheWorkedExample) {
  Tfm_Main& bar = Start();
  bar.ShowBarHorizontal();
  EXPECT_EQ(BoxOf(*bar.lblHead), (Box{1, 1, 16, 48}));
  const std::pair<int, Box> cells[] = {{1, {20, 1, 24, 24}},   {2, {20, 25, 24, 24}},
                                       {3, {44, 1, 24, 24}},   {4, {44, 25, 24, 24}},
                                       {35, {428, 1, 24, 24}}, {36, {428, 25, 24, 24}}};
  for (const auto& [k, box] : cells) EXPECT_EQ(BoxOf(*barState.cellPanels[k]), box) << k;
  EXPECT_EQ(BoxOf(*bar.btnMini), (Box{454, 1, 16, 48}));
  EXPECT_EQ(BoxOf(*bar.btnChangeCase), (Box{471, 1, 24, 48}));
  EXPECT_EQ(BoxOf(*bar.btnAbout), (Box{496, 1, 24, 48}));
  EXPECT_EQ(BoxOf(*bar.btnEnd), (Box{521, 1, 24, 48}));
  EXPECT_EQ(bar.Width(), 552);
  EXPECT_EQ(bar.Height(), 56);
  EXPECT_EQ(bar.btnNull->Top(), 66);
  EXPECT_FALSE(bar.Vertical());
}

// The all-presets table: where the first cell row, btnMini and btnEnd begin
// along the bar, the bar's length and its breadth.
struct PresetRow {
  // All of it follows from size s and r = s / 3: firstRow is 2r + 4, length is 21s + 4r + 16 and
  // breadth is 2s + 8. For 30 that is 24, 686 and 68.
  int size, firstRow, mini, end, length, breadth;
};
constexpr PresetRow kPresets[] = {{18, 16, 342, 393, 418, 44},
                                  {24, 20, 454, 521, 552, 56},
                                  {30, 24, 566, 649, 686, 68},
                                  {36, 28, 678, 777, 820, 80}};

TEST_F(BarFixture, EveryPresetInBothOrientationsMatchesTheTable) {
  Tfm_Main& bar = Start();
  for (const PresetRow& p : kPresets) {
    for (bool vertical : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << "preset " << p.size << (vertical ? " vertical" : " horizontal"));
      bar.SetNewButtonSize(static_cast<std::uint8_t>(p.size));
      if (vertical) {
        bar.ShowBarVertical();
      } else {
        bar.ShowBarHorizontal();
      }
      // Has to follow the orientation call, so that the panels' own sizes are brought to the new
      // preset before they are measured.
      bar.ResizeCells();
      const int s = p.size;
      const int r = s / 3;
      // Along the bar and across it, whatever the orientation.
      auto along = [&](const ui::TControl& c) { return vertical ? c.Top() : c.Left(); };
      // Measuring along and across the bar lets one set of expectations serve both orientations.
      auto across = [&](const ui::TControl& c) { return vertical ? c.Left() : c.Top(); };
      auto length = [&](const ui::TControl& c) { return vertical ? c.Height() : c.Width(); };
      auto breadth = [&](const ui::TControl& c) { return vertical ? c.Width() : c.Height(); };

      EXPECT_EQ(along(*bar.lblHead), 1);
      EXPECT_EQ(length(*bar.lblHead), 2 * r);
      EXPECT_EQ(breadth(*bar.lblHead), 2 * s);
      for (int k = 1; k <= BarCellCount(); ++k) {
        const ui::TPanel& cell = *barState.cellPanels[k];
        // The integer division pairs the cells into rows: 1 and 2 give row 0, 35 and 36 give row
        // 17. Odd cells then start at 1 and even ones at s + 1.
        EXPECT_EQ(along(cell), p.firstRow + (k - 1) / 2 * s) << "cell " << k;
        EXPECT_EQ(across(cell), k % 2 == 1 ? 1 : s + 1) << "cell " << k;
        EXPECT_EQ(cell.Width(), s);
        EXPECT_EQ(cell.Height(), s);
      }
      const int lastRowEnd = along(*barState.cellPanels[36]) + s;
      EXPECT_EQ(along(*bar.btnMini), p.mini);
      // Checks the table against itself: the same position is reached from the end of the last
      // row, so a mistyped entry cannot pass unnoticed.
      EXPECT_EQ(along(*bar.btnMini), lastRowEnd + 2);
      EXPECT_EQ(length(*bar.btnMini), 2 * r);
      EXPECT_EQ(along(*bar.btnChangeCase), along(*bar.btnMini) + length(*bar.btnMini) + 1);
      EXPECT_EQ(along(*bar.btnAbout), along(*bar.btnChangeCase) + s + 1);
      EXPECT_EQ(along(*bar.btnEnd), p.end);
      for (const ui::TControl* button : {static_cast<const ui::TControl*>(bar.btnMini),
                                         static_cast<const ui::TControl*>(bar.btnChangeCase),
                                         static_cast<const ui::TControl*>(bar.btnAbout),
                                         static_cast<const ui::TControl*>(bar.btnEnd)}) {
        EXPECT_EQ(across(*button), 1);
        EXPECT_EQ(breadth(*button), 2 * s);
      }
      EXPECT_EQ(length(bar), p.length);
      EXPECT_EQ(breadth(bar), p.breadth);
      EXPECT_EQ(p.length, along(*bar.btnEnd) + length(*bar.btnEnd) + 7);
      EXPECT_EQ(vertical ? bar.btnNull->Left() : bar.btnNull->Top(), p.breadth + 10);
    }
  }
}

// Any position that one layout sets and the other forgets would show here as a control that does
// not come back.
TEST_F(BarFixture, TogglingTheOrientationTwiceRestoresEveryControlButBtnNull) {
  Tfm_Main& bar = Start();
  for (const PresetRow& p : kPresets) {
    bar.SetNewButtonSize(static_cast<std::uint8_t>(p.size));
    bar.ShowBarVertical();
    bar.ResizeCells();
    std::vector<Box> before;
    // Boxes are stored in the order of Controls, and the second loop matches them by index, so
    // changing the orientation must not reorder the controls.
    for (ui::TControl* c : bar.Controls()) before.push_back(BoxOf(*c));
    const Box formBefore = BoxOf(bar);

    bar.ShowBarHorizontal();
    bar.ShowBarVertical();

    std::size_t i = 0;
    for (ui::TControl* c : bar.Controls()) {
      const Box after = BoxOf(*c);
      if (c == bar.btnNull) {
        // The upright layout sets btnNull's left and the lying one its top, so after the round
        // trip the top is the lying one's: 56 + 10 = 66 at preset 24.
        EXPECT_EQ(after.left, before[i].left);
        // btnNull keeps the top the horizontal layout gave it.
        EXPECT_EQ(after.top, p.breadth + 10);
      } else {
        EXPECT_EQ(after, before[i]) << "control " << i << " at preset " << p.size;
      }
      ++i;
    }
    EXPECT_EQ(BoxOf(bar), formBefore);
  }
}

TEST_F(BarFixture, SizeStepsGoThroughThePresetsAndStopAtBothEnds) {
  Tfm_Main& bar = Start();
  bar.ShowBarHorizontal();
  // The bar starts at 24, so two steps up reach the largest preset. Each step also lays the bar
  // out, which the width shows: at 30 it is 630 + 40 + 16 = 686.
  const int upward[] = {30, 36};
  for (int expected : upward) {
    bar.IncreaseBarSize();
    EXPECT_EQ(bar.CellEdge(), expected);
    EXPECT_FALSE(bar.Vertical());
    EXPECT_EQ(bar.Width(), 21 * expected + 4 * (expected / 3) + 16);
    EXPECT_EQ(barState.cellPanels[5]->Width(), expected);
  }
  // At 36 the step does nothing at all: no layout, no resizing.
  bar.lblHead->SetLeft(99);
  // 99 and 3 are values no layout would produce. If they survive the call, nothing was laid out or
  // resized.
  barState.cellPanels[1]->SetWidth(3);
  bar.IncreaseBarSize();
  EXPECT_EQ(bar.CellEdge(), 36);
  EXPECT_EQ(bar.lblHead->Left(), 99);
  EXPECT_EQ(barState.cellPanels[1]->Width(), 3);

  bar.ShowBarVertical();
  const int downward[] = {30, 24, 18};
  for (int expected : downward) {
    bar.ReduceBarSize();
    EXPECT_EQ(bar.CellEdge(), expected);
    EXPECT_TRUE(bar.Vertical());
    EXPECT_EQ(bar.Height(), 21 * expected + 4 * (expected / 3) + 16);
    EXPECT_EQ(barState.cellPanels[36]->Height(), expected);
  }
  bar.lblHead->SetTop(77);
  bar.ReduceBarSize();
  EXPECT_EQ(bar.CellEdge(), 18);
  EXPECT_EQ(bar.lblHead->Top(), 77);

  // One step up from the smallest size gives 24 at once, so the step that was refused at the end
  // has left no trace.
  bar.IncreaseBarSize();
  EXPECT_EQ(bar.CellEdge(), 24);
}

TEST_F(BarFixture, CellFontHeightsAt96PixelsPerInch) {
  Tfm_Main& bar = Start();
  // The heights are whole pixels of (s - fontShrink) * 4 / 3, as computed in the scaled tests
  // below. For 24 the shrink is 8, and 16 * 4 / 3 is cut to 21.
  const std::pair<int, int> heights[] = {{18, 16}, {24, 21}, {30, 24}, {36, 29}};
  for (const auto& [preset, height] : heights) {
    bar.SetNewButtonSize(static_cast<std::uint8_t>(preset));
    bar.ResizeCells();
    for (int k = 1; k <= BarCellCount(); ++k) {
      const ui::TStaticText& text = *barState.cellTexts[k];
      EXPECT_EQ(text.Font().Height(), height) << "preset " << preset << " cell " << k;
      EXPECT_EQ(text.Height(), height);
    }
  }
}

TEST_F(BarFixture, CharacterIsCentredWithTheWorkedExampleRounding) {
  Tfm_Main& bar = Start();
  // Preset 24 at 96 ppi: the headless font of cell height 21 is 13 wide.
  ui::TStaticText& text = *barState.cellTexts[1];
  // The offsets below hold for exactly this text size, so the test stops here if the font measures
  // otherwise.
  ASSERT_EQ(text.Width(), 13);
  ASSERT_EQ(text.Height(), 21);
  // (24 - 13) / 2 is 5.5 and goes to 6. The top is not the plain middle, 1.5, because the preset's
  // textTopBias is added before halving.
  EXPECT_EQ(text.Left(), 6);
  EXPECT_EQ(text.Top(), 4);

  text.SetAutoSize(false);
  // A width of 15 leaves 9 pixels, and half of that, 4.5, goes down to 4: ties go to the even
  // number. Automatic sizing is off so that the width stays as set.
  text.SetBounds(0, 0, 15, 21);
  bar.CentreCellText(text);
  EXPECT_EQ(text.Left(), 4);
  EXPECT_EQ(text.Top(), 4);

  // An empty text measures as nothing wide and centres without fault.
  ui::TStaticText& empty = *barState.cellTexts[2];
  empty.SetCaption(u"");
  // With nothing to measure, the left edge lands in the middle of the cell, 24 / 2 = 12.
  bar.CentreCellText(empty);
  EXPECT_EQ(empty.Width(), 0);
  EXPECT_EQ(empty.Left(), 12);
}

// A bar on a screen of another density. The design's rectangles are the
// worked examples' formulas; at a density d each of their edges becomes
// edge * d / 96, rounded half up.
class ScaledBar : public BarFixture, public ::testing::WithParamInterface<int> {
 protected:
  ScaledBar() : BarFixture(GetParam()) {}

  // Adding 48, half of 96, before the integer division rounds halves up: 25 at 144 dpi is 3648 /
  // 96 = 38. It holds for edges from 0 upwards, as the designs have.
  static int Edge(int designEdge) { return (designEdge * GetParam() + 48) / 96; }
  // Edges are scaled, not widths, so neighbours keep a common edge. Cells of 18 at 120 dpi have
  // edges 1, 19 and 37, which become 1, 24 and 46: widths of 23 and 22 without a gap.
  static Box Scaled(const Box& design) {
    const int left = Edge(design.left);
    const int top = Edge(design.top);
    return {left, top, Edge(design.left + design.width) - left,
            Edge(design.top + design.height) - top};
  }
};

TEST_P(ScaledBar, EveryRectangleFontAndCharacterShareIsTheDesignsAtTheScale) {
  Tfm_Main& bar = Start();
  // The character's height over its cell's at 96 dots per inch, presets 18 to 36.
  const std::pair<int, double> shares96[] = {
      {18, 16 / 18.0}, {24, 21 / 24.0}, {30, 24 / 30.0}, {36, 29 / 36.0}};
  for (const bool vertical : {true, false}) {
    for (const auto& [s, share96] : shares96) {
      SCOPED_TRACE(::testing::Message() << (vertical ? "vertical" : "horizontal") << ", preset "
                                        << s << ", " << GetParam() << " dpi");
      bar.SetNewButtonSize(static_cast<std::uint8_t>(s));
      if (vertical) {
        bar.ShowBarVertical();
      } else {
        bar.ShowBarHorizontal();
      }
      bar.ResizeCells();
      const int r = s / 3;
      const int b = 2 * r + 4;
      const int length = 21 * s + 4 * r + 16;
      // Boxes of the vertical design; the horizontal one is the same turned.
      const auto turned = [&](Box v) {
        // Turning happens on the design, before scaling, so the rounding is applied to the same
        // edges in both orientations.
        return vertical ? v : Box{v.top, v.left, v.height, v.width};
      };
      EXPECT_EQ(bar.Width(), Edge(vertical ? 2 * s + 8 : length));
      EXPECT_EQ(bar.Height(), Edge(vertical ? length : 2 * s + 8));
      EXPECT_EQ(BoxOf(*bar.lblHead), Scaled(turned({1, 1, 2 * s, 2 * r})));
      // The start of btnMini along the bar: for 24 this is 16 + 1 + 432 + 5 = 454, as in the
      // worked example.
      const int miniTop = 2 * r + 1 + 18 * s + 5;
      EXPECT_EQ(BoxOf(*bar.btnMini), Scaled(turned({1, miniTop, 2 * s, 2 * r})));
      EXPECT_EQ(BoxOf(*bar.btnChangeCase), Scaled(turned({1, miniTop + 2 * r + 1, 2 * s, s})));
      EXPECT_EQ(BoxOf(*bar.btnAbout), Scaled(turned({1, miniTop + 2 * r + s + 2, 2 * s, s})));
      EXPECT_EQ(BoxOf(*bar.btnEnd), Scaled(turned({1, miniTop + 2 * r + 2 * s + 3, 2 * s, s})));
      const int fontHeight = (s - PresetFor(s).fontShrink) * 4 / 3;
      for (int k = 1; k <= BarCellCount(); ++k) {
        const Box cell = Scaled(turned({k % 2 == 1 ? 1 : s + 1, b + (k - 1) / 2 * s, s, s}));
        ASSERT_EQ(BoxOf(*barState.cellPanels[k]), cell) << "cell " << k;
        const ui::TStaticText& text = *barState.cellTexts[k];
        ASSERT_EQ(text.Font().Height(), Edge(fontHeight)) << "cell " << k;
        const double share = static_cast<double>(text.Height()) / cell.height;
        // Font and cell are each rounded to whole pixels, so their ratio can only be near the
        // design's; 6 percent of the share is allowed for that.
        EXPECT_NEAR(share, share96, share96 * 0.06) << "cell " << k;
        // Its offset in the cell is the design's, before its rounding, at the
        // scale, within a pixel.
        const double top96 = (s - fontHeight + PresetFor(s).textTopBias) / 2.0;
        EXPECT_NEAR(text.Top(), top96 * GetParam() / 96.0, 1.0) << "cell " << k;
      }
      // Neighbours meet: along the bar each row ends where the next begins,
      // across it the two columns touch.
      for (int k = 1; k + 2 <= BarCellCount(); ++k) {
        // Cell k + 2 is the next one in the same column, so the loop stops at 34, the last cell
        // with a successor.
        const ui::TRect here = barState.cellPanels[k]->BoundsRect();
        const ui::TRect next = barState.cellPanels[k + 2]->BoundsRect();
        ASSERT_EQ(vertical ? here.Bottom : here.Right, vertical ? next.Top : next.Left) << k;
      }
      const ui::TRect first = barState.cellPanels[1]->BoundsRect();
      const ui::TRect second = barState.cellPanels[2]->BoundsRect();
      EXPECT_EQ(vertical ? first.Right : first.Bottom, vertical ? second.Left : second.Top);
    }
  }
}

// From the design's own density to three times it. 120 and 168 are the ones where a preset's edges
// can scale to fractions other than halves.
INSTANTIATE_TEST_SUITE_P(Densities, ScaledBar, ::testing::Values(96, 120, 144, 168, 192, 288),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return std::to_string(param.param) + "dpi";
                         });

// The window system reports a new density with the rectangle it suggests:
// the bar lays itself out at the new scale, in its orientation and preset,
// and takes the suggested corner; a suggested rectangle that is null, empty,
// inverted or beyond any screen keeps the corner it had.
// The bar starts at the largest size whose vertical bar fits the work area
// it is centred in: the designed size wherever that fits, smaller on short
// screens at high scales; the smallest size when none fits.
struct StartScreen {
  int dpi;
  ui::TRect work;
  int expectedSize;
};

// GoogleTest calls this by name to print the parameter; without it a failing case would be shown
// as raw bytes.
void PrintTo(const StartScreen& c, std::ostream* os) {
  *os << c.dpi << " dpi, work area " << c.work.Width() << " x " << c.work.Height();
}

class BarOnScreen : public BarFixture, public ::testing::WithParamInterface<StartScreen> {
 protected:
  // The work area has to be in place before Start, because the starting size is chosen from it.
  // The base is constructed first, so backend already exists here.
  BarOnScreen() : BarFixture(GetParam().dpi) { backend.workAreas = {GetParam().work}; }
};

TEST_P(BarOnScreen, StartsAtTheLargestSizeThatFits) {
  const StartScreen& c = GetParam();
  Tfm_Main& bar = Start();
  EXPECT_EQ(bar.CellEdge(), c.expectedSize);
  EXPECT_TRUE(bar.Vertical());
  const int s = c.expectedSize;
  // For each screen in the list the scaled height comes out whole, so no rounding is added: 552 *
  // 120 / 96 is 690.
  EXPECT_EQ(bar.Height(), (21 * s + 4 * (s / 3) + 16) * c.dpi / 96);
  EXPECT_EQ(barState.cellPanels[36]->Height(), s * c.dpi / 96);
}

// The size is decided by height: at 144 dpi preset 24 needs 828 of 728 pixels, so 18 with 627 is
// taken. At 288 dpi even 18 needs 1254 of 1040 and is still used. The first screen could hold 36,
// yet 24 is the upper limit.
INSTANTIATE_TEST_SUITE_P(Screens, BarOnScreen,
                         ::testing::Values(StartScreen{96, {0, 0, 1280, 994}, 24},
                                           StartScreen{96, {0, 0, 800, 520}, 18},
                                           StartScreen{120, {0, 0, 1366, 728}, 24},
                                           StartScreen{144, {0, 0, 1366, 728}, 18},
                                           StartScreen{168, {0, 0, 1920, 1040}, 24},
                                           StartScreen{192, {0, 0, 1920, 1040}, 18},
                                           StartScreen{192, {0, 0, 3840, 2120}, 24},
                                           StartScreen{288, {0, 0, 1920, 1040}, 18}));

TEST_F(BarFixture, ADensityChangeLaysTheBarOutAgainAtTheSuggestedCorner) {
  Tfm_Main& bar = Start();
  bar.ShowBarHorizontal();
  bar.SetNewButtonSize(30);
  bar.ShowBarHorizontal();
  bar.ResizeCells();
  // A known corner away from the origin, so that keeping it can be told from falling back to 0, 0.
  bar.SetBounds(100, 200, bar.Width(), bar.Height());
  struct Case {
    int ppi;
    ui::TRect suggested;
    // The density the bar ends up with, which differs from ppi where the reported value is out of
    // range.
    int scaledTo;
    bool keepsCorner;
  };
  // A negative left is a valid corner, on a monitor to the left. The suggested size is not taken
  // over: the last two rectangles are 2 by 2, and the bar still gets the size of its own layout.
  const Case cases[] = {
      {144, {300, 400, 300 + 1029, 400 + 102}, 144, false},
      {192, {-1500, 40, -1500 + 1372, 40 + 136}, 192, false},
      {96, {0, 0, 0, 0}, 96, true},
      {120, {50, 60, 50, 90}, 120, true},
      {168, {50, 60, 10, 20}, 168, true},
      {144, {-100000, 0, 10, 10}, 144, true},
      {192, {0, 0, 200, 1 << 30}, 192, true},
      // A failed query counts as 96; a density beyond 500 % as 500 %.
      {0, {5, 6, 7, 8}, 96, false},
      {1000, {5, 6, 7, 8}, 480, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ppi);
    // Read anew in each round, since the cases build on one another: the third keeps the corner
    // -1500, 40 that the second one set.
    const ui::TPoint before{bar.Left(), bar.Top()};
    bar.DoDpiChanged(c.ppi, c.suggested);
    const auto px = [&](int design) { return (design * c.scaledTo + 48) / 96; };
    EXPECT_EQ(bar.Scale().PixelsPerInch(), c.scaledTo);
    EXPECT_FALSE(bar.Vertical());
    EXPECT_EQ(bar.CellEdge(), 30);
    EXPECT_EQ(bar.Width(), px(686));
    EXPECT_EQ(bar.Height(), px(68));
    // Cell 36 at preset 30, lying: along the bar it runs from 24 + 17 * 30 = 534 to 564, across it
    // from 31 to 61. Width and height are differences of scaled edges.
    EXPECT_EQ(
        BoxOf(*barState.cellPanels[36]),
        (Box{px(24 + 17 * 30), px(31), px(24 + 18 * 30) - px(24 + 17 * 30), px(61) - px(31)}));
    EXPECT_EQ(barState.cellTexts[36]->Font().Height(), px(24));
    const ui::TPoint expected =
        c.keepsCorner ? before : ui::TPoint{c.suggested.Left, c.suggested.Top};
    EXPECT_EQ(bar.Left(), expected.X);
    EXPECT_EQ(bar.Top(), expected.Y);
  }
}

// The monitor the bar stood on goes: the display change brings it back onto
// the one left; a bar still mostly on a monitor stays where it is.
TEST_F(BarFixture, ADisplayChangeBringsABarLeftOffScreenBack) {
  // The second monitor lies to the left of the first, which is why its coordinates are negative.
  // The bar is placed wholly on it.
  backend.workAreas = {{0, 0, 1280, 994}, {-1024, 0, 0, 738}};
  Tfm_Main& bar = Start();
  bar.SetBounds(-600, 100, bar.Width(), bar.Height());
  bar.DoDisplayChange();
  EXPECT_EQ(bar.BoundsRect(), (ui::TRect{-600, 100, -544, 652}));

  backend.workAreas = {{0, 0, 1280, 994}};
  bar.DoDisplayChange();
  // Only the left edge moves, to the nearest place on the remaining monitor; the top of 100
  // already fits and is kept.
  EXPECT_EQ(bar.BoundsRect(), (ui::TRect{0, 100, 56, 652}));
}

TEST_F(BarFixture, HideTitlebarLeavesAWindowWithoutCaptionBitsAlone) {
  Tfm_Main& bar = Start();
  // Caption is made up of the Border and Dlgframe bits, so taking out either one leaves a window
  // without a title bar, and its style must not be written.
  for (std::uint32_t missing : {ui::styles::Border, ui::styles::Dlgframe}) {
    const std::uint32_t style = ui::styles::Popup | (ui::styles::Caption & ~missing);
    os.SetWindowLongW(bar.Handle(), platform::kGwlStyle, static_cast<std::int32_t>(style));
    // Setting up the style is itself a recorded write, so the record is emptied before the call
    // under test.
    os.styleWrites.clear();
    const int height = bar.Height();
    bar.HideTitlebar();
    EXPECT_TRUE(os.styleWrites.empty());
    EXPECT_EQ(bar.Height(), height);
  }

  // Both caption bits: the border goes, the dialog frame stays, the height
  // loses the caption.
  os.SetWindowLongW(bar.Handle(), platform::kGwlStyle,
                    static_cast<std::int32_t>(ui::styles::Popup | ui::styles::Caption | 0x1234u));
  // Taken after the style is set and before the call, so the difference is the caption's height
  // alone.
  const int height = bar.Height();
  bar.HideTitlebar();
  // The bits of 0x1234 have no part in the caption and must come through unchanged. DsModalframe
  // was not set before and is added by the call.
  EXPECT_EQ(static_cast<std::uint32_t>(os.GetWindowLongW(bar.Handle(), platform::kGwlStyle)),
            ui::styles::Popup | ui::styles::Dlgframe | ui::styles::DsModalframe | 0x1234u);
  EXPECT_EQ(bar.Height(), height - headless::SimPlatform::kCaptionHeight);

  // A borderless window is never touched.
  bar.SetBorderStyle(ui::TFormBorderStyle::bsNone);
  // Emptied after the border style is changed, so that a write made by that change is not counted
  // against HideTitlebar.
  os.styleWrites.clear();
  bar.HideTitlebar();
  EXPECT_TRUE(os.styleWrites.empty());
}

}  // namespace
