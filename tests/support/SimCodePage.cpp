#include "support/SimCodePage.h"

#include <optional>
#include <utility>

namespace headless {
namespace {

constexpr char kDefaultChar = '?';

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

// Each unit on its own: the characters the tests use are all in the Basic
// Multilingual Plane.
std::string Utf8(std::u16string_view text) {
  std::string out;
  const auto byte = [&out](unsigned b) { out.push_back(static_cast<char>(b)); };
  for (const char16_t c : text) {
    if (c < 0x80) {
      byte(c);
    } else if (c < 0x800) {
      byte(0xC0u | (c >> 6));
      byte(0x80u | (c & 0x3Fu));
    } else {
      byte(0xE0u | (c >> 12));
      byte(0x80u | ((c >> 6) & 0x3Fu));
      byte(0x80u | (c & 0x3Fu));
    }
  }
  return out;
}

}  // namespace

std::string EncodeAnsi(int codePage, std::u16string_view text) {
  if (codePage == 65001) return Utf8(text);
  std::string out;
  for (const char16_t c : text) {
    const std::optional<unsigned char> byte = codePage == 1251 ? Cp1251(c) : Cp1252(c);
    out.push_back(byte ? static_cast<char>(*byte) : kDefaultChar);
  }
  return out;
}

}  // namespace headless
