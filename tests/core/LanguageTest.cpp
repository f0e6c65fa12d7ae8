#include <gtest/gtest.h>

#include <string>

#include "core/InterfaceLanguage.h"
#include "core/StringRoutines.h"
#include "support/HeadlessBackend.h"
#include "support/SimPlatform.h"

namespace {

struct NameCase {
  std::u16string name;
  std::u16string code;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a failing case as name
// and code.
void PrintTo(const NameCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.name) << " -> " << ::testing::PrintToString(c.code);
}

class LanguageFromName : public ::testing::TestWithParam<NameCase> {};

TEST_P(LanguageFromName, PrefixOfTheLowerCasedNameDecides) {
  headless::HeadlessBackend backend;
  headless::SimPlatform os(backend);
  // The only entry is also the thread's locale, so no other name can be found. Its abbreviation
  // must not be empty, or the entry would not count.
  os.locales = {{0x0401, u"XYZ", GetParam().name}};
  os.threadLocale = 0x0401;
  EXPECT_EQ(DetectInterfaceLanguage(os), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    LocaleNames, LanguageFromName,
    ::testing::Values(
        NameCase{u"French (France)", u"fr"}, NameCase{u"FRANÇAIS (Canada)", u"fr"},
        NameCase{u"Francese", u"fr"}, NameCase{u"Francés", u"fr"}, NameCase{u"Français", u"fr"},
        NameCase{u"Italian (Italy)", u"it"}, NameCase{u"Italiano", u"it"},
        NameCase{u"Italien", u"it"}, NameCase{u"Italienisch", u"it"},
        NameCase{u"Włoski (Włochy)", u"it"}, NameCase{u"Spanish (Spain)", u"es"},
        NameCase{u"Espagnol", u"es"}, NameCase{u"Español", u"es"}, NameCase{u"Spagnolo", u"es"},
        NameCase{u"ESPAÑOL", u"es"}, NameCase{u"Spanisch", u"es"}, NameCase{u"Hiszpański", u"es"},
        NameCase{u"Espanhol", u"es"},
        // German as English, French, Italian, Spanish, German,
        // Portuguese and Polish name it.
        NameCase{u"German (Germany)", u"de"}, NameCase{u"Allemand (Suisse)", u"de"},
        NameCase{u"Tedesco", u"de"}, NameCase{u"Alemán (Austria)", u"de"},
        NameCase{u"Deutsch (Deutschland)", u"de"}, NameCase{u"DEUTSCH", u"de"},
        NameCase{u"Alemão (Alemanha)", u"de"}, NameCase{u"Niemiecki (Niemcy)", u"de"},
        // Polish as English, Polish, French, Portuguese, Italian,
        // Spanish and German name it.
        NameCase{u"Polish (Poland)", u"pl"}, NameCase{u"Polski (Polska)", u"pl"},
        NameCase{u"Polonais", u"pl"}, NameCase{u"Polonês", u"pl"}, NameCase{u"Polacco", u"pl"},
        NameCase{u"Polaco", u"pl"}, NameCase{u"Polnisch (Polen)", u"pl"},
        // Portuguese in every display language begins alike.
        NameCase{u"Portuguese (Brazil)", u"pt"}, NameCase{u"Português (Brasil)", u"pt"},
        NameCase{u"Portugais", u"pt"}, NameCase{u"Portoghese", u"pt"},
        NameCase{u"Portugués", u"pt"}, NameCase{u"Portugiesisch", u"pt"},
        NameCase{u"Portugalski (Portugalia)", u"pt"}, NameCase{u"English", u"en"},
        NameCase{u"Russian", u"en"}, NameCase{u"Polynesian", u"en"}, NameCase{u"Alsatian", u"en"},
        NameCase{u"Ukrainian", u"en"},
        // An accented capital among the first four stays upper-case.
        NameCase{u"ÉSPAGNOL", u"en"}, NameCase{u"ÍTALIANO", u"en"},
        // Too short to carry a prefix.
        NameCase{u"Fra", u"en"}, NameCase{u"It", u"en"}, NameCase{u"Pol", u"en"},
        NameCase{u"", u""}));

// The name, which the system gives in the user's display language, decides,
// not the locale it names: a German locale listed by an English system, a
// Polish one by a French system, an English one by a German system.
TEST(DetectInterfaceLanguage, TheListedNameDecidesNotTheLocale) {
  headless::HeadlessBackend backend;
  headless::SimPlatform os(backend);
  const struct {
    platform::LCID locale;
    std::u16string_view abbreviation;
    std::u16string_view name;
    std::u16string_view code;
  } cases[] = {
      {0x0407, u"DEU", u"German (Germany)", u"de"},
      {0x0415, u"PLK", u"Polonais (Pologne)", u"pl"},
      {0x0416, u"PTB", u"Portuguese (Brazil)", u"pt"},
      {0x0409, u"ENU", u"Englisch (Vereinigte Staaten)", u"en"},
  };
  for (const auto& c : cases) {
    os.locales = {{c.locale, std::u16string(c.abbreviation), std::u16string(c.name)}};
    os.threadLocale = c.locale;
    EXPECT_EQ(DetectInterfaceLanguage(os), c.code)
        << ::testing::PrintToString(std::u16string(c.name));
  }
}

TEST(DetectInterfaceLanguage, LooksUpTheThreadLocaleInTheSupportedList) {
  headless::HeadlessBackend backend;
  headless::SimPlatform os(backend);

  // 0x040C is French (France), found in the list the simulated platform starts with.
  os.threadLocale = 0x040C;
  EXPECT_EQ(DetectInterfaceLanguage(os), u"fr");

  // No thread locale: US English stands in.
  os.threadLocale = 0;
  EXPECT_EQ(DetectInterfaceLanguage(os), u"en");

  // A locale the system does not list has no name.
  os.threadLocale = 0x0436;
  // English stands in for a missing thread locale or an unrecognised name, but not for a lookup
  // that finds nothing.
  EXPECT_EQ(DetectInterfaceLanguage(os), u"");

  // A listed locale without an abbreviated name does not count.
  os.locales = {{0x040C, u"", u"French (France)"}};
  os.threadLocale = 0x040C;
  EXPECT_EQ(DetectInterfaceLanguage(os), u"");

  os.locales.clear();
  EXPECT_EQ(DetectInterfaceLanguage(os), u"");
}

TEST(StringRoutines, CopyLeft) {
  // The count is an upper limit: a shorter text comes back whole.
  EXPECT_EQ(CopyLeft(u"français", 4), u"fran");
  EXPECT_EQ(CopyLeft(u"it", 4), u"it");
  EXPECT_EQ(CopyLeft(u"", 4), u"");
  EXPECT_EQ(CopyLeft(u"abc", 0), u"");
  EXPECT_EQ(CopyLeft(u"abc", 65535), u"abc");
}

TEST(StringRoutines, PosFromCountsFromTheStartOfTheTail) {
  struct Case {
    int from;
    std::u16string_view text;
    std::u16string_view sub;
    int expected;
  };
  // Positions start at 1, and 0 means not found. From 2, editedit leaves the tail ditedit, where
  // edit begins at 4. A start below 1 or past the end, an empty sub and a different letter case
  // all give 0.
  const Case cases[] = {
      {3, u"abcdef", u"cd", 1},     {1, u"abcdef", u"cd", 3}, {1, u"richedit", u"edit", 5},
      {4, u"abcdef", u"cd", 0},     {7, u"abcdef", u"f", 0},  {100, u"abc", u"a", 0},
      {1, u"abc", u"", 0},          {1, u"", u"a", 0},        {1, u"abcEDIT", u"edit", 0},
      {2, u"editedit", u"edit", 4}, {0, u"abc", u"a", 0},     {-5, u"abc", u"a", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PosFrom(c.from, c.text, c.sub), c.expected)
        << "from " << c.from << " sub length " << c.sub.size();
  }
}

TEST(StringRoutines, LowerAsciiLettersOnlyTouchesAToZ) {
  // É and Ä keep their case, while the SPAGNOL after the É is lowered.
  EXPECT_EQ(LowerAsciiLetters(u"ÉSPAGNOL Ä z9"), u"Éspagnol Ä z9");
  EXPECT_EQ(LowerAsciiLetters(u"NotePad"), u"notepad");
}

}  // namespace
