#include "ui/FontChoice.h"

namespace ui {

namespace {

// Faces tried in turn after the system's message font, for a text that
// font lacks too.
constexpr std::u16string_view kFallbackFaces[] = {u"Segoe UI", u"Arial", u"Tahoma"};

}  // namespace

std::u16string FaceShowing(IBackend& backend, const TFont& font, std::u16string_view text) {
  std::u16string drawn;
  drawn.reserve(text.size());
  for (const char16_t c : text) {
    if (c >= u' ' && (c < 0x7F || c > 0x9F)) drawn += c;
  }
  if (backend.FontHasGlyphs(font, drawn)) return font.Name();
  std::u16string message = backend.MessageFontFace();
  if (message.empty()) return font.Name();
  // A copy without the change handler, which would update the font's control.
  TFont candidate(font.PixelsPerInch());
  candidate.Assign(font);
  candidate.SetName(message);
  if (backend.FontHasGlyphs(candidate, drawn)) return message;
  for (const std::u16string_view face : kFallbackFaces) {
    candidate.SetName(std::u16string(face));
    if (backend.FontHasGlyphs(candidate, drawn)) return std::u16string(face);
  }
  return message;
}

}  // namespace ui
