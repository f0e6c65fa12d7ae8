/*
 * Runs the application's message loops and the hidden-size window that stands for the program.
 * Messages reach Proc, which finds the object through the window's user data and hands them to the
 * member HandleMessage. Run, ProcessMessages and the HandleMessage without arguments pump the
 * thread's queue and share Dispatch. Minimizing hides the owned windows and restoring shows them
 * again, tracked by two flags. DisableTaskWindows and EnableTaskWindows are used as a pair, the
 * first's result being passed to the second.
 */
#include "ui/win32/ApplicationWindow.h"

#include "ui/win32/KeyboardInput.h"
#include "ui/win32/ProgramIcon.h"
#include "ui/win32/Wide.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/WindowClasses.h"

namespace ui::win32 {
namespace {

struct TaskWindowSearch {
  HWND except;
  TTaskWindows found;
};

BOOL CALLBACK CollectTaskWindow(HWND hwnd, LPARAM lParam) {
  auto& search = *reinterpret_cast<TaskWindowSearch*>(lParam);
  // Windows already disabled are left out, so that enabling the collected ones later does not wake
  // a window disabled for another reason.
  if (hwnd != search.except && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
    search.found.disabled.push_back(hwnd);
  }
  return TRUE;
}

}  // namespace

// The handle returned is not used here, because Proc stores it in hwnd_ during WM_NCCREATE.
ApplicationWindow::ApplicationWindow(Win32Backend& backend, TApplication& app)
    : backend_(backend), app_(app) {
  // The application is still being built: its title comes with TitleChanged.
  CreateWindowExW(0, kApplicationClass, L"",
                  WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                  GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                  nullptr, nullptr, backend.Instance(), this);
}

ApplicationWindow::~ApplicationWindow() {
  for (const auto& [pixels, icon] : iconsOfSize_) DestroyIcon(icon);
  if (hwnd_ == nullptr) return;
  // Cleared first, so that messages sent during destruction go to the default procedure and not to
  // this object.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
}

void ApplicationWindow::Dispatch(const MSG& msg) {
  // Keys used for dialog navigation must not also reach the focused control.
  if (HandleDialogKey(backend_, msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

void ApplicationWindow::TitleChanged() {
  SetWindowTextW(hwnd_, ToWide(app_.Title()).c_str());
}

void ApplicationWindow::Show() {
  ShowWindow(hwnd_, SW_SHOWNA);
}

void ApplicationWindow::Run() {
  MSG msg;
  while (!app_.Terminated()) {
    // The peek leaves the message queued for GetMessageW. With an empty queue, Idle returning true
    // repeats the loop without blocking; false lets GetMessageW wait.
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && app_.Idle()) continue;
    if (GetMessageW(&msg, nullptr, 0, 0) <= 0) break;
    Dispatch(msg);
  }
}

void ApplicationWindow::Terminate() {
  // The quit message also wakes a Run that is blocked in GetMessageW.
  PostQuitMessage(0);
}

void ApplicationWindow::ProcessMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) && HandleTaken(msg)) {
  }
}

void ApplicationWindow::HandleMessage() {
  MSG msg;
  if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    HandleTaken(msg);
  } else if (!app_.Idle()) {
    WaitMessage();
  }
}

bool ApplicationWindow::HandleTaken(const MSG& msg) {
  if (msg.message == WM_QUIT) {
    // It ends the application: the loop that took it (a modal showing's, or
    // ProcessMessages inside any loop) stops, and the message is left for the
    // application's own loop, with its exit code.
    app_.Terminate();
    PostQuitMessage(static_cast<int>(msg.wParam));
    return false;
  }
  Dispatch(msg);
  return true;
}

void ApplicationWindow::WaitForMessage(unsigned milliseconds) {
  // MWMO_INPUTAVAILABLE makes the wait return for input that an earlier peek saw but left queued;
  // otherwise it could sleep with messages waiting.
  MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

std::uint64_t ApplicationWindow::TickCount() const {
  return GetTickCount64();
}

TIcon ApplicationWindow::Icon() const {
  const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd_, GCLP_HICON));
  TIcon result{icon, {}};
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) return result;
  BITMAP mask{};
  // A 32 by 64 mask without a colour bitmap therefore gives an icon of 32 by 32.
  if (GetObjectW(info.hbmMask, sizeof mask, &mask) != 0) {
    // Without colour bitmap the mask holds the AND and XOR halves one above the other.
    result.Size = {mask.bmWidth, info.hbmColor != nullptr ? mask.bmHeight : mask.bmHeight / 2};
  }
  // GetIconInfo makes copies of both bitmaps that the caller must delete; the icon itself stays
  // with the window class.
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  return result;
}

TIcon ApplicationWindow::IconOfSize(int pixels) {
  if (pixels < 1) return Icon();
  auto loaded = iconsOfSize_.find(pixels);
  if (loaded == iconsOfSize_.end()) {
    const HICON icon = LoadProgramIconOfSize(backend_.Instance(), pixels);
    // A failed load is not cached, so the next call tries again; meanwhile the class icon is
    // returned with the requested size.
    if (icon == nullptr) return {Icon().Handle, {pixels, pixels}};
    loaded = iconsOfSize_.emplace(pixels, icon).first;
  }
  return {loaded->second, {pixels, pixels}};
}

TTaskWindows ApplicationWindow::DisableTaskWindows(HWND except) {
  // The active window is read before anything is disabled, since disabling can change it.
  TaskWindowSearch search{except, {{}, GetActiveWindow()}};
  EnumThreadWindows(GetCurrentThreadId(), CollectTaskWindow, reinterpret_cast<LPARAM>(&search));
  for (const HWND hwnd : search.found.disabled) EnableWindow(hwnd, FALSE);
  return search.found;
}

void ApplicationWindow::EnableTaskWindows(const TTaskWindows& windows) {
  for (const HWND hwnd : windows.disabled) {
    // A window may have been destroyed since it was disabled.
    if (IsWindow(hwnd)) EnableWindow(hwnd, TRUE);
  }
  if (windows.active != nullptr && IsWindow(windows.active)) SetActiveWindow(windows.active);
}

void ApplicationWindow::Minimize() {
  HideForms();
  ShowWindow(hwnd_, SW_MINIMIZE);
}

void ApplicationWindow::HideForms() {
  // Both Minimize and the system command come through here, and the flag keeps the second call
  // from hiding again.
  if (formsHidden_) return;
  formsHidden_ = true;
  ShowOwnedPopups(hwnd_, FALSE);
}

void ApplicationWindow::WindowPosChanged() {
  const bool iconic = IsIconic(hwnd_) != FALSE;
  // Only the step from minimized to not minimized shows the windows; other moves and size changes
  // leave them alone.
  if (iconic_ && !iconic && formsHidden_) {
    formsHidden_ = false;
    ShowOwnedPopups(hwnd_, TRUE);
  }
  iconic_ = iconic;
}

LRESULT CALLBACK ApplicationWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<ApplicationWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE or after the user data is cleared have no object.
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->HandleMessage(message, wParam, lParam);
}

LRESULT ApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATEAPP:
      // Every top-level window of the thread receives it; only this one reports it.
      if ((wParam != FALSE) == active_) return 0;
      // Stored before the event fires, so a repeat that arrives during the handler is ignored.
      active_ = wParam != FALSE;
      if (active_) {
        app_.DoActivate();
      } else {
        app_.DoDeactivate();
      }
      return 0;
    case WM_SYSCOMMAND:
      // Windows uses the low four bits of the command itself, so they are masked off. Default
      // processing then does the minimizing.
      if ((wParam & 0xFFF0) == SC_MINIMIZE) HideForms();
      break;
    case WM_WINDOWPOSCHANGED:
      WindowPosChanged();
      break;
    case WM_CLOSE:
      if (TForm* main = app_.MainForm()) {
        main->Close();
      } else {
        app_.Terminate();
      }
      // Default processing would destroy this window, so it is skipped even when the main form
      // stays open.
      return 0;
    case WM_ENDSESSION:
      // The session ends, or the restart manager (ENDSESSION_CLOSEAPP) or our
      // installer closes the program to replace its files: it ends, as on
      // the bar's Close.
      if (wParam != FALSE) app_.Terminate();
      return 0;
    case WM_SETCURSOR:
      if (backend_.ShowScreenCursor()) return TRUE;
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // Nothing is drawn, but the pair validates the window; without it WM_PAINT would keep
      // coming.
      BeginPaint(hwnd_, &ps);
      EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_NCDESTROY: {
      // The handle is copied because hwnd_ is cleared before the last default call. The destructor
      // then finds null and does not destroy the window again.
      const HWND hwnd = hwnd_;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace ui::win32
