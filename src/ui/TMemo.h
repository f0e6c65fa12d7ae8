// A multi-line text box that wraps its lines at word boundaries and has no
// scroll bars.
#pragma once

#include "ui/Controls.h"

namespace ui {

enum class TBorderStyle { bsNone, bsSingle };

class TMemo : public TEdit {
 public:
  explicit TMemo(TComponent* owner);
  TControlKind Kind() const override { return TControlKind::Memo; }

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);

  // The lines the box shows at its current width, wrapped lines and empty
  // ones included, less the last one when it is empty (the line a text
  // ending with a line break opens); 0 without a window.
  int LineCount();

 private:
  bool readOnly_ = false;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
};

}  // namespace ui
