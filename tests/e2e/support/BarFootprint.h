// What a running program holds, read from outside: its windows (the USER
// objects Wine lets another process count), its GDI objects, its threads
// and its memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace quorbel::e2e {

struct Footprint {
  int windows = 0;
  int gdiObjects = 0;
  // The GDI objects by type ("bitmaps 35, brushes 54, ..."), for messages.
  std::string gdiTypes;
  // Its own and those the system runs in it, its RPC workers among them.
  int threads = 0;
  // Committed memory of the process's own (MEM_PRIVATE), region by region.
  std::uint64_t privateBytes = 0;
  // Resident memory, as the system counts the process's working set.
  std::uint64_t workingSet = 0;
};

std::ostream& operator<<(std::ostream& os, const Footprint& f);

// Nothing when the process cannot be read.
std::optional<Footprint> FootprintOf(DWORD processId);

// How far `later` lies above `earlier`, in percent of `earlier`; negative
// when it lies below.
double GrowthPercent(std::uint64_t earlier, std::uint64_t later);

}  // namespace quorbel::e2e
