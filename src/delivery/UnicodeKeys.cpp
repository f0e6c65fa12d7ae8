/*
 * Builds a press and a release for each code unit, then hands the whole batch to the system at
 * once.
 */
#include "delivery/UnicodeKeys.h"

#include <vector>

void SendUnicodeKeys(platform::IPlatform& os, std::u16string_view text) {
  if (text.empty()) return;
  std::vector<platform::Input> inputs;
  inputs.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    // A surrogate pair thus becomes four events: high down, high up, low down, low up.
    for (const std::uint32_t up : {0u, platform::kKeyEventFKeyUp}) {
      platform::Input input{};
      input.type = platform::kInputKeyboard;
      input.ki.wScan = unit;
      input.ki.dwFlags = platform::kKeyEventFUnicode | up;
      inputs.push_back(input);
    }
  }
  os.SendInput(static_cast<std::uint32_t>(inputs.size()), inputs.data(),
               static_cast<int>(sizeof(platform::Input)));
}
