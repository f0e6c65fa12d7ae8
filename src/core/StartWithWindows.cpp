#include "core/StartWithWindows.h"

#include <cstddef>
#include <optional>

#include "core/RegistryString.h"

namespace {

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

// The program's path in a command: inside its quotes, or all of it up to
// where `programPath` would end when it is not quoted. The quotes must be
// closed, and arguments must be set apart by a blank.
std::optional<std::u16string_view> PathIn(std::u16string_view command, std::size_t unquotedLength) {
  std::size_t end = 0;
  std::u16string_view path;
  if (!command.empty() && command.front() == u'"') {
    const std::size_t close = command.find(u'"', 1);
    if (close == std::u16string_view::npos) return std::nullopt;
    path = command.substr(1, close - 1);
    end = close + 1;
  } else {
    path = command.substr(0, unquotedLength);
    end = path.size();
  }
  if (end < command.size() && !IsBlank(command[end])) return std::nullopt;
  return path;
}

}  // namespace

std::u16string RunCommandFor(std::u16string_view programPath) {
  std::u16string command = u"\"";
  command += programPath;
  command += u"\"";
  return command;
}

bool ReadStartWithWindows(platform::IPlatform& os, std::u16string_view programPath) {
  if (programPath.empty()) return false;
  const std::optional<platform::RegistryValue> value = os.RegQueryValueExW(kRunKey, kRunValue);
  if (!value) return false;
  const std::optional<std::u16string> command = RegistryStringOf(*value);
  if (!command || command->empty()) return false;
  const std::optional<std::u16string_view> path = PathIn(*command, programPath.size());
  if (!path || path->size() != programPath.size()) return false;
  return os.CharUpperBuffW(std::u16string(*path)) == os.CharUpperBuffW(std::u16string(programPath));
}

bool StoreStartWithWindows(platform::IPlatform& os, std::u16string_view programPath, bool on) {
  if (!on) return os.RegDeleteValueW(kRunKey, kRunValue);
  if (programPath.empty()) return false;
  return os.RegSetStringValue(kRunKey, kRunValue, RunCommandFor(programPath));
}
