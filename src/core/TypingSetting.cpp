/*
 * Reads and writes one per-user switch as a registry number.
 */
#include "core/TypingSetting.h"

#include <cstdint>

bool ReadTypeIntoEveryWindow(platform::IPlatform& os) {
  const std::optional<platform::RegistryValue> value =
      os.RegQueryValueExW(kSettingsKey, kTypeIntoEveryWindowValue);
  // The size check comes before the bytes are indexed.
  if (!value || value->type != platform::kRegDword || value->data.size() != 4) return false;
  // REG_DWORD is little-endian.
  std::uint32_t number = 0;
  // Runs from the highest byte down, so 01 00 00 00 builds up to 1.
  for (std::size_t i = 4; i-- > 0;) number = number << 8 | value->data[i];
  return number == 1;
}

bool StoreTypeIntoEveryWindow(platform::IPlatform& os, bool on) {
  return os.RegSetDwordValue(kSettingsKey, kTypeIntoEveryWindowValue, on ? 1 : 0);
}
