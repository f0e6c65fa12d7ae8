/*
 * Checks how CLDR data is read, layer by layer: elements found by name, references decoded,
 * exemplar sets split into items, and text converted between UTF-8 and UTF-16. Finding an element
 * leaves the references in its content as they stand; decoding them is a second call. Malformed
 * input gives nullopt instead of a partial result, while an unclosed element is simply not found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CldrReader.h"

namespace {

TEST(CldrReader, ElementsByNameWithAttributesOutsideComments) {
  constexpr std::string_view kXml = R"(<characters>
    <exemplarCharacters type="auxiliary">[x]</exemplarCharacters>
    <!-- <exemplarCharacters>[y]</exemplarCharacters> -->
    <exemplarCharacters draft='contributed'>[а &amp; &#x451;]</exemplarCharacters>
    <exemplarCharactersExtra>[z]</exemplarCharactersExtra>
    <exemplarCharacters type="index"/>
  </characters>)";
  // Three of the five are found: the one in the comment and the longer name
  // exemplarCharactersExtra do not count.
  const std::vector<cldr::TElement> found = cldr::FindElements(kXml, "exemplarCharacters");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].attributes.at("type"), "auxiliary");
  EXPECT_EQ(found[0].content, "[x]");
  EXPECT_EQ(found[1].attributes.size(), 1u);
  EXPECT_EQ(found[1].attributes.at("draft"), "contributed");
  EXPECT_EQ(cldr::DecodeReferences(found[1].content), "[а & ё]");
  EXPECT_EQ(found[2].attributes.at("type"), "index");
  EXPECT_EQ(found[2].content, "");

  EXPECT_TRUE(cldr::FindElements("<a>unclosed", "a").empty());
  EXPECT_EQ(cldr::DecodeReferences("&unknown;"), std::nullopt);
  EXPECT_EQ(cldr::DecodeReferences("a & b"), std::nullopt);
  EXPECT_EQ(cldr::DecodeReferences("&#;"), std::nullopt);
}

TEST(CldrReader, ExemplarSetsWithEscapesSequencesAndRanges) {
  using Items = std::vector<std::pair<std::u16string, bool>>;
  // An empty set and a refused one must stay apart: "[]" gives an empty list, bad text gives
  // nullopt.
  const auto parse = [](std::string_view text) -> std::optional<Items> {
    const auto set = cldr::ParseExemplarSet(text);
    if (!set) return std::nullopt;
    Items items;
    for (const cldr::TExemplar& item : *set) items.emplace_back(item.text, item.sequence);
    return items;
  };
  // Eight items become ten, as в-д opens out to в, г and д; braces make one item flagged as a
  // sequence.
  EXPECT_EQ(parse(R"([а \u0431 {д\u0436} {а\u0301} в-д \- \{ \U0001F600 ])"),
            (Items{{u"а", false},
                   {u"б", false},
                   {u"дж", true},
                   {u"а\u0301", true},
                   {u"в", false},
                   {u"г", false},
                   {u"д", false},
                   {u"-", false},
                   {u"{", false},
                   {u"\U0001F600", false}}));
  EXPECT_EQ(parse("  []\n"), Items{});
  for (const std::string_view bad :
       {"а б", "[а {б]", "[{}]", R"([\u04])", "[а [б]]", "[д-в]", "[- а]", "[а\\]", "[\xD0]"}) {
    EXPECT_EQ(parse(bad), std::nullopt) << bad;
  }
}

TEST(CldrReader, Utf8AndUtf16RoundTripAndMalformedUtf8IsRefused) {
  const std::u16string text = u"a«ж—\U0001F600";
  EXPECT_EQ(cldr::Utf16FromUtf8(cldr::Utf8FromUtf16(text)), text);
  // In turn: an overlong form, a cut-off character, a surrogate half and a value above U+10FFFF.
  for (const std::string_view bad : {"\xC0\xAF", "\xE2\x80", "\xED\xA0\x80", "\xF5\x80\x80\x80"}) {
    EXPECT_EQ(cldr::Utf16FromUtf8(bad), std::nullopt);
  }
}

}  // namespace
