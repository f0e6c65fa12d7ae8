#include "ui/Controls.h"

#include <utility>

namespace ui {

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {}

void TPanel::SetBevelOuter(TBevelCut cut) {
  bevelOuter_ = cut;
  Changed(TChange::Style);
}

void TPanel::SetBevelWidth(int width) {
  bevelWidth_ = width;
  Changed(TChange::Style);
}

void TPanel::SetBorderWidth(int width) {
  borderWidth_ = width;
  Changed(TChange::Style);
}

void TPanel::SetParentBackground(bool value) {
  parentBackground_ = value;
  Changed(TChange::Color);
}

TStaticText::TStaticText(TComponent* owner) : TWinControl(owner) {}

void TStaticText::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Changed(TChange::Style);
}

void TStaticText::SetAutoSize(bool value) {
  autoSize_ = value;
  // Turning it off leaves the last size in place, since AdjustSize then returns at once.
  AdjustSize();
}

void TStaticText::SetTransparent(bool value) {
  transparent_ = value;
  Changed(TChange::Color);
}

// A Bounds change is not answered with a resize, so the SetBounds in AdjustSize does not start
// another round.
void TStaticText::Changed(TChange what) {
  TWinControl::Changed(what);
  if (what == TChange::Text || what == TChange::Font) AdjustSize();
}

void TStaticText::AdjustSize() {
  if (!autoSize_) return;
  // Only the size follows the text; the top-left corner stays put whatever the alignment.
  const TSize size = Backend().MeasureText(Font(), Caption());
  SetBounds(Left(), Top(), size.cx, size.cy);
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {}

void TLabel::SetTransparent(bool value) {
  transparent_ = value;
  Changed(TChange::Color);
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Changed(TChange::Style);
}

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
}

void TBitBtn::SetGlyph(TBitmap glyph) {
  glyph_ = std::move(glyph);
  Changed(TChange::Style);
}

void TBitBtn::SetLayout(TButtonLayout layout) {
  layout_ = layout;
  Changed(TChange::Style);
}

void TBitBtn::SetNumGlyphs(int count) {
  numGlyphs_ = count;
  Changed(TChange::Style);
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetColor(clWindow);
}

}  // namespace ui
