#include "support/HeadlessBackend.h"

#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TTimer.h"

namespace headless {

class HeadlessWindowPeer : public ui::IWindowPeer {
 public:
  HeadlessWindowPeer(HeadlessBackend& backend, ui::TWinControl& control)
      : backend_(backend), control_(control), handle_(backend.Register(&control)) {}
  ~HeadlessWindowPeer() override { backend_.Unregister(handle_); }

  HWND Handle() const override { return handle_; }
  void Changed(ui::TChange what) override {
    if (what == ui::TChange::Style) backend_.Window(handle_)->styles = ui::WindowStylesOf(control_);
  }
  void Repaint() override {}
  void SetFocus() override {}
  bool Focused() const override { return false; }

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
  void Run() override {}
  void Terminate() override {}
  void ProcessMessages() override {}
  void Minimize() override {}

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

HWND HeadlessBackend::Register(ui::TWinControl* control) {
  const HWND handle = reinterpret_cast<HWND>(nextHandle_);
  nextHandle_ += 4;
  windows_[handle] = {control, control ? ui::WindowStylesOf(*control) : ui::TWindowStyles{}};
  return handle;
}

}  // namespace headless
