/*
 * Checks the alphabet table without any outside data: the lookup by tag, the splitting of a cell
 * text into cells, and the names shown for each interface language. The lookup takes exact tags
 * only and answers nullptr otherwise, while the names fall back to English for an unknown language
 * and to an empty text for an unknown tag. Texts pass through UTF-8 so that failures can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AlphabetNames.h"
#include "core/Alphabets.h"
#include "support/CldrReader.h"

namespace {

TEST(Alphabets, FoundOnlyByTheirExactTag) {
  const std::u16string overlong(1000, u'r');
  const struct {
    std::u16string_view tag;
    const char16_t* found;  // the tag of the alphabet found, or nullptr
  } cases[] = {
      {u"ru", u"ru"},
      {u"uk", u"uk"},
      {u"kk", u"kk"},
      {u"", nullptr},
      {u"RU", nullptr},
      {u"Uk", nullptr},
      {u" ru", nullptr},
      {u"ru ", nullptr},
      {u"r", nullptr},
      {u"rus", nullptr},
      {u"ru-RU", nullptr},
      {u"sr_Latn", nullptr},
      {std::u16string_view(u"ru\0", 3), nullptr},
      {u"\"uk\"", nullptr},
      {u"ру", nullptr},
      {u"xx", nullptr},
      {overlong, nullptr},
  };
  for (const auto& c : cases) {
    const TAlphabet* alphabet = FindAlphabet(c.tag);
    // At most 20 units are shown, so the tag of 1000 does not flood the message.
    const std::string shown = cldr::Utf8FromUtf16(c.tag.substr(0, 20));
    if (c.found == nullptr) {
      EXPECT_EQ(alphabet, nullptr) << shown;
    } else {
      ASSERT_NE(alphabet, nullptr) << shown;
      EXPECT_EQ(alphabet->tag, c.found) << shown;
    }
  }
}

TEST(Alphabets, EveryAlphabetIsFoundByItsTagAndRussianIsTheDefault) {
  for (const TAlphabet& alphabet : kAlphabets) {
    // The addresses are compared: the result must be the table's own entry and not a copy. Two
    // entries with one tag would fail here, since the lookup can return only one of them.
    EXPECT_EQ(FindAlphabet(alphabet.tag), &alphabet) << cldr::Utf8FromUtf16(alphabet.tag);
  }
  EXPECT_EQ(kDefaultAlphabet.tag, u"ru");
}

TEST(Alphabets, CellTextSplitsAtSingleSpacesAndKeepsMarksWithTheirLetter) {
  constexpr auto& cells = kCells<u"а е\u0301 ё">;
  // The accent is a unit of its own but no separator, so the second cell is two units long.
  const std::vector<std::u16string_view> split(cells.begin(), cells.end());
  EXPECT_EQ(split, (std::vector<std::u16string_view>{u"а", u"е\u0301", u"ё"}));

  // Being constexpr, the counts are worked out while compiling. Text with a space at either end,
  // two in a row or nothing in it counts as 0 cells, which marks it as malformed.
  constexpr std::size_t counts[] = {
      cell_list::TCellText(u"а").CountCells(),  cell_list::TCellText(u"а б").CountCells(),
      cell_list::TCellText(u"").CountCells(),   cell_list::TCellText(u" а").CountCells(),
      cell_list::TCellText(u"а ").CountCells(), cell_list::TCellText(u"а  б").CountCells(),
      cell_list::TCellText(u" ").CountCells()};
  EXPECT_EQ(std::vector<std::size_t>(std::begin(counts), std::end(counts)),
            (std::vector<std::size_t>{1, 2, 0, 0, 0, 0, 0}));
}

TEST(AlphabetNames, InTheInterfaceLanguageWithEnglishForAnyOtherCode) {
  const struct {
    std::u16string_view tag;
    std::u16string_view language;
    std::u16string_view name;
  } cases[] = {
      {u"uk", u"en", u"Ukrainian"},
      {u"uk", u"fr", u"Ukrainien"},
      {u"uk", u"it", u"Ucraino"},
      {u"uk", u"es", u"Ucraniano"},
      {u"ru", u"", u"Russian"},
      {u"ru", u"FR", u"Russian"},
      {u"ru", u"fr ", u"Russian"},
      {u"ru", u"fr-FR", u"Russian"},
      {u"ru", u"ru", u"Russian"},
      {u"kk", u"xx", u"Kazakh"},
      {u"xx", u"fr", u""},
      {u"UK", u"en", u""},
      {u"", u"en", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cldr::Utf8FromUtf16(AlphabetName(c.tag, c.language)), cldr::Utf8FromUtf16(c.name))
        << cldr::Utf8FromUtf16(c.tag) << " in " << cldr::Utf8FromUtf16(c.language);
  }
}

}  // namespace
