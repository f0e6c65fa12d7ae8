// bar_handover.exe: run by the Windows Installer package around the files it
// replaces or removes, so that a running bar never holds them.
//
//   bar_handover close EXE [MARKER]   asks every process running EXE to end,
//                                     as the restart manager does, and waits
//                                     for them; with MARKER, creates that
//                                     file when one ran and ended, deletes
//                                     it otherwise
//   bar_handover restart EXE MARKER   where MARKER exists, deletes it and
//                                     starts EXE
//   bar_handover forget-run           deletes the bar's Run value, which
//                                     its menu item may have written
//   bar_handover forget-settings      deletes the bar's settings
//
// Exit codes: 0 done (also where there was nothing to delete); 1 a process
// still runs after the wait, EXE could not be started, or a value or key that
// is there could not be deleted; 2 wrong arguments.
#include <windows.h>

#include <shellapi.h>
#include <tlhelp32.h>

#include <string>
#include <vector>

namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kRunValue[] = L"Quorbel";
constexpr wchar_t kSettingsKey[] = L"Software\\Quorbel";
constexpr DWORD kEndTimeoutMs = 15000;
constexpr UINT kMessageTimeoutMs = 5000;

std::wstring FullPath(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  DWORD length =
      GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length >= full.size()) {
    full.resize(length);
    length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  }
  if (length == 0 || length >= full.size()) return path;
  full.resize(length);
  return full;
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

std::wstring ImageOf(HANDLE process) {
  std::wstring image(32768, L'\0');
  auto size = static_cast<DWORD>(image.size());
  if (QueryFullProcessImageNameW(process, 0, image.data(), &size) == FALSE) return {};
  image.resize(size);
  return image;
}

// The processes running EXE, opened to wait for their end.
std::vector<HANDLE> ProcessesRunning(const std::wstring& exe) {
  std::vector<HANDLE> found;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return found;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more != FALSE;
       more = Process32NextW(snapshot, &entry)) {
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, entry.th32ProcessID);
    if (process == nullptr) continue;
    if (SamePath(ImageOf(process), exe)) {
      found.push_back(process);
    } else {
      CloseHandle(process);
    }
  }
  CloseHandle(snapshot);
  return found;
}

struct Asked {
  std::vector<DWORD> ids;
};

// Sends a top-level window of one of the processes what the restart manager
// sends to close an application: WM_QUERYENDSESSION, then WM_ENDSESSION, both
// with ENDSESSION_CLOSEAPP.
BOOL CALLBACK AskToEnd(HWND window, LPARAM lParam) {
  const auto& asked = *reinterpret_cast<const Asked*>(lParam);
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  for (const DWORD wanted : asked.ids) {
    if (id != wanted) continue;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP, SMTO_ABORTIFHUNG,
                        kMessageTimeoutMs, &answer);
    SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_CLOSEAPP, SMTO_ABORTIFHUNG,
                        kMessageTimeoutMs, &answer);
  }
  return TRUE;
}

int Close(const std::wstring& exe, const std::wstring* marker) {
  std::vector<HANDLE> processes = ProcessesRunning(exe);
  Asked asked;
  for (const HANDLE process : processes) asked.ids.push_back(GetProcessId(process));
  if (!processes.empty()) EnumWindows(AskToEnd, reinterpret_cast<LPARAM>(&asked));
  const DWORD deadline = GetTickCount() + kEndTimeoutMs;
  bool allEnded = true;
  for (const HANDLE process : processes) {
    const DWORD now = GetTickCount();
    const DWORD left = static_cast<LONG>(deadline - now) > 0 ? deadline - now : 0;
    if (WaitForSingleObject(process, left) != WAIT_OBJECT_0) allEnded = false;
    CloseHandle(process);
  }
  // A close that failed stops the installation: nothing will restart.
  if (marker != nullptr) {
    if (processes.empty() || !allEnded) {
      DeleteFileW(marker->c_str());
    } else {
      const HANDLE file = CreateFileW(marker->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
  }
  return allEnded ? 0 : 1;
}

int Restart(const std::wstring& exe, const std::wstring& marker) {
  if (DeleteFileW(marker.c_str()) == FALSE) return 0;
  const std::wstring folder = exe.substr(0, exe.find_last_of(L'\\') + 1);
  std::wstring commandLine = L"\"" + exe + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     folder.empty() ? nullptr : folder.c_str(), &startup, &started) == FALSE) {
    return 1;
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return 0;
}

int ForgetRun() {
  const LSTATUS status = RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, kRunValue);
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND ? 0 : 1;
}

// The key with everything under it.
int ForgetSettings() {
  const LSTATUS status = RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey);
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND ? 0 : 1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  int count = 0;
  LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (args == nullptr) return 2;
  const std::vector<std::wstring> arguments(args + 1, args + count);
  LocalFree(args);
  if (arguments.size() == 1 && arguments[0] == L"forget-run") return ForgetRun();
  if (arguments.size() == 1 && arguments[0] == L"forget-settings") return ForgetSettings();
  if (arguments.size() < 2) return 2;
  const std::wstring exe = FullPath(arguments[1]);
  if (arguments[0] == L"close" && arguments.size() <= 3) {
    const std::wstring marker = arguments.size() == 3 ? FullPath(arguments[2]) : std::wstring();
    return Close(exe, arguments.size() == 3 ? &marker : nullptr);
  }
  if (arguments[0] == L"restart" && arguments.size() == 3) {
    return Restart(exe, FullPath(arguments[2]));
  }
  return 2;
}
