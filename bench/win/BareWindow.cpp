// bare_window.exe: the smallest program of the bar's kind, the floor the
// bench measures the bar against: one top-level window, shown at once, and
// a 400 ms timer that samples the foreground window as the bar does.
// Built as bare_controls_window.exe it also carries the bar's manifest
// (version 6 of the common controls, awareness of each monitor's scale)
// and initialises the common controls as the bar does first: what any
// program of such controls pays before its first window. Built as
// shaped_window.exe it has, besides, the shape of the bar's start: a hidden
// owner window, as the application's, and a window of the About window's
// size showing the About text in a read-only edit box, and nothing else:
// what any program of that shape pays before its first window is seen.
#include <windows.h>
#if defined(BARE_WINDOW_COMMON_CONTROLS) || defined(BARE_WINDOW_ABOUT_SHAPE)
#include <commctrl.h>
#endif
#ifdef BARE_WINDOW_ABOUT_SHAPE
#include <string>

#include "about/AboutTexts.h"
#endif

namespace {

constexpr UINT_PTR kSampleTimer = 1;
constexpr UINT kSampleInterval = 400;

HWND sampled = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (GetForegroundWindow() != window) sampled = GetForegroundWindow();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int show) {
#if defined(BARE_WINDOW_COMMON_CONTROLS) || defined(BARE_WINDOW_ABOUT_SHAPE)
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
#endif
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"BenchBareWindow";
  if (RegisterClassW(&windowClass) == 0) return 1;
#ifdef BARE_WINDOW_ABOUT_SHAPE
  const HWND owner = CreateWindowExW(0, windowClass.lpszClassName, L"Owner", WS_POPUP, 0, 0, 0, 0,
                                     nullptr, nullptr, instance, nullptr);
  const HWND window = CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"Shaped window",
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT,
                                      CW_USEDEFAULT, 551, 452, owner, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  const HWND text =
      CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY, 14, 59,
                      517, 248, window, nullptr, instance, nullptr);
  if (text == nullptr) return 1;
  SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  const std::u16string about = AboutExplanation(AboutTextsFor(u"en"));
  SetWindowTextW(text, reinterpret_cast<const wchar_t*>(about.c_str()));
#else
  const HWND window =
      CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"Bare window", WS_OVERLAPPEDWINDOW,
                      CW_USEDEFAULT, CW_USEDEFAULT, 400, 120, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
#endif
  SetTimer(window, kSampleTimer, kSampleInterval, nullptr);
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return sampled == window ? 1 : 0;
}
