// What the spy programs do alike: their arguments; a log written a line at a
// time, as events come, so that a test can read it while the spy runs; a
// plain window of a class of their own, which ends the program when it is
// destroyed; and a message loop that hands on messages untranslated.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorbel::e2e::spy {

inline HANDLE logFile = INVALID_HANDLE_VALUE;

// The program's arguments after its own name; none when the command line
// cannot be read.
inline std::vector<std::wstring> Arguments() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr) return {};
  std::vector<std::wstring> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  LocalFree(argv);
  return arguments;
}

// Opens the log, emptied or to be appended to; false when it cannot.
inline bool OpenLog(const wchar_t* path, bool append) {
  logFile = CreateFileW(path, append ? FILE_APPEND_DATA : GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  return logFile != INVALID_HANDLE_VALUE;
}

inline void WriteLine(std::string_view line) {
  const std::string text = std::string(line) + "\n";
  DWORD written = 0;
  WriteFile(logFile, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// What a spy's window does with the messages it leaves alone: its
// destruction ends the message loop, and the rest go to DefWindowProc.
inline LRESULT DefaultSpyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Registers the class and creates its window, 320 × 200 where the system
// places it, shown as `show` says; null when either fails.
inline HWND CreateSpyWindow(HINSTANCE instance, const wchar_t* className, const wchar_t* caption,
                            WNDPROC proc, int show) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = className;
  if (RegisterClassW(&windowClass) == 0) return nullptr;
  const HWND window = CreateWindowExW(0, className, caption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                      CW_USEDEFAULT, 320, 200, nullptr, nullptr, instance, nullptr);
  if (window != nullptr) ShowWindow(window, show);
  return window;
}

// Runs until WM_QUIT; with `translate`, key messages also make character
// messages, as TranslateMessage makes them.
inline void RunMessages(bool translate = false) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (translate) TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace quorbel::e2e::spy
