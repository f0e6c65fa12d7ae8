#include "dragsource/TextMedium.h"

#include <cstring>
#include <vector>

namespace {

constexpr std::uint32_t kBlockFlags = com::GMEM_MOVEABLE | com::GMEM_ZEROINIT | com::GMEM_DDESHARE;

// The bytes of the block for `text` in `cfFormat`, terminator included.
// CF_TEXT is sized by the converted length plus one rather than by the
// number of UTF-16 units: under a multi-byte ANSI code page a character may
// take two bytes, and the target then still receives it whole instead of a
// text cut short.
std::vector<char> TextBytes(platform::IOleSystem& oleSystem, com::CLIPFORMAT cfFormat,
                            std::u16string_view text) {
  if (cfFormat == com::CF_UNICODETEXT) {
    std::vector<char> bytes((text.size() + 1) * sizeof(char16_t), '\0');
    std::memcpy(bytes.data(), text.data(), text.size() * sizeof(char16_t));
    return bytes;
  }
  const std::size_t needed = oleSystem.WideCharToAnsi(text, nullptr, 0);
  std::vector<char> bytes(needed + 1, '\0');
  if (needed > 0) {
    const std::size_t written = oleSystem.WideCharToAnsi(text, bytes.data(), needed);
    bytes.resize(written + 1);
    bytes[written] = '\0';
  }
  return bytes;
}

}  // namespace

com::HRESULT BuildTextMedium(platform::IOleSystem& oleSystem, com::CLIPFORMAT cfFormat,
                             std::u16string_view text, com::STGMEDIUM& medium) {
  if (cfFormat != com::CF_TEXT && cfFormat != com::CF_UNICODETEXT) return com::DV_E_FORMATETC;
  medium.tymed = com::TYMED_HGLOBAL;
  const std::vector<char> bytes = TextBytes(oleSystem, cfFormat, text);
  const com::HGLOBAL block = oleSystem.GlobalAlloc(kBlockFlags, bytes.size());
  if (block == nullptr) return com::DV_E_FORMATETC;
  void* address = oleSystem.GlobalLock(block);
  if (address == nullptr) {
    oleSystem.GlobalFree(block);
    return com::DV_E_FORMATETC;
  }
  std::memcpy(address, bytes.data(), bytes.size());
  oleSystem.GlobalUnlock(block);
  medium.hGlobal = block;
  medium.pUnkForRelease = nullptr;
  return com::S_OK;
}
