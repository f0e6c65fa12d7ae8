// key_spy.exe CLASS CAPTION LOG: shows a window of the given class and
// caption and writes to the file LOG every keyboard message the window
// receives and every gain and loss of its keyboard focus, a line each (see
// SpyLog.h), as they arrive. It runs until its window is closed.
//
// The key messages are written down as they come, not translated into
// characters and not passed on: the log shows exactly the keys the window
// was sent, and no menu or system command is started by them. Character
// messages appear only when something sends them to the window as such.

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "SpyLog.h"

namespace {

HANDLE logFile = INVALID_HANDLE_VALUE;

void WriteLine(const std::string& line) {
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(logFile, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

LRESULT CALLBACK SpyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const std::string key = quorbel::e2e::spy::KeyMessageLine(message, static_cast<unsigned>(wParam),
                                                            static_cast<unsigned>(lParam >> 16));
  if (!key.empty()) {
    WriteLine(key);
    return 0;
  }
  switch (message) {
    case WM_SETFOCUS:
      WriteLine(quorbel::e2e::spy::kSetFocusLine);
      break;
    case WM_KILLFOCUS:
      WriteLine(quorbel::e2e::spy::kKillFocusLine);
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
  if (argv == nullptr || argc != 4) return 2;
  logFile =
      CreateFileW(argv[3], GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (logFile == INVALID_HANDLE_VALUE) return 3;

  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = SpyProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = argv[1];
  if (!RegisterClassW(&windowClass)) return 4;
  if (!CreateWindowExW(0, argv[1], argv[2], WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                       CW_USEDEFAULT, 320, 200, nullptr, nullptr, instance, nullptr)) {
    return 5;
  }
  LocalFree(argv);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  CloseHandle(logFile);
  return 0;
}
