// The standard controls: panel, static text, label, push button, bitmap
// button and edit box.
#pragma once

#include "ui/TBitmap.h"
#include "ui/TControl.h"

namespace ui {

// A coloured square with an optional bevel; a window of its own.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);
  TControlKind Kind() const override { return TControlKind::Panel; }

  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut cut);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  bool ParentBackground() const { return parentBackground_; }
  void SetParentBackground(bool value);

 private:
  TBevelCut bevelOuter_ = TBevelCut::bvRaised;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  bool parentBackground_ = true;
};

// A single line of text in a window of its own that receives mouse messages.
// With AutoSize on it takes the size of its text in its font whenever the
// text or the font changes.
class TStaticText : public TWinControl {
 public:
  explicit TStaticText(TComponent* owner);
  TControlKind Kind() const override { return TControlKind::StaticText; }

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

 protected:
  void Changed(TChange what) override;

 private:
  void AdjustSize();

  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool autoSize_ = true;
  bool transparent_ = true;
};

// Text or a coloured strip without a window, drawn by its parent.
class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);
  TControlKind Kind() const override { return TControlKind::Label; }

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { autoSize_ = value; }
  // Where the text lies across the label's width.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

 private:
  bool transparent_ = false;
  bool autoSize_ = true;
  TAlignment alignment_ = TAlignment::taLeftJustify;
};

// Modal results a button hands to its form.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrClose = 8;

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  TControlKind Kind() const override { return TControlKind::Button; }

  // A cancel button is clicked by Esc (see TForm).
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }

 private:
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
};

enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A push button that draws a glyph image. The glyph is a strip of NumGlyphs
// equal images side by side: normal, disabled, pressed. The colour of the
// strip's bottom-left pixel is drawn transparent.
class TBitBtn : public TButton {
 public:
  using TButton::TButton;
  TControlKind Kind() const override { return TControlKind::BitBtn; }

  const TBitmap& Glyph() const { return glyph_; }
  void SetGlyph(TBitmap glyph);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout);
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int count);

 private:
  TBitmap glyph_;
  TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
  int numGlyphs_ = 1;
};

class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* owner);
  TControlKind Kind() const override { return TControlKind::Edit; }
};

}  // namespace ui
