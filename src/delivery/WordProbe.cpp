/*
 * Starts Word through automation, reads its version as an integer and tells it to quit; a separate
 * rule turns that number into the Alt-code choice.
 */
#include "delivery/WordProbe.h"

#include <memory>
#include <string>
#include <variant>

namespace {

// A version given as text goes through the system's conversion; any other kind throws, which the
// probe's catch turns into 0.
std::int32_t ToInteger(platform::IPlatform& os, const platform::AutomationValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  if (const auto* text = std::get_if<std::u16string>(&value)) return os.VarI4FromStr(*text);
  throw platform::AutomationError("the version is neither a number nor text");
}

}  // namespace

std::int32_t ProbeWordVersion(platform::IPlatform& os) {
  std::int32_t result = 0;
  // Every failure is swallowed; the object is released whatever happens.
  try {
    const std::unique_ptr<platform::IAutomationObject> word =
        os.CreateOleObject(u"Word.Application");
    result = ToInteger(
        os,
        word->Invoke(u"version", platform::kDispatchMethod | platform::kDispatchPropertyGet, true));
    // The result is already stored, so a Quit that throws does not lose the version.
    word->Invoke(u"Quit", platform::kDispatchMethod, false);
  } catch (...) {
  }
  return result;
}

bool WordTakesAltCodes(std::int32_t version) {
  return version != 90 && version != 9 && version != 80 && version != 8;
}
