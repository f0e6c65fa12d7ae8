// clipboard_holder.exe: opens the clipboard for a hidden window of the class
// kClipboardHolderClass and keeps it open, as a program that has not yet
// closed it does, until the window is sent WM_CLOSE; then closes it and
// ends. Exit code 3 when the clipboard could not be opened.

#include <windows.h>

#include "SpyLog.h"
#include "SpyProgram.h"

namespace {

namespace spy = quorbel::e2e::spy;

LRESULT CALLBACK HolderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      CloseClipboard();
      DestroyWindow(window);
      return 0;
    default:
      return spy::DefaultSpyProc(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  const HWND holder = spy::CreateSpyWindow(instance, spy::kClipboardHolderClass,
                                           L"Clipboard holder", HolderProc, SW_HIDE);
  if (holder == nullptr) return 2;
  if (!OpenClipboard(holder)) return 3;
  spy::RunMessages();
  return 0;
}
