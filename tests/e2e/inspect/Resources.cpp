#include "Resources.h"

#include <winternl.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace quorbel::inspect {
namespace {

struct Count {
  DWORD processId;
  int windows;
};

DWORD ProcessOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processId;
}

BOOL CALLBACK CountChild(HWND hwnd, LPARAM count) {
  auto* c = reinterpret_cast<Count*>(count);
  if (ProcessOf(hwnd) == c->processId) ++c->windows;
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND hwnd, LPARAM count) {
  auto* c = reinterpret_cast<Count*>(count);
  if (ProcessOf(hwnd) != c->processId) return TRUE;
  ++c->windows;
  EnumChildWindows(hwnd, CountChild, count);
  return TRUE;
}

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

// Wine leaves GetGuiResources unimplemented. Its GDI handle table, which the
// process environment block points to, is laid out as Windows lays it out:
// 24-byte entries, those of live objects with a type.
std::optional<int> CountGdiHandleTable(HANDLE process) {
  struct Entry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t user;
  };
  static_assert(sizeof(Entry) == 24);
  constexpr std::size_t kTableOffset = sizeof(void*) == 8 ? 0xF8 : 0x94;
  constexpr std::size_t kEntries = 0x10000;
  using QueryProcess = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  const auto query = reinterpret_cast<QueryProcess>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
  PROCESS_BASIC_INFORMATION basic{};
  if (query == nullptr ||
      query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) {
    return std::nullopt;
  }
  const auto* peb = static_cast<const unsigned char*>(static_cast<void*>(basic.PebBaseAddress));
  const void* table = nullptr;
  if (!ReadProcessMemory(process, peb + kTableOffset, &table, sizeof table, nullptr) ||
      table == nullptr) {
    return std::nullopt;
  }
  std::vector<Entry> entries(kEntries);
  if (!ReadProcessMemory(process, table, entries.data(), entries.size() * sizeof(Entry), nullptr)) {
    return std::nullopt;
  }
  return static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.type != 0; }));
}

}  // namespace

int WindowCountOf(DWORD processId) {
  Count count{processId, 0};
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&count));
  for (HWND hwnd = nullptr; (hwnd = FindWindowExW(HWND_MESSAGE, hwnd, nullptr, nullptr));) {
    CountTopLevel(hwnd, reinterpret_cast<LPARAM>(&count));
  }
  return count.windows;
}

std::optional<int> GdiObjectCountOf(DWORD processId) {
  const UniqueHandle process(
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
  if (!process) return std::nullopt;
  SetLastError(ERROR_SUCCESS);
  const DWORD count = GetGuiResources(process.get(), GR_GDIOBJECTS);
  if (count != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return static_cast<int>(count);
  return CountGdiHandleTable(process.get());
}

}  // namespace quorbel::inspect
