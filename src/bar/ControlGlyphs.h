// The glyph strips of the bar's four control buttons. Each strip holds three
// equal images side by side: normal (the symbol in navy on silver), disabled
// (blank white) and pressed (the symbol in dark grey on silver). Silver, the
// colour of the bottom-left pixel, is the transparent colour. The sizes below
// are those of the design, at 96 dots per inch; at another scale each image
// is drawn at its scaled size.
#pragma once

#include "ui/TBitmap.h"
#include "ui/TScale.h"

// btnAbout: a question mark, 12 x 12 images.
ui::TBitmap AboutGlyph(const ui::TScale& scale);
// btnEnd: a cross, 12 x 12 images.
ui::TBitmap EndGlyph(const ui::TScale& scale);
// btnMini: a short horizontal bar, 6 x 6 images.
ui::TBitmap MiniGlyph(const ui::TScale& scale);
// btnChangeCase: a capital A beside a small a, 12 x 12 images.
ui::TBitmap ChangeCaseGlyph(const ui::TScale& scale);
