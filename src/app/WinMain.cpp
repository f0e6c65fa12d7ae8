// Entry point of quorbel.exe.
#include "app/Program.h"
#include "platform/win32/Win32OleSystem.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Shell.h"
#include "ui/win32/Win32Backend.h"

// Last: windows.h defines as macros names that the program's own COM
// declarations use.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  ui::win32::Win32Backend backend;
  platform::win32::Win32Platform os;
  platform::win32::Win32Shell shell;
  platform::win32::Win32OleSystem ole;
  return RunQuorbel(backend, os, shell, ole);
}
