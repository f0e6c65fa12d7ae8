/*
 * Plays an automation server: Create hands out a SimWord, which answers Invoke from the fields of
 * the SimAutomation that made it and adds its calls and its release to the same log. SimWord holds
 * a plain reference, so the SimAutomation must outlive the objects it created. ToInteger stands
 * apart and uses none of this state.
 */
#include "support/SimAutomation.h"

#include <cmath>
#include <limits>

namespace headless {
namespace {

std::string Narrow(std::u16string_view text) {
  std::string narrow;
  for (const char16_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

class SimWord : public platform::IAutomationObject {
 public:
  explicit SimWord(SimAutomation& server) : server_(server) {}
  ~SimWord() override { server_.calls.push_back("release"); }

  platform::AutomationValue Invoke(std::u16string_view member, std::uint16_t kind,
                                   bool wantResult) override {
    // Logged with the caller's spelling and before the lookup, so a call that goes on to throw is
    // in the log too.
    server_.calls.push_back(Narrow(member) + " " + std::to_string(kind));
    // Member names are looked up regardless of case.
    const std::string name = Narrow(member);
    std::string lower;
    for (const char c : name) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    if (lower == "version") {
      if (server_.versionFails) throw platform::AutomationError("version failed");
      return wantResult ? server_.version : platform::AutomationValue{};
    }
    if (lower == "quit") {
      if (server_.quitFails) throw platform::AutomationError("quit failed");
      return {};
    }
    throw platform::AutomationError("unknown member");
  }

 private:
  SimAutomation& server_;
};

}  // namespace

std::unique_ptr<platform::IAutomationObject> SimAutomation::Create(std::u16string_view progId) {
  calls.push_back("create " + Narrow(progId));
  if (!registered || progId != u"Word.Application") {
    throw platform::AutomationError("class not registered");
  }
  return std::make_unique<SimWord>(*this);
}

std::int32_t SimAutomation::ToInteger(std::u16string_view text) {
  const std::string narrow = Narrow(text);
  std::size_t i = 0;
  double value = 0;
  while (i < narrow.size() && narrow[i] >= '0' && narrow[i] <= '9')
    value = value * 10 + (narrow[i++] - '0');
  // At least one digit must come first, so ".5" and "-1" fail here.
  if (i == 0) throw platform::AutomationError("not a number");
  if (i < narrow.size() && narrow[i] == '.') {
    double scale = 0.1;
    for (++i; i < narrow.size() && narrow[i] >= '0' && narrow[i] <= '9'; ++i, scale /= 10) {
      value += (narrow[i] - '0') * scale;
    }
  }
  // Text left over after the number fails. The range is tested before rounding, so 2147483647.4
  // fails although it would round to a value that fits.
  if (i != narrow.size() || value > std::numeric_limits<std::int32_t>::max()) {
    throw platform::AutomationError("not a number");
  }
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace headless
