#include "base/ComObject.h"

com::HRESULT TKxInterfacedObject::QueryInterface(const com::IID& iid, void** object) {
  if (object == nullptr) return com::E_POINTER;
  *object = GetInterface(iid);
  if (*object == nullptr) return com::E_NOINTERFACE;
  AddRef();
  return com::S_OK;
}

com::ULONG TKxInterfacedObject::AddRef() {
  ++FRefCount;
  return static_cast<com::ULONG>(FRefCount);
}

com::ULONG TKxInterfacedObject::Release() {
  --FRefCount;
  if (FRefCount == 0) {
    delete this;
    return 0;
  }
  return static_cast<com::ULONG>(FRefCount);
}

void* TKxInterfacedObject::GetInterface(const com::IID& iid) {
  if (iid == com::IID_IUnknown) return static_cast<com::IUnknown*>(this);
  return nullptr;
}
