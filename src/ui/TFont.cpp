/*
 * Stores the attributes of a font and reports changes through OnChange. The setters stay silent
 * when the value is the same; Assign reports once, after copying everything, whether or not
 * anything differs.
 */
#include "ui/TFont.h"

#include <utility>

#include "ui/MulDiv.h"

namespace ui {

void TFont::SetName(std::u16string name) {
  if (name == name_) return;
  name_ = std::move(name);
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == height_) return;
  height_ = height;
  Changed();
}

int TFont::Size() const {
  return -MulDiv(height_, 72, pixelsPerInch_);
}

void TFont::SetSize(int points) {
  // At 96 pixels per inch 9 points give -(9 * 96 / 72) = -12, and Size turns -12 back into 9.
  SetHeight(-MulDiv(points, pixelsPerInch_, 72));
}

void TFont::SetPitch(TFontPitch pitch) {
  if (pitch == pitch_) return;
  pitch_ = pitch;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TFont::SetCharset(std::uint8_t charset) {
  if (charset == charset_) return;
  charset_ = charset;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TFont::Assign(const TFont& other) {
  name_ = other.name_;
  height_ = other.height_;
  pitch_ = other.pitch_;
  color_ = other.color_;
  charset_ = other.charset_;
  style_ = other.style_;
  Changed();
}

void TFont::Changed() {
  if (OnChange) OnChange();
}

}  // namespace ui
