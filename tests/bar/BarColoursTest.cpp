// The bar's colours: the designed ones while high contrast is off, the
// theme's own with lines between the groups of cells while it is on, and a
// change of theme followed while the bar runs.
#include <gtest/gtest.h>

#include <vector>

#include "bar/ControlGlyphs.h"
#include "support/BarFixture.h"

namespace {

using headless::BarFixture;

// Two high-contrast themes: light text on black, and dark text on white.
constexpr TThemeColours kBlackTheme{0x00000000u, 0x00FFFFFFu, 0x00FF8000u,
                                    0x00000000u, 0x00101010u, 0x0000FFFFu};
// The button colours differ from the window colours in both themes, so a part that took window
// where btnFace belongs would show up. Highlighted text shares its value with the window, which
// these themes cannot tell apart.
constexpr TThemeColours kWhiteTheme{0x00FFFFFFu, 0x00000000u, 0x00800000u,
                                    0x00FFFFFFu, 0x00F0F0F0u, 0x00200020u};

// The colour indexes a theme sets, as Windows numbers them.
void UseTheme(headless::SimPlatform& os, const TThemeColours& theme) {
  // Sets only the simulated system and replaces its whole colour table. A bar that is already
  // running keeps its colours until DoColoursChange is called.
  os.highContrast = true;
  os.sysColors = {{5, theme.window},         {8, theme.windowText}, {13, theme.highlight},
                  {14, theme.highlightText}, {15, theme.btnFace},   {18, theme.btnText}};
}

// The three layers of a cell: the panel's colour around the text, the text's own background, and
// the font. The focus cue may change one layer without the others, so they are compared
// separately.
struct CellColours {
  ui::TColor margin;
  ui::TColor ground;
  ui::TColor character;
  friend bool operator==(const CellColours&, const CellColours&) = default;
};

CellColours ColoursOf(int k) {
  return {barState.cellPanels[k]->Color(), barState.cellTexts[k]->Color(),
          barState.cellTexts[k]->Font().Color()};
}

// Everything that the lines between the groups could move.
std::vector<ui::TRect> Layout(const Tfm_Main& bar) {
  // The order matters to the tests that index the result: 0 is the bar, 1 to 36 are the cells
  // under their own numbers, and the four buttons follow. The casts give the braced list a single
  // element type.
  std::vector<ui::TRect> rects{bar.BoundsRect()};
  for (int k = 1; k <= BarCellCount(); ++k) rects.push_back(barState.cellPanels[k]->BoundsRect());
  for (const ui::TControl* c : {static_cast<const ui::TControl*>(bar.btnMini),
                                static_cast<const ui::TControl*>(bar.btnChangeCase),
                                static_cast<const ui::TControl*>(bar.btnAbout),
                                static_cast<const ui::TControl*>(bar.btnEnd)}) {
    rects.push_back(c->BoundsRect());
  }
  return rects;
}

TEST(BarPalette, OffHighContrastTheDesignedColoursHoldWhateverTheSystemColours) {
  // A theme is passed with the flag off, so any of its colours leaking into the palette would fail
  // the checks below.
  const TBarPalette palette = ChooseBarPalette({false, kBlackTheme});
  const TCellLook designed[] = {{ui::clWhite, ui::clWhite, ui::clBlack},
                                {0x00CD3232u, 0x00CD3232u, ui::clWhite},
                                {ui::clRed, ui::clRed, ui::clWhite}};
  for (int g = 0; g < kCellGroupCount; ++g) {
    EXPECT_EQ(palette.cells[g], designed[g]) << "group " << g;
    // In the design the cue changes the margin to black and leaves ground and character as they
    // were; in high contrast it changes all three.
    EXPECT_EQ(palette.focusedCells[g],
              (TCellLook{ui::clBlack, designed[g].ground, designed[g].character}))
        << "group " << g;
  }
  EXPECT_EQ(palette.bar, ui::clBtnFace);
  EXPECT_EQ(palette.headActive, ui::clActiveCaption);
  EXPECT_EQ(palette.headInactive, ui::clInactiveCaption);
  EXPECT_EQ(palette.glyph, ui::clNavy);
  EXPECT_FALSE(palette.groupLines);
}

TEST(BarPalette, InHighContrastEveryPartTakesItsThemeColour) {
  for (const TThemeColours& theme : {kBlackTheme, kWhiteTheme}) {
    const TBarPalette palette = ChooseBarPalette({true, theme});
    // The first and last cell of each group of twelve, so a group boundary that is off by one
    // would be noticed if the groups differed.
    for (int k : {1, 12, 13, 24, 25, 36}) {
      EXPECT_EQ(CellLook(palette, 36, k, false),
                (TCellLook{theme.window, theme.window, theme.windowText}))
          << "cell " << k;
      EXPECT_EQ(CellLook(palette, 36, k, true),
                (TCellLook{theme.highlight, theme.highlight, theme.highlightText}))
          << "cell " << k;
    }
    EXPECT_EQ(palette.bar, theme.btnFace);
    EXPECT_EQ(palette.headActive, theme.btnText);
    // An inactive strip has the same colour as the bar, so it blends in; an active one stands out
    // in the button text colour.
    EXPECT_EQ(palette.headInactive, theme.btnFace);
    EXPECT_EQ(palette.glyph, theme.btnText);
    EXPECT_TRUE(palette.groupLines);
    EXPECT_EQ(palette.groupLine, theme.windowText);
  }
}

TEST_F(BarFixture, TheSchemeIsReadFromTheSystemAndItsColoursOnlyInHighContrast) {
  // A system colour is set while high contrast is off, and the scheme must still equal the default
  // one.
  os.sysColors = {{5, 0x123456u}};
  EXPECT_EQ(ReadColourScheme(os), TColourScheme{});
  UseTheme(os, kWhiteTheme);
  EXPECT_EQ(ReadColourScheme(os), (TColourScheme{true, kWhiteTheme}));
}

TEST_F(BarFixture, ABarStartedInHighContrastDrawsWithTheThemeAndLinesBetweenTheGroups) {
  Tfm_Main& designedBar = Start();
  const std::vector<ui::TRect> designed = Layout(designedBar);
  // The measured layout is a copy and outlives the first bar. Both the application and barState
  // are reset so that the second Start finds nothing of the first; designedBar must not be used
  // afterwards.
  application.reset();
  barState = BarState{};

  UseTheme(os, kBlackTheme);
  Tfm_Main& bar = Start();
  for (int k = 1; k <= BarCellCount(); ++k) {
    EXPECT_EQ(ColoursOf(k), (CellColours{0x000000u, 0x000000u, 0xFFFFFFu})) << "cell " << k;
  }
  EXPECT_EQ(bar.Color(), kBlackTheme.btnFace);
  EXPECT_EQ(bar.lblHead->Color(), kBlackTheme.btnText);
  EXPECT_EQ(bar.btnAbout->Glyph().Pixel(3, 2), kBlackTheme.btnText);

  // Each line fills the room left between the last row of one group and
  // the first of the next, across both columns; the bar grows by them.
  for (int g = 1; g < kCellGroupCount; ++g) {
    const ui::TLabel& line = *bar.lblGroupLines[g - 1];
    const ui::TRect before = barState.cellPanels[g * 12]->BoundsRect();
    const ui::TRect after = barState.cellPanels[g * 12 + 1]->BoundsRect();
    EXPECT_TRUE(line.Visible());
    EXPECT_EQ(line.Color(), kBlackTheme.windowText);
    EXPECT_EQ(line.BoundsRect(), (ui::TRect{barState.cellPanels[g * 12 - 1]->Left(), before.Bottom,
                                            before.Right, after.Top}));
    EXPECT_EQ(after.Top - before.Bottom, 2);
  }
  const std::vector<ui::TRect> contrast = Layout(bar);
  // Two lines of 2 pixels make the bar 4 taller. The first cell stays put, cell 13 lies below one
  // line and moves by 2, and cell 25 lies below both and moves by 4.
  EXPECT_EQ(contrast[0].Height(), designed[0].Height() + 4);
  EXPECT_EQ(contrast[1], designed[1]);
  EXPECT_EQ(contrast[13].Top, designed[13].Top + 2);
  EXPECT_EQ(contrast[25].Top, designed[25].Top + 4);
}

TEST_F(BarFixture, TheFocusCueAndTheHeadStripFollowThePalette) {
  UseTheme(os, kWhiteTheme);
  Tfm_Main& bar = Start();
  bar.Show();
  application->FormActivated(bar);
  ASSERT_EQ(os.hotKeys.size(), 1u);
  bar.WMHotKey(os.hotKeys.begin()->first);
  ASSERT_EQ(bar.FocusedCell(), 1);
  EXPECT_EQ(ColoursOf(1), (CellColours{0x800000u, 0x800000u, 0xFFFFFFu}));
  bar.AppDeactivate(&bar);
  // When the application loses its place in front, the cue's cell falls back to the plain window
  // colours along with the strip.
  EXPECT_EQ(ColoursOf(1), (CellColours{0xFFFFFFu, 0xFFFFFFu, 0x000000u}));
  EXPECT_EQ(bar.lblHead->Color(), kWhiteTheme.btnFace);
  bar.AppActivate(&bar);
  EXPECT_EQ(bar.lblHead->Color(), kWhiteTheme.btnText);
}

TEST_F(BarFixture, AChangeOfThemeWhileRunningIsFollowedAndLeavingItRestoresTheDesign) {
  Tfm_Main& bar = Start();
  std::vector<CellColours> designedCells;
  for (int k = 1; k <= BarCellCount(); ++k) designedCells.push_back(ColoursOf(k));
  bar.Show();
  const std::vector<ui::TRect> designed = Layout(bar);
  ASSERT_EQ(os.hotKeys.size(), 1u);
  // The cue is set before the theme changes, so that recolouring has to keep a focused cell
  // focused instead of painting it like the rest.
  bar.WMHotKey(os.hotKeys.begin()->first);
  const int cue = bar.FocusedCell();
  ASSERT_NE(cue, 0);

  UseTheme(os, kBlackTheme);
  bar.DoColoursChange();
  EXPECT_EQ(ColoursOf(cue), (CellColours{0xFF8000u, 0xFF8000u, 0x000000u}));
  EXPECT_EQ(ColoursOf(36), (CellColours{0x000000u, 0x000000u, 0xFFFFFFu}));
  EXPECT_TRUE(bar.lblGroupLines[0]->Visible());
  EXPECT_EQ(bar.Height(), designed[0].Height() + 4);

  // Another high-contrast theme: new colours, the same layout.
  const std::vector<ui::TRect> contrast = Layout(bar);
  UseTheme(os, kWhiteTheme);
  bar.DoColoursChange();
  EXPECT_EQ(ColoursOf(36), (CellColours{0xFFFFFFu, 0xFFFFFFu, 0x000000u}));
  EXPECT_EQ(bar.lblGroupLines[1]->Color(), 0x000000u);
  // Equal rectangles show that the room for the lines is made once; adding it at each change of
  // theme would let the bar grow by 4 every time.
  EXPECT_EQ(Layout(bar), contrast);

  // The same again when the bar lies across, then high contrast goes.
  bar.ShowBarHorizontal();
  // High contrast ends while the bar lies across, so the upright layout that follows must leave
  // out the gaps although it last had them.
  os.highContrast = false;
  bar.DoColoursChange();
  bar.ShowBarVertical();
  for (int k = 1; k <= BarCellCount(); ++k) {
    // designedCells counts from 0, hence k - 1. It was filled before the cue was set, so the cue's
    // cell is expected with a black margin over its designed ground and character.
    const CellColours expected = k == cue ? CellColours{ui::clBlack, designedCells[k - 1].ground,
                                                        designedCells[k - 1].character}
                                          : designedCells[k - 1];
    EXPECT_EQ(ColoursOf(k), expected) << "cell " << k;
  }
  EXPECT_EQ(bar.Color(), ui::clBtnFace);
  EXPECT_FALSE(bar.lblGroupLines[0]->Visible());
  EXPECT_FALSE(bar.lblGroupLines[1]->Visible());
  EXPECT_EQ(Layout(bar), designed);
  EXPECT_EQ(bar.btnAbout->Glyph().Pixels(), AboutGlyph(ui::TScale()).Pixels());
}

}  // namespace
