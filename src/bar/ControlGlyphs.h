// The glyph strips of the bar's four control buttons. Each strip holds three
// equal images side by side: normal (the symbol in navy on silver), disabled
// (blank white) and pressed (the symbol in dark grey on silver). Silver, the
// colour of the bottom-left pixel, is the transparent colour.
#pragma once

#include "ui/TBitmap.h"

// btnAbout: a question mark, 12 x 12 images.
ui::TBitmap AboutGlyph();
// btnEnd: a cross, 12 x 12 images.
ui::TBitmap EndGlyph();
// btnMini: a short horizontal bar, 6 x 6 images.
ui::TBitmap MiniGlyph();
// btnChangeCase: a capital A beside a small a, 12 x 12 images.
ui::TBitmap ChangeCaseGlyph();
