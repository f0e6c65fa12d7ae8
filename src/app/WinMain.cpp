// Entry point of quorbel.exe.
#include <windows.h>

#include "core/Program.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Shell.h"
#include "ui/win32/Win32Backend.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  ui::win32::Win32Backend backend;
  platform::win32::Win32Platform os;
  platform::win32::Win32Shell shell;
  return RunQuorbel(backend, os, shell);
}
