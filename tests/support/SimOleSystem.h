// A simulated OLE system: counts of OLE start-ups and shutdowns, global
// memory blocks tracked one by one (with guard bytes behind each, to see
// writes past the end), allocations and locks that can be made to fail (an
// allocation also fails, as on Windows, for a size beyond what memory
// holds or when the process's own memory runs out), a
// chosen ANSI code page, and a drag played by a scripted drop target.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/OleSystem.h"
#include "support/SimDropTarget.h"

namespace headless {

class SimOleSystem : public platform::IOleSystem {
 public:
  SimOleSystem();
  ~SimOleSystem() override;

  // 1251, 1252, 65001 or 932.
  int codePage = 1251;
  // When set, answers WideCharToAnsi in place of the code page, however it
  // likes.
  std::function<std::size_t(std::u16string_view text, char* out, std::size_t capacity)> conversion;
  bool failAllocations = false;
  bool failLocks = false;
  // Larger blocks are refused, as by a system short of memory: by default
  // far more than any text needs, and small enough to make quickly.
  std::size_t largestBlock = std::size_t{1} << 24;
  // What the drop target of the next drags does.
  SimDropTarget dropTarget;
  // Runs inside every drag loop before the target plays, as the bar's other
  // events do while the user drags.
  std::function<void()> duringDrag;
  // When set, DoDragDrop answers this at once and touches nothing.
  std::optional<com::HRESULT> dragFailure;

  int oleInitializeCalls = 0;
  int oleUninitializeCalls = 0;
  std::vector<SimDragLog> drags;
  // Blocks found written past their end when unlocked or freed.
  int overruns = 0;
  // Handles used that are not live blocks (freed twice, never allocated).
  int badHandles = 0;

  // Blocks allocated and not yet freed.
  std::size_t LiveBlocks() const { return blocks_.size(); }
  // A live block's bytes, flags and lock count.
  std::vector<std::uint8_t> Contents(com::HGLOBAL block) const;
  std::uint32_t Flags(com::HGLOBAL block) const;
  int LockCount(com::HGLOBAL block) const;

  com::HRESULT OleInitialize() override;
  void OleUninitialize() override;
  com::HRESULT DoDragDrop(com::IDataObject* data, com::IDropSource* source, com::DWORD okEffects,
                          com::DWORD* effect) override;
  com::HGLOBAL GlobalAlloc(std::uint32_t flags, std::size_t bytes) override;
  void* GlobalLock(com::HGLOBAL block) override;
  void GlobalUnlock(com::HGLOBAL block) override;
  std::size_t GlobalSize(com::HGLOBAL block) override;
  void GlobalFree(com::HGLOBAL block) override;
  std::size_t WideCharToAnsi(std::u16string_view text, char* out, std::size_t capacity) override;

 private:
  struct Block {
    std::uint32_t flags = 0;
    std::size_t size = 0;
    std::vector<std::uint8_t> storage;  // the block, then the guard bytes
    int locks = 0;
  };

  Block* Find(com::HGLOBAL block) const;
  void CheckGuard(const Block& block);

  std::map<com::HGLOBAL, std::unique_ptr<Block>> blocks_;
};

}  // namespace headless
