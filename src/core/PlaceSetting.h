// "Reopen where it was": the bar's place, orientation and size kept per user
// in the registry, and where a kept place puts the bar at the next start.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "ui/Types.h"

inline constexpr std::u16string_view kReopenWhereItWasValue = u"ReopenWhereItWas";
inline constexpr std::u16string_view kPlaceMonitorLeftValue = u"PlaceMonitorLeft";
inline constexpr std::u16string_view kPlaceMonitorTopValue = u"PlaceMonitorTop";
inline constexpr std::u16string_view kPlaceLeftValue = u"PlaceLeft";
inline constexpr std::u16string_view kPlaceTopValue = u"PlaceTop";
inline constexpr std::u16string_view kPlaceVerticalValue = u"PlaceVertical";
inline constexpr std::u16string_view kPlaceSizeValue = u"PlaceSize";

// The bar's place in physical pixels: the top-left corner of the work area
// of its monitor, which names the monitor, and the bar's outer top-left
// corner relative to it; its orientation and its cell size (18, 24, 30 or 36).
// Physical pixels do not change with the monitor's scale.
struct TBarPlace {
  ui::TPoint monitor;
  ui::TPoint offset;
  bool vertical = true;
  std::uint8_t buttonSize = 24;

  friend bool operator==(const TBarPlace&, const TBarPlace&) = default;
};

// On only for a REG_DWORD of four bytes that holds 1.
bool ReadReopenWhereItWas(platform::IPlatform& os);
// Stores the choice as 1 or 0; says whether it was stored.
bool StoreReopenWhereItWas(platform::IPlatform& os, bool on);

// The kept place, when every value is a REG_DWORD of four bytes in range:
// coordinates within the 16 bits windows keep them in, the orientation 0
// (horizontal) or 1 (vertical), the size one of the four. Otherwise none.
std::optional<TBarPlace> ReadBarPlace(platform::IPlatform& os);
// Stores every value; says whether all were stored.
bool StoreBarPlace(platform::IPlatform& os, const TBarPlace& place);

// The outer top-left corner at which a bar of `size` reopens at a kept
// place: none when no work area holds the kept monitor's corner (the monitor
// is gone) or when the bar would lie mostly (half its area or more) outside
// that work area; otherwise the kept corner, moved as little as it takes to
// bring the whole bar into the work area.
std::optional<ui::TPoint> ReopeningCorner(const TBarPlace& place, ui::TSize size,
                                          const std::vector<ui::TRect>& workAreas);
