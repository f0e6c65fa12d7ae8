#include "core/TypingSetting.h"

#include <cstdint>

#include "core/StringRoutines.h"

namespace {

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

// The program's name: up to the closing quote when it opens with one,
// otherwise up to the first blank.
std::size_t EndOfProgramName(std::u16string_view line) {
  if (!line.empty() && line.front() == u'"') {
    const std::size_t close = line.find(u'"', 1);
    return close == std::u16string_view::npos ? line.size() : close + 1;
  }
  std::size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  return end;
}

}  // namespace

bool ReadTypeIntoEveryWindow(platform::IPlatform& os) {
  const std::optional<platform::RegistryValue> value =
      os.RegQueryValueExW(kSettingsKey, kTypeIntoEveryWindowValue);
  if (!value || value->type != platform::kRegDword || value->data.size() != 4) return false;
  // REG_DWORD is little-endian.
  std::uint32_t number = 0;
  for (std::size_t i = 4; i-- > 0;) number = number << 8 | value->data[i];
  return number == 1;
}

bool StoreTypeIntoEveryWindow(platform::IPlatform& os, bool on) {
  return os.RegSetDwordValue(kSettingsKey, kTypeIntoEveryWindowValue, on ? 1 : 0);
}

bool HasUnicodeSwitch(std::u16string_view commandLine) {
  std::size_t at = EndOfProgramName(commandLine);
  while (at < commandLine.size()) {
    while (at < commandLine.size() && IsBlank(commandLine[at])) ++at;
    const std::size_t start = at;
    while (at < commandLine.size() && !IsBlank(commandLine[at])) ++at;
    if (LowerAsciiLetters(commandLine.substr(start, at - start)) == u"/unicode") return true;
  }
  return false;
}
