#include "Heartbeat.h"

#include <windows.h>

#include <chrono>
#include <optional>

namespace quorbel::e2e {
namespace {

constexpr auto kHeartbeatInterval = std::chrono::milliseconds(500);

// The DOS path of the heartbeat file, looked up once; empty when unset.
const std::wstring& HeartbeatPath() {
  static const std::wstring path = [] {
    char unixPath[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA("QUORBEL_E2E_HEARTBEAT", unixPath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::wstring();
    return DosPathOfUnixFile(unixPath);
  }();
  return path;
}

}  // namespace

void Heartbeat() {
  static std::optional<std::chrono::steady_clock::time_point> last;
  const std::wstring& path = HeartbeatPath();
  const auto now = std::chrono::steady_clock::now();
  if (path.empty() || (last && now - *last < kHeartbeatInterval)) return;
  last = now;
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                  nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string stamp = std::to_string(GetTickCount64()) + "\n";
  DWORD written = 0;
  WriteFile(file, stamp.data(), static_cast<DWORD>(stamp.size()), &written, nullptr);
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
  HeapFree(GetProcessHeap(), 0, dosPath);
  return path;
}

}  // namespace quorbel::e2e
