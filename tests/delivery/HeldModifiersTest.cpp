/*
 * Checks which held modifiers ReleaseHeldModifiers() lets go of, and with which key events. Each
 * row sets the simulated desktop's held keys, makes the call, then compares the events sent and
 * the keys still held. Backend and platform are new for each row, so call numbers start afresh.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "delivery/HeldModifiers.h"
#include "support/HeadlessBackend.h"
#include "support/SimPlatform.h"

namespace {

struct Event {
  std::uint16_t vk, scan;
  std::uint32_t flags;
  friend bool operator==(const Event&, const Event&) = default;
};

std::ostream& operator<<(std::ostream& os, const Event& e) {
  return os << std::hex << "vk " << e.vk << " scan " << e.scan << " flags " << e.flags;
}

TEST(HeldModifiers, EveryHeldCtrlShiftAndWinIsLetGoInOneCall) {
  // The right Ctrl (0xA3) and both Win keys need the extended flag on their release; the right
  // Shift (0xA1) goes without it.
  constexpr std::uint32_t kUp = platform::kKeyEventFKeyUp;
  constexpr std::uint32_t kExtendedUp = kUp | platform::kKeyEventFExtendedKey;
  // The order in which keys are held does not decide the order sent: with 0x5C and 0xA2 held, 0xA2
  // is released first.
  struct Case {
    std::vector<std::uint16_t> held;
    std::vector<Event> sent;
    std::vector<std::uint16_t> stillHeld;
  };
  // The simulated layout's scan code of a key is the key + 0x100.
  const Case cases[] = {
      {{}, {}, {}},
      {{0xA2}, {{0xA2, 0x1A2, kUp}}, {}},
      {{0xA3, 0xA1}, {{0xA3, 0x1A3, kExtendedUp}, {0xA1, 0x1A1, kUp}}, {}},
      {{0xA0}, {{0xA0, 0x1A0, kUp}}, {}},
      // The Win key's release comes after a key that cancels the Start menu.
      {{0x5B}, {{0xE8, 0x1E8, 0}, {0xE8, 0x1E8, kUp}, {0x5B, 0x15B, kExtendedUp}}, {}},
      {{0x5C, 0xA2},
       {{0xE8, 0x1E8, 0}, {0xE8, 0x1E8, kUp}, {0xA2, 0x1A2, kUp}, {0x5C, 0x15C, kExtendedUp}},
       {}},
      // Alt and letters are not the release's to touch.
      {{platform::kVkMenu, u'A'}, {}, {platform::kVkMenu, u'A'}},
  };
  for (const Case& c : cases) {
    headless::HeadlessBackend backend;
    headless::SimPlatform os{backend};
    os.desktop.heldKeys = c.held;
    ReleaseHeldModifiers(os);
    std::vector<Event> sent;
    for (const headless::SentKey& k : os.desktop.keys) {
      EXPECT_EQ(k.type, platform::kInputKeyboard);
      EXPECT_EQ(k.call, 1);
      sent.push_back({k.key.wVk, k.key.wScan, k.key.dwFlags});
    }
    EXPECT_EQ(sent, c.sent);
    // With nothing to release, SendInput must not be called at all.
    EXPECT_EQ(os.desktop.sendInputCalls, c.sent.empty() ? 0 : 1);
    EXPECT_EQ(os.desktop.heldKeys, c.stillHeld);
  }
}

}  // namespace
