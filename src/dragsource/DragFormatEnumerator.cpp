#include <algorithm>
#include <cstdint>
#include <new>

#include "base/ComCall.h"
#include "dragsource/DragSource.h"

TKxDragEnumFormatEtc::TKxDragEnumFormatEtc(TKxDragAppInterface* ADragAppInterface) noexcept
    : FDragAppInterface(ADragAppInterface) {}

TKxDragEnumFormatEtc::TKxDragEnumFormatEtc(const TKxHookLink& link) noexcept
    : FDragAppInterface(link) {}

com::HRESULT TKxDragEnumFormatEtc::QueryInterface(const com::IID& iid, void** object) {
  return TKxInterfacedObject::QueryInterface(iid, object);
}

com::ULONG TKxDragEnumFormatEtc::AddRef() {
  return TKxInterfacedObject::AddRef();
}

com::ULONG TKxDragEnumFormatEtc::Release() {
  return TKxInterfacedObject::Release();
}

void* TKxDragEnumFormatEtc::GetInterface(const com::IID& iid) {
  if (iid == com::IID_IEnumFORMATETC) return static_cast<com::IEnumFORMATETC*>(this);
  return TKxMonInterfacedObject::GetInterface(iid);
}

// Without a place for the count, the caller could not tell how many entries
// it received: that is allowed for a request of one entry only.
com::HRESULT TKxDragEnumFormatEtc::Next(com::ULONG CountRequested, com::FORMATETC* FormatEtcArray,
                                        com::ULONG* PCountFetched) {
  if (FormatEtcArray == nullptr) return com::E_POINTER;
  if (PCountFetched == nullptr && CountRequested > 1) return com::E_INVALIDARG;
  if (FDragAppInterface.Gone()) return com::E_UNEXPECTED;
  TKxDragAppInterface* hook = FDragAppInterface.Get();
  if (hook == nullptr) return com::S_FALSE;
  return KxComCall([&] {
    com::ULONG delivered = 0;
    while (delivered < CountRequested && hook->GetFormatCount() > FIndex) {
      hook->GetFormatEtc(FIndex, FormatEtcArray[delivered]);
      ++FIndex;
      ++delivered;
    }
    if (PCountFetched != nullptr) *PCountFetched = delivered;
    return delivered == CountRequested ? com::S_OK : com::S_FALSE;
  });
}

// The new position is worked out in 64 bits, so that no count can wrap it
// around; past the end it stops at the end, and at 0 for a hook that
// answers a negative count, so that the hook is never asked for a format
// at a negative position once its count grows.
com::HRESULT TKxDragEnumFormatEtc::Skip(com::ULONG count) {
  if (FDragAppInterface.Gone()) return com::E_UNEXPECTED;
  TKxDragAppInterface* hook = FDragAppInterface.Get();
  if (hook == nullptr) return com::S_FALSE;
  return KxComCall([&] {
    const std::int64_t position = std::int64_t{FIndex} + count;
    const std::int32_t formatCount = hook->GetFormatCount();
    if (formatCount >= position) {
      FIndex = static_cast<std::int32_t>(position);
      return com::S_OK;
    }
    FIndex = std::max(formatCount, std::int32_t{0});
    return com::S_FALSE;
  });
}

com::HRESULT TKxDragEnumFormatEtc::Reset() {
  FIndex = 0;
  return com::S_OK;
}

com::HRESULT TKxDragEnumFormatEtc::Clone(com::IEnumFORMATETC** enumerator) {
  if (enumerator == nullptr) return com::E_POINTER;
  *enumerator = nullptr;
  if (FDragAppInterface.Gone()) return com::E_UNEXPECTED;
  com::IEnumFORMATETC* clone = new (std::nothrow) TKxDragEnumFormatEtc(FDragAppInterface);
  if (clone == nullptr) return com::E_OUTOFMEMORY;
  clone->AddRef();
  *enumerator = clone;
  return com::S_OK;
}
