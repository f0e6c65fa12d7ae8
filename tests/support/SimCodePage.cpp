#include "support/SimCodePage.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace headless {
namespace {

constexpr char kDefaultChar = '?';
constexpr char32_t kReplacement = 0xFFFD;

// Ё, ё, «, », —: the characters of code page 1251 used here besides ASCII
// and the basic Cyrillic alphabet.
constexpr std::pair<char16_t, unsigned char> kCp1251Others[] = {
    {0x0401, 0xA8}, {0x0451, 0xB8}, {0x00AB, 0xAB}, {0x00BB, 0xBB}, {0x2014, 0x97}};

std::optional<unsigned char> Cp1251(char16_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
  for (const auto& [unit, byte] : kCp1251Others) {
    if (unit == c) return byte;
  }
  return std::nullopt;
}

std::optional<unsigned char> Cp1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  if (c == 0x2014) return 0x97;  // —
  return std::nullopt;
}

// The JIS X 0208 cell (1 to 94) of a Russian letter in row 7: the capitals
// from cell 1 and the small letters from cell 49, Ё and ё seventh.
std::optional<int> Row7Cell(char16_t c) {
  if (c == 0x0401) return 7;
  if (c == 0x0451) return 55;
  if (c >= 0x0410 && c <= 0x042F) return 1 + (c - 0x0410) + (c >= 0x0416 ? 1 : 0);
  if (c >= 0x0430 && c <= 0x044F) return 49 + (c - 0x0430) + (c >= 0x0436 ? 1 : 0);
  return std::nullopt;
}

// ASCII as itself; the Russian letters and the em dash (best fit for the
// horizontal bar 0x815C) as two bytes.
void Cp932(std::string& out, char16_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c == 0x2014) {
    out += "\x81\x5C";
  } else if (const std::optional<int> cell = Row7Cell(c)) {
    out.push_back(static_cast<char>(0x84));
    out.push_back(static_cast<char>(*cell + (*cell <= 63 ? 0x3F : 0x40)));
  } else {
    out.push_back(kDefaultChar);
  }
}

void Utf8(std::string& out, char32_t c) {
  const auto byte = [&out](std::uint32_t b) { out.push_back(static_cast<char>(b)); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0u | (c >> 6));
    byte(0x80u | (c & 0x3Fu));
  } else if (c < 0x10000) {
    byte(0xE0u | (c >> 12));
    byte(0x80u | ((c >> 6) & 0x3Fu));
    byte(0x80u | (c & 0x3Fu));
  } else {
    byte(0xF0u | (c >> 18));
    byte(0x80u | ((c >> 12) & 0x3Fu));
    byte(0x80u | ((c >> 6) & 0x3Fu));
    byte(0x80u | (c & 0x3Fu));
  }
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::string EncodeAnsi(int codePage, std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (codePage == 65001) {
      if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
        Utf8(out, 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[i + 1] - 0xDC00));
        ++i;
      } else {
        Utf8(out, IsHighSurrogate(c) || IsLowSurrogate(c) ? kReplacement : char32_t{c});
      }
    } else if (codePage == 932) {
      Cp932(out, c);
    } else {
      const std::optional<unsigned char> byte = codePage == 1251 ? Cp1251(c) : Cp1252(c);
      out.push_back(byte ? static_cast<char>(*byte) : kDefaultChar);
    }
  }
  return out;
}

}  // namespace headless
