// Reads the few things the alphabet tests take from Unicode CLDR's locale
// files (LDML): elements by name with their attributes and text, XML's
// character references, and exemplar sets in CLDR's UnicodeSet notation.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cldr {

struct TElement {
  std::map<std::string, std::string, std::less<>> attributes;
  std::string content;  // as written, markup and references included
};

// Every element named `name` in `xml`, in document order, outside comments.
// An element that is not closed ends the list.
std::vector<TElement> FindElements(std::string_view xml, std::string_view name);

// `text` with XML's predefined entities and numeric character references
// replaced; nullopt for a reference it does not know.
std::optional<std::string> DecodeReferences(std::string_view text);

// UTF-8 to UTF-16 and back; nullopt for a malformed sequence.
std::optional<std::u16string> Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::u16string_view text);

struct TExemplar {
  std::u16string text;
  bool sequence = false;  // written in braces: {дж}
};

// The items of an exemplar set ("[а б {дж} \u0451 в-г]", references already
// decoded) in the order written, a range a-c giving a, b, c; nullopt when
// the text is not such a set.
std::optional<std::vector<TExemplar>> ParseExemplarSet(std::string_view text);

}  // namespace cldr
