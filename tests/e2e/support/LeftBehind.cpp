#include "LeftBehind.h"

#include <windows.h>

#include <tlhelp32.h>

#include <array>
#include <iostream>
#include <string>
#include <string_view>

#include "Utf8.h"

namespace quorbel::e2e {
namespace {

constexpr std::array<std::wstring_view, 10> kStartedByTests = {
    L"quorbel.exe",          L"quorbel_layout_host.exe", L"key_spy.exe",
    L"drop_spy.exe",         L"hostile_drop_target.exe", L"hanging_editor.exe",
    L"fake_word_server.exe", L"url_recorder.exe",        L"uncaught_exception.exe",
    L"notepad.exe"};
constexpr DWORD kEndTimeoutMs = 10000;

// When a process was created, as a number that grows with time; 0 when it
// cannot be read.
ULONGLONG CreationTime(HANDLE process) {
  FILETIME created{}, exited{}, kernel{}, user{};
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
  return (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

bool StartedByTests(const wchar_t* exeFile) {
  for (const std::wstring_view name : kStartedByTests) {
    if (CompareStringOrdinal(exeFile, -1, name.data(), static_cast<int>(name.size()), TRUE) ==
        CSTR_EQUAL) {
      return true;
    }
  }
  return false;
}

}  // namespace

void EndProgramsLeftBehind() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) {
    std::cout << "no list of processes to end what earlier tests left behind\n";
    return;
  }
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ProcessID == GetCurrentProcessId() || !StartedByTests(entry.szExeFile)) continue;
    const std::string described =
        inspect::ToUtf8(entry.szExeFile) + " " + std::to_string(entry.th32ProcessID);
    const HANDLE process =
        OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE,
                    entry.th32ProcessID);
    if (process == nullptr) {
      std::cout << "a program left behind cannot be opened: " << described << "\n";
      continue;
    }
    // This test's own, started before the bar (a spy the bar is to type
    // into), is not left behind; process ids are reused, so a child is one
    // created after this process.
    if (entry.th32ParentProcessID == GetCurrentProcessId() &&
        CreationTime(process) >= CreationTime(GetCurrentProcess())) {
      CloseHandle(process);
      continue;
    }
    const bool ended = TerminateProcess(process, 1) != FALSE &&
                       WaitForSingleObject(process, kEndTimeoutMs) == WAIT_OBJECT_0;
    CloseHandle(process);
    std::cout << (ended ? "ended a program left behind: " : "a program left behind does not end: ")
              << described << "\n";
  }
  CloseHandle(snapshot);
}

}  // namespace quorbel::e2e
