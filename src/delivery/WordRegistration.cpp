#include "delivery/WordRegistration.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::u16string_view kProgId = u"Word.Application";
constexpr std::uint32_t kRegExpandSz = 2;
// int32 holds every number of nine digits.
constexpr std::size_t kMaxVersionDigits = 9;

// A text value (REG_SZ or REG_EXPAND_SZ) up to its first null; none for a
// missing value, another type or an empty text.
std::optional<std::u16string> ReadText(platform::IPlatform& os, std::u16string_view subKey) {
  const std::optional<platform::RegistryValue> value = os.RegQueryClassesValue(subKey, u"");
  if (!value || (value->type != platform::kRegSz && value->type != kRegExpandSz)) {
    return std::nullopt;
  }
  std::u16string text;
  // UTF-16 little-endian; an odd last byte is no character.
  for (std::size_t i = 0; i + 1 < value->data.size(); i += 2) {
    const auto unit = static_cast<char16_t>(value->data[i] | value->data[i + 1] << 8);
    if (unit == u'\0') break;
    text += unit;
  }
  if (text.empty()) return std::nullopt;
  return text;
}

char16_t LowerAscii(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Registry names ignore the case of their letters.
bool StartsWithName(std::u16string_view text, std::u16string_view name) {
  if (text.size() < name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (LowerAscii(text[i]) != LowerAscii(name[i])) return false;
  }
  return true;
}

// "Word.Application.<digits>": the number; 0 for any other text.
std::int32_t VersionOfProgId(std::u16string_view progId) {
  if (!StartsWithName(progId, kProgId) || progId.size() <= kProgId.size() ||
      progId[kProgId.size()] != u'.') {
    return 0;
  }
  const std::u16string_view digits = progId.substr(kProgId.size() + 1);
  if (digits.empty() || digits.size() > kMaxVersionDigits) return 0;
  std::int32_t version = 0;
  for (const char16_t c : digits) {
    if (c < u'0' || c > u'9') return 0;
    version = version * 10 + (c - u'0');
  }
  return version;
}

// Whether the ProgID names a class that has a server registered.
bool NamesServer(platform::IPlatform& os, std::u16string_view progId) {
  const std::optional<std::u16string> clsid = ReadText(os, std::u16string(progId) + u"\\CLSID");
  if (!clsid) return false;
  const std::u16string classKey = u"CLSID\\" + *clsid;
  return ReadText(os, classKey + u"\\LocalServer32").has_value() ||
         ReadText(os, classKey + u"\\InprocServer32").has_value();
}

}  // namespace

TRegisteredWord ReadRegisteredWord(platform::IPlatform& os) {
  TRegisteredWord word;
  if (const std::optional<std::u16string> current =
          ReadText(os, std::u16string(kProgId) + u"\\CurVer")) {
    const std::int32_t version = VersionOfProgId(*current);
    if (version != 0 && NamesServer(os, *current)) {
      word.version = version;
      return word;
    }
  }
  word.askServer = NamesServer(os, kProgId);
  return word;
}
