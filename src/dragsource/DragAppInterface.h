// The bar's hook for OLE drags: drop targets receive the bar's current
// character, the text of its control tx_x.
#pragma once

#include "dragsource/DragSource.h"

class Tfm_Main;

class TKxDragDemoAppInterface : public DragHook {
 public:
  // `AOwner` must outlive the hook.
  TKxDragDemoAppInterface(Tfm_Main& AOwner, platform::IOleSystem& oleSystem);

  // Both as the hook class does them: one drag of fresh objects; the text
  // formats with the content aspect.
  com::HRESULT DoDragDrop(com::DWORD dwOKEffects, com::DWORD& dwEffect) override;
  com::HRESULT DoQueryGetData(const com::FORMATETC& formatetc) override;
  // Serves the text of tx_x as it is at the moment of the request.
  com::HRESULT DoGetData(const com::FORMATETC& formatetc, com::STGMEDIUM& medium) override;
};
