/*
 * Answers where a picture lies and how large its image is. The setters store a value and then
 * resize or report a style change. SetPicture does both, resizing first so the report finds the
 * new bounds.
 */
#include "ui/TImage.h"

#include <utility>

namespace ui {

int TPicture::Width() const {
  if (const TIcon* icon = Icon()) return icon->Size.cx;
  if (const TBitmap* bitmap = Bitmap()) return bitmap->Width();
  return 0;
}

int TPicture::Height() const {
  if (const TIcon* icon = Icon()) return icon->Size.cy;
  if (const TBitmap* bitmap = Bitmap()) return bitmap->Height();
  return 0;
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {}

void TImage::SetPicture(TPicture picture) {
  picture_ = std::move(picture);
  AdjustSize();
  Changed(TChange::Style);
}

void TImage::SetAutoSize(bool value) {
  autoSize_ = value;
  AdjustSize();
}

void TImage::SetCenter(bool value) {
  center_ = value;
  Changed(TChange::Style);
}

void TImage::SetTransparent(bool value) {
  transparent_ = value;
  Changed(TChange::Style);
}

TRect TImage::PictureRect() const {
  const int width = picture_.Width();
  const int height = picture_.Height();
  int left = Left();
  int top = Top();
  if (center_) {
    // A picture larger than the image overhangs both sides: widths 100 and 160 shift left by -30,
    // widths 100 and 40 by 30.
    left += (Width() - width) / 2;
    top += (Height() - height) / 2;
  }
  return {left, top, left + width, top + height};
}

void TImage::AdjustSize() {
  // An empty picture leaves the bounds as they are.
  if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0) {
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  }
}

}  // namespace ui
