/*
 * Works out, in integer pixels and without drawing, which part of a glyph strip to show and where
 * glyph and caption go. The layout first places both relative to the button's corner, along one
 * axis as a pair and across it separately, and adds the client area's origin at the end.
 */
#include "ui/BitBtnLayout.h"

namespace ui {
namespace {

// Where a length starts when it is centred in `room`; an odd pixel left over
// goes before it.
int Centred(int room, int length) {
  // With room 11 and length 4 the start is 4, leaving 3 after it. A length greater than the room
  // starts at 0 or below.
  return (room - length + 1) / 2;
}

}  // namespace

TRect GlyphImageRect(const TBitmap& strip, int numGlyphs, TButtonState state) {
  if (strip.Empty() || numGlyphs < 1) return {};
  // A strip 50 pixels wide with 3 images gives 16 each; the last 2 columns are never shown. A
  // strip with fewer columns than images gives 0.
  const int width = strip.Width() / numGlyphs;
  if (width == 0) return {};
  int index = 0;
  if (state == TButtonState::bsDisabled && numGlyphs >= 2) index = 1;
  if (state == TButtonState::bsDown && numGlyphs >= 3) index = 2;
  return {index * width, 0, (index + 1) * width, strip.Height()};
}

TBitBtnFace LayOutBitBtnFace(TRect client, TSize glyph, TSize caption, TButtonLayout layout) {
  const bool across = layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphRight;
  // A width of 0 marks a part as absent, and the other is then centred alone.
  const int spacing = glyph.cx == 0 || caption.cx == 0 ? 0 : kGlyphSpacing;
  const TSize room{client.Width(), client.Height()};
  TPoint glyphAt;
  TPoint captionAt;
  if (across) {
    const int margin = Centred(room.cx, glyph.cx + spacing + caption.cx);
    glyphAt.Y = Centred(room.cy, glyph.cy);
    captionAt.Y = Centred(room.cy, caption.cy);
    if (layout == TButtonLayout::blGlyphLeft) {
      glyphAt.X = margin;
      captionAt.X = glyphAt.X + glyph.cx + spacing;
    } else {
      // The margin is measured from the right edge here, which keeps the odd pixel beside the
      // glyph. Room 100, glyph 16 and caption 41 give margin 20, glyph at 64 and caption at 19.
      glyphAt.X = room.cx - margin - glyph.cx;
      captionAt.X = glyphAt.X - spacing - caption.cx;
    }
  } else {
    const int margin = Centred(room.cy, glyph.cy + spacing + caption.cy);
    glyphAt.X = Centred(room.cx, glyph.cx);
    captionAt.X = Centred(room.cx, caption.cx);
    if (layout == TButtonLayout::blGlyphTop) {
      glyphAt.Y = margin;
      captionAt.Y = glyphAt.Y + glyph.cy + spacing;
    } else {
      glyphAt.Y = room.cy - margin - glyph.cy;
      captionAt.Y = glyphAt.Y - spacing - caption.cy;
    }
  }
  const int left = client.Left + captionAt.X;
  const int top = client.Top + captionAt.Y;
  return {{client.Left + glyphAt.X, client.Top + glyphAt.Y},
          {left, top, left + caption.cx, top + caption.cy}};
}

}  // namespace ui
