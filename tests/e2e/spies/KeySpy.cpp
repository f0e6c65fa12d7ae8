// key_spy.exe CLASS CAPTION LOG [translate]: shows a window of the given class and
// caption and writes to the file LOG every keyboard message the window
// receives and every gain and loss of its keyboard focus, a line each (see
// SpyLog.h), as they arrive. It runs until its window is closed.
//
// The key messages are written down as they come, not translated into
// characters and not passed on: the log shows exactly the keys the window
// was sent, and no menu or system command is started by them. Character
// messages appear only when something sends them to the window as such,
// or, with "translate", also from the keys, as an application's own message
// loop makes them with TranslateMessage.

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <string_view>

#include "SpyLog.h"
#include "SpyProgram.h"

namespace {

namespace spy = quorbel::e2e::spy;

LRESULT CALLBACK SpyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const std::string key = spy::KeyMessageLine(message, static_cast<unsigned>(wParam),
                                              static_cast<unsigned>(lParam >> 16));
  if (!key.empty()) {
    spy::WriteLine(key);
    return 0;
  }
  switch (message) {
    case WM_SETFOCUS:
      spy::WriteLine(spy::kSetFocusLine);
      break;
    case WM_KILLFOCUS:
      spy::WriteLine(spy::kKillFocusLine);
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc < 4 || argc > 5) return 2;
  const bool translate = argc == 5 && std::wstring_view(argv[4]) == L"translate";
  if (!spy::OpenLog(argv[3], false)) return 3;
  if (spy::CreateSpyWindow(instance, argv[1], argv[2], SpyProc, SW_SHOW) == nullptr) return 4;
  LocalFree(argv);
  spy::RunMessages(translate);
  CloseHandle(spy::logFile);
  return 0;
}
