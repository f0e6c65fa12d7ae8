// Unicode typing at start: read from the user's registry value or turned on
// for one run by /unicode, which stores nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommandLine.h"
#include "core/TypingSetting.h"
#include "support/BarFixture.h"

namespace {

using headless::BarFixture;
using Bytes = std::vector<std::uint8_t>;

// Built from the same key and value names as the setting's own code, so a test writes exactly
// where ReadTypeIntoEveryWindow() looks.
const std::u16string kValuePath =
    headless::SimPlatform::RegistryPath(kSettingsKey, kTypeIntoEveryWindowValue);
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegBinary = 3;
constexpr std::uint32_t kRegQword = 11;

// Each row is checked twice, through the reader alone and through a full start of the bar, and
// neither may write to the registry.
TEST_F(BarFixture, TheModeIsOnOnlyForADwordOfOne) {
  struct Case {
    const char* what;
    std::optional<platform::RegistryValue> value;
    bool on;
  };
  // A DWORD is stored low byte first: {1, 0, 0, 0} is 1, while {0, 0, 0, 1} is 16777216. Type,
  // length and number must all fit, so a first byte of 1 is not enough in the qword, binary or
  // short rows.
  const Case cases[] = {
      {"one", platform::RegistryValue{platform::kRegDword, {1, 0, 0, 0}}, true},
      {"zero", platform::RegistryValue{platform::kRegDword, {0, 0, 0, 0}}, false},
      {"missing", std::nullopt, false},
      {"another number", platform::RegistryValue{platform::kRegDword, {2, 0, 0, 0}}, false},
      {"one in the high byte", platform::RegistryValue{platform::kRegDword, {0, 0, 0, 1}}, false},
      {"too short", platform::RegistryValue{platform::kRegDword, {1}}, false},
      {"empty", platform::RegistryValue{platform::kRegDword, {}}, false},
      {"too long", platform::RegistryValue{platform::kRegDword, {1, 0, 0, 0, 0, 0, 0, 0}}, false},
      {"a qword", platform::RegistryValue{kRegQword, {1, 0, 0, 0, 0, 0, 0, 0}}, false},
      {"binary", platform::RegistryValue{kRegBinary, {1, 0, 0, 0}}, false},
      {"text", platform::RegistryValue{kRegSz, {u8'1', 0, 0, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    os.registry.clear();
    if (c.value) os.registry[kValuePath] = *c.value;
    EXPECT_EQ(ReadTypeIntoEveryWindow(os), c.on);
    // barState is global and outlives the application, so each row starts from a new one and
    // destroys the application at its end.
    barState = BarState{};
    Start();
    EXPECT_EQ(fm_Main->Delivery().TypeIntoEveryWindow(), c.on);
    EXPECT_EQ(os.registryWrites, 0);
    application.reset();
  }
}

TEST_F(BarFixture, TheChoiceIsStoredAsADword) {
  EXPECT_TRUE(StoreTypeIntoEveryWindow(os, true));
  EXPECT_EQ(os.registry.at(kValuePath).type, platform::kRegDword);
  EXPECT_EQ(os.registry.at(kValuePath).data, (Bytes{1, 0, 0, 0}));
  EXPECT_TRUE(ReadTypeIntoEveryWindow(os));
  EXPECT_TRUE(StoreTypeIntoEveryWindow(os, false));
  EXPECT_EQ(os.registry.at(kValuePath).data, (Bytes{0, 0, 0, 0}));
  EXPECT_FALSE(ReadTypeIntoEveryWindow(os));
  // A refused write must come back as false rather than pass for a stored choice.
  os.registryWritable = false;
  EXPECT_FALSE(StoreTypeIntoEveryWindow(os, true));
}

TEST(UnicodeSwitch, IsAnArgumentAfterTheProgramsName) {
  struct Case {
    const char16_t* line;
    bool on;
  };
  // The first word is the program's name, so a line of /unicode alone is off. Quotes hold a name
  // with blanks together, and an unclosed quote runs to the end of the line, taking the switch
  // with it. The word must match as a whole but in either case: /UNICODE counts, /unicodex does
  // not.
  const Case cases[] = {
      {u"quorbel.exe /unicode", true},
      {u"quorbel.exe /UNICODE", true},
      {u"\"C:\\Program Files\\Quorbel\\quorbel.exe\" /Unicode", true},
      {u"quorbel.exe\t /other  /unicode ", true},
      {u"quorbel.exe", false},
      {u"", false},
      {u"/unicode", false},
      {u"\"C:\\dir /unicode\\quorbel.exe\"", false},
      {u"\"C:\\unclosed /unicode", false},
      {u"quorbel.exe /unicodex", false},
      {u"quorbel.exe -unicode", false},
      {u"quorbel.exe unicode", false},
  };
  for (const Case& c : cases) {
    const std::u16string line = c.line;
    EXPECT_EQ(ReadCommandLine(line).unicode, c.on) << std::string(line.begin(), line.end());
  }
}

TEST_F(BarFixture, TheSwitchTurnsTheModeOnForTheRunAndStoresNothing) {
  // The stored value says off, so the mode can only have come from the switch.
  os.registry[kValuePath] = {platform::kRegDword, {0, 0, 0, 0}};
  os.commandLine = u"quorbel.exe /unicode";
  Start();
  EXPECT_TRUE(fm_Main->Delivery().TypeIntoEveryWindow());
  EXPECT_EQ(os.registryWrites, 0);
  EXPECT_EQ(os.registry.at(kValuePath).data, (Bytes{0, 0, 0, 0}));
}

}  // namespace
