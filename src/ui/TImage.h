// Pictures and the image control that shows one.
#pragma once

#include <utility>
#include <variant>

#include "ui/TBitmap.h"
#include "ui/TControl.h"

namespace ui {

// Nothing, an icon or a bitmap.
class TPicture {
 public:
  TPicture() = default;
  explicit TPicture(TIcon icon) : graphic_(icon) {}
  explicit TPicture(TBitmap bitmap) : graphic_(std::move(bitmap)) {}

  // Null when the picture is not an icon.
  const TIcon* Icon() const { return std::get_if<TIcon>(&graphic_); }
  // Null when the picture is not a bitmap.
  const TBitmap* Bitmap() const { return std::get_if<TBitmap>(&graphic_); }
  int Width() const;
  int Height() const;

 private:
  std::variant<std::monostate, TIcon, TBitmap> graphic_;
};

// A picture drawn by the parent, without a window of its own.
class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);
  TControlKind Kind() const override { return TControlKind::Image; }

  const TPicture& Picture() const { return picture_; }
  void SetPicture(TPicture picture);
  // With AutoSize on the image takes its picture's size whenever the picture changes.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  // The picture in the middle of the image rather than in its top-left corner.
  bool Center() const { return center_; }
  void SetCenter(bool value);
  // A bitmap lets what lies behind it show where it has the colour of its
  // bottom-left pixel.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

  // Where the picture lies in the parent's client area; the image's
  // bounds clip it.
  TRect PictureRect() const;

 private:
  void AdjustSize();

  TPicture picture_;
  bool autoSize_ = false;
  bool center_ = false;
  bool transparent_ = false;
};

}  // namespace ui
