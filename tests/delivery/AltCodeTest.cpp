/*
 * Checks how one UTF-16 unit is typed as an Alt code, from the digits AltCodeDigits() returns to
 * the key events SendAltCode() sends. Send() empties the simulated desktop's record, types a unit
 * and reduces what was recorded to key, scan code and flags for comparison. A code is Alt down, a
 * press and a release for each digit, then Alt up, so it has twice its digits plus two events. The
 * digits are also checked alone for all 65536 units.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "delivery/AltCode.h"
#include "support/HeadlessBackend.h"
#include "support/SimPlatform.h"

namespace {

struct Event {
  std::uint16_t vk, scan;
  std::uint32_t flags;
  friend bool operator==(const Event&, const Event&) = default;
};

// Lets a failed comparison print the events in hex, the base the expected lists use.
std::ostream& operator<<(std::ostream& os, const Event& e) {
  return os << std::hex << "vk " << e.vk << " scan " << e.scan << " flags " << e.flags;
}

class AltCode : public ::testing::Test {
 protected:
  std::vector<Event> Send(char16_t unit) {
    os.desktop.keys.clear();
    SendAltCode(os, application, unit);
    std::vector<Event> events;
    for (const headless::SentKey& k : os.desktop.keys) {
      events.push_back({k.key.wVk, k.key.wScan, k.key.dwFlags});
    }
    return events;
  }

  // The platform and the application are built on the backend, so it is declared first and
  // destroyed last.
  headless::HeadlessBackend backend;
  headless::SimPlatform os{backend};
  ui::TApplication application{backend};
};

// The scan code the simulated layout gives a key.
std::uint16_t S(std::uint16_t vk) {
  return static_cast<std::uint16_t>(vk + 0x100);
}

TEST_F(AltCode, TheLetterYaIsTheTwelveEventsOfItsCode) {
  // я is 1103, typed as 01103: 0x60 is the keypad's 0 and flag 2 a release, giving 2 * 5 + 2 = 12
  // events. The Alt press has scan code 0, but its release carries that of the last digit.
  const std::vector<Event> expected = {
      {0x12, 0, 0},       {0x60, S(0x60), 0}, {0x60, S(0x60), 2}, {0x61, S(0x61), 0},
      {0x61, S(0x61), 2}, {0x61, S(0x61), 0}, {0x61, S(0x61), 2}, {0x60, S(0x60), 0},
      {0x60, S(0x60), 2}, {0x63, S(0x63), 0}, {0x63, S(0x63), 2}, {0x12, S(0x63), 2},
  };
  EXPECT_EQ(Send(u'я'), expected);
  // One keyboard record per call, each followed by a round of messages.
  int round = os.desktop.keys.front().messageRoundsBefore;
  for (const headless::SentKey& k : os.desktop.keys) {
    EXPECT_EQ(k.type, platform::kInputKeyboard);
    EXPECT_EQ(k.size, static_cast<int>(sizeof(platform::Input)));
    EXPECT_EQ(k.messageRoundsBefore, round++);
  }
  // After the loop round is one past the last event's number, so the last event was followed by a
  // round too.
  EXPECT_EQ(backend.messageRounds, round);
}

TEST_F(AltCode, DigitStringsAndEventCounts) {
  struct Case {
    char16_t unit;
    const char* digits;
  };
  const Case cases[] = {{283, "283"},    {28, "028"},    {2830, "02830"}, {65535, "065535"},
                        {7, "07"},       {0, "00"},      {u'«', "0171"},  {u'»', "0187"},
                        {u'—', "08212"}, {u'Я', "01071"}};
  for (const Case& c : cases) {
    const std::string digits = AltCodeDigits(c.unit);
    EXPECT_EQ(digits, c.digits) << int(c.unit);
    const std::vector<Event> events = Send(c.unit);
    // This must stop the test on a mismatch, because the loop below indexes by the digit count.
    ASSERT_EQ(events.size(), 2 * digits.size() + 2) << int(c.unit);
    for (std::size_t i = 0; i < digits.size(); ++i) {
      // Event 0 is Alt, so digit i is pressed at 1 + 2 * i and released right after.
      EXPECT_EQ(events[1 + 2 * i].vk, 0x60 + (digits[i] - '0')) << int(c.unit) << " digit " << i;
    }
  }
}

// Every code unit, against digits counted up one by one as a decimal
// odometer (no division, no number formatting): the unit's decimal code
// behind a leading 0, except 283, typed as 283 alone. Each string also
// reads back as the unit itself.
TEST(AltCodeDigits, EveryUnitIsAZeroAndItsDecimalCode) {
  std::string code = "0";
  for (std::uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const std::string expected = unit == 283 ? code : "0" + code;
    const std::string digits = AltCodeDigits(static_cast<char16_t>(unit));
    ASSERT_EQ(digits, expected) << "unit " << unit;
    std::uint32_t value = 0;
    for (const char d : digits) {
      ASSERT_TRUE(d >= '0' && d <= '9') << "unit " << unit;
      value = value * 10 + static_cast<std::uint32_t>(d - '0');
    }
    ASSERT_EQ(value, unit);
    // The longest code is 065535, six digits.
    ASSERT_LE(digits.size(), 6u);

    // The odometer's next reading.
    std::size_t i = code.size();
    while (i > 0 && code[i - 1] == '9') code[--i] = '0';
    // Here the digits were all nines: 99 has become 00 and needs a 1 in front to read 100.
    // Otherwise the digit before the zeros goes up, as 129 passes 120 to reach 130.
    if (i == 0) {
      code.insert(code.begin(), '1');
    } else {
      ++code[i - 1];
    }
  }
}

}  // namespace
