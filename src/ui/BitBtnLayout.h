// Where a bitmap button draws its glyph and its caption: which image of the
// glyph strip shows the button's state, and how image and caption share the
// button, side by side and together centred, as a VCL TBitBtn lays them out.
#pragma once

#include "ui/Controls.h"

namespace ui {

enum class TButtonState { bsUp, bsDisabled, bsDown };

// The pixels between the glyph and the caption when the button shows both.
inline constexpr int kGlyphSpacing = 4;

// The part of `strip` that shows `state`: the strip holds `numGlyphs` equal
// images side by side (normal, disabled, pressed), and a state without an
// image of its own shows the normal one. Empty when there is no image.
TRect GlyphImageRect(const TBitmap& strip, int numGlyphs, TButtonState state);

struct TBitBtnFace {
  TPoint glyph;  // the glyph's top-left corner
  TRect caption;
};

// Places a glyph and a caption of the given sizes in `client`: the glyph on
// the side `layout` names, kGlyphSpacing pixels from the caption when there
// are both, the pair centred along that side and each centred across it. An
// odd pixel left over goes to the margin on the glyph's side.
TBitBtnFace LayOutBitBtnFace(TRect client, TSize glyph, TSize caption, TButtonLayout layout);

}  // namespace ui
