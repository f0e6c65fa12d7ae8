/*
 * Writes a pulse and a record of repeated steps to files that environment variables name by Unix
 * paths, and converts paths between Unix and DOS form through functions that Wine exports from
 * kernel32.dll. Both writers convert their variable's path first and skip the file when the result
 * is empty. The pulse keeps its path and last time in function statics; the retry record reads its
 * variable at each call.
 */
#include "Heartbeat.h"

#include <windows.h>

#include <chrono>
#include <iostream>
#include <optional>

namespace quorbel::e2e {
namespace {

constexpr auto kHeartbeatInterval = std::chrono::milliseconds(500);

// The DOS path of the file that an environment variable names by its Unix
// path; empty when unset.
std::wstring DosPathFromVariable(const char* variable) {
  char unixPath[MAX_PATH];
  const DWORD length = GetEnvironmentVariableA(variable, unixPath, MAX_PATH);
  // A value that does not fit makes the call return the size it needs, terminator included, so a
  // result of MAX_PATH or more means the buffer holds no usable path.
  if (length == 0 || length >= MAX_PATH) return std::wstring();
  return DosPathOfUnixFile(unixPath);
}

// The DOS path of the heartbeat file, looked up once; empty when unset.
const std::wstring& HeartbeatPath() {
  static const std::wstring path = DosPathFromVariable("QUORBEL_E2E_HEARTBEAT");
  return path;
}

}  // namespace

void Heartbeat() {
  static std::optional<std::chrono::steady_clock::time_point> last;
  const std::wstring& path = HeartbeatPath();
  const auto now = std::chrono::steady_clock::now();
  if (path.empty() || (last && now - *last < kHeartbeatInterval)) return;
  // Set before the file is opened, so a failed open also waits out the interval. Calls at 0, 300
  // and 600 ms try to write at 0 and 600.
  last = now;
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                  nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string stamp = std::to_string(GetTickCount64()) + "\n";
  DWORD written = 0;
  WriteFile(file, stamp.data(), static_cast<DWORD>(stamp.size()), &written, nullptr);
  CloseHandle(file);
}

void RecordRetry(const std::string& line) {
  std::cout << line << std::endl;
  const std::wstring path = DosPathFromVariable("QUORBEL_E2E_RETRIES");
  if (path.empty()) return;
  // With FILE_APPEND_DATA and OPEN_ALWAYS the line lands after those already there, where the
  // pulse replaces its file.
  const HANDLE file =
      CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

std::wstring DosPathOfUnixFile(const char* unixPath) {
  using ToDos = WCHAR*(CDECL*)(LPCSTR);
  const auto toDos = reinterpret_cast<ToDos>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
  if (!toDos) return {};
  WCHAR* dosPath = toDos(unixPath);
  if (!dosPath) return {};
  std::wstring path(dosPath);
  // Wine allocates the result on the process heap and leaves it to the caller, so it is freed once
  // copied.
  HeapFree(GetProcessHeap(), 0, dosPath);
  return path;
}

std::wstring UnixPathOfDosFile(const wchar_t* dosPath) {
  using ToUnix = char*(CDECL*)(LPCWSTR);
  const auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!toUnix) return {};
  char* unixPath = toUnix(dosPath);
  if (!unixPath) return {};
  // The length -1 makes the size count the terminator: "/tmp/a" gives 7, and the resize below
  // leaves 6. A failed conversion gives 0, which ends as an empty string.
  const int size = MultiByteToWideChar(CP_UTF8, 0, unixPath, -1, nullptr, 0);
  std::wstring path(static_cast<std::size_t>(size > 0 ? size : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, unixPath, -1, path.data(), size);
  path.resize(path.size() - 1);
  HeapFree(GetProcessHeap(), 0, unixPath);
  return path;
}

}  // namespace quorbel::e2e
