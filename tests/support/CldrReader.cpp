/*
 * Turns XML text into elements and exemplar set notation into single characters and sequences.
 * FindElements cuts the comments out first and returns attributes and content as they stand in the
 * text, so references in them are still to be put through DecodeReferences. ParseExemplarSet works
 * on whole code points, so that escapes and ranges never split a character, and writes its items
 * as UTF-16. On malformed input the decoders and the set parser give nullopt, while FindElements
 * returns the elements it had completed.
 */
#include "support/CldrReader.h"

#include <cstddef>
#include <cstdint>

namespace cldr {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

std::string WithoutComments(std::string_view xml) {
  std::string kept;
  std::size_t at = 0;
  while (at < xml.size()) {
    const std::size_t open = xml.find("<!--", at);
    if (open == std::string_view::npos) break;
    kept.append(xml.substr(at, open - at));
    // The search starts behind the four characters of the opening mark, so its own dashes cannot
    // count as the end. A comment that never closes drops the rest of the text.
    const std::size_t close = xml.find("-->", open + 4);
    if (close == std::string_view::npos) return kept;
    at = close + 3;
  }
  if (at < xml.size()) kept.append(xml.substr(at));
  return kept;
}

// Reads name="value" pairs up to the end of a start tag; false when the tag
// is malformed.
bool ReadAttributes(std::string_view tag, TElement& element) {
  std::size_t at = 0;
  while (true) {
    at = tag.find_first_not_of(kSpaces, at);
    if (at == std::string_view::npos) return true;
    const std::size_t equals = tag.find('=', at);
    if (equals == std::string_view::npos || equals + 1 >= tag.size()) return false;
    const char quote = tag[equals + 1];
    if (quote != '"' && quote != '\'') return false;
    const std::size_t end = tag.find(quote, equals + 2);
    if (end == std::string_view::npos) return false;
    const std::string_view name = tag.substr(at, equals - at);
    // Spaces between the name and the equals sign are trimmed here, but the quote must follow the
    // sign directly. The value ends at the same kind of quote that opened it, so the other kind
    // may stand inside.
    element.attributes.emplace(name.substr(0, name.find_last_not_of(kSpaces) + 1),
                               tag.substr(equals + 2, end - equals - 2));
    at = end + 1;
  }
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Two bytes hold 11 bits, five in the lead and six in the next: U+0451 becomes D1 91.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    // The 20 bits left after taking off 0x10000 are split in halves: U+1F600 leaves 0xF600, which
    // gives D83D and DE00.
    out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
}

std::optional<std::u32string> CodePoints(std::string_view text) {
  std::u32string points;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // 80 to BF only continue a character, C0 and C1 could only begin an overlong form, and a lead
    // above F4 would pass U+10FFFF. The length check keeps the loop below inside the text.
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || at + length > text.size()) {
      return std::nullopt;
    }
    // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[at + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    // The smallest value that needs this length. E0 80 80 decodes to 0, below 0x800, and is
    // refused as overlong.
    const char32_t least = length == 1 ? 0 : length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    points += c;
    at += length;
  }
  return points;
}

std::optional<char32_t> Hex(std::u32string_view digits) {
  char32_t value = 0;
  for (const char32_t d : digits) {
    int digit = -1;
    if (d >= U'0' && d <= U'9') digit = static_cast<int>(d - U'0');
    if (d >= U'a' && d <= U'f') digit = static_cast<int>(d - U'a' + 10);
    if (d >= U'A' && d <= U'F') digit = static_cast<int>(d - U'A' + 10);
    if (digit < 0) return std::nullopt;
    // Nothing here guards against overflow: callers pass at most eight digits, which just fill 32
    // bits. No digits at all would give 0.
    value = value * 16 + static_cast<char32_t>(digit);
  }
  return value;
}

// The character at `at`, a backslash escape read whole; nullopt at the end
// or for a short \u or \U escape.
std::optional<char32_t> ReadCharacter(std::u32string_view set, std::size_t& at) {
  if (at >= set.size()) return std::nullopt;
  if (set[at] != U'\\') return set[at++];
  if (at + 1 >= set.size()) return std::nullopt;
  const char32_t kind = set[at + 1];
  // Any other escaped character stands for itself, so \- is a plain hyphen and \n is the letter n.
  const std::size_t digits = kind == U'u' ? 4 : kind == U'U' ? 8 : 0;
  if (digits == 0) {
    at += 2;
    return kind;
  }
  if (at + 2 + digits > set.size()) return std::nullopt;
  const std::optional<char32_t> value = Hex(set.substr(at + 2, digits));
  if (!value || *value > 0x10FFFF) return std::nullopt;
  at += 2 + digits;
  return value;
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n';
}

}  // namespace

std::vector<TElement> FindElements(std::string_view xml, std::string_view name) {
  const std::string text = WithoutComments(xml);
  const std::string open = std::string("<").append(name);
  const std::string close = std::string("</").append(name).append(">");
  std::vector<TElement> elements;
  std::size_t at = 0;
  while ((at = text.find(open, at)) != std::string::npos) {
    const std::size_t after = at + open.size();
    if (after >= text.size()) break;
    // The name must end here, or a search for "language" would also stop at "<languages".
    if (text[after] != '>' && text[after] != '/' &&
        kSpaces.find(text[after]) == std::string::npos) {
      at = after;
      continue;
    }
    const std::size_t tagEnd = text.find('>', after);
    if (tagEnd == std::string::npos) break;
    // The slash of a self-closing tag is kept out of the attribute text, where it would read as a
    // malformed name.
    const bool empty = text[tagEnd - 1] == '/';
    TElement element;
    const std::string_view tag(text.data() + after, tagEnd - after - (empty ? 1 : 0));
    if (!ReadAttributes(tag, element)) break;
    at = tagEnd + 1;
    if (!empty) {
      // Content runs to the first closing tag of this name, and the search goes on behind that
      // tag, so elements of the same name inside it are not listed separately.
      const std::size_t end = text.find(close, at);
      if (end == std::string::npos) break;
      element.content = text.substr(at, end - at);
      at = end + close.size();
    }
    elements.push_back(std::move(element));
  }
  return elements;
}

std::optional<std::string> DecodeReferences(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  std::string decoded;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] != '&') {
      decoded += text[at++];
      continue;
    }
    const std::size_t end = text.find(';', at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view reference = text.substr(at + 1, end - at - 1);
    bool known = false;
    for (const auto& [entity, c] : kEntities) {
      if (reference == entity) {
        decoded += c;
        known = true;
      }
    }
    if (!known && reference.size() > 1 && reference[0] == '#') {
      const bool hex = reference[1] == 'x';
      const std::string_view digits = reference.substr(hex ? 2 : 1);
      char32_t value = 0;
      for (const char d : digits) {
        const std::optional<char32_t> digit = Hex(std::u32string(1, static_cast<char32_t>(d)));
        // Testing the value before it grows keeps the multiplication within 32 bits however many
        // digits follow; the last digit's result is tested after the loop. &#1105; gives 0x451.
        // Only a small x marks hex.
        if (!digit || (!hex && *digit > 9) || value > 0x10FFFF) return std::nullopt;
        value = value * (hex ? 16 : 10) + *digit;
      }
      if (digits.empty() || value > 0x10FFFF) return std::nullopt;
      AppendUtf8(decoded, value);
      known = true;
    }
    if (!known) return std::nullopt;
    at = end + 1;
  }
  return decoded;
}

std::optional<std::u16string> Utf16FromUtf8(std::string_view text) {
  const std::optional<std::u32string> points = CodePoints(text);
  if (!points) return std::nullopt;
  std::u16string out;
  for (const char32_t c : *points) AppendUtf16(out, c);
  return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    char32_t c = text[k];
    if (c >= 0xD800 && c < 0xDC00 && k + 1 < text.size() && text[k + 1] >= 0xDC00 &&
        text[k + 1] < 0xE000) {
      // A high and a low half join into one code point, and ++k steps over the low one. A half
      // without its partner goes on alone as three bytes.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++k] - 0xDC00);
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::optional<std::vector<TExemplar>> ParseExemplarSet(std::string_view text) {
  const std::optional<std::u32string> points = CodePoints(text);
  if (!points) return std::nullopt;
  // This is a view into `points`, which has to outlive the parsing.
  std::u32string_view set(*points);
  while (!set.empty() && IsSpace(set.front())) set.remove_prefix(1);
  while (!set.empty() && IsSpace(set.back())) set.remove_suffix(1);
  // The length is tested too, because a lone bracket has no inside to cut out.
  if (set.size() < 2 || set.front() != U'[' || set.back() != U']') return std::nullopt;
  set = set.substr(1, set.size() - 2);

  std::vector<TExemplar> items;
  std::size_t at = 0;
  while (at < set.size()) {
    if (IsSpace(set[at])) {
      ++at;
      continue;
    }
    TExemplar item;
    if (set[at] == U'{') {
      ++at;
      // ReadCharacter takes an escaped brace whole, so \} does not end the sequence. Spaces inside
      // the braces are kept as part of the text, unlike those between items.
      while (at < set.size() && set[at] != U'}') {
        const std::optional<char32_t> c = ReadCharacter(set, at);
        if (!c) return std::nullopt;
        AppendUtf16(item.text, *c);
      }
      // The loop also stops at the end of the set, which means the closing brace is absent. Empty
      // braces are refused as well.
      if (at >= set.size() || item.text.empty()) return std::nullopt;
      ++at;
      item.sequence = true;
      items.push_back(std::move(item));
      continue;
    }
    // Nested sets and properties ([:Lu:]) are not exemplar lists of letters.
    if (set[at] == U'[' || set[at] == U']' || set[at] == U'-') return std::nullopt;
    const std::optional<char32_t> first = ReadCharacter(set, at);
    if (!first) return std::nullopt;
    char32_t last = *first;
    // The hyphen must follow its first character directly: a-d gives a, b, c and d, whereas "a -d"
    // fails at the hyphen on the next round. An escaped hyphen starts with a backslash here and so
    // makes no range.
    if (at < set.size() && set[at] == U'-') {
      ++at;
      const std::optional<char32_t> end = ReadCharacter(set, at);
      // A backward range such as d-a is refused, while a-a gives one item.
      if (!end || *end < *first) return std::nullopt;
      last = *end;
    }
    for (char32_t c = *first; c <= last; ++c) {
      TExemplar single;
      AppendUtf16(single.text, c);
      items.push_back(std::move(single));
    }
  }
  return items;
}

}  // namespace cldr
