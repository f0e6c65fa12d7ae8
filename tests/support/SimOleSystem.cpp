/*
 * Simulates OLE and global memory inside the test process. Each allocation is a Block owned by
 * blocks_, with the Block's address as its handle, and a handle is looked up there before it is
 * used. Misused handles and damaged guard bytes are counted instead of stopping the test.
 * DoDragDrop opens a new log and lets PlayDrag run the drop target's script, with this object
 * serving its memory calls.
 */
#include "support/SimOleSystem.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "support/SimCodePage.h"

namespace headless {
namespace {

constexpr std::size_t kGuardBytes = 16;
constexpr std::uint8_t kGuard = 0xFD;
// What a block not asked to be zeroed holds at first.
constexpr std::uint8_t kUninitialised = 0xCD;

}  // namespace

SimOleSystem::SimOleSystem() = default;
SimOleSystem::~SimOleSystem() = default;

std::vector<std::uint8_t> SimOleSystem::Contents(com::HGLOBAL block) const {
  const Block* b = Find(block);
  if (b == nullptr) return {};
  return {b->storage.begin(), b->storage.begin() + static_cast<std::ptrdiff_t>(b->size)};
}

std::uint32_t SimOleSystem::Flags(com::HGLOBAL block) const {
  const Block* b = Find(block);
  return b == nullptr ? 0 : b->flags;
}

int SimOleSystem::LockCount(com::HGLOBAL block) const {
  const Block* b = Find(block);
  return b == nullptr ? 0 : b->locks;
}

com::HRESULT SimOleSystem::OleInitialize() {
  ++oleInitializeCalls;
  return com::S_OK;
}

void SimOleSystem::OleUninitialize() {
  ++oleUninitializeCalls;
}

com::HRESULT SimOleSystem::DoDragDrop(com::IDataObject* data, com::IDropSource* source,
                                      com::DWORD okEffects, com::DWORD* effect) {
  if (dragFailure) return *dragFailure;
  // Runs before the log is added: were it to start another drag, drags would grow and a reference
  // taken earlier could dangle.
  if (duringDrag) duringDrag();
  SimDragLog& log = drags.emplace_back();
  log.okEffects = okEffects;
  return PlayDrag(*this, dropTarget, data, source, effect, log);
}

com::HGLOBAL SimOleSystem::GlobalAlloc(std::uint32_t flags, std::size_t bytes) {
  if (failAllocations || bytes > largestBlock) return nullptr;
  try {
    auto block = std::make_unique<Block>();
    block->flags = flags;
    block->size = bytes;
    // A block of 10 bytes gets 26 bytes of storage, with the guard at offsets 10 to 25.
    block->storage.assign(bytes + kGuardBytes, kGuard);
    std::fill_n(block->storage.begin(), bytes,
                (flags & com::GMEM_ZEROINIT) != 0 ? std::uint8_t{0} : kUninitialised);
    // The handle is not the address of the data, which only GlobalLock gives. It stays right after
    // the move below, since moving a unique_ptr leaves the Block where it is.
    const auto handle = reinterpret_cast<com::HGLOBAL>(block.get());
    blocks_.emplace(handle, std::move(block));
    return handle;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void* SimOleSystem::GlobalLock(com::HGLOBAL block) {
  Block* b = Find(block);
  if (b == nullptr) {
    ++badHandles;
    return nullptr;
  }
  // Tested after the lookup, so a bad handle is counted even while locks are made to fail.
  if (failLocks) return nullptr;
  ++b->locks;
  return b->storage.data();
}

void SimOleSystem::GlobalUnlock(com::HGLOBAL block) {
  Block* b = Find(block);
  // One unlock too many counts as a bad handle as well and leaves the lock count at 0.
  if (b == nullptr || b->locks == 0) {
    ++badHandles;
    return;
  }
  --b->locks;
  CheckGuard(*b);
}

std::size_t SimOleSystem::GlobalSize(com::HGLOBAL block) {
  const Block* b = Find(block);
  if (b == nullptr) ++badHandles;
  return b == nullptr ? 0 : b->size;
}

void SimOleSystem::GlobalFree(com::HGLOBAL block) {
  const auto found = blocks_.find(block);
  if (found == blocks_.end()) {
    ++badHandles;
    return;
  }
  // The last chance to see an overrun, as erasing destroys the storage. Locks still held do not
  // prevent the free.
  CheckGuard(*found->second);
  blocks_.erase(found);
}

std::size_t SimOleSystem::WideCharToAnsi(std::u16string_view text, char* out,
                                         std::size_t capacity) {
  if (conversion) return conversion(text, out, capacity);
  const std::string converted = EncodeAnsi(codePage, text);
  // A capacity of 0 asks for the size needed and leaves out untouched. Two Cyrillic letters need 2
  // bytes in code page 1251 and 4 in 65001; with a capacity of 3 the latter writes 3 bytes and
  // answers 0.
  if (capacity == 0) return converted.size();
  std::memcpy(out, converted.data(), std::min(capacity, converted.size()));
  return converted.size() <= capacity ? converted.size() : 0;
}

SimOleSystem::Block* SimOleSystem::Find(com::HGLOBAL block) const {
  const auto found = blocks_.find(block);
  return found == blocks_.end() ? nullptr : found->second.get();
}

void SimOleSystem::CheckGuard(const Block& block) {
  const auto guard = block.storage.begin() + static_cast<std::ptrdiff_t>(block.size);
  // One check adds at most one overrun, but a block damaged before its unlock is counted again
  // when it is freed.
  if (std::any_of(guard, block.storage.end(), [](std::uint8_t b) { return b != kGuard; })) {
    ++overruns;
  }
}

}  // namespace headless
