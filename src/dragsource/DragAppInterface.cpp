#include "dragsource/DragAppInterface.h"

#include "bar/QuorbelMain.h"
#include "dragsource/TextMedium.h"

TKxDragDemoAppInterface::TKxDragDemoAppInterface(Tfm_Main& AOwner, platform::IOleSystem& oleSystem)
    : DragHook(&AOwner, oleSystem) {}

com::HRESULT TKxDragDemoAppInterface::DoDragDrop(com::DWORD dwOKEffects, com::DWORD& dwEffect) {
  return DragHook::DoDragDrop(dwOKEffects, dwEffect);
}

com::HRESULT TKxDragDemoAppInterface::DoQueryGetData(const com::FORMATETC& formatetc) {
  return DragHook::DoQueryGetData(formatetc);
}

com::HRESULT TKxDragDemoAppInterface::DoGetData(const com::FORMATETC& formatetc,
                                                com::STGMEDIUM& medium) {
  if (DoQueryGetData(formatetc) != com::S_OK) return com::DV_E_FORMATETC;
  // The constructor took the owner as the bar window.
  const Tfm_Main& bar = static_cast<const Tfm_Main&>(*owner_);
  return BuildTextMedium(oleSystem_, formatetc.cfFormat, bar.tx_x->Caption(), medium);
}
