#include "bar/BarPalette.h"

namespace {

// The system colour indexes, as Windows numbers them.
constexpr int kColorWindow = 5;
constexpr int kColorWindowText = 8;
constexpr int kColorHighlight = 13;
constexpr int kColorHighlightText = 14;
constexpr int kColorBtnFace = 15;
constexpr int kColorBtnText = 18;

TBarPalette DesignedPalette() {
  TBarPalette palette;
  for (int g = 0; g < kCellGroupCount; ++g) {
    const TEditionColours edition = EditionGroupColours(g);
    palette.cells[g] = {edition.ground, edition.ground, edition.character};
    // The cue: the cell's margin around its character turns black.
    palette.focusedCells[g] = {ui::clBlack, edition.ground, edition.character};
  }
  palette.bar = ui::clBtnFace;
  palette.headActive = ui::clActiveCaption;
  palette.headInactive = ui::clInactiveCaption;
  palette.glyph = ui::clNavy;
  return palette;
}

// Every cell takes the theme's window colours and the cue its selection
// colours; the head strip is filled with the button text colour while the
// program is active and melts into the bar's button face while it is not.
TBarPalette HighContrastPalette(const TThemeColours& theme) {
  TBarPalette palette;
  palette.cells.fill({theme.window, theme.window, theme.windowText});
  palette.focusedCells.fill({theme.highlight, theme.highlight, theme.highlightText});
  palette.bar = theme.btnFace;
  palette.headActive = theme.btnText;
  palette.headInactive = theme.btnFace;
  palette.glyph = theme.btnText;
  palette.groupLines = true;
  palette.groupLine = theme.windowText;
  return palette;
}

}  // namespace

TColourScheme ReadColourScheme(platform::IPlatform& os) {
  TColourScheme scheme;
  scheme.highContrast = os.HighContrastOn();
  if (!scheme.highContrast) return scheme;
  scheme.theme = {os.GetSysColor(kColorWindow),    os.GetSysColor(kColorWindowText),
                  os.GetSysColor(kColorHighlight), os.GetSysColor(kColorHighlightText),
                  os.GetSysColor(kColorBtnFace),   os.GetSysColor(kColorBtnText)};
  return scheme;
}

TBarPalette ChooseBarPalette(const TColourScheme& scheme) {
  return scheme.highContrast ? HighContrastPalette(scheme.theme) : DesignedPalette();
}

const TCellLook& CellLook(const TBarPalette& palette, int cellCount, int k, bool focused) {
  const int group = CellGroupOf(GroupEndsFor(cellCount), k);
  return focused ? palette.focusedCells[group] : palette.cells[group];
}
