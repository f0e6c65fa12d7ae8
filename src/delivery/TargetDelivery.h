// The window the user came from and the ways a character reaches it. The
// target is the last foreground window of another program, sampled by the
// bar's timer every 400 ms; what goes with it (its class, its edit child,
// whether Word takes Alt codes, whether every window gets Unicode keys)
// decides how the text is typed. The text can also go to the clipboard.
#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "ui/TApplication.h"

class TargetDelivery {
 public:
  TargetDelivery(platform::IPlatform& os, ui::TApplication& application);
  TargetDelivery(const TargetDelivery&) = delete;
  TargetDelivery& operator=(const TargetDelivery&) = delete;

  // The foreground window becomes the target, unless it is one of this
  // program's windows or none.
  void SampleTarget();
  HWND Target() const { return target_; }
  // The target's class name in lower case and its edit child, as the last
  // insertion found them; null while it found none.
  const std::u16string& TargetClass() const { return targetClass_; }
  HWND EditChild() const { return editChild_; }

  // Whether Word's windows take Alt codes (by its version), and whether
  // windows that take neither messages nor Alt codes get the text as
  // Unicode keys.
  bool WordTakesAltCodes() const { return wordTakesAltCodes_; }
  void SetWordTakesAltCodes(bool on) { wordTakesAltCodes_ = on; }
  bool TypeIntoEveryWindow() const { return typeIntoEveryWindow_; }
  void SetTypeIntoEveryWindow(bool on) { typeIntoEveryWindow_ = on; }

  // Whether an insertion or a copy is under way: both handle the program's
  // messages while they wait, and presses meanwhile are to be ignored.
  bool Busy() const { return inserting_ || copying_; }

  // Types the text into the target as its kind takes it: WM_CHAR messages
  // to a Notepad's edit child, Alt codes to WordPad and to a Word that takes
  // them (one per code point of the basic multilingual plane; a surrogate
  // pair has none and is left out), Unicode keys to any other window when
  // every window gets them, and nothing to the Explorer, to a target gone
  // or to none, where `bar` comes forward instead. Synthesized keys go out
  // with the user's Ctrl, Shift and Win keys released. A target that goes
  // away while its text is typed gets no more of it. The target comes
  // forward and `bar` goes back to the topmost band. An empty text, or one
  // asked for while another insertion runs, types nothing.
  void InsertIntoTarget(std::u16string_view text, HWND bar);

  // Puts the text on the clipboard as CF_UNICODETEXT, owned by `owner`.
  // While another program holds the clipboard open, the opening is tried
  // again, the program's messages handled between tries, for
  // kClipboardWait at most; then the copy gives up and changes nothing.
  // False when it gave up, the text could not be set or is empty, or a copy
  // is already waiting.
  bool CopyToClipboard(std::u16string_view text, HWND owner);

 private:
  // The Alt code of each code point of the text in turn, as long as the
  // target is there and in front.
  void TypeAltCodes(std::u16string_view text, HWND target);
  // The first visible edit-like descendant of the window, else the last
  // edit-like one; null when there is none.
  HWND FindEditChild(HWND window);

  platform::IPlatform& os_;
  ui::TApplication& application_;
  HWND target_ = nullptr;
  std::u16string targetClass_;
  HWND editChild_ = nullptr;
  bool wordTakesAltCodes_ = false;
  bool typeIntoEveryWindow_ = false;
  bool inserting_ = false;
  bool copying_ = false;
};
