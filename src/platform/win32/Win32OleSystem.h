// The OLE and global-memory services, passed straight to Windows.
#pragma once

#include "platform/OleSystem.h"

namespace platform::win32 {

class Win32OleSystem : public IOleSystem {
 public:
  com::HRESULT OleInitialize() override;
  void OleUninitialize() override;
  // Blocks until the drag ends; effect then tells what the target did.
  com::HRESULT DoDragDrop(com::IDataObject* data, com::IDropSource* source, com::DWORD okEffects,
                          com::DWORD* effect) override;
  com::HGLOBAL GlobalAlloc(std::uint32_t flags, std::size_t bytes) override;
  void* GlobalLock(com::HGLOBAL block) override;
  void GlobalUnlock(com::HGLOBAL block) override;
  // May be larger than the size asked of GlobalAlloc.
  std::size_t GlobalSize(com::HGLOBAL block) override;
  void GlobalFree(com::HGLOBAL block) override;
  // Returns the bytes written, or with a capacity of 0 the bytes needed. Zero stands for empty
  // text or a failure. Adds no terminator.
  std::size_t WideCharToAnsi(std::u16string_view text, char* out, std::size_t capacity) override;
};

}  // namespace platform::win32
