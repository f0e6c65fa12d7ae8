#include <cstdint>

#include "dragsource/KxDragSource.h"

TKxDragEnumFormatEtc::TKxDragEnumFormatEtc(TKxDragAppInterface* ADragAppInterface)
    : FDragAppInterface(ADragAppInterface) {}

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
  if (FDragAppInterface == nullptr) return com::S_FALSE;
  com::ULONG delivered = 0;
  while (delivered < CountRequested && FDragAppInterface->GetFormatCount() > FIndex) {
    FDragAppInterface->GetFormatEtc(FIndex, FormatEtcArray[delivered]);
    ++FIndex;
    ++delivered;
  }
  if (PCountFetched != nullptr) *PCountFetched = delivered;
  return delivered == CountRequested ? com::S_OK : com::S_FALSE;
}

// The new position is worked out in 64 bits, so that no count can wrap it
// around; past the end it stops at the end.
com::HRESULT TKxDragEnumFormatEtc::Skip(com::ULONG count) {
  if (FDragAppInterface == nullptr) return com::S_FALSE;
  const std::int64_t position = std::int64_t{FIndex} + count;
  const std::int32_t formatCount = FDragAppInterface->GetFormatCount();
  if (formatCount >= position) {
    FIndex = static_cast<std::int32_t>(position);
    return com::S_OK;
  }
  FIndex = formatCount;
  return com::S_FALSE;
}

com::HRESULT TKxDragEnumFormatEtc::Reset() {
  FIndex = 0;
  return com::S_OK;
}

com::HRESULT TKxDragEnumFormatEtc::Clone(com::IEnumFORMATETC** enumerator) {
  if (enumerator == nullptr) return com::E_POINTER;
  *enumerator = nullptr;
  com::IEnumFORMATETC* clone = new TKxDragEnumFormatEtc(FDragAppInterface);
  clone->AddRef();
  *enumerator = clone;
  return com::S_OK;
}
