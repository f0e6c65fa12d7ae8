/*
 * Keeps the application's state (its forms, the main and the active form, the title, whether it
 * was terminated) and leaves windows and messages to a peer made by the backend. Run shows the
 * windows and enters the peer's loop; the peer can be pumped from here as well, for waits and
 * modal steps. FormDestroyed must be told of a form that goes, or the form pointers would dangle.
 */
#include "ui/TApplication.h"

#include <algorithm>
#include <cstdint>

namespace ui {

TApplication::TApplication(IBackend& backend)
    : TComponent(backend), peer_(backend.CreateApplicationPeer(*this)) {}

TApplication::~TApplication() {
  // Every form hears of its end, last one first, before the owned components are destroyed, so a
  // handler can still reach the other forms.
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) (*it)->DoDestroy();
  DestroyComponents();
  forms_.clear();
}

void TApplication::SetTitle(std::u16string title) {
  title_ = std::move(title);
  peer_->TitleChanged();
}

void TApplication::Run() {
  // The application's window comes first, as the owner of what the main
  // form's showing may show before the main form itself.
  peer_->Show();
  if (mainForm_ != nullptr) mainForm_->Show();
  // Showing the main form can run code that calls Terminate; the loop is then never entered.
  if (!terminated_) peer_->Run();
}

void TApplication::Terminate() {
  terminated_ = true;
  peer_->Terminate();
}

void TApplication::ProcessMessages() {
  peer_->ProcessMessages();
}

bool TApplication::ProcessMessagesUntil(const std::function<bool()>& done, unsigned timeout) {
  // Another thread's doing posts nothing here: look again this often.
  constexpr std::uint64_t kLookAgain = 10;
  const std::uint64_t deadline = peer_->TickCount() + timeout;
  for (;;) {
    ProcessMessages();
    // The condition is asked after the messages are handled and before the clock is read, so even
    // a timeout of 0 handles what is waiting and asks once.
    if (done()) return true;
    const std::uint64_t now = peer_->TickCount();
    if (now >= deadline || terminated_) return false;
    // With 4 milliseconds left it waits 4, with 500 left it waits 10. The check above keeps the
    // difference from wrapping below zero.
    peer_->WaitForMessage(static_cast<unsigned>(std::min(deadline - now, kLookAgain)));
  }
}

bool TApplication::StayOnTopFormShown() const {
  return std::any_of(forms_.begin(), forms_.end(), [](const TForm* form) {
    return form->Visible() && form->FormStyle() == TFormStyle::fsStayOnTop;
  });
}

void TApplication::HandleMessage() {
  peer_->HandleMessage();
}

// Creates the windows of at most one form per call, so messages can be handled between forms. True
// means something was done and another call may find more.
bool TApplication::Idle() {
  for (TForm* form : forms_) {
    if (!form->HandlesCreated()) {
      form->CreateHandles();
      return true;
    }
  }
  return false;
}

void TApplication::Minimize() {
  peer_->Minimize();
}

HWND TApplication::Handle() const {
  return peer_->Handle();
}

TIcon TApplication::Icon() const {
  return peer_->Icon();
}

TIcon TApplication::IconOfSize(int pixels) {
  return peer_->IconOfSize(pixels);
}

void TApplication::SetScreenCursor(TCursor cursor) {
  screenCursor_ = cursor;
  Backend().SetScreenCursor(cursor);
}

void TApplication::DoActivate() {
  if (OnActivate) OnActivate(this);
}

void TApplication::DoDeactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

void TApplication::FormActivated(TForm& form) {
  if (activeForm_ == &form) return;
  // Recorded before the form is told, so a repeated report for the same form during its handler
  // returns at once.
  activeForm_ = &form;
  form.DoActivate();
}

// Only compares the pointer and never follows it, so the form may already be partly destroyed.
void TApplication::FormDestroyed(TForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  if (mainForm_ == form) mainForm_ = nullptr;
  if (activeForm_ == form) activeForm_ = nullptr;
}

TTaskWindows TApplication::DisableTaskWindows(TForm& form) {
  return peer_->DisableTaskWindows(form.Handle());
}

void TApplication::EnableTaskWindows(const TTaskWindows& windows) {
  peer_->EnableTaskWindows(windows);
}

}  // namespace ui
