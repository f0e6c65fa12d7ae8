#include "Resources.h"

#include <tlhelp32.h>
#include <winternl.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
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

struct GdiHandleEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t user;
};
static_assert(sizeof(GdiHandleEntry) == 24);

// Where the process environment block keeps the GDI handle table, in the
// 32-bit and the 64-bit layout.
constexpr std::size_t kPeb32GdiTable = 0x94;
constexpr std::size_t kPeb64GdiTable = 0xF8;
// A thread environment block's pointer to itself, in either layout; the
// 32-bit block's GdiBatchCount, where Wine's WoW64 keeps the address of the
// thread's 64-bit block; and that block's PEB.
constexpr std::size_t kTeb32Self = 0x18;
constexpr std::size_t kTeb64Self = 0x30;
constexpr std::size_t kTeb32GdiBatchCount = 0xF70;
constexpr std::size_t kTeb64Peb = 0x60;
constexpr std::size_t kGdiEntries = 0x10000;

template <typename Function>
Function NtdllFunction(const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name)));
}

// Whether this process can name the address.
bool Addressable(std::uint64_t address) {
  return address == static_cast<std::uintptr_t>(address);
}

// Reads another process's memory through the system. The calling process's
// own memory is read directly once VirtualQuery has found it readable: where
// Wine's 32-bit code runs under qemu-i386, the system's reading of a 32-bit
// process goes to the emulator's own addresses, not the program's.
class ProcessMemory {
 public:
  ProcessMemory(HANDLE process, DWORD processId)
      : process_(process), own_(processId == GetCurrentProcessId()) {}

  bool Read(std::uint64_t address, void* buffer, std::size_t size) const {
    if (!Addressable(address) || !Addressable(address + size)) return false;
    const auto* from = reinterpret_cast<const unsigned char*>(static_cast<std::uintptr_t>(address));
    if (!own_) return ReadProcessMemory(process_, from, buffer, size, nullptr) != FALSE;
    for (const unsigned char* at = from; at < from + size;) {
      MEMORY_BASIC_INFORMATION region{};
      if (VirtualQuery(at, &region, sizeof region) == 0 || region.State != MEM_COMMIT ||
          (region.Protect & kReadable) == 0 || (region.Protect & PAGE_GUARD) != 0) {
        return false;
      }
      at = static_cast<const unsigned char*>(region.BaseAddress) + region.RegionSize;
    }
    std::memcpy(buffer, from, size);
    return true;
  }

  // A pointer-sized or 64-bit value; nothing when it cannot be read, is null,
  // or lies beyond what this process can address.
  template <typename Value>
  std::optional<std::uintptr_t> Address(std::uint64_t where) const {
    Value value{};
    if (!Read(where, &value, sizeof value) || value == 0 || !Addressable(value)) {
      return std::nullopt;
    }
    return static_cast<std::uintptr_t>(value);
  }

  HANDLE Handle() const { return process_; }

 private:
  static constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY |
                                     PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE |
                                     PAGE_EXECUTE_WRITECOPY;
  HANDLE process_;
  bool own_;
};

std::optional<std::uintptr_t> PebOf(HANDLE process) {
  using QueryProcess = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  const auto query = NtdllFunction<QueryProcess>("NtQueryInformationProcess");
  PROCESS_BASIC_INFORMATION basic{};
  if (query == nullptr ||
      query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) {
    return std::nullopt;
  }
  return reinterpret_cast<std::uintptr_t>(basic.PebBaseAddress);
}

// The thread environment block of one of the process's threads.
std::optional<std::uintptr_t> SomeTebOf(DWORD processId) {
  struct ThreadBasicInformation {
    NTSTATUS exitStatus;
    PVOID tebBaseAddress;
    CLIENT_ID clientId;
    ULONG_PTR affinityMask;
    LONG priority;
    LONG basePriority;
  };
  using QueryThread = NTSTATUS(NTAPI*)(HANDLE, THREADINFOCLASS, PVOID, ULONG, PULONG);
  const auto query = NtdllFunction<QueryThread>("NtQueryInformationThread");
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  if (query == nullptr || snapshot.get() == INVALID_HANDLE_VALUE) return std::nullopt;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot.get(), &entry); more;
       more = Thread32Next(snapshot.get(), &entry)) {
    if (entry.th32OwnerProcessID != processId) continue;
    const UniqueHandle thread(OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID));
    ThreadBasicInformation basic{};
    if (thread &&
        query(thread.get(), static_cast<THREADINFOCLASS>(0), &basic, sizeof basic, nullptr) == 0 &&
        basic.tebBaseAddress != nullptr) {
      return reinterpret_cast<std::uintptr_t>(basic.tebBaseAddress);
    }
  }
  return std::nullopt;
}

// The process's GDI handle table. A 64-bit reader gets the 64-bit PEB of any
// process, a 32-bit one its 32-bit PEB. Under Wine's WoW64 only the 64-bit
// PEB points at the table; a 32-bit reader reaches it through a thread's
// 64-bit environment block.
std::optional<std::uintptr_t> GdiTableOf(const ProcessMemory& memory, DWORD processId) {
  const std::optional<std::uintptr_t> peb = PebOf(memory.Handle());
  if (!peb) return std::nullopt;
  if constexpr (sizeof(void*) == 8) {
    return memory.Address<std::uint64_t>(*peb + kPeb64GdiTable);
  } else {
    if (const auto table = memory.Address<std::uint32_t>(*peb + kPeb32GdiTable)) return table;
    const std::optional<std::uintptr_t> teb = SomeTebOf(processId);
    if (!teb) return std::nullopt;
    // The system may name either of the thread's blocks: each points to
    // itself where its layout says.
    std::optional<std::uintptr_t> teb64;
    if (memory.Address<std::uint32_t>(*teb + kTeb32Self) == teb) {
      teb64 = memory.Address<std::uint32_t>(*teb + kTeb32GdiBatchCount);
    } else if (memory.Address<std::uint64_t>(*teb + kTeb64Self) == teb) {
      teb64 = teb;
    }
    if (!teb64) return std::nullopt;
    const auto peb64 = memory.Address<std::uint64_t>(*teb64 + kTeb64Peb);
    if (!peb64) return std::nullopt;
    return memory.Address<std::uint64_t>(*peb64 + kPeb64GdiTable);
  }
}

// The live objects of the process's GDI handle table by type, or nothing
// when it cannot be read. Wine's table is laid out as Windows lays it out,
// in both widths: 24-byte entries, those of live objects with a type.
std::optional<std::map<int, int>> GdiHandleTypes(HANDLE process, DWORD processId) {
  const ProcessMemory memory(process, processId);
  const std::optional<std::uintptr_t> table = GdiTableOf(memory, processId);
  if (!table) return std::nullopt;
  std::vector<GdiHandleEntry> entries(kGdiEntries);
  if (!memory.Read(*table, entries.data(), entries.size() * sizeof(GdiHandleEntry))) {
    return std::nullopt;
  }
  std::map<int, int> types;
  for (const GdiHandleEntry& e : entries) {
    if (e.type != 0) ++types[e.type];
  }
  return types;
}

// The process, opened for its counts and for reading its memory.
UniqueHandle OpenToRead(DWORD processId) {
  return UniqueHandle(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
}

std::string TypeName(int type) {
  switch (type) {
    case 0x01:
      return "device contexts";
    case 0x04:
      return "regions";
    case 0x08:
      return "palettes";
    case 0x09:
      return "bitmaps";
    case 0x0a:
      return "fonts";
    case 0x10:
      return "brushes";
    case 0x30:
      return "pens";
    default: {
      char name[16];
      std::snprintf(name, sizeof name, "type 0x%02x", static_cast<unsigned>(type));
      return name;
    }
  }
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
  const UniqueHandle process = OpenToRead(processId);
  if (!process) return std::nullopt;
  SetLastError(ERROR_SUCCESS);
  const DWORD count = GetGuiResources(process.get(), GR_GDIOBJECTS);
  if (count != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return static_cast<int>(count);
  // Wine leaves GetGuiResources unimplemented.
  const std::optional<std::map<int, int>> types = GdiHandleTypes(process.get(), processId);
  if (!types) return std::nullopt;
  int total = 0;
  for (const auto& [type, objects] : *types) total += objects;
  return total;
}

std::string GdiObjectTypesOf(DWORD processId) {
  const UniqueHandle process = OpenToRead(processId);
  if (!process) return {};
  const std::optional<std::map<int, int>> types = GdiHandleTypes(process.get(), processId);
  if (!types) return {};
  std::string listed;
  for (const auto& [type, objects] : *types) {
    listed += (listed.empty() ? "" : ", ") + TypeName(type) + " " + std::to_string(objects);
  }
  return listed;
}

}  // namespace quorbel::inspect
