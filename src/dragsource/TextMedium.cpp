#include "dragsource/TextMedium.h"

#include <cstring>
#include <limits>

namespace {

constexpr std::uint32_t kBlockFlags = com::GMEM_MOVEABLE | com::GMEM_ZEROINIT | com::GMEM_DDESHARE;

// Makes a zeroed block of `bytes` bytes, lets `write` fill it while it is
// locked and hands it to `medium`. A block that cannot be made or locked,
// or that `write` refuses, is freed and the answer is DV_E_FORMATETC.
template <class Write>
com::HRESULT FillBlock(platform::IOleSystem& oleSystem, std::size_t bytes, Write write,
                       com::STGMEDIUM& medium) {
  const com::HGLOBAL block = oleSystem.GlobalAlloc(kBlockFlags, bytes);
  if (block == nullptr) return com::DV_E_FORMATETC;
  void* address = oleSystem.GlobalLock(block);
  if (address == nullptr) {
    oleSystem.GlobalFree(block);
    return com::DV_E_FORMATETC;
  }
  const bool written = write(static_cast<char*>(address));
  oleSystem.GlobalUnlock(block);
  if (!written) {
    oleSystem.GlobalFree(block);
    return com::DV_E_FORMATETC;
  }
  medium.hGlobal = block;
  medium.pUnkForRelease = nullptr;
  return com::S_OK;
}

}  // namespace

// CF_TEXT is sized by the converted length plus one rather than by the
// number of UTF-16 units: under a multi-byte ANSI code page a character may
// take two bytes or more, and the target then still receives it whole
// instead of a text cut short. The text is converted straight into the
// block, and the conversion's answers are checked against each other: a
// size no block can have, or a conversion that fails or claims more than
// the room it asked for, gives no data.
com::HRESULT BuildTextMedium(platform::IOleSystem& oleSystem, com::CLIPFORMAT cfFormat,
                             std::u16string_view text, com::STGMEDIUM& medium) {
  if (cfFormat != com::CF_TEXT && cfFormat != com::CF_UNICODETEXT) return com::DV_E_FORMATETC;
  medium.tymed = com::TYMED_HGLOBAL;
  if (cfFormat == com::CF_UNICODETEXT) {
    const std::size_t bytes = text.size() * sizeof(char16_t);
    return FillBlock(
        oleSystem, bytes + sizeof(char16_t),
        [&](char* address) {
          std::memcpy(address, text.data(), bytes);
          return true;
        },
        medium);
  }
  const std::size_t needed = oleSystem.WideCharToAnsi(text, nullptr, 0);
  if (needed == std::numeric_limits<std::size_t>::max()) return com::DV_E_FORMATETC;
  if (needed == 0 && !text.empty()) return com::DV_E_FORMATETC;
  return FillBlock(
      oleSystem, needed + 1,
      [&](char* address) {
        if (needed == 0) return true;
        const std::size_t written = oleSystem.WideCharToAnsi(text, address, needed);
        if (written == 0 || written > needed) return false;
        address[written] = '\0';
        return true;
      },
      medium);
}
