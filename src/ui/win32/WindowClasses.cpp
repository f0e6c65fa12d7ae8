#include "ui/win32/WindowClasses.h"

#include "ui/win32/ApplicationWindow.h"
#include "ui/win32/ControlWindow.h"
#include "ui/win32/ProgramIcon.h"

namespace ui::win32 {
namespace {

struct ClassIcons {
  HICON large;
  HICON small;
};

void Register(HINSTANCE instance, const wchar_t* name, WNDPROC proc, UINT style, ClassIcons icons) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hIcon = icons.large;
  wc.hIconSm = icons.small;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

}  // namespace

void RegisterWindowClasses(HINSTANCE instance) {
  // The classes are registered together: once one is there, all are.
  WNDCLASSEXW registered{};
  registered.cbSize = sizeof registered;
  if (GetClassInfoExW(instance, kApplicationClass, &registered)) return;
  // The small icon is the icon's own image for that size, loaded once and
  // kept for the classes' life; without it the system would make one from
  // the large icon at each class's registration.
  ClassIcons icons{LoadProgramIcon(instance), nullptr};
  if (icons.large == nullptr) {
    icons.large = LoadIconW(nullptr, IDI_APPLICATION);
  } else {
    icons.small = LoadProgramIconOfSize(instance, GetSystemMetrics(SM_CXSMICON));
  }
  Register(instance, kApplicationClass, ApplicationWindow::Proc, 0, icons);
  Register(instance, kFormClass, ControlWindow::ClassProc, CS_DBLCLKS, icons);
  Register(instance, kPanelClass, ControlWindow::ClassProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
           {});
}

}  // namespace ui::win32
