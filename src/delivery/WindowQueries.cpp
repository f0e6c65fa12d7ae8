#include "delivery/WindowQueries.h"

#include "core/StringRoutines.h"

namespace {

// A buffer of 256 characters, of which the call may fill 255 with the zero.
constexpr int kTextBuffer = 255;
constexpr int kChildClassBuffer = 251;
// How long a character sent waits for its answer, in milliseconds: an editor
// answers in far less, and the bar waits for nothing longer.
constexpr std::uint32_t kAnswerWait = 500;

}  // namespace

std::u16string GetWindowTextString(platform::IPlatform& os, HWND window) {
  return os.GetWindowTextW(window, kTextBuffer);
}

std::u16string GetClassNameString(platform::IPlatform& os, HWND window) {
  return os.GetClassNameW(window, kTextBuffer);
}

bool FindEditChildProc(platform::IPlatform& os, HWND window, HWND& found) {
  const std::u16string className = LowerAsciiLetters(os.GetClassNameW(window, kChildClassBuffer));
  if (className.find(u"edit") == std::u16string::npos) return true;
  found = window;
  return !os.IsWindowVisible(window);
}

void SendCharsToWindow(platform::IPlatform& os, HWND window, std::u16string_view text) {
  for (const char16_t unit : text) {
    if (!os.SendMessageTimeoutW(window, platform::kWmChar, unit, 0, platform::kSmtoAbortIfHung,
                                kAnswerWait)) {
      return;
    }
  }
}
