/*
 * Walks a snapshot of the running processes and keeps the ids of those whose full image path
 * equals the wanted one, so a namesake in another folder does not count.
 */
#include "InstalledProcesses.h"

#include <tlhelp32.h>

#include <string>

namespace quorbel::e2e {

std::vector<DWORD> ProcessesRunning(const std::filesystem::path& program) {
  // Resolves parts such as `..\..` first: `C:\a\b\..\q.exe` is compared as `C:\a\q.exe`.
  const std::wstring wanted = std::filesystem::absolute(program).lexically_normal().wstring();
  std::vector<DWORD> found;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return found;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more != FALSE;
       more = Process32NextW(snapshot, &entry)) {
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
    if (process == nullptr) continue;
    std::wstring image(32768, L'\0');
    // Goes in as the buffer's capacity and comes back as the path's length without the terminator.
    auto size = static_cast<DWORD>(image.size());
    if (QueryFullProcessImageNameW(process, 0, image.data(), &size) != FALSE &&
        CompareStringOrdinal(image.c_str(), static_cast<int>(size), wanted.c_str(),
                             static_cast<int>(wanted.size()), TRUE) == CSTR_EQUAL) {
      found.push_back(entry.th32ProcessID);
    }
    CloseHandle(process);
  }
  CloseHandle(snapshot);
  return found;
}

}  // namespace quorbel::e2e
