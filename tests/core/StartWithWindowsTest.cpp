// Starting with Windows: the user's Run value, read as on only when it
// starts this copy of the program, written as its quoted path or removed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/StartWithWindows.h"
#include "support/BarFixture.h"

namespace {

using headless::BarFixture;
using Bytes = std::vector<std::uint8_t>;

// REG_EXPAND_SZ is refused even when its text names this copy.
constexpr std::uint32_t kRegExpandSz = 2;
constexpr std::u16string_view kProgram = u"C:\\Program Files\\Quorbel\\quorbel.exe";
// Where the simulated registry keeps the Run value, for tests that plant or compare its raw type
// and bytes.
const std::u16string kRunPath = headless::SimPlatform::RegistryPath(kRunKey, kRunValue);

// UTF-16 units as little-endian bytes, without a null unless the text has one.
Bytes BytesOf(std::u16string_view text) {
  Bytes bytes;
  for (const char16_t unit : text) {
    // Low byte first, so U+041F would become 1F 04.
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

// A well-formed text value ends with one null unit, two zero bytes. Empty text is therefore two
// bytes long, unlike the value without bytes among the cases below.
platform::RegistryValue Sz(std::u16string_view text) {
  Bytes bytes = BytesOf(text);
  bytes.insert(bytes.end(), {0, 0});
  return {platform::kRegSz, bytes};
}

TEST_F(BarFixture, OnlyARunValueThatStartsThisCopyCountsAsOn) {
  struct Case {
    const char* what;
    std::optional<platform::RegistryValue> value;
    bool on;
  };
  // Both hold the right quoted path and are wrong only at the end: one lacks the null unit, the
  // other has a single byte after it, so its length is not a whole number of units.
  const Bytes unterminated = BytesOf(u"\"C:\\Program Files\\Quorbel\\quorbel.exe\"");
  Bytes oddLength = Sz(u"\"C:\\Program Files\\Quorbel\\quorbel.exe\"").data;
  oddLength.push_back(0);
  // The path has to match as a whole, and what follows it decides the rest. After a closing quote
  // or an unquoted path there may be nothing or a space and arguments, so a stuck x, exe2 and
  // exe.old are refused. The unquoted path has a space of its own in Program Files and still
  // counts, so it cannot simply be cut at the first space.
  const Case cases[] = {
      {"missing", std::nullopt, false},
      {"this copy, quoted", Sz(u"\"C:\\Program Files\\Quorbel\\quorbel.exe\""), true},
      {"this copy with an argument", Sz(u"\"C:\\Program Files\\Quorbel\\quorbel.exe\" /unicode"),
       true},
      {"this copy in other letter case", Sz(u"\"c:\\PROGRAM FILES\\quorbel\\Quorbel.EXE\""), true},
      {"this copy, not quoted", Sz(u"C:\\Program Files\\Quorbel\\quorbel.exe"), true},
      {"this copy, not quoted, with an argument", Sz(u"C:\\Program Files\\Quorbel\\quorbel.exe -x"),
       true},
      {"another copy", Sz(u"\"D:\\Tools\\Quorbel\\quorbel.exe\""), false},
      {"another copy, not quoted", Sz(u"D:\\Quorbel.exe"), false},
      {"a longer name, quoted", Sz(u"\"C:\\Program Files\\Quorbel\\quorbel.exe.old\""), false},
      {"a longer name, not quoted", Sz(u"C:\\Program Files\\Quorbel\\quorbel.exe2"), false},
      {"a shorter name", Sz(u"\"C:\\Program Files\\Quorbel\""), false},
      {"the quote not closed", Sz(u"\"C:\\Program Files\\Quorbel\\quorbel.exe"), false},
      {"text stuck to the closing quote", Sz(u"\"C:\\Program Files\\Quorbel\\quorbel.exe\"x"),
       false},
      {"empty text", Sz(u""), false},
      {"empty quotes", Sz(u"\"\""), false},
      {"no bytes", platform::RegistryValue{platform::kRegSz, {}}, false},
      {"no closing null", platform::RegistryValue{platform::kRegSz, unterminated}, false},
      {"half a unit at the end", platform::RegistryValue{platform::kRegSz, oddLength}, false},
      {"an expandable string",
       platform::RegistryValue{kRegExpandSz,
                               Sz(u"\"C:\\Program Files\\Quorbel\\quorbel.exe\"").data},
       false},
      {"a number", platform::RegistryValue{platform::kRegDword, {1, 0, 0, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    os.registry.clear();
    // A case without a value leaves the registry empty, which is not the same as an entry without
    // bytes.
    if (c.value) os.registry[kRunPath] = *c.value;
    EXPECT_EQ(ReadStartWithWindows(os, kProgram), c.on);
  }
}

TEST_F(BarFixture, ThePathIsComparedWithTheLettersOfEveryAlphabetInEitherCase) {
  // Lowering A to Z alone would not match ПРОГРАММЫ with Программы. The second path differs in its
  // last letter, so ignoring case must not loosen the rest of the comparison.
  os.SetText(kRunKey, kRunValue, u"\"C:\\ПРОГРАММЫ\\QUORBEL.EXE\"");
  EXPECT_TRUE(ReadStartWithWindows(os, u"C:\\Программы\\quorbel.exe"));
  EXPECT_FALSE(ReadStartWithWindows(os, u"C:\\Программа\\quorbel.exe"));
}

TEST_F(BarFixture, WithoutItsOwnPathTheProgramNeitherClaimsNorWritesTheValue) {
  // Empty quotes are what quoting an empty path would give, so a plain comparison would take this
  // value for the program's own. Storing has to fail as well and leave these bytes as they are.
  os.SetText(kRunKey, kRunValue, u"\"\"");
  EXPECT_FALSE(ReadStartWithWindows(os, u""));
  EXPECT_FALSE(StoreStartWithWindows(os, u"", true));
  EXPECT_EQ(os.registry.at(kRunPath).data, Sz(u"\"\"").data);
}

TEST_F(BarFixture, TurningItOnWritesTheQuotedPathOverAnyOtherCopys) {
  for (const bool before : {false, true}) {
    SCOPED_TRACE(before ? "over another copy's value" : "no value before");
    os.registry.clear();
    // The other copy's argument has to go along with its path, as the value is replaced and not
    // edited.
    if (before) os.SetText(kRunKey, kRunValue, u"\"D:\\Tools\\quorbel.exe\" /unicode");
    EXPECT_TRUE(StoreStartWithWindows(os, kProgram, true));
    EXPECT_EQ(os.registry.at(kRunPath).type, platform::kRegSz);
    EXPECT_EQ(os.registry.at(kRunPath).data,
              Sz(u"\"C:\\Program Files\\Quorbel\\quorbel.exe\"").data);
    EXPECT_TRUE(ReadStartWithWindows(os, kProgram));
  }
}

TEST_F(BarFixture, TurningItOffRemovesTheValue) {
  os.SetText(kRunKey, kRunValue, RunCommandFor(kProgram));
  EXPECT_TRUE(StoreStartWithWindows(os, kProgram, false));
  EXPECT_FALSE(os.registry.contains(kRunPath));
  // The value is already gone by now, and turning it off again still succeeds.
  EXPECT_TRUE(StoreStartWithWindows(os, kProgram, false));
}

TEST_F(BarFixture, AFailingWriteLeavesTheValueAsItWas) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "turning on" : "turning off");
    os.registry.clear();
    // The value at the start is the opposite of what is asked for: another copy's path before
    // turning on, this copy's command before turning off. After the failed write the setting must
    // therefore still read as !on.
    os.SetText(kRunKey, kRunValue, on ? u"\"D:\\quorbel.exe\"" : RunCommandFor(kProgram));
    const platform::RegistryValue before = os.registry.at(kRunPath);
    // Refused only once the starting value is in place, and allowed again at the end of the round,
    // so that the call under test is the one that fails.
    os.registryWritable = false;
    EXPECT_FALSE(StoreStartWithWindows(os, kProgram, on));
    EXPECT_EQ(os.registry.at(kRunPath).data, before.data);
    EXPECT_EQ(ReadStartWithWindows(os, kProgram), !on);
    os.registryWritable = true;
  }
}

}  // namespace
