// The face a text is shown in when the face designed for it lacks some of
// its characters.
#pragma once

#include <string>
#include <string_view>

#include "ui/Backend.h"
#include "ui/TFont.h"

namespace ui {

// The face of `font` when it has a glyph of its own for every character of
// `text` that is drawn (line breaks and the other control characters are
// not); otherwise the first that has them of the system's message font,
// Segoe UI, Arial and Tahoma, and the message font's face when none has
// them. The face of `font` when the system names no message font.
std::u16string FaceShowing(IBackend& backend, const TFont& font, std::u16string_view text);

}  // namespace ui
