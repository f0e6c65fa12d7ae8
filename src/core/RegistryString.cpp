/*
 * Decodes the raw bytes of a registry value into UTF-16 text, refusing malformed data.
 */
#include "core/RegistryString.h"

#include <cstddef>

std::optional<std::u16string> RegistryStringOf(const platform::RegistryValue& value) {
  if (value.type != platform::kRegSz || value.data.size() < 2 || value.data.size() % 2 != 0) {
    return std::nullopt;
  }
  std::u16string units;
  for (std::size_t i = 0; i < value.data.size(); i += 2) {
    // Low byte first: 0x30, 0x04 gives U+0430.
    units.push_back(static_cast<char16_t>(value.data[i] | value.data[i + 1] << 8));
  }
  if (units.back() != u'\0') return std::nullopt;
  // The check above guarantees that a null is found.
  return units.substr(0, units.find(u'\0'));
}
