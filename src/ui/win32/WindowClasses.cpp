#include "ui/win32/WindowClasses.h"

#include "ui/win32/ApplicationWindow.h"
#include "ui/win32/ControlWindow.h"
#include "ui/win32/ProgramIcon.h"
#include "ui/win32/TimerWindow.h"

namespace ui::win32 {
namespace {

void Register(HINSTANCE instance, const wchar_t* name, WNDPROC proc, UINT style, HICON icon) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hIcon = icon;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

}  // namespace

void RegisterWindowClasses(HINSTANCE instance) {
  HICON icon = LoadProgramIcon(instance);
  if (icon == nullptr) icon = LoadIconW(nullptr, IDI_APPLICATION);
  Register(instance, kApplicationClass, ApplicationWindow::Proc, 0, icon);
  Register(instance, kFormClass, ControlWindow::ClassProc, CS_DBLCLKS, icon);
  Register(instance, kPanelClass, ControlWindow::ClassProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
           nullptr);
  Register(instance, kTimerClass, TimerWindow::Proc, 0, nullptr);
}

}  // namespace ui::win32
