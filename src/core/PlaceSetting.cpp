/*
 * Keeps the bar's place as six registry values and turns them back into a screen position. Reading
 * is all or nothing: one value that is missing, malformed or out of range discards the whole
 * place. A place that was read is still only a wish, and ReopeningCorner checks it against the
 * present work areas before giving a corner.
 */
#include "core/PlaceSetting.h"

#include <algorithm>
#include <cstdint>

#include "core/TypingSetting.h"

namespace {

// Windows keep their coordinates within 16 bits.
constexpr std::int64_t kFarthest = 32767;

// A value of another type or length counts as missing. The length test also keeps the loop below
// within the data.
std::optional<std::uint32_t> ReadDword(platform::IPlatform& os, std::u16string_view name) {
  const std::optional<platform::RegistryValue> value = os.RegQueryValueExW(kSettingsKey, name);
  if (!value || value->type != platform::kRegDword || value->data.size() != 4) return std::nullopt;
  // REG_DWORD is little-endian.
  std::uint32_t number = 0;
  // Starts at the highest byte: 2C 01 00 00 is read as 0, 0, 1, then 256 + 44 = 300.
  for (std::size_t i = 4; i-- > 0;) number = number << 8 | value->data[i];
  return number;
}

// A coordinate kept as a REG_DWORD in two's complement.
std::optional<int> ReadCoordinate(platform::IPlatform& os, std::u16string_view name) {
  const std::optional<std::uint32_t> number = ReadDword(os, name);
  if (!number) return std::nullopt;
  // The cast to 32 signed bits restores the sign of monitors left of or above the primary one:
  // 0xFFFFFFF8 becomes -8. Without it such places would fail the range test.
  const auto value = static_cast<std::int64_t>(static_cast<std::int32_t>(*number));
  if (value < -kFarthest || value > kFarthest) return std::nullopt;
  return static_cast<int>(value);
}

// No range is checked on writing; ReadCoordinate turns down what lies outside it.
bool StoreCoordinate(platform::IPlatform& os, std::u16string_view name, int value) {
  return os.RegSetDwordValue(kSettingsKey, name, static_cast<std::uint32_t>(value));
}

// Right and Bottom are outside the area, so a corner on the edge shared by two adjoining areas
// belongs to just one of them.
bool Holds(const ui::TRect& area, ui::TPoint point) {
  return point.X >= area.Left && point.X < area.Right && point.Y >= area.Top &&
         point.Y < area.Bottom;
}

// The length shared by the span and [low, high), never negative. Without the floor at 0, a bar
// outside in both directions would multiply two negative lengths into a positive area.
std::int64_t Overlap(int start, int length, int low, int high) {
  return std::max<std::int64_t>(
      0, std::int64_t{std::min(start + length, high)} - std::int64_t{std::max(start, low)});
}

// The start of a span of `length` moved as little as it takes into [low, high).
int Into(int start, int length, int low, int high) {
  // A span longer than the range starts at low and sticks out at the far end, because the outer
  // max has the last word.
  return std::max(low, std::min(start, high - length));
}

}  // namespace

bool ReadReopenWhereItWas(platform::IPlatform& os) {
  return ReadDword(os, kReopenWhereItWasValue) == 1u;
}

bool StoreReopenWhereItWas(platform::IPlatform& os, bool on) {
  return os.RegSetDwordValue(kSettingsKey, kReopenWhereItWasValue, on ? 1 : 0);
}

std::optional<TBarPlace> ReadBarPlace(platform::IPlatform& os) {
  const std::optional<int> monitorLeft = ReadCoordinate(os, kPlaceMonitorLeftValue);
  const std::optional<int> monitorTop = ReadCoordinate(os, kPlaceMonitorTopValue);
  const std::optional<int> left = ReadCoordinate(os, kPlaceLeftValue);
  const std::optional<int> top = ReadCoordinate(os, kPlaceTopValue);
  const std::optional<std::uint32_t> vertical = ReadDword(os, kPlaceVerticalValue);
  const std::optional<std::uint32_t> size = ReadDword(os, kPlaceSizeValue);
  // Tests presence before any value is dereferenced below.
  if (!monitorLeft || !monitorTop || !left || !top || !vertical || !size) return std::nullopt;
  if (*vertical > 1) return std::nullopt;
  if (*size != 18 && *size != 24 && *size != 30 && *size != 36) return std::nullopt;
  return TBarPlace{
      {*monitorLeft, *monitorTop}, {*left, *top}, *vertical == 1, static_cast<std::uint8_t>(*size)};
}

bool StoreBarPlace(platform::IPlatform& os, const TBarPlace& place) {
  bool stored = StoreCoordinate(os, kPlaceMonitorLeftValue, place.monitor.X);
  // The write stands before && so that it is still tried after an earlier one failed; the other
  // way round, the first failure would skip the rest.
  stored = StoreCoordinate(os, kPlaceMonitorTopValue, place.monitor.Y) && stored;
  stored = StoreCoordinate(os, kPlaceLeftValue, place.offset.X) && stored;
  stored = StoreCoordinate(os, kPlaceTopValue, place.offset.Y) && stored;
  stored = os.RegSetDwordValue(kSettingsKey, kPlaceVerticalValue, place.vertical ? 1 : 0) && stored;
  return os.RegSetDwordValue(kSettingsKey, kPlaceSizeValue, place.buttonSize) && stored;
}

std::optional<ui::TPoint> ReopeningCorner(const TBarPlace& place, ui::TSize size,
                                          const std::vector<ui::TRect>& workAreas) {
  // A bar without area has no share to measure.
  if (size.cx <= 0 || size.cy <= 0) return std::nullopt;
  const auto area = std::ranges::find_if(
      workAreas, [&](const ui::TRect& work) { return Holds(work, place.monitor); });
  if (area == workAreas.end()) return std::nullopt;
  const int left = place.monitor.X + place.offset.X;
  const int top = place.monitor.Y + place.offset.Y;
  const std::int64_t shown = Overlap(left, size.cx, area->Left, area->Right) *
                             Overlap(top, size.cy, area->Top, area->Bottom);
  // Doubling avoids a division, and exactly half is refused. For a 300 by 40 bar in a work area
  // 1920 wide, left 1800 shows 120 * 40 = 4800, and 9600 is not above 12000: none. Left 1700 shows
  // 8800, 17600 passes, and the bar moves to 1620.
  if (2 * shown <= std::int64_t{size.cx} * size.cy) return std::nullopt;
  return ui::TPoint{Into(left, size.cx, area->Left, area->Right),
                    Into(top, size.cy, area->Top, area->Bottom)};
}
