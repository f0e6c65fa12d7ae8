// Typing the clicked character into the window the user came from, and
// copying it to the clipboard.
#include "delivery/TargetDelivery.h"

#include "core/BarTimings.h"
#include "core/StringRoutines.h"
#include "delivery/AltCode.h"
#include "delivery/HeldModifiers.h"
#include "delivery/UnicodeKeys.h"
#include "delivery/WindowQueries.h"

namespace {

// How long the keys of an Alt code wait for the target to take the focus, in
// milliseconds.
constexpr unsigned kFocusWait = 500;

// Marks an operation as running for as long as it lives.
class TRunning {
 public:
  explicit TRunning(bool& running) : running_(running) { running_ = true; }
  ~TRunning() { running_ = false; }
  TRunning(const TRunning&) = delete;
  TRunning& operator=(const TRunning&) = delete;

 private:
  bool& running_;
};

}  // namespace

TargetDelivery::TargetDelivery(platform::IPlatform& os, ui::TApplication& application)
    : os_(os), application_(application) {}

void TargetDelivery::SampleTarget() {
  // The program's own windows are never the target: neither the bar nor the
  // About window (in front while it is shown) nor the application's window
  // is anything to type into. Nor is "no window": the foreground is none for
  // a moment while the activation passes from one window to another, as it
  // does when the user reaches for the bar, and the user's window must
  // survive that moment.
  const HWND window = os_.GetForegroundWindow();
  if (window != nullptr && !os_.IsWindowOfThisProcess(window)) target_ = window;
}

void TargetDelivery::InsertIntoTarget(std::u16string_view text, HWND bar) {
  if (text.empty() || inserting_) return;
  // The program's messages are handled while the target takes the focus and
  // between the keys: the text is this call's own, whatever the caller's
  // string becomes meanwhile.
  const TRunning running(inserting_);
  const std::u16string typed(text);
  editChild_ = nullptr;
  HWND target = target_;
  targetClass_ = LowerAsciiLetters(GetClassNameString(os_, target));
  const std::u16string& className = targetClass_;
  // The remembered window may be gone: it counts only if a window of its
  // class and caption is still there.
  if (target != nullptr) {
    target = os_.FindWindowW(className, LowerAsciiLetters(GetWindowTextString(os_, target)));
  }
  const auto bringForward = [&](HWND window) {
    os_.SetForegroundWindow(window);
    os_.SetFocus(window);
  };
  // Synthesized keys go to the focused window of the foreground thread: the
  // target comes first, and the keys wait until its thread has taken the
  // focus, which it does in its own time; keys sent before would be lost. A
  // target that never takes it gets them anyway after a while.
  const auto waitForFocus = [&] {
    application_.ProcessMessagesUntil(
        [&] {
          return os_.GetForegroundWindow() == target && os_.GetThreadFocusWindow(target) != nullptr;
        },
        kFocusWait);
  };

  if (target == nullptr || className == u"cabinetwclass" || className == u"explorewclass") {
    bringForward(bar);
    application_.ProcessMessages();
  } else if (className == u"notepad" && (editChild_ = FindEditChild(target)) != nullptr) {
    SendCharsToWindow(os_, editChild_, typed);
    bringForward(target);
    application_.ProcessMessages();
  } else if ((className == u"opusapp" && wordTakesAltCodes_) || className == u"wordpadclass") {
    bringForward(target);
    waitForFocus();
    ReleaseHeldModifiers(os_);
    TypeAltCodes(typed, target);
    application_.ProcessMessages();
  } else if (typeIntoEveryWindow_ && className != u"notepad") {
    bringForward(target);
    waitForFocus();
    ReleaseHeldModifiers(os_);
    SendUnicodeKeys(os_, typed);
    application_.ProcessMessages();
  } else {
    bringForward(target);
    application_.ProcessMessages();
  }

  try {
    os_.SetWindowPos(bar, platform::kHwndTopmost, 0, 0, 0, 0,
                     platform::kSwpNoActivate | platform::kSwpNoMove | platform::kSwpNoSize);
  } catch (...) {
  }
}

void TargetDelivery::TypeAltCodes(std::u16string_view text, HWND target) {
  bool typedAny = false;
  for (const char16_t unit : text) {
    if (IsSurrogate(unit)) continue;
    // Each code point's keys go to the foreground window: once the target
    // is gone or behind another window, the rest of the text goes nowhere.
    if (typedAny &&
        (os_.GetForegroundWindow() != target || GetClassNameString(os_, target).empty())) {
      return;
    }
    SendAltCode(os_, application_, unit);
    typedAny = true;
  }
}

HWND TargetDelivery::FindEditChild(HWND window) {
  HWND found = nullptr;
  os_.EnumChildWindows(window, [&](HWND child) { return FindEditChildProc(os_, child, found); });
  return found;
}

bool TargetDelivery::CopyToClipboard(std::u16string_view text, HWND owner) {
  if (text.empty() || copying_) return false;
  const TRunning running(copying_);
  const std::u16string copied(text);
  const auto open = [&] { return os_.OpenClipboard(owner); };
  if (!open() && !application_.ProcessMessagesUntil(open, kClipboardWaitMilliseconds)) return false;
  const bool set = os_.EmptyClipboard() && os_.SetClipboardUnicodeText(copied);
  os_.CloseClipboard();
  return set;
}
