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
    const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID);
    if (process == nullptr) {
      std::cout << "a program left behind cannot be opened: " << described << "\n";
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
