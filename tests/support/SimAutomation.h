// An automation server for "Word.Application" whose answers a test chooses,
// and the conversion of text to an integer as the user's locale reads it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace headless {

class SimAutomation {
 public:
  // No server: creation fails.
  bool registered = false;
  // What "version" returns; the call fails when versionFails is set.
  platform::AutomationValue version = std::u16string(u"16.0");
  bool versionFails = false;
  bool quitFails = false;
  // Every call made, in order: "create <progid>", "<member> <kind>", "release".
  std::vector<std::string> calls;

  std::unique_ptr<platform::IAutomationObject> Create(std::u16string_view progId);
  // Digits with an optional fraction after a full stop, rounded half to
  // even as VarI4FromStr rounds; anything else fails.
  static std::int32_t ToInteger(std::u16string_view text);
};

}  // namespace headless
