#include "core/ShortcutSetting.h"

#include "core/TypingSetting.h"

bool ReadShortcutWanted(platform::IPlatform& os) {
  const std::optional<platform::RegistryValue> value =
      os.RegQueryValueExW(kSettingsKey, kShortcutValue);
  if (!value || value->type != platform::kRegDword || value->data.size() != 4) return true;
  for (const std::uint8_t byte : value->data) {
    if (byte != 0) return true;
  }
  return false;
}

bool StoreShortcutWanted(platform::IPlatform& os, bool on) {
  return os.RegSetDwordValue(kSettingsKey, kShortcutValue, on ? 1 : 0);
}
