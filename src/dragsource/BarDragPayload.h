// The bar's hook for OLE drags: drop targets receive the bar's current
// character, asked of the bar afresh at every request.
#pragma once

#include <functional>
#include <string>

#include "dragsource/KxDragSource.h"

class BarDragPayload : public TKxDragAppInterface {
 public:
  // `owner` must outlive the hook; `currentCharacter` answers the bar's
  // current character whenever it is called.
  BarDragPayload(ui::TForm& owner, std::function<std::u16string()> currentCharacter,
                 platform::IOleSystem& oleSystem);

  // Both as the hook class does them: one drag of fresh objects; the text
  // formats with the content aspect.
  com::HRESULT DoDragDrop(com::DWORD dwOKEffects, com::DWORD& dwEffect) override;
  com::HRESULT DoQueryGetData(const com::FORMATETC& formatetc) override;
  // Serves the current character as it is at the moment of the request:
  // nothing of it is kept from the start of the drag.
  com::HRESULT DoGetData(const com::FORMATETC& formatetc, com::STGMEDIUM& medium) override;

 private:
  std::function<std::u16string()> currentCharacter_;
};
