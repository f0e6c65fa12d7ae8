/*
 * Turns font descriptions into shared GDI fonts. Get looks a description up by its key in a map of
 * weak references, creates the font on a miss and puts it in a small ring of strong ones. A font
 * lives while a caller or the ring holds it, and its deleter frees the handle with the last
 * reference.
 */
#include "ui/win32/FontCache.h"

#include <algorithm>
#include <iterator>

#include "ui/win32/Wide.h"

namespace ui::win32 {
namespace {

BYTE PitchOf(TFontPitch pitch) {
  switch (pitch) {
    case TFontPitch::fpFixed:
      return FIXED_PITCH;
    case TFontPitch::fpVariable:
      return VARIABLE_PITCH;
    case TFontPitch::fpDefault:
      break;
  }
  return DEFAULT_PITCH;
}

}  // namespace

HFONT CreateFontOf(const TFont& font) {
  const TFontStyles style = font.Style();
  // LF_FACESIZE is 32 and counts the terminating null, so at most 31 characters of the name are
  // kept.
  const std::wstring name = ToWide(font.Name()).substr(0, LF_FACESIZE - 1);
  return CreateFontW(
      font.Height(), 0, 0, 0, (style & fsBold) != 0 ? FW_BOLD : FW_NORMAL, (style & fsItalic) != 0,
      (style & fsUnderline) != 0, (style & fsStrikeOut) != 0, font.Charset(), OUT_DEFAULT_PRECIS,
      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, PitchOf(font.Pitch()) | FF_DONTCARE, name.c_str());
}

FontKey KeyOf(const TFont& font) {
  return {font.Name(), font.Height(), font.Style(), font.Charset(), font.Pitch()};
}

SharedFont FontCache::Get(const TFont& font) {
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    it = it->second.expired() ? fonts_.erase(it) : std::next(it);
  }
  const FontKey key = KeyOf(font);
  // A new key gets an empty entry here; if creation then fails, the sweep of the next call removes
  // it.
  SharedFont shared = fonts_[key].lock();
  if (!shared) {
    const HFONT handle = CreateFontOf(font);
    if (handle == nullptr) return nullptr;
    shared = SharedFont(handle, [](HFONT f) { DeleteObject(f); });
    fonts_[key] = shared;
  }
  // A font already in the ring keeps its slot, so slots are replaced in order of entry, 7 being
  // followed by 0.
  if (std::find(recent_.begin(), recent_.end(), shared) == recent_.end()) {
    recent_[nextRecent_] = shared;
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
  }
  return shared;
}

}  // namespace ui::win32
