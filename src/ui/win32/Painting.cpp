/*
 * Draws labels, bevels and owner-drawn button faces with GDI. Labels and buttons both end in
 * PaintText, which puts back the font, text colour and background mode it found, so callers can
 * share one device context. A button face is built in order: frame, glyph, caption, then the focus
 * rectangle, with the caption measured first because the layout depends on its size.
 */
#include "ui/win32/Painting.h"

#include "ui/BitBtnLayout.h"
#include "ui/win32/BitmapDrawing.h"
#include "ui/win32/Colors.h"
#include "ui/win32/Wide.h"

namespace ui::win32 {
namespace {

TSize TextSize(HDC dc, std::u16string_view text, HFONT font) {
  if (text.empty()) return {};
  const std::wstring wide = ToWide(text);
  const HGDIOBJ previousFont = font != nullptr ? SelectObject(dc, font) : nullptr;
  RECT rect{};
  // DT_CALCRECT only measures: it draws nothing and extends the empty rectangle to the size of the
  // text.
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, DT_CALCRECT | DT_SINGLELINE);
  if (previousFont != nullptr) SelectObject(dc, previousFont);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

UINT AlignmentFormat(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taCenter:
      return DT_CENTER;
    case TAlignment::taRightJustify:
      return DT_RIGHT;
    case TAlignment::taLeftJustify:
      break;
  }
  return DT_LEFT;
}

}  // namespace

void PaintText(HDC dc, RECT rect, std::u16string_view text, HFONT font, TColor color, UINT format) {
  if (text.empty()) return;
  const std::wstring wide = ToWide(text);
  // Without a font, the one already selected in the device context is used and nothing needs
  // restoring.
  const HGDIOBJ previousFont = font != nullptr ? SelectObject(dc, font) : nullptr;
  const int previousMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF previousColor = SetTextColor(dc, ColorRefOf(color));
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, format);
  SetTextColor(dc, previousColor);
  SetBkMode(dc, previousMode);
  if (previousFont != nullptr) SelectObject(dc, previousFont);
}

void PaintBevel(HDC dc, RECT rect, TBevelCut cut, int width) {
  if (cut == TBevelCut::bvNone) return;
  const UINT edge = cut == TBevelCut::bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER;
  // Each pass draws a one-pixel ring and moves inward. With width 2, a 10 x 10 rectangle gets a
  // second ring at 8 x 8; the loop ends early once the rectangle is used up.
  for (int i = 0; i < width && rect.right > rect.left && rect.bottom > rect.top; ++i) {
    DrawEdge(dc, &rect, edge, BF_RECT);
    InflateRect(&rect, -1, -1);
  }
}

void PaintLabels(HDC dc, const TWinControl& parent, FontCache& fonts) {
  for (const TControl* control : parent.Controls()) {
    const auto* label = dynamic_cast<const TLabel*>(control);
    if (label == nullptr || !label->Visible()) continue;
    const TRect bounds = label->BoundsRect();
    const RECT rect{bounds.Left, bounds.Top, bounds.Right, bounds.Bottom};
    if (!label->Transparent()) FillColor(dc, rect, label->Color());
    // Holding the shared font in a local keeps its handle valid until the caption is drawn.
    const SharedFont font = fonts.Get(label->Font());
    const TColor color =
        label->Enabled() ? label->Font().Color() : (clSystemColor | COLOR_GRAYTEXT);
    PaintText(dc, rect, label->Caption(), font.get(), color,
              AlignmentFormat(label->Alignment()) | DT_EXPANDTABS);
  }
}

void PaintPushButton(const DRAWITEMSTRUCT& item, const TBitBtn& button, HFONT font) {
  const bool pushed = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  RECT rect = item.rcItem;
  UINT state = DFCS_BUTTONPUSH;
  if (pushed) state |= DFCS_PUSHED;
  if (disabled) state |= DFCS_INACTIVE;
  DrawFrameControl(item.hDC, &rect, DFC_BUTTON, state);
  // The shift comes before the layout, so glyph and caption move together while the frame stays in
  // place.
  if (pushed) OffsetRect(&rect, 1, 1);
  // Disabled takes precedence over pressed when the glyph image is chosen.
  const TButtonState look = disabled ? TButtonState::bsDisabled
                            : pushed ? TButtonState::bsDown
                                     : TButtonState::bsUp;
  const TBitmap& strip = button.Glyph();
  const TRect image = GlyphImageRect(strip, button.NumGlyphs(), look);
  const TBitBtnFace face = LayOutBitBtnFace(
      {rect.left, rect.top, rect.right, rect.bottom}, {image.Width(), image.Height()},
      TextSize(item.hDC, button.Caption(), font), button.Layout());
  // The strip's bottom-left pixel holds its transparent colour.
  DrawTransparent(item.hDC, strip, image, face.glyph, strip.Pixel(0, strip.Height() - 1));
  const RECT caption{face.caption.Left, face.caption.Top, face.caption.Right, face.caption.Bottom};
  PaintText(item.hDC, caption, button.Caption(), font,
            disabled ? clSystemColor | COLOR_GRAYTEXT : button.Font().Color(),
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
  if ((item.itemState & ODS_FOCUS) != 0) {
    // Starts from the item's own rectangle, not the shifted one, so the focus mark stays still
    // while the button is pressed.
    RECT focus = item.rcItem;
    InflateRect(&focus, -4, -4);
    DrawFocusRect(item.hDC, &focus);
  }
}

}  // namespace ui::win32
