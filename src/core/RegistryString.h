// The text of a registry value of type REG_SZ.
#pragma once

#include <optional>
#include <string>

#include "platform/Platform.h"

// The text up to its first null; none for another type, for bytes that do
// not make whole UTF-16 units, or for a text that does not end with a null.
std::optional<std::u16string> RegistryStringOf(const platform::RegistryValue& value);
