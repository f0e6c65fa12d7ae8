/*
 * Takes a snapshot of another process's resources by its id and compares two byte counts.
 * FootprintOf opens the process once and combines window and GDI counts from the inspector with a
 * walk over its memory regions, a system-wide thread listing and the working set. The walk and the
 * working set need the opened handle, while the other figures go by the process id. One unreadable
 * figure among those that can fail makes the whole result empty, so a caller never compares half a
 * footprint.
 */
#include "BarFootprint.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <memory>
#include <type_traits>

#include "Resources.h"

namespace quorbel::e2e {
namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

// GetProcessMemoryInfo's PrivateUsage is the swap use under Wine, so the
// committed private regions are added up one by one.
std::optional<std::uint64_t> CommittedPrivateBytes(HANDLE process) {
  std::uint64_t total = 0;
  const char* address = nullptr;
  MEMORY_BASIC_INFORMATION region{};
  bool any = false;
  // VirtualQueryEx returns 0 once the address lies past the last region, which is what normally
  // ends the walk.
  while (VirtualQueryEx(process, address, &region, sizeof region) == sizeof region) {
    any = true;
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    // An end that does not lie above the current address means the sum wrapped, and going on would
    // repeat the walk.
    if (next <= address) break;
    address = next;
  }
  // Tells a process that could not be queried at all from one with a total of 0.
  if (!any) return std::nullopt;
  return total;
}

std::optional<int> ThreadCountOf(DWORD processId) {
  // A thread snapshot spans the whole system whatever id is passed, hence the comparison of owners
  // below.
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  if (snapshot.get() == INVALID_HANDLE_VALUE) return std::nullopt;
  int count = 0;
  THREADENTRY32 thread{};
  // Thread32First fails unless dwSize is set beforehand.
  thread.dwSize = sizeof thread;
  for (BOOL more = Thread32First(snapshot.get(), &thread); more;
       more = Thread32Next(snapshot.get(), &thread)) {
    if (thread.th32OwnerProcessID == processId) ++count;
  }
  return count;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Footprint& f) {
  return os << f.windows << " windows, " << f.gdiObjects << " GDI objects (" << f.gdiTypes << "), "
            << f.threads << " threads, " << f.privateBytes << " private bytes, " << f.workingSet
            << " bytes resident";
}

std::optional<Footprint> FootprintOf(DWORD processId) {
  const UniqueHandle process(
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
  if (!process) return std::nullopt;
  const std::optional<int> gdi = inspect::GdiObjectCountOf(processId);
  const std::optional<int> threads = ThreadCountOf(processId);
  const std::optional<std::uint64_t> privateBytes = CommittedPrivateBytes(process.get());
  PROCESS_MEMORY_COUNTERS counters{};
  if (!gdi || !threads || !privateBytes ||
      !GetProcessMemoryInfo(process.get(), &counters, sizeof counters)) {
    return std::nullopt;
  }
  return Footprint{inspect::WindowCountOf(processId),
                   *gdi,
                   inspect::GdiObjectTypesOf(processId),
                   *threads,
                   *privateBytes,
                   counters.WorkingSetSize};
}

double GrowthPercent(std::uint64_t earlier, std::uint64_t later) {
  // Growth from zero has no ratio: 0 to 0 counts as 0 percent, and 0 to anything else as 100.
  if (earlier == 0) return later == 0 ? 0.0 : 100.0;
  // Converted before subtracting, because the unsigned difference would wrap on a decrease: 200 to
  // 150 gives -25.
  return (static_cast<double>(later) - static_cast<double>(earlier)) * 100.0 /
         static_cast<double>(earlier);
}

}  // namespace quorbel::e2e
