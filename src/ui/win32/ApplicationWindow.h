// The application's own top-level window: zero-sized and never painted, it
// carries the title and the taskbar button and owns every form. Also the
// message loop.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>

#include "ui/Backend.h"
#include "ui/TApplication.h"

namespace ui::win32 {

class Win32Backend;

class ApplicationWindow final : public IApplicationPeer {
 public:
  ApplicationWindow(Win32Backend& backend, TApplication& app);
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;
  ~ApplicationWindow() override;

  HWND Handle() const override { return hwnd_; }
  void TitleChanged() override;
  void Show() override;
  void Run() override;
  void Terminate() override;
  void ProcessMessages() override;
  void HandleMessage() override;
  void WaitForMessage(unsigned milliseconds) override;
  std::uint64_t TickCount() const override;
  void Minimize() override;
  TIcon Icon() const override;
  // Loaded once per size from the program's icon group and destroyed with
  // the window.
  TIcon IconOfSize(int pixels) override;
  TTaskWindows DisableTaskWindows(HWND except) override;
  void EnableTaskWindows(const TTaskWindows& windows) override;

  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  // Hands a message of the loop to its window, after the form had its say on
  // dialog keys.
  void Dispatch(const MSG& msg);
  // Dispatches a message taken from the queue; a WM_QUIT goes back for the
  // loop that waits for it, and the answer is then false.
  bool HandleTaken(const MSG& msg);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The forms disappear with the minimised window they belong to and come
  // back when it is restored.
  void HideForms();
  void WindowPosChanged();

  Win32Backend& backend_;
  TApplication& app_;
  HWND hwnd_ = nullptr;
  bool active_ = false;
  bool formsHidden_ = false;
  bool iconic_ = false;
  // The icons IconOfSize loaded, by their size.
  std::map<int, HICON> iconsOfSize_;
};

}  // namespace ui::win32
