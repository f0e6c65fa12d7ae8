#include "support/HeadlessBackend.h"

#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TTimer.h"

namespace headless {

class HeadlessWindowPeer : public ui::IWindowPeer {
 public:
  HeadlessWindowPeer(HeadlessBackend& backend, ui::TWinControl& control)
      : backend_(backend), control_(control), handle_(backend.Register(&control)) {}
  ~HeadlessWindowPeer() override {
    if (backend_.focus_ == handle_) backend_.focus_ = nullptr;
    backend_.Unregister(handle_);
  }

  HWND Handle() const override { return handle_; }
  void Changed(ui::TChange what) override {
    if (what == ui::TChange::Style) backend_.Window(handle_)->styles = ui::WindowStylesOf(control_);
  }
  // A form's window paints; every other control paints itself.
  void Repaint() override {
    if (control_.Kind() == ui::TControlKind::Form) static_cast<ui::TForm&>(control_).DoPaint();
  }
  void SetFocus() override { backend_.focus_ = handle_; }
  bool Focused() const override { return backend_.focus_ == handle_; }
  // A form's client area lies inside its dialog frame, under its caption
  // when it has one; the rest of the form is its frame.
  int DefaultHitTest(ui::TPoint p) override {
    const ui::TRect outer = control_.BoundsRect();
    if (control_.Kind() != ui::TControlKind::Form || p.X < outer.Left || p.Y < outer.Top ||
        p.X >= outer.Right || p.Y >= outer.Bottom) {
      return ui::htNowhere;
    }
    // The window's styles as they are now, whoever changed them last.
    const std::uint32_t style = backend_.Window(handle_)->styles.style;
    const bool caption = (style & ui::styles::Caption) == ui::styles::Caption;
    const int frame = HeadlessBackend::kDialogFrame;
    const int clientTop = outer.Top + frame + (caption ? HeadlessBackend::kCaptionHeight : 0);
    const bool inClient = p.X >= outer.Left + frame && p.X < outer.Right - frame &&
                          p.Y >= clientTop && p.Y < outer.Bottom - frame;
    return inClient ? ui::htClient : ui::htBorder;
  }

 private:
  HeadlessBackend& backend_;
  ui::TWinControl& control_;
  HWND handle_;
};

class HeadlessApplicationPeer : public ui::IApplicationPeer {
 public:
  explicit HeadlessApplicationPeer(HeadlessBackend& backend)
      : backend_(backend), handle_(backend.Register(nullptr)) {}
  ~HeadlessApplicationPeer() override { backend_.Unregister(handle_); }
  HWND Handle() const override { return handle_; }
  void TitleChanged() override {}
  void Run() override { backend_.Window(handle_)->shown = true; }
  void Terminate() override {}
  void ProcessMessages() override {}
  void Minimize() override { backend_.Window(handle_)->minimized = true; }

 private:
  HeadlessBackend& backend_;
  HWND handle_;
};

namespace {

class HeadlessTimerPeer : public ui::ITimerPeer {
 public:
  void Changed() override {}
};

}  // namespace

std::unique_ptr<ui::IApplicationPeer> HeadlessBackend::CreateApplicationPeer(
    ui::TApplication& /*app*/) {
  return std::make_unique<HeadlessApplicationPeer>(*this);
}

std::unique_ptr<ui::IWindowPeer> HeadlessBackend::CreateWindowPeer(ui::TWinControl& control) {
  return std::make_unique<HeadlessWindowPeer>(*this, control);
}

std::unique_ptr<ui::ITimerPeer> HeadlessBackend::CreateTimerPeer(ui::TTimer& /*timer*/) {
  return std::make_unique<HeadlessTimerPeer>();
}

int HeadlessBackend::CellHeight(int fontHeight) {
  if (fontHeight > 0) return fontHeight;
  if (fontHeight < 0) return -fontHeight + (-fontHeight + 4) / 5;
  return kDefaultCellHeight;
}

ui::TSize HeadlessBackend::MeasureText(const ui::TFont& font, std::u16string_view text) {
  const int cell = CellHeight(font.Height());
  return {static_cast<int>(text.size()) * ((3 * cell + 2) / 5), cell};
}

ui::TRect HeadlessBackend::WorkAreaFor(const ui::TRect& /*screenRect*/) {
  return {0, 0, 1280, 1024 - 30};
}

ui::TSize HeadlessBackend::OuterSizeForClient(const ui::TForm& form, ui::TSize client) {
  const ui::TWindowStyles s = ui::WindowStylesOf(form);
  const bool caption = (s.style & ui::styles::Caption) == ui::styles::Caption;
  return {client.cx + 2 * kDialogFrame,
          client.cy + 2 * kDialogFrame + (caption ? kCaptionHeight : 0)};
}

HeadlessWindow* HeadlessBackend::Window(HWND handle) {
  const auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : &it->second;
}

ui::TWinControl* HeadlessBackend::FocusedControl() {
  HeadlessWindow* window = Window(focus_);
  return window != nullptr ? window->control : nullptr;
}

void HeadlessBackend::TypeKey(ui::TKey key, char16_t character, ui::TShiftState shift) {
  ui::TWinControl* control = FocusedControl();
  if (control == nullptr) return;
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
  nextHandle_ += 4;
  windows_[handle] = {control, control ? ui::WindowStylesOf(*control) : ui::TWindowStyles{}};
  return handle;
}

}  // namespace headless
