#include <new>

#include "dragsource/DragSource.h"
#include "dragsource/TextMedium.h"

TKxDragAppInterface::TKxDragAppInterface(ui::TForm* AOwner, bool /*UseMonitor*/,
                                         platform::IOleSystem& oleSystem)
    : FOwnerForm(AOwner), FOleSystem(oleSystem) {}

com::HRESULT TKxDragAppInterface::DoDragDrop(com::DWORD dwOKEffects, com::DWORD& dwEffect) {
  com::IDropSource* dropSource = new (std::nothrow) TKxDropSource(this);
  if (dropSource == nullptr) return com::E_OUTOFMEMORY;
  dropSource->AddRef();
  com::IDataObject* dataObject = new (std::nothrow) TKxDragDataObject(this);
  if (dataObject == nullptr) {
    dropSource->Release();
    return com::E_OUTOFMEMORY;
  }
  dataObject->AddRef();
  const com::HRESULT result = FOleSystem.DoDragDrop(dataObject, dropSource, dwOKEffects, &dwEffect);
  dataObject->Release();
  dropSource->Release();
  return result;
}

com::HRESULT TKxDragAppInterface::DoQueryContinueDrag(com::BOOL fEscapePressed,
                                                      com::DWORD grfKeyState) {
  if (fEscapePressed != 0) return com::DRAGDROP_S_CANCEL;
  if ((grfKeyState & com::MK_LBUTTON) == 0) return com::DRAGDROP_S_DROP;
  return com::S_OK;
}

com::HRESULT TKxDragAppInterface::DoGiveFeedback(com::DWORD /*dwEffect*/) {
  return com::DRAGDROP_S_USEDEFAULTCURSORS;
}

com::HRESULT TKxDragAppInterface::DoQueryGetData(const com::FORMATETC& formatetc) {
  const bool text = formatetc.cfFormat == com::CF_TEXT || formatetc.cfFormat == com::CF_UNICODETEXT;
  return formatetc.dwAspect == com::DVASPECT_CONTENT && text ? com::S_OK : com::DV_E_FORMATETC;
}

com::HRESULT TKxDragAppInterface::DoGetData(const com::FORMATETC& formatetc,
                                            com::STGMEDIUM& medium) {
  if (DoQueryGetData(formatetc) != com::S_OK) return com::DV_E_FORMATETC;
  return BuildTextMedium(FOleSystem, formatetc.cfFormat, u"x", medium);
}

std::int32_t TKxDragAppInterface::GetFormatCount() {
  return 1;
}

void TKxDragAppInterface::GetFormatEtc(std::int32_t /*Index*/, com::FORMATETC& FormatEtc) {
  FormatEtc = com::FORMATETC{com::CF_TEXT, nullptr, com::DVASPECT_CONTENT, -1, com::TYMED_HGLOBAL};
}
