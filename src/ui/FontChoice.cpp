#include "ui/FontChoice.h"

namespace ui {

std::u16string FaceShowing(IBackend& backend, const TFont& font, std::u16string_view text) {
  std::u16string drawn;
  drawn.reserve(text.size());
  for (const char16_t c : text) {
    if (c >= u' ' && (c < 0x7F || c > 0x9F)) drawn += c;
  }
  if (backend.FontHasGlyphs(font, drawn)) return font.Name();
  std::u16string message = backend.MessageFontFace();
  return message.empty() ? font.Name() : message;
}

}  // namespace ui
