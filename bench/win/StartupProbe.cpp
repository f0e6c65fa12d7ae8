// startup_probe.exe KIND PROGRAM [STOP_FILE]: starts PROGRAM and prints, a
// line each, how many milliseconds passed from the process's creation until
// its first window was visible. KIND is "quorbel" (the first window is the
// About window; a click on its free area then closes it, and the time from
// the click to the visible bar follows) or "window" (any visible top-level
// window of the process). Then prints the process id. Without STOP_FILE the
// program is ended at once; with it, it keeps running until that file
// exists. Exits non-zero when a window does not appear within a minute.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "BenchClock.h"
#include "Inspector.h"
#include "QuorbelWindows.h"

namespace {

namespace e2e = quorbel::e2e;

// A point of the About window's client area with nothing on it.
constexpr POINT kAboutFreeArea{500, 20};
constexpr double kTimeoutMs = 60000;

// Polls every millisecond; the milliseconds since `from` at which `found`
// gave a window, or a negative number after the timeout.
double WaitFor(const std::function<HWND()>& found, double from, HWND& window) {
  while (NowMs() - from < kTimeoutMs) {
    window = found();
    if (window != nullptr) return NowMs() - from;
    Sleep(1);
  }
  return -1;
}

HWND AnyVisibleWindow(DWORD processId) {
  quorbel::inspect::WindowFilter filter;
  filter.processId = processId;
  const auto windows = quorbel::inspect::FindTopLevelWindows(filter);
  return windows.empty() ? nullptr : windows.front();
}

void ClickFreeArea(HWND window) {
  const LPARAM at = MAKELPARAM(kAboutFreeArea.x, kAboutFreeArea.y);
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(window, WM_LBUTTONUP, 0, at);
}

int Fail(PROCESS_INFORMATION& process, const char* what) {
  std::printf("error %s\n", what);
  TerminateProcess(process.hProcess, 1);
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_probe quorbel|window PROGRAM [STOP_FILE]\n");
    return 64;
  }
  const std::wstring kind = argv[1];
  std::wstring commandLine = L"\"" + std::wstring(argv[2]) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  const double start = NowMs();
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::printf("error cannot start the program\n");
    return 1;
  }
  const DWORD id = process.dwProcessId;
  HWND window = nullptr;
  if (kind == L"quorbel") {
    const double about = WaitFor([&] { return e2e::VisibleAboutWindow(id); }, start, window);
    if (about < 0) return Fail(process, "no About window");
    std::printf("visible_ms %.2f\n", about);
    std::fflush(stdout);
    const double click = NowMs();
    ClickFreeArea(window);
    const double bar = WaitFor(
        [&] {
          const HWND shown = e2e::VisibleBarWindow(id);
          return e2e::VisibleAboutWindow(id) == nullptr ? shown : nullptr;
        },
        click, window);
    if (bar < 0) return Fail(process, "no bar after the click");
    std::printf("bar_after_click_ms %.2f\n", bar);
  } else {
    const double shown = WaitFor([&] { return AnyVisibleWindow(id); }, start, window);
    if (shown < 0) return Fail(process, "no window");
    std::printf("visible_ms %.2f\n", shown);
  }
  std::printf("pid %lu\n", static_cast<unsigned long>(id));
  std::fflush(stdout);
  if (argc > 3) {
    const std::filesystem::path stop = argv[3];
    std::error_code ignored;
    while (!std::filesystem::exists(stop, ignored)) Sleep(50);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 0;
}
