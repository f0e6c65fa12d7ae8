// The glyph strips of the bar's four control buttons. Each strip holds three
// equal images side by side: normal (the symbol in navy on silver), disabled
// (blank white) and pressed (the symbol in dark grey on silver). Silver, the
// colour of the bottom-left pixel, is the transparent colour. The sizes below
// are those of the design, at 96 dots per inch; at another scale each image
// is drawn at its scaled size.
//
// Given a symbol colour other than navy, the symbol takes that colour in the
// normal and the pressed image, and the transparent colour is one the
// symbol does not have.
#pragma once

#include "ui/TBitmap.h"
#include "ui/TScale.h"
#include "ui/Types.h"

// btnAbout: a question mark, 12 x 12 images.
ui::TBitmap AboutGlyph(const ui::TScale& scale, ui::TColor symbol = ui::clNavy);
// btnEnd: a cross, 12 x 12 images.
ui::TBitmap EndGlyph(const ui::TScale& scale, ui::TColor symbol = ui::clNavy);
// btnMini: a short horizontal bar, 6 x 6 images.
ui::TBitmap MiniGlyph(const ui::TScale& scale, ui::TColor symbol = ui::clNavy);
// btnChangeCase: a capital A beside a small a, 12 x 12 images.
ui::TBitmap ChangeCaseGlyph(const ui::TScale& scale, ui::TColor symbol = ui::clNavy);
