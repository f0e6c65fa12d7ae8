#include <new>

#include "dragsource/DragSource.h"

#include "base/ComCall.h"

namespace {

bool TakesGlobalMemory(const com::FORMATETC& formatetc) {
  return (formatetc.tymed & com::TYMED_HGLOBAL) != 0;
}

}  // namespace

DragDataObject::DragDataObject(DragHook* hook) noexcept : hook_(hook) {}

com::HRESULT DragDataObject::GetData(com::FORMATETC* formatetc, com::STGMEDIUM* medium) {
  if (medium == nullptr) return com::E_POINTER;
  *medium = com::STGMEDIUM{com::TYMED_NULL, nullptr, nullptr};
  if (formatetc == nullptr) return com::E_INVALIDARG;
  if (hook_.Gone()) return com::E_UNEXPECTED;
  DragHook* hook = hook_.Get();
  if (hook == nullptr) return com::DV_E_FORMATETC;
  return com::GuardedCall([&] {
    if (!TakesGlobalMemory(*formatetc)) {
      return hook->DoQueryGetData(*formatetc) == com::S_OK ? com::DV_E_TYMED : com::DV_E_FORMATETC;
    }
    return hook->DoGetData(*formatetc, *medium);
  });
}

com::HRESULT DragDataObject::GetDataHere(com::FORMATETC* /*formatetc*/,
                                         com::STGMEDIUM* /*medium*/) {
  return com::DV_E_FORMATETC;
}

com::HRESULT DragDataObject::QueryGetData(com::FORMATETC* formatetc) {
  if (formatetc == nullptr) return com::E_INVALIDARG;
  if (hook_.Gone()) return com::E_UNEXPECTED;
  DragHook* hook = hook_.Get();
  if (hook == nullptr) return com::DV_E_FORMATETC;
  return com::GuardedCall([&] {
    const com::HRESULT served = hook->DoQueryGetData(*formatetc);
    if (served != com::S_OK) return served;
    return TakesGlobalMemory(*formatetc) ? com::S_OK : com::DV_E_TYMED;
  });
}

com::HRESULT DragDataObject::GetCanonicalFormatEtc(com::FORMATETC* formatetcIn,
                                                   com::FORMATETC* formatetcOut) {
  if (formatetcOut == nullptr) return com::E_POINTER;
  formatetcOut->ptd = nullptr;
  if (formatetcIn == nullptr) return com::E_INVALIDARG;
  return com::E_NOTIMPL;
}

// The medium stays the caller's, whatever `fRelease` says.
com::HRESULT DragDataObject::SetData(com::FORMATETC* /*formatetc*/, com::STGMEDIUM* /*medium*/,
                                     com::BOOL /*fRelease*/) {
  return com::DV_E_FORMATETC;
}

com::HRESULT DragDataObject::EnumFormatEtc(com::DWORD dwDirection,
                                           com::IEnumFORMATETC** enumFormatEtc) {
  if (enumFormatEtc == nullptr) return com::E_POINTER;
  *enumFormatEtc = nullptr;
  if (dwDirection != com::DATADIR_GET) return com::E_NOTIMPL;
  if (hook_.Gone()) return com::E_UNEXPECTED;
  com::IEnumFORMATETC* enumerator = new (std::nothrow) DragFormatEnumerator(hook_);
  if (enumerator == nullptr) return com::E_OUTOFMEMORY;
  enumerator->AddRef();
  *enumFormatEtc = enumerator;
  return com::S_OK;
}

com::HRESULT DragDataObject::DAdvise(com::FORMATETC* /*formatetc*/, com::DWORD /*advf*/,
                                     com::IAdviseSink* /*advSink*/, com::DWORD* /*dwConnection*/) {
  return com::OLE_E_ADVISENOTSUPPORTED;
}

com::HRESULT DragDataObject::DUnadvise(com::DWORD /*dwConnection*/) {
  return com::OLE_E_ADVISENOTSUPPORTED;
}

com::HRESULT DragDataObject::EnumDAdvise(com::IEnumSTATDATA** enumAdvise) {
  if (enumAdvise != nullptr) *enumAdvise = nullptr;
  return com::OLE_E_ADVISENOTSUPPORTED;
}
