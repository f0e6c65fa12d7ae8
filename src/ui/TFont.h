// A font description: face, height, pitch, colour, character set and style.
// Heights follow the Windows font model: negative is the character height in
// pixels, positive the cell height, 0 the font system's default height.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/Types.h"

namespace ui {

enum class TFontPitch { fpDefault, fpVariable, fpFixed };

using TFontStyles = std::uint32_t;
inline constexpr TFontStyles fsBold = 1u << 0;
inline constexpr TFontStyles fsItalic = 1u << 1;
inline constexpr TFontStyles fsUnderline = 1u << 2;
inline constexpr TFontStyles fsStrikeOut = 1u << 3;

inline constexpr std::uint8_t kDefaultCharset = 1;

class TFont {
 public:
  explicit TFont(int pixelsPerInch = 96) : pixelsPerInch_(pixelsPerInch) {}

  const std::u16string& Name() const { return name_; }
  void SetName(std::u16string name);
  int Height() const { return height_; }
  void SetHeight(int height);
  // Size in points at PixelsPerInch: a size s means the height -MulDiv(s, ppi, 72).
  int Size() const;
  void SetSize(int points);
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch pitch);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  std::uint8_t Charset() const { return charset_; }
  void SetCharset(std::uint8_t charset);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);

  // Copies every attribute but the pixels per inch and the change handler.
  void Assign(const TFont& other);

  // Called after every change; the owning control uses it to update its window.
  std::function<void()> OnChange;

 private:
  void Changed();

  std::u16string name_ = u"MS Sans Serif";
  int height_ = -11;
  int pixelsPerInch_;
  TFontPitch pitch_ = TFontPitch::fpDefault;
  TColor color_ = clWindowText;
  std::uint8_t charset_ = kDefaultCharset;
  TFontStyles style_ = 0;
};

}  // namespace ui
