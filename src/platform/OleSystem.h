// The OLE and global-memory services of the operating system that the drag
// source uses, named after the operations themselves. The Win32
// implementation passes each call straight through; tests use a simulated
// system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/ComTypes.h"

namespace platform {

class IOleSystem {
 public:
  virtual ~IOleSystem() = default;

  // OleInitialize with a null argument, for the calling thread.
  virtual com::HRESULT OleInitialize() = 0;
  virtual void OleUninitialize() = 0;

  // Runs a modal drag of `data` with `source` on the calling thread and
  // stores the final drop effect into *effect.
  virtual com::HRESULT DoDragDrop(com::IDataObject* data, com::IDropSource* source,
                                  com::DWORD okEffects, com::DWORD* effect) = 0;

  // A new global-memory block of `bytes` bytes, or null.
  virtual com::HGLOBAL GlobalAlloc(std::uint32_t flags, std::size_t bytes) = 0;
  // The block's address until the matching GlobalUnlock, or null.
  virtual void* GlobalLock(com::HGLOBAL block) = 0;
  virtual void GlobalUnlock(com::HGLOBAL block) = 0;
  virtual std::size_t GlobalSize(com::HGLOBAL block) = 0;
  virtual void GlobalFree(com::HGLOBAL block) = 0;

  // `text` converted to the system's ANSI code page, without a terminator.
  // With `capacity` 0 nothing is written and the result is the number of
  // bytes the conversion needs. Otherwise at most `capacity` bytes are
  // written to `out` and the result is the number written, or 0 when the
  // conversion does not fit or fails.
  virtual std::size_t WideCharToAnsi(std::u16string_view text, char* out, std::size_t capacity) = 0;
};

}  // namespace platform
