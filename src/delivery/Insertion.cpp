// Typing the clicked character into the window the user came from: the
// window is remembered every 400 ms, a press counts as a click when the
// pointer is still on its cell 200 ms later, and the window's class decides
// how the character goes in.
#include <cstdint>

#include "bar/QuorbelMain.h"
#include "core/BarState.h"
#include "core/QuorbelConfig.h"
#include "delivery/AltCode.h"
#include "delivery/UnicodeKeys.h"
#include "delivery/WindowQueries.h"

namespace {

// How long the keys of an Alt code wait for the target to take the focus, in
// milliseconds.
constexpr unsigned kFocusWait = 500;

// Marks an insertion as running for as long as it lives.
class TRunningInsertion {
 public:
  explicit TRunningInsertion(bool& running) : running_(running) { running_ = true; }
  ~TRunningInsertion() { running_ = false; }
  TRunningInsertion(const TRunningInsertion&) = delete;
  TRunningInsertion& operator=(const TRunningInsertion&) = delete;

 private:
  bool& running_;
};

}  // namespace

void Tfm_Main::timGetAATimer(ui::TObject* /*Sender*/) {
  // The program's own windows are never the target: neither the bar nor the
  // About window (in front while it is shown) nor the application's window
  // is anything to type into. Nor is "no window": the foreground is none for
  // a moment while the activation passes from one window to another, as it
  // does when the user reaches for the bar, and the user's window must
  // survive that moment.
  const HWND window = os_.GetForegroundWindow();
  if (window != nullptr && !os_.IsWindowOfThisProcess(window)) barState.hwndTarget = window;
}

void Tfm_Main::timSendKeysTimer(ui::TObject* /*Sender*/) {
  SetCellsEnabled(false);
  const ui::TPoint pointer = os_.GetCursorPos();
  timSendKeys->SetEnabled(false);
  // The cell and its far edges: a square one pixel larger than the cell.
  const std::int64_t size = Scale().Px(FCellEdge);
  const std::int64_t left = barState.intClickX;
  const std::int64_t top = barState.intClickY;
  const bool inside =
      left <= pointer.X && pointer.X <= left + size && top <= pointer.Y && pointer.Y <= top + size;
  if (inside && !barState.blnCopiedByDblClick) InsertIntoTarget();
  barState.blnCopiedByDblClick = false;
  SetCellsEnabled(true);
}

void Tfm_Main::SetCellsEnabled(bool Value) {
  for (int k = 1; k <= kCellCount; ++k) {
    ui::TStaticText* text = barState.arrCellText[k];
    if (text->Visible()) text->SetEnabled(Value);
  }
}

void Tfm_Main::InsertIntoTarget() {
  // The bar's messages are handled while the target takes the focus and
  // between the keys: a press on a cell meanwhile is ignored (see
  // tx_MouseDown), and the character is the click's, taken before any of
  // them, whatever becomes of tx_x.
  const TRunningInsertion running(FInserting);
  const std::u16string text = tx_x->Caption();
  barState.hwndEditChild = nullptr;
  HWND target = barState.hwndTarget;
  const std::u16string className = LowerAsciiLetters(GetClassNameString(os_, target));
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
    Application().ProcessMessagesUntil(
        [&] {
          return os_.GetForegroundWindow() == target && os_.GetThreadFocusWindow(target) != nullptr;
        },
        kFocusWait);
  };

  if (target == nullptr || className == u"cabinetwclass" || className == u"explorewclass") {
    bringForward(Handle());
    Application().ProcessMessages();
  } else if (className == u"notepad" && FindEditChild(target)) {
    SendCharsToWindow(os_, barState.hwndEditChild, text);
    bringForward(target);
    Application().ProcessMessages();
  } else if ((className == u"opusapp" && barState.blnWordTakesAltCodes) ||
             className == u"wordpadclass") {
    bringForward(target);
    waitForFocus();
    if (text.size() == 2) {
      SendAltCode(os_, Application(), text.substr(0, 1));
      SendAltCode(os_, Application(), text.substr(1, 1));
    } else {
      SendAltCode(os_, Application(), text);
    }
    Application().ProcessMessages();
  } else if (barState.blnTypeIntoEveryWindow && className != u"notepad") {
    bringForward(target);
    waitForFocus();
    SendUnicodeKeys(os_, text);
    Application().ProcessMessages();
  } else {
    bringForward(target);
    Application().ProcessMessages();
  }

  try {
    os_.SetWindowPos(Handle(), platform::kHwndTopmost, 0, 0, 0, 0,
                     platform::kSwpNoActivate | platform::kSwpNoMove | platform::kSwpNoSize);
  } catch (...) {
  }
}

bool Tfm_Main::FindEditChild(HWND window) {
  os_.EnumChildWindows(window, [this](HWND child) { return FindEditChildProc(os_, child); });
  return barState.hwndEditChild != nullptr;
}
