#include <new>

#include "base/ComCall.h"
#include "dragsource/DragSource.h"

namespace {

bool TakesGlobalMemory(const com::FORMATETC& formatetc) {
  return (formatetc.tymed & com::TYMED_HGLOBAL) != 0;
}

}  // namespace

TKxDragDataObject::TKxDragDataObject(TKxDragAppInterface* ADragAppInterface) noexcept
    : FDragAppInterface(ADragAppInterface) {}

com::HRESULT TKxDragDataObject::QueryInterface(const com::IID& iid, void** object) {
  return TKxInterfacedObject::QueryInterface(iid, object);
}

com::ULONG TKxDragDataObject::AddRef() {
  return TKxInterfacedObject::AddRef();
}

com::ULONG TKxDragDataObject::Release() {
  return TKxInterfacedObject::Release();
}

void* TKxDragDataObject::GetInterface(const com::IID& iid) {
  if (iid == com::IID_IDataObject) return static_cast<com::IDataObject*>(this);
  return TKxMonInterfacedObject::GetInterface(iid);
}

com::HRESULT TKxDragDataObject::GetData(com::FORMATETC* formatetc, com::STGMEDIUM* medium) {
  if (medium == nullptr) return com::E_POINTER;
  *medium = com::STGMEDIUM{com::TYMED_NULL, nullptr, nullptr};
  if (formatetc == nullptr) return com::E_INVALIDARG;
  if (FDragAppInterface.Gone()) return com::E_UNEXPECTED;
  TKxDragAppInterface* hook = FDragAppInterface.Get();
  if (hook == nullptr) return com::DV_E_FORMATETC;
  return KxComCall([&] {
    if (!TakesGlobalMemory(*formatetc)) {
      return hook->DoQueryGetData(*formatetc) == com::S_OK ? com::DV_E_TYMED : com::DV_E_FORMATETC;
    }
    return hook->DoGetData(*formatetc, *medium);
  });
}

com::HRESULT TKxDragDataObject::GetDataHere(com::FORMATETC* /*formatetc*/,
                                            com::STGMEDIUM* /*medium*/) {
  return com::DV_E_FORMATETC;
}

com::HRESULT TKxDragDataObject::QueryGetData(com::FORMATETC* formatetc) {
  if (formatetc == nullptr) return com::E_INVALIDARG;
  if (FDragAppInterface.Gone()) return com::E_UNEXPECTED;
  TKxDragAppInterface* hook = FDragAppInterface.Get();
  if (hook == nullptr) return com::DV_E_FORMATETC;
  return KxComCall([&] {
    const com::HRESULT served = hook->DoQueryGetData(*formatetc);
    if (served != com::S_OK) return served;
    return TakesGlobalMemory(*formatetc) ? com::S_OK : com::DV_E_TYMED;
  });
}

com::HRESULT TKxDragDataObject::GetCanonicalFormatEtc(com::FORMATETC* formatetcIn,
                                                      com::FORMATETC* formatetcOut) {
  if (formatetcOut == nullptr) return com::E_POINTER;
  formatetcOut->ptd = nullptr;
  if (formatetcIn == nullptr) return com::E_INVALIDARG;
  return com::E_NOTIMPL;
}

// The medium stays the caller's, whatever `fRelease` says.
com::HRESULT TKxDragDataObject::SetData(com::FORMATETC* /*formatetc*/, com::STGMEDIUM* /*medium*/,
                                        com::BOOL /*fRelease*/) {
  return com::DV_E_FORMATETC;
}

com::HRESULT TKxDragDataObject::EnumFormatEtc(com::DWORD dwDirection,
                                              com::IEnumFORMATETC** enumFormatEtc) {
  if (enumFormatEtc == nullptr) return com::E_POINTER;
  *enumFormatEtc = nullptr;
  if (dwDirection != com::DATADIR_GET) return com::E_NOTIMPL;
  if (FDragAppInterface.Gone()) return com::E_UNEXPECTED;
  com::IEnumFORMATETC* enumerator = new (std::nothrow) TKxDragEnumFormatEtc(FDragAppInterface);
  if (enumerator == nullptr) return com::E_OUTOFMEMORY;
  enumerator->AddRef();
  *enumFormatEtc = enumerator;
  return com::S_OK;
}

com::HRESULT TKxDragDataObject::DAdvise(com::FORMATETC* /*formatetc*/, com::DWORD /*advf*/,
                                        com::IAdviseSink* /*advSink*/,
                                        com::DWORD* /*dwConnection*/) {
  return com::OLE_E_ADVISENOTSUPPORTED;
}

com::HRESULT TKxDragDataObject::DUnadvise(com::DWORD /*dwConnection*/) {
  return com::OLE_E_ADVISENOTSUPPORTED;
}

com::HRESULT TKxDragDataObject::EnumDAdvise(com::IEnumSTATDATA** enumAdvise) {
  if (enumAdvise != nullptr) *enumAdvise = nullptr;
  return com::OLE_E_ADVISENOTSUPPORTED;
}
