// locale_probe.exe: reports the regional and display settings it started
// with, one key=value line each:
//   thread_lcid=0x040c
//   user_lcid=0x040c
//   language=<LOCALE_SLANGUAGE of the thread locale>
//   logpixels=96
// It prints them to standard output; with --window it also shows them as
// the caption of a window and stays until that window is closed, so that a
// test can read them from a program it could not wait for otherwise.

#include <windows.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "Utf8.h"

namespace {

using quorbel::inspect::ToUtf8;

constexpr wchar_t kWindowClass[] = L"QuorbelLocaleProbe";

std::wstring Report() {
  const LCID thread = GetThreadLocale();
  wchar_t language[128] = L"";
  GetLocaleInfoW(thread, LOCALE_SLANGUAGE, language, static_cast<int>(std::size(language)));
  const HDC screen = GetDC(nullptr);
  const int logPixels = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);

  wchar_t lcids[64];
  std::swprintf(lcids, std::size(lcids), L"thread_lcid=0x%04lx\nuser_lcid=0x%04lx\n",
                static_cast<unsigned long>(thread),
                static_cast<unsigned long>(GetUserDefaultLCID()));
  return std::wstring(lcids) + L"language=" + language + L"\nlogpixels=" +
         std::to_wstring(logPixels) + L"\n";
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

int ShowUntilClosed(const std::wstring& report) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kWindowClass;
  if (!RegisterClassW(&windowClass)) return 1;
  const HWND window = CreateWindowExW(
      0, kWindowClass, report.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
      CW_USEDEFAULT, 400, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) return 1;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring report = Report();
  std::fputs(ToUtf8(report).c_str(), stdout);
  std::fflush(stdout);
  if (argc > 1 && std::wstring_view(argv[1]) == L"--window") return ShowUntilClosed(report);
  return 0;
}
