/*
 * Asks a simulated Word automation server for its version and checks both the number that comes
 * back and the calls made on the way. ProbeWordVersion creates the object, reads the version,
 * quits Word and releases the object, giving 0 on failure; WordTakesAltCodes then turns the number
 * into a decision.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delivery/WordProbe.h"
#include "support/HeadlessBackend.h"
#include "support/SimPlatform.h"

namespace {

using Calls = std::vector<std::string>;

class WordProbe : public ::testing::Test {
 protected:
  headless::HeadlessBackend backend;
  headless::SimPlatform os{backend};
};

TEST_F(WordProbe, TheVersionDecidesWhetherWordTakesAltCodes) {
  os.automation.registered = true;
  struct Case {
    const char16_t* version;
    std::int32_t result;
    bool altCodes;
  };
  // Only the whole part counts, so 16.0 gives 16. The texts 90 and 80 stay 90 and 80 and are still
  // refused Alt codes like 9 and 8, so the decision is no plain "at least" comparison. Version 0,
  // the unknown one, allows them.
  const Case cases[] = {{u"16.0", 16, true}, {u"15.0", 15, true}, {u"14.0", 14, true},
                        {u"12.0", 12, true}, {u"11.0", 11, true}, {u"9.0", 9, false},
                        {u"90", 90, false},  {u"8.0", 8, false},  {u"80", 80, false},
                        {u"0", 0, true}};
  for (const Case& c : cases) {
    os.automation.version = std::u16string(c.version);
    os.automation.calls.clear();
    const std::int32_t version = ProbeWordVersion(os);
    EXPECT_EQ(version, c.result);
    EXPECT_EQ(WordTakesAltCodes(version), c.altCodes);
    EXPECT_EQ(os.automation.calls,
              (Calls{"create Word.Application", "version 3", "Quit 1", "release"}));
  }
  // The version may also arrive as a number instead of a text.
  os.automation.version = std::int32_t{11};
  EXPECT_EQ(ProbeWordVersion(os), 11);
}

TEST_F(WordProbe, FailuresGiveZeroAndTheObjectIsAlwaysReleased) {
  EXPECT_EQ(ProbeWordVersion(os), 0);
  // Without a registered server the creation fails, so there is no object to quit or release.
  EXPECT_EQ(os.automation.calls, (Calls{"create Word.Application"}));

  os.automation.registered = true;
  // A text without a number, an empty value and a value of another type all give 0. Quit is not
  // called then, but the release still is.
  for (const auto& rejected :
       {platform::AutomationValue{std::u16string(u"sixteen")}, platform::AutomationValue{},
        platform::AutomationValue{platform::OtherValue{13}}}) {
    os.automation.version = rejected;
    os.automation.calls.clear();
    EXPECT_EQ(ProbeWordVersion(os), 0);
    EXPECT_EQ(os.automation.calls, (Calls{"create Word.Application", "version 3", "release"}));
  }

  os.automation.version = std::u16string(u"9.0");
  // The version has been read by the time Quit fails, so it is kept.
  os.automation.quitFails = true;
  os.automation.calls.clear();
  const std::int32_t version = ProbeWordVersion(os);
  EXPECT_EQ(version, 9);
  EXPECT_FALSE(WordTakesAltCodes(version));
  EXPECT_EQ(os.automation.calls,
            (Calls{"create Word.Application", "version 3", "Quit 1", "release"}));

  os.automation.versionFails = true;
  EXPECT_EQ(ProbeWordVersion(os), 0);
}

}  // namespace
