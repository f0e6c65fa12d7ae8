#include "dragsource/BarDragPayload.h"

#include <utility>

#include "dragsource/TextMedium.h"

BarDragPayload::BarDragPayload(ui::TForm& owner, std::function<std::u16string()> currentCharacter,
                               platform::IOleSystem& oleSystem)
    : TKxDragAppInterface(&owner, true, oleSystem),
      currentCharacter_(std::move(currentCharacter)) {}

com::HRESULT BarDragPayload::DoDragDrop(com::DWORD dwOKEffects, com::DWORD& dwEffect) {
  return TKxDragAppInterface::DoDragDrop(dwOKEffects, dwEffect);
}

com::HRESULT BarDragPayload::DoQueryGetData(const com::FORMATETC& formatetc) {
  return TKxDragAppInterface::DoQueryGetData(formatetc);
}

com::HRESULT BarDragPayload::DoGetData(const com::FORMATETC& formatetc, com::STGMEDIUM& medium) {
  if (DoQueryGetData(formatetc) != com::S_OK) return com::DV_E_FORMATETC;
  return BuildTextMedium(FOleSystem, formatetc.cfFormat, currentCharacter_(), medium);
}
