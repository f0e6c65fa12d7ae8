// The fonts of the toolkit's TFont descriptions. Controls with equal fonts
// share one HFONT; it is freed when the last control using it lets go.
#pragma once

#include <windows.h>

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

class FontCache {
 public:
  // The shared font for `font`; null only when Windows cannot create it.
  SharedFont Get(const TFont& font);

 private:
  // Everything that makes two fonts different HFONTs (the colour does not).
  using Key = std::tuple<std::u16string, int, TFontStyles, std::uint8_t, TFontPitch>;

  std::map<Key, std::weak_ptr<std::remove_pointer_t<HFONT>>> fonts_;
};

}  // namespace ui::win32
