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

#include <string>
#include <vector>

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
    default:
      break;
  }
  return spy::DefaultSpyProc(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  const std::vector<std::wstring> arguments = spy::Arguments();
  if (arguments.size() < 3 || arguments.size() > 4) return 2;
  const bool translate = arguments.size() == 4 && arguments[3] == L"translate";
  if (!spy::OpenLog(arguments[2].c_str(), false)) return 3;
  if (spy::CreateSpyWindow(instance, arguments[0].c_str(), arguments[1].c_str(), SpyProc,
                           SW_SHOW) == nullptr) {
    return 4;
  }
  spy::RunMessages(translate);
  CloseHandle(spy::logFile);
  return 0;
}
