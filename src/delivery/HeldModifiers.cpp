/*
 * Finds which modifier keys are down and sends their releases as one batch. Left and right keys
 * are checked separately, so each release names the key that is really held. The batch is built
 * first and sent only if it holds something.
 */
#include "delivery/HeldModifiers.h"

#include <vector>

namespace {

struct Modifier {
  std::uint16_t key;
  // Right Ctrl and both Win keys carry the extended flag, which tells them from keys sharing their
  // scan code.
  bool extended;
};

constexpr Modifier kModifiers[] = {
    {platform::kVkLControl, false}, {platform::kVkRControl, true}, {platform::kVkLShift, false},
    {platform::kVkRShift, false},   {platform::kVkLWin, true},     {platform::kVkRWin, true},
};

platform::Input KeyEvent(platform::IPlatform& os, std::uint16_t key, std::uint32_t flags) {
  platform::Input input{};
  input.type = platform::kInputKeyboard;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<std::uint16_t>(os.MapVirtualKeyW(key, platform::kMapVkVkToVsc));
  input.ki.dwFlags = flags;
  return input;
}

}  // namespace

void ReleaseHeldModifiers(platform::IPlatform& os) {
  std::vector<platform::Input> releases;
  bool win = false;
  for (const Modifier& m : kModifiers) {
    if (!os.IsKeyDown(m.key)) continue;
    // Stays true once either Win key was seen, whatever keys follow in the table.
    win = win || m.key == platform::kVkLWin || m.key == platform::kVkRWin;
    releases.push_back(KeyEvent(
        os, m.key, platform::kKeyEventFKeyUp | (m.extended ? platform::kKeyEventFExtendedKey : 0)));
  }
  if (releases.empty()) return;
  if (win) {
    // Put at the front, since the unassigned key must come while Win is still down; with left Win
    // alone held, three events go out.
    releases.insert(releases.begin(),
                    {KeyEvent(os, platform::kVkUnassigned, 0),
                     KeyEvent(os, platform::kVkUnassigned, platform::kKeyEventFKeyUp)});
  }
  os.SendInput(static_cast<std::uint32_t>(releases.size()), releases.data(),
               static_cast<int>(sizeof(platform::Input)));
}
