// The application: its hidden owner window (which carries the taskbar button
// and the title), its forms, its message loop and its activation events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/Backend.h"
#include "ui/TComponent.h"
#include "ui/TForm.h"

namespace ui {

class TApplication : public TComponent {
 public:
  explicit TApplication(IBackend& backend);
  // Destroys the forms, firing each one's OnDestroy first, the last created first.
  ~TApplication() override;

  void Initialize() {}

  const std::u16string& Title() const { return title_; }
  void SetTitle(std::u16string title);

  // Builds a form of class T, fires its OnCreate and stores it in `reference`;
  // the first form created becomes the main form. The reference is set before
  // OnCreate runs, as code inside OnCreate may read it.
  template <class T, class... Args>
  void CreateForm(T*& reference, Args&&... args) {
    reference = new T(*this, std::forward<Args>(args)...);
    forms_.push_back(reference);
    reference->DoCreate();
    if (mainForm_ == nullptr) mainForm_ = reference;
  }

  TForm* MainForm() const { return mainForm_; }

  // Shows the application's window and the main form, then runs the message loop
  // until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  void ProcessMessages();
  // Handles messages until `done` holds after a round of them or `timeout`
  // milliseconds have passed; says whether `done` held. Also for conditions
  // that other threads bring about, which no message announces.
  bool ProcessMessagesUntil(const std::function<bool()>& done, unsigned timeout);
  // Waits for the next message and handles it.
  void HandleMessage();
  // Called by the message loops when no message is waiting: makes the
  // windows of the first form that has not had them made yet (see
  // TWinControl::Handle), so that a form built but not shown is ready when
  // it is; says whether there was one.
  bool Idle();
  void Minimize();

  // The application's own window.
  HWND Handle() const;
  // The program's icon.
  TIcon Icon() const;
  // The program's icon made for a square of `pixels` pixels (see
  // IApplicationPeer::IconOfSize); it lives as long as the application.
  TIcon IconOfSize(int pixels);

  TCursor ScreenCursor() const { return screenCursor_; }
  void SetScreenCursor(TCursor cursor);

  // Called by the peer when the application gains or loses activation among
  // all applications.
  void DoActivate();
  void DoDeactivate();
  // Called by a form's peer whenever its window becomes the active window:
  // fires the form's OnActivate when it was not already the application's
  // active form (coming back from another application changes nothing).
  void FormActivated(TForm& form);
  TForm* ActiveForm() const { return activeForm_; }
  // Whether a visible form stays on top of all other windows.
  bool StayOnTopFormShown() const;

  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;

 private:
  friend class TForm;
  // Forgets a form that is being destroyed.
  void FormDestroyed(TForm* form);
  // Around a modal showing of `form`.
  TTaskWindows DisableTaskWindows(TForm& form);
  void EnableTaskWindows(const TTaskWindows& windows);

  std::unique_ptr<IApplicationPeer> peer_;
  std::u16string title_;
  std::vector<TForm*> forms_;
  TForm* mainForm_ = nullptr;
  TForm* activeForm_ = nullptr;
  bool terminated_ = false;
  TCursor screenCursor_ = crDefault;
};

}  // namespace ui
