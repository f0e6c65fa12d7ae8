#include "base/ComCall.h"
#include "dragsource/DragSource.h"

TKxDropSource::TKxDropSource(TKxDragAppInterface* ADragAppInterface) noexcept
    : FDragAppInterface(ADragAppInterface) {}

com::HRESULT TKxDropSource::QueryInterface(const com::IID& iid, void** object) {
  return TKxInterfacedObject::QueryInterface(iid, object);
}

com::ULONG TKxDropSource::AddRef() {
  return TKxInterfacedObject::AddRef();
}

com::ULONG TKxDropSource::Release() {
  return TKxInterfacedObject::Release();
}

void* TKxDropSource::GetInterface(const com::IID& iid) {
  if (iid == com::IID_IDropSource) return static_cast<com::IDropSource*>(this);
  return TKxMonInterfacedObject::GetInterface(iid);
}

com::HRESULT TKxDropSource::QueryContinueDrag(com::BOOL fEscapePressed, com::DWORD grfKeyState) {
  TKxDragAppInterface* hook = FDragAppInterface.Get();
  if (hook == nullptr) return com::DRAGDROP_S_CANCEL;
  return KxComCall([&] { return hook->DoQueryContinueDrag(fEscapePressed, grfKeyState); });
}

com::HRESULT TKxDropSource::GiveFeedback(com::DWORD dwEffect) {
  TKxDragAppInterface* hook = FDragAppInterface.Get();
  if (hook == nullptr) return com::DRAGDROP_S_USEDEFAULTCURSORS;
  return KxComCall([&] { return hook->DoGiveFeedback(dwEffect); });
}
