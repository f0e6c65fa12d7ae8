// Drawing what the toolkit's windows show themselves: backgrounds, panel
// bevels and captions, windowless labels and owner-drawn button faces.
#pragma once

#include <windows.h>

#include <string_view>

#include "ui/Controls.h"
#include "ui/win32/FontCache.h"

namespace ui::win32 {

// Draws text in a font and colour over what is already there.
void PaintText(HDC dc, RECT rect, std::u16string_view text, HFONT font, TColor color, UINT format);

// A raised or lowered edge `width` pixels wide just inside `rect`; nothing for bvNone.
void PaintBevel(HDC dc, RECT rect, TBevelCut cut, int width);

// Every visible label on `parent`, in control order: its rectangle in its colour
// unless it is transparent, then its caption in its font.
void PaintLabels(HDC dc, const TWinControl& parent, FontCache& fonts);

// The face of an owner-drawn bitmap button in its current state: the image
// of its glyph strip for that state and its caption in `font`, laid out as
// its Layout says and shifted by a pixel while it is pressed.
void PaintPushButton(const DRAWITEMSTRUCT& item, const TBitBtn& button, HFONT font);

}  // namespace ui::win32
