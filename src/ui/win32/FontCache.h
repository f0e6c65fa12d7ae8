// The fonts of the toolkit's TFont descriptions. Controls with equal fonts
// share one HFONT; it is freed when no control uses it and it is not among
// the few fonts asked for last. Those stay alive because a control being set
// up passes through several fonts (face, pitch, height), each measured, and
// the next control passes through the same ones.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "ui/TFont.h"

namespace ui::win32 {

using SharedFont = std::shared_ptr<std::remove_pointer_t<HFONT>>;

// Creates the font a TFont describes; the caller frees it.
HFONT CreateFontOf(const TFont& font);

// Everything that makes two fonts different HFONTs (the colour does not).
using FontKey = std::tuple<std::u16string, int, TFontStyles, std::uint8_t, TFontPitch>;
FontKey KeyOf(const TFont& font);

class FontCache {
 public:
  // The shared font for `font`; null only when Windows cannot create it.
  SharedFont Get(const TFont& font);

 private:
  std::map<FontKey, std::weak_ptr<std::remove_pointer_t<HFONT>>> fonts_;
  // The fonts asked for last, the oldest replaced first.
  std::array<SharedFont, 8> recent_;
  std::size_t nextRecent_ = 0;
};

}  // namespace ui::win32
