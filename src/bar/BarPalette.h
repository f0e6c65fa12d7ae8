// The colours the bar draws with: its designed colours, or, while the user's
// high-contrast theme is on, the theme's own colours, with lines instead of
// colours telling the three groups of cells apart.
#pragma once

#include <array>

#include "core/Edition.h"
#include "platform/Platform.h"
#include "ui/Types.h"

// The system colours a high-contrast theme sets, as $00BBGGRR.
struct TThemeColours {
  ui::TColor window = 0;
  ui::TColor windowText = 0;
  ui::TColor highlight = 0;
  ui::TColor highlightText = 0;
  ui::TColor btnFace = 0;
  ui::TColor btnText = 0;
  friend bool operator==(const TThemeColours&, const TThemeColours&) = default;
};

struct TColourScheme {
  bool highContrast = false;
  TThemeColours theme;
  friend bool operator==(const TColourScheme&, const TColourScheme&) = default;
};

// The user's colour scheme as the system reports it now.
TColourScheme ReadColourScheme(platform::IPlatform& os);

// A cell: its margin (the panel around the character), the ground right
// behind the character, and the character.
struct TCellLook {
  ui::TColor margin = 0;
  ui::TColor ground = 0;
  ui::TColor character = 0;
  friend bool operator==(const TCellLook&, const TCellLook&) = default;
};

struct TBarPalette {
  // By colour group, as the cells show normally and under the keyboard
  // focus cue.
  std::array<TCellLook, kCellGroupCount> cells;
  std::array<TCellLook, kCellGroupCount> focusedCells;
  // The window's own surface, the head strip while the program is active
  // and while it is not, and the symbols on the control buttons.
  ui::TColor bar = 0;
  ui::TColor headActive = 0;
  ui::TColor headInactive = 0;
  ui::TColor glyph = 0;
  // Whether lines part the groups, and their colour.
  bool groupLines = false;
  ui::TColor groupLine = 0;
};

TBarPalette ChooseBarPalette(const TColourScheme& scheme);

// The look of cell k (1 to cellCount) of a bar of cellCount cells, with or
// without the focus cue on it.
const TCellLook& CellLook(const TBarPalette& palette, int cellCount, int k, bool focused);
