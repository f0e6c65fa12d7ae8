// What the drop-target spies share: a drop target that lives as long as its
// program and takes drops as copies, and the written form of the blocks of
// memory a data object hands them.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <cstdio>
#include <string>

namespace quorbel::e2e::spy {

inline std::string Hex(unsigned value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%X", value);
  return digits;
}

// The bytes of a global memory block as two-digit hex, separated by spaces;
// "no block" when it cannot be locked.
inline std::string BytesOf(HGLOBAL global) {
  const auto* block = static_cast<const unsigned char*>(GlobalLock(global));
  if (block == nullptr) return "no block";
  std::string bytes;
  const SIZE_T size = GlobalSize(global);
  for (SIZE_T i = 0; i < size; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X", block[i]);
    if (i != 0) bytes += ' ';
    bytes += byte;
  }
  GlobalUnlock(global);
  return bytes;
}

inline DWORD CopyIfAllowed(DWORD allowed) {
  return (allowed & DROPEFFECT_COPY) != 0 ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

// A drop target whose pointer moves take a copy wherever it is offered.
class DropTargetBase : public IDropTarget {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
      *object = static_cast<IDropTarget*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // One object for the program's life: its count only has to answer.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }

  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    if (effect == nullptr) return E_INVALIDARG;
    *effect = CopyIfAllowed(*effect);
    return S_OK;
  }

 private:
  ULONG references_ = 1;
};

}  // namespace quorbel::e2e::spy
