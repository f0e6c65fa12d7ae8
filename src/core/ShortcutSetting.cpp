/*
 * Keeps one registry choice that reads as on in case of doubt.
 */
#include "core/ShortcutSetting.h"

#include <algorithm>

#include "core/TypingSetting.h"

bool ReadShortcutWanted(platform::IPlatform& os) {
  const std::optional<platform::RegistryValue> value =
      os.RegQueryValueExW(kSettingsKey, kShortcutValue);
  if (!value || value->type != platform::kRegDword || value->data.size() != 4) return true;
  // Any byte other than 0 means on, so 2 does too and byte order is irrelevant.
  return std::ranges::any_of(value->data, [](std::uint8_t byte) { return byte != 0; });
}

bool StoreShortcutWanted(platform::IPlatform& os, bool on) {
  return os.RegSetDwordValue(kSettingsKey, kShortcutValue, on ? 1 : 0);
}
