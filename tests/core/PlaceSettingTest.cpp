// The kept place of the bar: its values in the registry, read back only when
// every one is a well-formed number in range, and where a kept place puts
// the bar among the monitors there are at the next start.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/PlaceSetting.h"
#include "core/TypingSetting.h"
#include "support/HeadlessBackend.h"
#include "support/SimPlatform.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The numbers Windows gives REG_SZ and REG_QWORD, used here for values that must be refused.
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegQword = 11;

// The four bytes of a registry number, lowest first, as REG_DWORD keeps them: 32768 becomes 00 80
// 00 00. A negative number is cast to unsigned by the caller, so -32767 becomes 01 80 FF FF.
Bytes Dword(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

class PlaceSetting : public ::testing::Test {
 protected:
  PlaceSetting() : os(backend) {}
  // Gives a reference into the registry map and adds an empty entry when the name is not there. A
  // test that needs a value to be missing must therefore erase it or look at the map itself.
  platform::RegistryValue& Value(std::u16string_view name) {
    return os.registry[headless::SimPlatform::RegistryPath(kSettingsKey, name)];
  }

  headless::HeadlessBackend backend{96};
  headless::SimPlatform os;
};

// A monitor left of the main one has negative coordinates; they come back.
TEST_F(PlaceSetting, AStoredPlaceIsReadBackAsItWas) {
  // A place is the monitor's corner, the bar's offset from that corner, whether the bar is
  // vertical, and its size. The last one lies on both ends of the accepted range, -32767 and
  // 32767.
  const TBarPlace places[] = {{{0, 0}, {612, 221}, true, 24},
                              {{-1920, -120}, {-5, 40}, false, 36},
                              {{32767, -32767}, {-32767, 32767}, true, 18}};
  for (const TBarPlace& place : places) {
    os.registry.clear();
    EXPECT_TRUE(StoreBarPlace(os, place));
    EXPECT_EQ(Value(kPlaceMonitorLeftValue).type, platform::kRegDword);
    EXPECT_EQ(ReadBarPlace(os), place);
  }
  // The registry still holds the last place of the loop.
  EXPECT_EQ(Value(kPlaceSizeValue).data, Dword(18));
  EXPECT_EQ(Value(kPlaceTopValue).data, Dword(32767));
  EXPECT_EQ(Value(kPlaceLeftValue).data, Dword(static_cast<std::uint32_t>(-32767)));
}

TEST_F(PlaceSetting, AnyValueMissingMalformedOrOutOfRangeLeavesNoPlace) {
  struct Case {
    const char* what;
    std::u16string_view name;
    std::optional<platform::RegistryValue> value;
  };
  // Several of these would pass if only the number were looked at. The text, read as a number, is
  // 49, and the first four bytes of the qword and of the overlong value give 1, so type and length
  // have to be checked too. 0x80000000 has no positive counterpart in 32 bits, which a range check
  // by absolute value would trip over. The last case would be a valid 24 if its bytes were read in
  // the wrong order.
  const Case cases[] = {
      {"the monitor's left missing", kPlaceMonitorLeftValue, std::nullopt},
      {"the top missing", kPlaceTopValue, std::nullopt},
      {"the size missing", kPlaceSizeValue, std::nullopt},
      {"text", kPlaceLeftValue, platform::RegistryValue{kRegSz, {u8'1', 0, 0, 0}}},
      {"a qword", kPlaceTopValue, platform::RegistryValue{kRegQword, {1, 0, 0, 0, 0, 0, 0, 0}}},
      {"too short", kPlaceMonitorTopValue, platform::RegistryValue{platform::kRegDword, {1, 0}}},
      {"too long", kPlaceVerticalValue,
       platform::RegistryValue{platform::kRegDword, {1, 0, 0, 0, 0}}},
      {"beyond 16 bits", kPlaceLeftValue,
       platform::RegistryValue{platform::kRegDword, Dword(32768)}},
      {"below 16 bits", kPlaceMonitorLeftValue,
       platform::RegistryValue{platform::kRegDword, Dword(static_cast<std::uint32_t>(-32768))}},
      {"the most negative number", kPlaceTopValue,
       platform::RegistryValue{platform::kRegDword, Dword(0x80000000u)}},
      {"an orientation of 2", kPlaceVerticalValue,
       platform::RegistryValue{platform::kRegDword, Dword(2)}},
      {"a size of 25", kPlaceSizeValue, platform::RegistryValue{platform::kRegDword, Dword(25)}},
      {"a size of 0", kPlaceSizeValue, platform::RegistryValue{platform::kRegDword, Dword(0)}},
      {"a size in the high byte", kPlaceSizeValue,
       platform::RegistryValue{platform::kRegDword, Dword(24u << 24)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    os.registry.clear();
    // A complete place goes in first and then one value is spoiled or erased, so that one alone
    // has to cost the whole place.
    ASSERT_TRUE(StoreBarPlace(os, {{0, 0}, {100, 100}, false, 30}));
    if (c.value) {
      Value(c.name) = *c.value;
    } else {
      os.registry.erase(headless::SimPlatform::RegistryPath(kSettingsKey, c.name));
    }
    EXPECT_EQ(ReadBarPlace(os), std::nullopt);
  }
}

TEST_F(PlaceSetting, ReopeningIsOnOnlyForADwordOfOne) {
  EXPECT_FALSE(ReadReopenWhereItWas(os)) << "missing";
  // The whole number counts, not its lowest byte: 0x101 begins with a byte of 1 and is still off.
  for (const auto& [value, on] :
       {std::pair{platform::RegistryValue{platform::kRegDword, Dword(1)}, true},
        {platform::RegistryValue{platform::kRegDword, Dword(0)}, false},
        {platform::RegistryValue{platform::kRegDword, Dword(0x101)}, false},
        {platform::RegistryValue{platform::kRegDword, {1, 0}}, false},
        {platform::RegistryValue{kRegSz, {u8'1', 0, 0, 0}}, false}}) {
    Value(kReopenWhereItWasValue) = value;
    EXPECT_EQ(ReadReopenWhereItWas(os), on);
  }
  EXPECT_TRUE(StoreReopenWhereItWas(os, true));
  EXPECT_EQ(Value(kReopenWhereItWasValue).data, Dword(1));
  EXPECT_TRUE(StoreReopenWhereItWas(os, false));
  EXPECT_EQ(Value(kReopenWhereItWasValue).data, Dword(0));
}

TEST_F(PlaceSetting, WritesThatFailAreReported) {
  os.registryWritable = false;
  EXPECT_FALSE(StoreBarPlace(os, {{0, 0}, {1, 2}, true, 24}));
  EXPECT_FALSE(StoreReopenWhereItWas(os, true));
  // Looks at the map directly, as Value() would add an entry by asking for it.
  EXPECT_TRUE(os.registry.empty());
}

// Two monitors: the main one with its taskbar below, and one of 1024 x 768
// to its left.
TEST(ReopeningCorner, APlaceShownOnItsMonitorComesBackAndAnyOtherLeavesTheBarCentred) {
  // The work areas as left, top, right and bottom; the bar fits into either of them.
  const std::vector<ui::TRect> areas{{0, 0, 1280, 994}, {-1024, 0, 0, 738}};
  const ui::TSize bar{56, 552};
  struct Case {
    const char* what;
    TBarPlace place;
    std::optional<ui::TPoint> corner;
  };
  // The corner is the monitor's corner plus the offset, and more than half of the bar must lie in
  // a work area there. At top 600 the bar reaches down to 1152, but 394 of its 552 rows are above
  // 994, so it is moved up to 994 - 552 = 442. At top 462 on the left monitor exactly 276 rows are
  // above 738, which is half and not enough.
  const Case cases[] = {
      {"on the main monitor", {{0, 0}, {300, 200}, true, 24}, ui::TPoint{300, 200}},
      {"on the monitor to the left", {{-1024, 0}, {10, 20}, true, 24}, ui::TPoint{-1014, 20}},
      {"the work area's corner moved within the monitor",
       {{40, 0}, {300, 200}, true, 24},
       ui::TPoint{340, 200}},
      {"a little below the work area", {{0, 0}, {300, 600}, true, 24}, ui::TPoint{300, 442}},
      {"a little beyond the left edge", {{-1024, 0}, {-20, 0}, true, 24}, ui::TPoint{-1024, 0}},
      {"a monitor that is gone", {{1280, 0}, {10, 20}, true, 24}, std::nullopt},
      {"mostly below the work area", {{0, 0}, {300, 800}, true, 24}, std::nullopt},
      {"half outside", {{-1024, 0}, {0, 462}, true, 24}, std::nullopt},
      {"far away", {{0, 0}, {30000, 30000}, true, 24}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReopeningCorner(c.place, bar, areas), c.corner);
  }
  // A bar of no size has no part that could be shown, and without work areas there is nowhere to
  // put one.
  EXPECT_EQ(ReopeningCorner({{0, 0}, {300, 200}, true, 24}, {0, 0}, areas), std::nullopt);
  EXPECT_EQ(ReopeningCorner({{0, 0}, {300, 200}, true, 24}, bar, {}), std::nullopt);
}

}  // namespace
