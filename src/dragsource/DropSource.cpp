#include "dragsource/DragSource.h"

#include "base/ComCall.h"

DropSource::DropSource(DragHook* hook) noexcept : hook_(hook) {}

com::HRESULT DropSource::QueryContinueDrag(com::BOOL fEscapePressed, com::DWORD grfKeyState) {
  DragHook* hook = hook_.Get();
  if (hook == nullptr) return com::DRAGDROP_S_CANCEL;
  return com::GuardedCall([&] { return hook->DoQueryContinueDrag(fEscapePressed, grfKeyState); });
}

com::HRESULT DropSource::GiveFeedback(com::DWORD dwEffect) {
  DragHook* hook = hook_.Get();
  if (hook == nullptr) return com::DRAGDROP_S_USEDEFAULTCURSORS;
  return com::GuardedCall([&] { return hook->DoGiveFeedback(dwEffect); });
}
