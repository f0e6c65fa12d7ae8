/*
 * Plays the window system's part for controls, the application and timers, keeping the state in
 * tables and numbers instead of real windows. Each window peer registers a handle with the backend
 * when it is built and unregisters it when it is destroyed; in between, the handle is the key to
 * the window's record. Peers report changes into those records and answer questions from them and
 * from the live control. The input functions call the controls' handlers directly, and virtual
 * time moves only in AdvanceTime. Peers hold a plain reference to the backend, so it must outlive
 * them.
 */
#include "support/HeadlessBackend.h"

#include <algorithm>
#include <utility>

#include "support/HeadlessMemo.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TPopupMenu.h"
#include "ui/TTimer.h"

namespace headless {

class HeadlessWindowPeer : public ui::IWindowPeer {
 public:
  HeadlessWindowPeer(HeadlessBackend& backend, ui::TWinControl& control)
      : backend_(backend), control_(control), handle_(backend.Register(&control)) {}
  ~HeadlessWindowPeer() override {
    // The focus goes first, since FocusedWindow() returns the stored handle without looking it up
    // and would otherwise go on naming a destroyed window.
    if (backend_.focus_ == handle_) backend_.focus_ = nullptr;
    backend_.Unregister(handle_);
  }

  HWND Handle() const override { return handle_; }
  void Changed(ui::TChange what) override {
    // The record keeps a copy of the styles, so a style change has to be copied here. Bounds are
    // only counted, because positions are read from the control whenever they are needed.
    if (what == ui::TChange::Style) backend_.Window(handle_)->styles = ui::WindowStylesOf(control_);
    if (what == ui::TChange::Bounds) ++backend_.Window(handle_)->boundsChanges;
  }
  // A form's window paints; every other control paints itself.
  void Repaint() override {
    if (control_.Kind() == ui::TControlKind::Form) static_cast<ui::TForm&>(control_).DoPaint();
  }
  void SetFocus() override { backend_.focus_ = handle_; }
  bool Focused() const override { return backend_.focus_ == handle_; }
  // Shown with every parent, while the application is not minimised.
  bool Showing() const override {
    for (const ui::TControl* c = &control_; c != nullptr; c = c->Parent()) {
      if (!c->Visible()) return false;
    }
    return !backend_.ApplicationMinimized();
  }
  ui::TPoint ClientToScreen(ui::TPoint p) const override {
    const ui::TPoint origin = ClientOrigin();
    return {origin.X + p.X, origin.Y + p.Y};
  }

  // A memo answers for its lines.
  std::intptr_t Perform(std::uint32_t message, std::uintptr_t wParam,
                        std::intptr_t /*lParam*/) override {
    if (control_.Kind() == ui::TControlKind::Memo) {
      // The text is wrapped anew for each message, so the answer follows the current text, font
      // and width. With a font height of 0 a character is 10 pixels wide, and a memo 200 wide
      // holds 20 to a line.
      const int charWidth = backend_.MeasureText(control_.Font(), u"x").cx;
      const int charsPerLine = charWidth > 0 ? control_.Width() / charWidth : 1;
      return AnswerMemoMessage(WrapMemoText(control_.Text(), charsPerLine), message, wParam);
    }
    return 0;
  }

  // The rest of a form around its client area is its frame.
  int DefaultHitTest(ui::TPoint p) override {
    // The point is in screen coordinates, and right and bottom edges lie outside. For a captioned
    // form at (100, 100), 200 wide and 150 high, the client area starts at (103, 121); (150, 110)
    // is on the caption and answers htBorder like the rest of the frame.
    const ui::TRect outer = control_.BoundsRect();
    if (control_.Kind() != ui::TControlKind::Form || p.X < outer.Left || p.Y < outer.Top ||
        p.X >= outer.Right || p.Y >= outer.Bottom) {
      return ui::htNowhere;
    }
    const int frame = HeadlessBackend::kDialogFrame;
    const int clientTop = ClientOrigin().Y;
    const bool inClient = p.X >= outer.Left + frame && p.X < outer.Right - frame &&
                          p.Y >= clientTop && p.Y < outer.Bottom - frame;
    return inClient ? ui::htClient : ui::htBorder;
  }

 private:
  // A form's client area lies inside its dialog frame, under its caption
  // when its styles (as they are now, whoever changed them last) have one; a
  // child's lies at its place in its parent's.
  ui::TPoint ClientOrigin() const {
    if (control_.Kind() == ui::TControlKind::Form) {
      const std::uint32_t style = backend_.Window(handle_)->styles.style;
      // Compared with the whole mask, so a style that has just some of the caption's bits does not
      // count as having one.
      const bool caption = (style & ui::styles::Caption) == ui::styles::Caption;
      return {control_.Left() + HeadlessBackend::kDialogFrame,
              control_.Top() + HeadlessBackend::kDialogFrame +
                  (caption ? HeadlessBackend::kCaptionHeight : 0)};
    }
    const ui::TPoint place{control_.Left(), control_.Top()};
    return control_.Parent() != nullptr ? control_.Parent()->ClientToScreen(place) : place;
  }

  HeadlessBackend& backend_;
  ui::TWinControl& control_;
  HWND handle_;
};

class HeadlessApplicationPeer : public ui::IApplicationPeer {
 public:
  HeadlessApplicationPeer(HeadlessBackend& backend, ui::TApplication& app)
      : backend_(backend), app_(app), handle_(backend.Register(nullptr)) {}
  ~HeadlessApplicationPeer() override { backend_.Unregister(handle_); }
  HWND Handle() const override { return handle_; }
  void TitleChanged() override { backend_.titles.push_back(app_.Title()); }
  void Show() override { backend_.Window(handle_)->shown = true; }
  void Run() override {}
  void Terminate() override {}
  void ProcessMessages() override {
    ++backend_.messageRounds;
    if (backend_.duringMessages) backend_.duringMessages();
  }
  // No message ever arrives from outside: the time passes, and the timers
  // that fall due in it fire.
  void WaitForMessage(unsigned milliseconds) override { backend_.AdvanceTime(milliseconds); }
  std::uint64_t TickCount() const override { return backend_.Now(); }
  // The forms disappear with the application's window, and the keyboard
  // focus leaves them for another program's window.
  void Minimize() override {
    // ApplicationMinimized looks for this flag, so from here on Showing is false for every
    // control.
    backend_.Window(handle_)->minimized = true;
    backend_.focus_ = nullptr;
  }

  // The scripted input first; once it is used up, the application's idle
  // work, and then the user closes the modal form.
  void HandleMessage() override {
    if (backend_.modalInput.empty()) {
      // The form is closed only once Idle returns false; until then each call does one more round
      // of idle work.
      if (app_.Idle()) return;
      if (ui::TForm* form = backend_.ModalForm()) form->Close();
      return;
    }
    // The step is taken off the queue before it runs, so it may add steps or enter a nested modal
    // loop that draws on the same queue without meeting itself again.
    const std::function<void()> step = std::move(backend_.modalInput.front());
    backend_.modalInput.pop_front();
    step();
  }

  ui::TIcon Icon() const override {
    return {reinterpret_cast<HICON>(handle_), HeadlessBackend::kIconSize};
  }
  ui::TIcon IconOfSize(int pixels) override {
    backend_.iconSizesAsked.push_back(pixels);
    if (pixels < 1) return Icon();
    return {HeadlessBackend::IconHandleOfSize(pixels), {pixels, pixels}};
  }

  // The visible forms and the application's window when it is shown.
  ui::TTaskWindows DisableTaskWindows(HWND except) override {
    ui::TTaskWindows found;
    if (ui::TForm* active = app_.ActiveForm()) found.active = active->Handle();
    for (auto& [handle, window] : backend_.windows_) {
      const bool visible =
          window.control == nullptr
              ? window.shown
              : window.control->Kind() == ui::TControlKind::Form && window.control->Visible();
      // A window an outer modal loop has already disabled is left out of the list. The inner
      // loop's EnableTaskWindows therefore cannot enable it while the outer form is still up.
      if (handle == except || !visible || window.disabledByModal) continue;
      window.disabledByModal = true;
      found.disabled.push_back(handle);
    }
    backend_.modalWindows_.push_back(except);
    return found;
  }

  // The window that was active becomes the active form again.
  void EnableTaskWindows(const ui::TTaskWindows& windows) override {
    for (const HWND handle : windows.disabled) {
      // A window may have been destroyed during the modal loop, so each handle is looked up again
      // and skipped when it is gone.
      if (HeadlessWindow* window = backend_.Window(handle)) window->disabledByModal = false;
    }
    // Takes off what the matching DisableTaskWindows pushed, so the two calls must come in pairs,
    // innermost first.
    backend_.modalWindows_.pop_back();
    HeadlessWindow* active = backend_.Window(windows.active);
    if (active != nullptr && active->control != nullptr) {
      // The cast holds because `active` was filled from ActiveForm, so its control is a form.
      app_.FormActivated(static_cast<ui::TForm&>(*active->control));
    }
  }

 private:
  HeadlessBackend& backend_;
  ui::TApplication& app_;
  HWND handle_;
};

class HeadlessTimerPeer : public ui::ITimerPeer {
 public:
  HeadlessTimerPeer(HeadlessBackend& backend, ui::TTimer& timer)
      : timer_(timer), backend_(backend) {
    backend_.timers_.push_back(this);
  }
  // The backend's list holds plain pointers; without this AdvanceTime would go on to a destroyed
  // peer.
  ~HeadlessTimerPeer() override { std::erase(backend_.timers_, this); }

  // Enabling starts the count; a new interval starts it again.
  void Changed() override {
    running_ = timer_.Enabled();
    due_ = backend_.now_ + timer_.Interval();
  }

  bool running_ = false;
  std::uint64_t due_ = 0;
  ui::TTimer& timer_;

 private:
  HeadlessBackend& backend_;
};

std::unique_ptr<ui::IApplicationPeer> HeadlessBackend::CreateApplicationPeer(
    ui::TApplication& app) {
  return std::make_unique<HeadlessApplicationPeer>(*this, app);
}

std::unique_ptr<ui::IWindowPeer> HeadlessBackend::CreateWindowPeer(ui::TWinControl& control) {
  return std::make_unique<HeadlessWindowPeer>(*this, control);
}

std::unique_ptr<ui::ITimerPeer> HeadlessBackend::CreateTimerPeer(ui::TTimer& timer) {
  return std::make_unique<HeadlessTimerPeer>(*this, timer);
}

// Fires one timer per pass, the earliest due, and on a tie the one created first. With timers of
// 30 and 50 started at 0, advancing by 100 fires at 30, 50, 60, 90 and 100. The list is searched
// afresh each time, so a handler may create, stop or destroy timers.
void HeadlessBackend::AdvanceTime(unsigned milliseconds) {
  const std::uint64_t end = now_ + milliseconds;
  for (;;) {
    HeadlessTimerPeer* next = nullptr;
    for (HeadlessTimerPeer* timer : timers_) {
      if (timer->running_ && timer->due_ <= end && (next == nullptr || timer->due_ < next->due_)) {
        next = timer;
      }
    }
    if (next == nullptr) break;
    now_ = next->due_;
    // The next due time is set before the handler runs, because the handler may set another
    // through Changed or destroy the timer. An interval of 0 counts as 1, or the loop would never
    // get past this moment.
    next->due_ += next->timer_.Interval() > 0 ? next->timer_.Interval() : 1;
    next->timer_.DoTimer();
  }
  now_ = end;
}

int HeadlessBackend::CellHeight(int fontHeight) {
  if (fontHeight > 0) return fontHeight;
  // Adding 4 before dividing rounds the fifth up: -11 gives 11 + 3 = 14.
  if (fontHeight < 0) return -fontHeight + (-fontHeight + 4) / 5;
  return kDefaultCellHeight;
}

ui::TSize HeadlessBackend::MeasureText(const ui::TFont& font, std::u16string_view text) {
  const int cell = CellHeight(font.Height());
  // Counts UTF-16 units, so a surrogate pair is two characters wide, and line breaks do not start
  // a new row. A cell height of 14 gives 44 / 5 = 8 pixels each, so three characters measure 24 x
  // 14.
  return {static_cast<int>(text.size()) * ((3 * cell + 2) / 5), cell};
}

bool HeadlessBackend::FontHasGlyphs(const ui::TFont& font, std::u16string_view text) {
  const auto missing = missingGlyphs.find(font.Name());
  return missing == missingGlyphs.end() || text.find_first_of(missing->second) == text.npos;
}

int HeadlessBackend::EditLineCount(const ui::TFont& font, std::u16string_view text, int width) {
  const int charWidth = MeasureText(font, u"x").cx;
  const std::vector<MemoLine> lines = WrapMemoText(text, charWidth > 0 ? width / charWidth : 1);
  // An empty last line is not counted. Calling back() relies on the wrapping giving at least one
  // line.
  const auto count = static_cast<int>(lines.size()) - (lines.back().length == 0 ? 1 : 0);
  return count + editLineCountError;
}

ui::TRect HeadlessBackend::WorkAreaFor(const ui::TRect& screenRect) {
  // There must be at least one work area, as the first is the fallback.
  ui::TRect best = workAreas.front();
  long long bestArea = 0;
  for (const ui::TRect& work : workAreas) {
    const long long width =
        std::min(work.Right, screenRect.Right) - std::max(work.Left, screenRect.Left);
    const long long height =
        std::min(work.Bottom, screenRect.Bottom) - std::max(work.Top, screenRect.Top);
    // Both sides are tested because two negative ones would multiply to a positive area. On equal
    // areas the earlier entry stays.
    if (width > 0 && height > 0 && width * height > bestArea) {
      best = work;
      bestArea = width * height;
    }
  }
  return best;
}

ui::TSize HeadlessBackend::OuterSizeForClient(const ui::TForm& form, ui::TSize client) {
  // Styles are worked out from the form itself, so this needs no window. The frame and caption
  // sums must agree with ClientOrigin: a captioned client area of 200 x 100 gives 206 x 124.
  const ui::TWindowStyles s = ui::WindowStylesOf(form);
  const bool caption = (s.style & ui::styles::Caption) == ui::styles::Caption;
  return {client.cx + 2 * kDialogFrame,
          client.cy + 2 * kDialogFrame + (caption ? kCaptionHeight : 0)};
}

bool HeadlessBackend::ApplicationMinimized() const {
  return std::any_of(windows_.begin(), windows_.end(), [](const auto& entry) {
    return entry.second.control == nullptr && entry.second.minimized;
  });
}

HeadlessWindow* HeadlessBackend::Window(HWND handle) {
  const auto it = windows_.find(handle);
  // The pointer stays good while other windows come and go, as map entries do not move, but not
  // past this window's own Unregister.
  return it == windows_.end() ? nullptr : &it->second;
}

ui::TForm* HeadlessBackend::ModalForm() {
  HeadlessWindow* window = modalWindows_.empty() ? nullptr : Window(modalWindows_.back());
  return window != nullptr ? static_cast<ui::TForm*>(window->control) : nullptr;
}

ui::TWinControl* HeadlessBackend::FocusedControl() {
  HeadlessWindow* window = Window(focus_);
  return window != nullptr ? window->control : nullptr;
}

void HeadlessBackend::TypeKey(ui::TKey key, char16_t character, ui::TShiftState shift) {
  ui::TWinControl* control = FocusedControl();
  if (control == nullptr) return;
  // Remembered because the key handlers may move the focus or destroy the control. The control is
  // then fetched again through the focus before the click.
  const HWND pressed = focus_;
  if (control->DialogKey(key, shift)) return;
  if (character != 0) {
    char16_t typed = character;
    control->KeyPress(typed);
  }
  // A push button clicks on the release of a space pressed on it, where the
  // focus still is.
  if (key != ui::vkSpace || focus_ != pressed) return;
  control = FocusedControl();
  if (control != nullptr && (control->Kind() == ui::TControlKind::Button ||
                             control->Kind() == ui::TControlKind::BitBtn)) {
    control->Click();
  }
}

void HeadlessBackend::ClickWithMouse(ui::TWinControl& control) {
  // Kept because the handlers may destroy the control. Handles are not given out twice, so a
  // failed lookup shows that it is gone and must not be touched.
  const HWND handle = control.Handle();
  if (control.Kind() == ui::TControlKind::Button || control.Kind() == ui::TControlKind::BitBtn) {
    focus_ = handle;
  }
  control.MouseDown(ui::TMouseButton::mbLeft, ui::ssLeft, 1, 1);
  if (Window(handle) == nullptr) return;
  control.Click();
  if (Window(handle) == nullptr) return;
  control.MouseUp(ui::TMouseButton::mbLeft, 0, 1, 1);
}

HWND HeadlessBackend::Register(ui::TWinControl* control) {
  const HWND handle = reinterpret_cast<HWND>(nextHandle_);
  // Handles run 0x100, 0x104 and so on, so null can stand for no window.
  nextHandle_ += 4;
  windows_[handle] = {control, control ? ui::WindowStylesOf(*control) : ui::TWindowStyles{}};
  return handle;
}

int HeadlessBackend::TrackPopupMenu(const ui::TPopupMenu& menu, ui::TPoint screenPoint,
                                    HWND owner) {
  ShownMenu shown{screenPoint, owner, {}};
  // A submenu's items follow their item, set in by two spaces.
  for (const ui::TMenuItem* item : menu.Commands()) {
    // Commands() gives one flat list, so an item missing from the top-level items is taken to be
    // in a submenu. Deeper levels get the same two spaces.
    const bool inSubmenu =
        std::ranges::none_of(menu.Items(), [item](const auto& top) { return top.get() == item; });
    shown.items.push_back(std::u16string(inSubmenu ? u"  " : u"") +
                          (item->Checked() ? u"[x] " : u"") + item->Caption());
  }
  // Recorded before the callback, so the callback can inspect this menu, and `popupPick` is read
  // after it.
  menusShown.push_back(std::move(shown));
  if (whilePopupShown) whilePopupShown();
  return popupPick;
}

}  // namespace headless
