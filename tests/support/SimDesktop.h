// Other programs' windows as the bar sees them: top-level windows and their
// descendants with classes, captions and visibility, the foreground window,
// the pointer, and a log of what the bar did to them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace headless {

struct SimWindow {
  HWND handle;
  HWND parent;  // null for a top-level window
  std::u16string className;
  std::u16string caption;
  bool visible;
};

// A synthesized key event, how many times the bar had handled its messages
// before it, and which SendInput call (counted from 1) sent it.
struct SentKey {
  platform::KeybdInput key;
  std::uint32_t type;
  int size;
  int messageRoundsBefore;
  int call;
};

class SimDesktop {
 public:
  // Adds a window after the existing ones (descendants of one parent are
  // enumerated in the order they were added).
  HWND Add(std::u16string className, std::u16string caption, HWND parent = nullptr,
           bool visible = true);
  void Remove(HWND window);
  const SimWindow* Find(HWND window) const;

  // The bar's own window, named "bar" in the log.
  HWND bar = nullptr;
  HWND foreground = nullptr;
  // Windows whose thread no longer handles its messages: a message sent to
  // one is never answered.
  std::vector<HWND> hung;
  // How many rounds of the bar's message handling a window brought forward
  // takes to have the keyboard focus in its thread; a negative count: never.
  int focusDelay = 0;
  ui::TPoint cursor;
  // What the bar did, one line per call: "WM_CHAR <window> <code>" (with
  // "given up", and how long after, when no answer came),
  // "SetForegroundWindow <window>", "SetFocus <window>", "SetWindowPos
  // <window> <after> <flags>", where a window is named by its class.
  std::vector<std::string> log;
  std::vector<SentKey> keys;
  int sendInputCalls = 0;
  // Called after every SendInput call and after every message sent, as
  // another program would act then.
  std::function<void()> afterSendInput;
  std::function<void()> afterMessage;
  // The keys the user holds down; a synthesized release lets one go and a
  // synthesized press holds it.
  std::vector<std::uint16_t> heldKeys;
  // The rounds of message handling so far, as the application counts them.
  std::function<int()> messageRounds;
  // How the keyboard layout maps a virtual key to its scan code.
  std::function<std::uint32_t(std::uint32_t)> scanCodeOf = [](std::uint32_t vk) {
    return vk + 0x100;
  };

  std::u16string ClassName(HWND window, int bufferLength) const;
  std::u16string Caption(HWND window, int bufferLength) const;
  HWND FindTopLevel(std::u16string_view className, std::u16string_view caption) const;
  void EnumChildren(HWND parent, const std::function<bool(HWND)>& visit) const;
  bool Visible(HWND window) const;
  bool Hung(HWND window) const;
  std::string NameOf(HWND window) const;

 private:
  bool IsDescendant(HWND window, HWND ancestor) const;

  std::uintptr_t next_ = 0x9000;
  std::vector<SimWindow> windows_;
};

}  // namespace headless
