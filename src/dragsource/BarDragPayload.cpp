#include "dragsource/BarDragPayload.h"

#include <utility>

#include "dragsource/TextMedium.h"

BarDragPayload::BarDragPayload(ui::TForm& owner, std::function<std::u16string()> currentCharacter,
                               platform::IOleSystem& oleSystem)
    : DragHook(&owner, oleSystem), currentCharacter_(std::move(currentCharacter)) {}

com::HRESULT BarDragPayload::DoGetData(const com::FORMATETC& formatetc, com::STGMEDIUM& medium) {
  if (DoQueryGetData(formatetc) != com::S_OK) return com::DV_E_FORMATETC;
  return BuildTextMedium(oleSystem_, formatetc.cfFormat, currentCharacter_(), medium);
}
