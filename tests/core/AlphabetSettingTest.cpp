// The alphabet at start: the command line's for the run, else the one kept
// in the user's registry, else Russian; the menu's choice is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AlphabetSetting.h"
#include "core/TypingSetting.h"
#include "support/BarFixture.h"

namespace {

using headless::BarFixture;
using Bytes = std::vector<std::uint8_t>;

// The path under which the simulated registry's map holds the kept tag; the tests plant and
// inspect the value here directly, past the code being tested.
const std::u16string kValuePath = headless::SimPlatform::RegistryPath(kSettingsKey, kAlphabetValue);

// The UTF-16 bytes of a text, with the null a REG_SZ ends with.
Bytes StringBytes(std::u16string_view text) {
  Bytes bytes;
  for (const char16_t unit : text) {
    // Low byte first, as Windows stores UTF-16: u"uk" becomes 75 00 6B 00 and then 00 00 for the
    // null, six bytes in all.
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

TEST_F(BarFixture, TheKeptTagChoosesTheAlphabetAndAnythingElseGivesRussian) {
  struct Case {
    const char* what;
    std::optional<platform::RegistryValue> value;
    std::u16string_view tag;
  };
  Bytes noNull = StringBytes(u"uk");
  // Four of the six bytes are the two letters, so this cuts off just the closing null.
  noNull.resize(4);
  Bytes oddLength = StringBytes(u"uk");
  // A seventh byte leaves half a UTF-16 unit at the end.
  oddLength.push_back(0);
  const Case cases[] = {
      {"Ukrainian", platform::RegistryValue{platform::kRegSz, StringBytes(u"uk")}, u"uk"},
      {"Kazakh", platform::RegistryValue{platform::kRegSz, StringBytes(u"kk")}, u"kk"},
      {"up to the first null",
       platform::RegistryValue{platform::kRegSz, StringBytes(std::u16string(u"be\0xx", 5))}, u"be"},
      {"missing", std::nullopt, u"ru"},
      {"empty", platform::RegistryValue{platform::kRegSz, StringBytes(u"")}, u"ru"},
      {"no bytes", platform::RegistryValue{platform::kRegSz, {}}, u"ru"},
      {"unknown", platform::RegistryValue{platform::kRegSz, StringBytes(u"zz")}, u"ru"},
      {"another case", platform::RegistryValue{platform::kRegSz, StringBytes(u"UK")}, u"ru"},
      {"with blanks", platform::RegistryValue{platform::kRegSz, StringBytes(u" uk")}, u"ru"},
      {"overlong",
       platform::RegistryValue{platform::kRegSz, StringBytes(std::u16string(5000, u'u'))}, u"ru"},
      {"no closing null", platform::RegistryValue{platform::kRegSz, noNull}, u"ru"},
      {"odd length", platform::RegistryValue{platform::kRegSz, oddLength}, u"ru"},
      {"a dword", platform::RegistryValue{platform::kRegDword, {1, 0, 0, 0}}, u"ru"},
      {"binary text", platform::RegistryValue{3, StringBytes(u"uk")}, u"ru"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    os.registry.clear();
    if (c.value) os.registry[kValuePath] = *c.value;
    // The setting is read by itself first and then through a started bar, so a failure tells the
    // reading apart from the bar's use of it.
    EXPECT_EQ(ReadKeptAlphabet(os).tag, c.tag);
    // Each case starts a bar of its own, so the state left by the last one is replaced first; the
    // reset at the end of the round lets go of that bar.
    barState = BarState{};
    Tfm_Main& bar = Start();
    EXPECT_EQ(bar.Alphabet().tag, c.tag);
    EXPECT_EQ(static_cast<std::size_t>(BarCellCount()), FindAlphabet(c.tag)->cells.size());
    // Starting only reads: a value that could not be used is not overwritten with the default's
    // tag.
    EXPECT_EQ(os.registryWrites, 0);
    application.reset();
  }
}

TEST_F(BarFixture, TheCommandLinesAlphabetHoldsForTheRunAndAnUnknownOneIsPassedOver) {
  os.registry[kValuePath] = {platform::kRegSz, StringBytes(u"uk")};
  os.commandLine = u"quorbel.exe /alphabet=be";
  EXPECT_EQ(Start().Alphabet().tag, u"be");
  EXPECT_EQ(barState.title, u"Quorbel - Belarusian");
  EXPECT_EQ(os.registryWrites, 0);
  // The command line's be won for this run, yet the kept uk is untouched and will count again at a
  // start without the switch.
  EXPECT_EQ(os.registry.at(kValuePath).data, StringBytes(u"uk"));
  application.reset();

  barState = BarState{};
  os.commandLine = u"quorbel.exe /alphabet=xx";
  // An unknown tag falls through to the kept uk, not straight to the Russian default.
  EXPECT_EQ(Start().Alphabet().tag, u"uk");
}

TEST_F(BarFixture, TheMenusChoiceIsKeptAsTheTagAndHoldsWhenItCannotBeKept) {
  EXPECT_TRUE(StoreKeptAlphabet(os, *FindAlphabet(u"kk")));
  EXPECT_EQ(os.registry.at(kValuePath).type, platform::kRegSz);
  EXPECT_EQ(os.registry.at(kValuePath).data, StringBytes(u"kk"));
  EXPECT_EQ(ReadKeptAlphabet(os).tag, u"kk");

  Tfm_Main& bar = Start();
  bar.mniAlphabetClick(*FindAlphabet(u"sr"));
  EXPECT_EQ(os.registry.at(kValuePath).data, StringBytes(u"sr"));
  // With writes refused the bar still changes to mk, while the registry goes on holding the sr
  // stored before.
  os.registryWritable = false;
  bar.mniAlphabetClick(*FindAlphabet(u"mk"));
  EXPECT_EQ(bar.Alphabet().tag, u"mk");
  EXPECT_EQ(os.registry.at(kValuePath).data, StringBytes(u"sr"));
}

}  // namespace
