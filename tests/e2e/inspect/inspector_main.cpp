// inspector.exe: prints the top-level windows of another program and every
// descendant of each, one line per window in a key=value form.
//
//   inspector.exe [--pid N] [--class NAME] [--title TEXT] [--wait-ms N] [--hidden]
//
// The filters combine; at least one is required. Only visible top-level
// windows are listed unless --hidden is given. Exit code 0 when a window was
// found, 2 when none appeared within --wait-ms, 1 on a usage error.

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>
#include <string_view>

#include "Inspector.h"
#include "Utf8.h"

namespace {

using quorbel::inspect::ChildWindow;
using quorbel::inspect::ToUtf8;
using quorbel::inspect::WindowFilter;
using quorbel::inspect::WindowSnapshot;

// The pause between searches while --wait-ms has not run out.
constexpr DWORD kPollIntervalMs = 20;

// A quoted string with backslash escapes, so that every window stays on one line.
std::string Quoted(std::wstring_view text) {
  std::string quoted = "\"";
  for (const char c : ToUtf8(text)) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be -61 and pass
        // for a control character. Bytes from 0x80 up are printed as they are, while 0x1B becomes
        // \x1b.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof(escaped), "\\x%02x", static_cast<unsigned char>(c));
          quoted += escaped;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

// Widened to a fixed type so that one %llx format fits handles in both 32-bit and 64-bit builds.
unsigned long long HandleValue(HWND hwnd) {
  return static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(hwnd));
}

void PrintRect(const char* key, const RECT& r) {
  std::printf(" %s=%ld,%ld,%ld,%ld", key, r.left, r.top, r.right, r.bottom);
}

// The line is built by several printf calls, and only the last one ends it; a new field has to go
// before that newline.
void PrintWindow(const WindowSnapshot& w) {
  std::printf("window hwnd=0x%llx pid=%lu class=%s caption=%s style=0x%08lx exstyle=0x%08lx",
              HandleValue(w.hwnd), w.processId, Quoted(w.className).c_str(),
              Quoted(w.caption).c_str(), w.style, w.exStyle);
  std::printf(" visible=%d owner=0x%llx", w.visible ? 1 : 0, HandleValue(w.owner));
  PrintRect("rect", w.windowRect);
  PrintRect("client", w.clientRect);
  std::printf(" client_origin=%ld,%ld\n", w.clientOrigin.x, w.clientOrigin.y);
}

void PrintChild(const ChildWindow& c) {
  std::printf("child hwnd=0x%llx parent=0x%llx id=%d class=%s text=%s", HandleValue(c.hwnd),
              HandleValue(c.parent), c.controlId, Quoted(c.className).c_str(),
              Quoted(c.text).c_str());
  std::printf(" style=0x%08lx exstyle=0x%08lx visible=%d", c.style, c.exStyle, c.visible ? 1 : 0);
  PrintRect("rect", c.rectInParent);
  std::printf("\n");
}

// Accepts the text only if wcstoul used up all of it: "120" passes, while "12a" stops at the "a"
// and an empty string yields no digits. The value is overwritten even when the result is false.
bool ParseNumber(const wchar_t* text, unsigned long& value) {
  wchar_t* end = nullptr;
  value = std::wcstoul(text, &end, 10);
  return end != text && *end == L'\0';
}

int Usage() {
  std::fprintf(stderr,
               "usage: inspector.exe [--pid N] [--class NAME] [--title TEXT] [--wait-ms N] "
               "[--hidden]\n");
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  WindowFilter filter;
  unsigned long waitMs = 0;
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    unsigned long number = 0;
    // Tested before hasValue because it is the one option without a value, and so may stand last
    // on the command line.
    if (arg == L"--hidden") {
      filter.visibleOnly = false;
    } else if (!hasValue) {
      return Usage();
    } else if (arg == L"--pid" && ParseNumber(argv[i + 1], number)) {
      filter.processId = number;
      ++i;
    } else if (arg == L"--wait-ms" && ParseNumber(argv[i + 1], number)) {
      waitMs = number;
      ++i;
    } else if (arg == L"--class") {
      filter.className = argv[++i];
    } else if (arg == L"--title") {
      filter.caption = argv[++i];
    } else {
      return Usage();
    }
  }
  // Without this check a bare call, or --hidden alone, would match the windows of every process.
  if (!filter.processId && !filter.className && !filter.caption) return Usage();

  const ULONGLONG deadline = GetTickCount64() + waitMs;
  // The first search runs before the clock is looked at, so the default wait of 0 still means one
  // full try. With --wait-ms 50 the searches start at roughly 0, 20, 40 and 60 ms, the last
  // because the time is checked before the sleep.
  auto windows = quorbel::inspect::FindTopLevelWindows(filter);
  while (windows.empty() && GetTickCount64() < deadline) {
    Sleep(kPollIntervalMs);
    windows = quorbel::inspect::FindTopLevelWindows(filter);
  }

  // Tracks lines really printed, not windows found: if every match closes before its snapshot is
  // taken, the exit code is 2, as when nothing appeared.
  bool printed = false;
  for (HWND hwnd : windows) {
    const auto snapshot = quorbel::inspect::TakeSnapshot(hwnd);
    if (!snapshot) continue;  // closed since it was found
    PrintWindow(*snapshot);
    for (const ChildWindow& child : snapshot->descendants) PrintChild(child);
    printed = true;
  }
  std::fflush(stdout);
  return printed ? 0 : 2;
}
