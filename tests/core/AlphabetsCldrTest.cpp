// The alphabets and their names against the Unicode CLDR files installed at
// QUORBEL_CLDR_DIR: a difference, or a folder that is not there, fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/AlphabetNames.h"
#include "core/Alphabets.h"
#include "core/TextChoice.h"
#include "support/CldrReader.h"

namespace {

// The build supplies this folder as a macro; the locale files are looked for in common/main below
// it and the DTD in common/dtd.
const std::filesystem::path kCldr = QUORBEL_CLDR_DIR;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // Only a file that cannot be opened gives nullopt; an empty one gives an empty string.
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string Shown(std::u16string_view text) {
  return cldr::Utf8FromUtf16(text);
}

std::string CodePoints(std::u16string_view text) {
  std::ostringstream out;
  for (const char16_t c : text) {
    // The width holds for one output only, so it is set again for each unit, after the "U+" so
    // that the zeros pad the number. The cast prints a number instead of a character. е with its
    // accent shows as "U+0435 U+0301"; a character beyond U+FFFF would show as its two surrogates.
    out << (out.tellp() > 0 ? " " : "") << "U+" << std::hex << std::uppercase << std::setw(4)
        << std::setfill('0') << static_cast<unsigned>(c);
  }
  return out.str();
}

// The decoded text of the one element named `name` in `xml` that has none of
// the attributes that mark a variant (type, alt); nullopt when there is none.
std::optional<std::u16string> PlainElementText(std::string_view xml, std::string_view name) {
  for (const cldr::TElement& element : cldr::FindElements(xml, name)) {
    if (element.attributes.contains("type") || element.attributes.contains("alt")) continue;
    const std::optional<std::string> text = cldr::DecodeReferences(element.content);
    // The first element without those attributes settles the answer: if its text does not decode,
    // the result is nullopt and no later element is tried.
    return text ? cldr::Utf16FromUtf8(*text) : std::nullopt;
  }
  return std::nullopt;
}

// The name of the language `tag` as the locale file `xml` gives it, or nullopt. The search stays
// inside the single languages element, and a file with none or several of them counts as having no
// name.
std::optional<std::u16string> LanguageName(std::string_view xml, std::u16string_view tag) {
  const std::vector<cldr::TElement> lists = cldr::FindElements(xml, "languages");
  if (lists.size() != 1) return std::nullopt;
  for (const cldr::TElement& element : cldr::FindElements(lists[0].content, "language")) {
    const auto type = element.attributes.find("type");
    if (type == element.attributes.end() || type->second != Shown(tag)) continue;
    // An alt entry is another form of the same name, so the search goes on to the plain one.
    if (element.attributes.contains("alt")) continue;
    const std::optional<std::string> text = cldr::DecodeReferences(element.content);
    return text ? cldr::Utf16FromUtf8(*text) : std::nullopt;
  }
  return std::nullopt;
}

// CLDR writes language names in lower case where the language does; a
// title starts with a capital. Latin-1's small letters are the ones the
// names begin with.
std::u16string Capitalised(std::u16string name) {
  if (name.empty()) return name;
  char16_t& first = name[0];
  // In Latin-1 a capital stands 0x20 below its small letter: é, 0xE9, becomes É, 0xC9. 0xF7 is the
  // division sign, not a letter, and 0xFF is left out because its capital lies outside Latin-1.
  if ((first >= u'a' && first <= u'z') || (first >= 0xE0 && first <= 0xFE && first != 0xF7)) {
    first = static_cast<char16_t>(first - 0x20);
  }
  return name;
}

// Tests that read the installed CLDR files. The fatal check in SetUp keeps a test's body from
// running when the folder is missing, so the message names the cause once instead of failing file
// by file.
class AlphabetsAgainstCldr : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::is_directory(kCldr / "common" / "main"))
        << "no CLDR locale files under " << kCldr
        << ": install unicode-cldr-core or configure QUORBEL_CLDR_DIR";
  }

  static std::string Locale(std::u16string_view code) {
    const std::filesystem::path path = kCldr / "common" / "main" / (Shown(code) + ".xml");
    const std::optional<std::string> xml = ReadFile(path);
    // An unreadable file is recorded as a failure, and the caller goes on with empty text, in
    // which it then has to find its elements.
    EXPECT_TRUE(xml.has_value()) << "cannot read " << path;
    return xml.value_or(std::string());
  }
};

TEST_F(AlphabetsAgainstCldr, CellsAreTheExemplarLettersThenTheQuotationMarksAndTheDash) {
  for (const TAlphabet& alphabet : kAlphabets) {
    SCOPED_TRACE(Shown(alphabet.tag));
    const std::string xml = Locale(alphabet.tag);
    const std::optional<std::u16string> set = PlainElementText(xml, "exemplarCharacters");
    ASSERT_TRUE(set.has_value()) << "no main exemplarCharacters";
    const auto exemplars = cldr::ParseExemplarSet(Shown(*set));
    ASSERT_TRUE(exemplars.has_value()) << "unreadable exemplar set " << Shown(*set);
    const std::vector<cldr::TElement> delimiters = cldr::FindElements(xml, "delimiters");
    // The quotation marks are looked for inside this element alone, so exactly one is required
    // before delimiters[0] is used.
    ASSERT_EQ(delimiters.size(), 1u) << "one delimiters element";
    const auto opening = PlainElementText(delimiters[0].content, "quotationStart");
    const auto closing = PlainElementText(delimiters[0].content, "quotationEnd");
    ASSERT_TRUE(opening && closing) << "no quotationStart or quotationEnd";

    std::vector<std::u16string> expected;
    for (const cldr::TExemplar& item : *exemplars) {
      // Items marked as sequences get no cell; the others keep the order of the exemplar set,
      // which is the order the table must have.
      if (!item.sequence) expected.push_back(item.text);
    }
    expected.insert(expected.end(), {*opening, *closing, u"\u2014"});
    const std::vector<std::u16string> cells(alphabet.cells.begin(), alphabet.cells.end());

    // Not fatal, so that the loop below still compares the cells both lists have. A letter missing
    // from the table then shows at the first cell that differs, and the ones after it are shifted
    // by one.
    EXPECT_EQ(cells.size(), expected.size()) << "cells in the table and from CLDR";
    for (std::size_t k = 0; k < std::min(cells.size(), expected.size()); ++k) {
      EXPECT_EQ(cells[k], expected[k])
          << "cell " << k + 1 << ": the table has " << Shown(cells[k]) << " ("
          << CodePoints(cells[k]) << "), CLDR " << Shown(expected[k]) << " ("
          << CodePoints(expected[k]) << ")";
    }
  }
}

TEST_F(AlphabetsAgainstCldr, NamesAreTheLanguageNamesWithACapital) {
  for (const std::u16string_view language : kTextLanguageCodes) {
    const std::string xml = Locale(language);
    for (const TAlphabet& alphabet : kAlphabets) {
      const std::optional<std::u16string> name = LanguageName(xml, alphabet.tag);
      ASSERT_TRUE(name.has_value())
          << "no name of " << Shown(alphabet.tag) << " in " << Shown(language) << ".xml";
      // Both sides are turned into UTF-8 so that a failure prints readable names.
      EXPECT_EQ(Shown(AlphabetName(alphabet.tag, language)), Shown(Capitalised(*name)))
          << Shown(alphabet.tag) << " in " << Shown(language);
    }
  }
}

TEST_F(AlphabetsAgainstCldr, TheReleaseIsTheInstalledOne) {
  const std::optional<std::string> dtd = ReadFile(kCldr / "common" / "dtd" / "ldml.dtd");
  ASSERT_TRUE(dtd.has_value()) << "cannot read common/dtd/ldml.dtd";
  constexpr std::string_view kDeclaration = "cldrVersion CDATA #FIXED \"";
  const std::size_t at = dtd->find(kDeclaration);
  ASSERT_NE(at, std::string::npos) << "no cldrVersion in ldml.dtd";
  const std::size_t start = at + kDeclaration.size();
  // The version is what stands between the declaration's opening quotation mark and the next one.
  // It must match the constant as a plain whole number, without a point or a suffix.
  EXPECT_EQ(dtd->substr(start, dtd->find('"', start) - start),
            std::to_string(kAlphabetsCldrVersion));
}

}  // namespace
