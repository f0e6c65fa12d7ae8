// insertion_bench.exe [FIRINGS]: the cost of typing a clicked character, in
// the bar's own code under Wine. The program runs the bar in this process
// with the Windows platform, behind a seam that notes the time after every
// message, focus change and input event the bar sends. For three targets,
// started here, it has the click's insertion type FIRINGS times (default
// 200) and prints the median time from its call to the return of the last
// call it sent:
//   notepad      Wine's Notepad: the character as messages to its edit child
//   altcode      a window of WordPad's class that already has the focus: the
//                Alt code as synthesized key events
//   bring        a window of any other class: only brought forward
// For each it also prints where the time goes: every call to another window
// or about it, in the order the bar makes them, with the median time before
// it (the bar's own work and the messages it handles) and in it.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BenchClock.h"
#include "E2eSupport.h"
#include "about/AboutWindow.h"
#include "app/Program.h"
#include "bar/BarWindow.h"
#include "core/BarState.h"
#include "dragsource/DragSource.h"
#include "platform/win32/Win32OleSystem.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Shell.h"
#include "ui/win32/Win32Backend.h"

namespace {

namespace e2e = quorbel::e2e;
using namespace std::chrono_literals;

// The Windows platform, noting when each call that reaches another window
// returned.
class TimedPlatform : public platform::win32::Win32Platform {
 public:
  struct Call {
    const char* name;
    double begin;
    double end;
  };
  double lastSent = 0;
  std::vector<Call> calls;

  bool SendMessageTimeoutW(HWND window, std::uint32_t message, std::uintptr_t wParam,
                           std::intptr_t lParam, std::uint32_t flags,
                           std::uint32_t timeout) override {
    const double begin = NowMs();
    const bool result =
        Win32Platform::SendMessageTimeoutW(window, message, wParam, lParam, flags, timeout);
    Sent("SendMessageTimeoutW", begin);
    return result;
  }
  bool SetForegroundWindow(HWND window) override {
    const double begin = NowMs();
    const bool result = Win32Platform::SetForegroundWindow(window);
    Sent("SetForegroundWindow", begin);
    return result;
  }
  HWND SetFocus(HWND window) override {
    const double begin = NowMs();
    const HWND result = Win32Platform::SetFocus(window);
    Sent("SetFocus", begin);
    return result;
  }
  bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                    std::uint32_t flags) override {
    const double begin = NowMs();
    const bool result = Win32Platform::SetWindowPos(window, insertAfter, x, y, cx, cy, flags);
    Sent("SetWindowPos", begin);
    return result;
  }
  // The questions about the target, which cross to its process or to the
  // server, are timed too: they show apart from the bar's own work.
  std::u16string GetClassNameW(HWND window, int bufferLength) override {
    const double begin = NowMs();
    std::u16string result = Win32Platform::GetClassNameW(window, bufferLength);
    Asked("GetClassNameW", begin);
    return result;
  }
  std::u16string GetWindowTextW(HWND window, int bufferLength) override {
    const double begin = NowMs();
    std::u16string result = Win32Platform::GetWindowTextW(window, bufferLength);
    Asked("GetWindowTextW", begin);
    return result;
  }
  HWND FindWindowW(std::u16string_view className, std::u16string_view caption) override {
    const double begin = NowMs();
    const HWND result = Win32Platform::FindWindowW(className, caption);
    Asked("FindWindowW", begin);
    return result;
  }
  void EnumChildWindows(HWND parent, const std::function<bool(HWND)>& visit) override {
    const double begin = NowMs();
    Win32Platform::EnumChildWindows(parent, visit);
    Asked("EnumChildWindows", begin);
  }

  std::uint32_t SendInput(std::uint32_t count, platform::Input* inputs, int size) override {
    const double begin = NowMs();
    const auto result = Win32Platform::SendInput(count, inputs, size);
    Sent("SendInput", begin);
    return result;
  }

 private:
  void Sent(const char* name, double begin) {
    lastSent = NowMs();
    calls.push_back({name, begin, lastSent});
  }
  void Asked(const char* name, double begin) { calls.push_back({name, begin, NowMs()}); }
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

// Brings the target forward and waits until its thread has the focus, as it
// has when the user was working in it.
bool GiveFocus(ui::TApplication& application, HWND target) {
  SetForegroundWindow(target);
  return e2e::PollUntil(
      [&] {
        application.ProcessMessages();
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        return GetForegroundWindow() == target &&
               GetGUIThreadInfo(GetWindowThreadProcessId(target, nullptr), &info) &&
               info.hwndFocus != nullptr;
      },
      5s, "the target's focus");
}

// Prints, for each call of the first firing's sequence in the order the
// calls began, the median time before it and in it over the firings that
// made the same sequence. The time before a call runs from the last moment
// an earlier call began or ended; a call made inside another one (the
// questions about each child during EnumChildWindows) is named with a
// leading "..".
void PrintProfile(const char* name, std::vector<std::vector<TimedPlatform::Call>> firings,
                  const std::vector<double>& starts) {
  if (firings.empty()) return;
  for (std::vector<TimedPlatform::Call>& calls : firings) {
    std::stable_sort(calls.begin(), calls.end(),
                     [](const TimedPlatform::Call& a, const TimedPlatform::Call& b) {
                       return a.begin < b.begin;
                     });
  }
  const std::vector<TimedPlatform::Call>& first = firings.front();
  for (std::size_t i = 0; i < first.size(); ++i) {
    std::vector<double> before;
    std::vector<double> in;
    for (std::size_t f = 0; f < firings.size(); ++f) {
      const std::vector<TimedPlatform::Call>& calls = firings[f];
      if (calls.size() != first.size()) continue;
      double since = starts[f];
      for (std::size_t j = 0; j < i; ++j) {
        since = std::max(since, calls[j].end <= calls[i].begin ? calls[j].end : calls[j].begin);
      }
      before.push_back(calls[i].begin - since);
      in.push_back(calls[i].end - calls[i].begin);
    }
    const bool inside =
        std::any_of(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(i),
                    [&](const TimedPlatform::Call& outer) { return outer.end > first[i].begin; });
    std::printf("%s_profile %zu %s%s before %.3f in %.3f\n", name, i + 1, inside ? ".." : "",
                first[i].name, Median(before), Median(in));
  }
}

// Types `firings` times into `target`, sampled as the remembered window;
// the median milliseconds to the last call sent.
double Fire(TimedPlatform& os, ui::TApplication& application, HWND target, int firings,
            bool focusFirst, const char* name) {
  std::vector<double> costs;
  std::vector<std::vector<TimedPlatform::Call>> sequences;
  std::vector<double> starts;
  for (int i = 0; i < firings; ++i) {
    if (focusFirst && !GiveFocus(application, target)) return -1;
    application.ProcessMessages();
    fm_Main->Delivery().SampleTarget();
    os.lastSent = 0;
    os.calls.clear();
    const double start = NowMs();
    fm_Main->Delivery().InsertIntoTarget(u"\u0431", fm_Main->Handle());
    if (os.lastSent > 0) costs.push_back(os.lastSent - start);
    sequences.push_back(os.calls);
    starts.push_back(start);
  }
  PrintProfile(name, std::move(sequences), starts);
  return Median(costs);
}

HWND StartTarget(std::vector<std::unique_ptr<e2e::LaunchedProcess>>& programs,
                 const std::filesystem::path& program, const std::vector<std::wstring>& args) {
  programs.push_back(std::make_unique<e2e::LaunchedProcess>(program, args));
  HWND window = nullptr;
  if (!programs.back()->Started() ||
      !e2e::WaitForTopLevelWindow(programs.back()->Id(), 30s, window)) {
    return nullptr;
  }
  return window;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int firings = argc > 1 ? std::max(1, _wtoi(argv[1])) : 200;
  const std::filesystem::path logs = std::filesystem::temp_directory_path();
  const std::filesystem::path spy = e2e::NextToThisProgram(L"key_spy.exe");
  std::vector<std::unique_ptr<e2e::LaunchedProcess>> programs;
  const HWND notepad = StartTarget(programs, L"notepad.exe", {});
  const HWND altTarget =
      StartTarget(programs, spy,
                  {L"WordPadClass", L"Alt target", (logs / L"insertion-bench-alt.log").wstring()});
  const HWND otherTarget = StartTarget(
      programs, spy,
      {L"BenchOtherClass", L"Other target", (logs / L"insertion-bench-other.log").wstring()});
  if (notepad == nullptr || altTarget == nullptr || otherTarget == nullptr) {
    std::printf("error the targets did not start\n");
    return 1;
  }

  ui::win32::Win32Backend backend;
  TimedPlatform os;
  platform::win32::Win32Shell shell;
  platform::win32::Win32OleSystem ole;
  StartOleForDrags(ole);
  int status = 0;
  {
    ui::TApplication application(backend);
    StartQuorbel(application, os, shell, ole);
    // The splash belongs to the start, not to the insertion.
    barState.aboutShown = true;
    fm_Main->Show();
    application.ProcessMessages();
    const struct {
      const char* name;
      HWND target;
    } cases[] = {{"notepad", notepad}, {"altcode", altTarget}, {"bring", otherTarget}};
    for (const auto& c : cases) {
      const double median = Fire(os, application, c.target, firings, true, c.name);
      if (median < 0) status = 1;
      std::printf("%s_ms %.4f\n", c.name, median);
      std::fflush(stdout);
    }
    application.Terminate();
  }
  fAbout = nullptr;
  fm_Main = nullptr;
  ReleaseBarTexts();
  EndOleForDrags(ole);
  return status;
}
