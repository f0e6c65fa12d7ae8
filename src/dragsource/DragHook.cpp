#include <new>

#include "dragsource/DragSource.h"
#include "dragsource/TextMedium.h"

DragHook::DragHook(ui::TForm* owner, platform::IOleSystem& oleSystem)
    : owner_(owner), oleSystem_(oleSystem) {}

com::HRESULT DragHook::DoDragDrop(com::DWORD dwOKEffects, com::DWORD& dwEffect) {
  com::IDropSource* dropSource = new (std::nothrow) DropSource(this);
  if (dropSource == nullptr) return com::E_OUTOFMEMORY;
  dropSource->AddRef();
  com::IDataObject* dataObject = new (std::nothrow) DragDataObject(this);
  if (dataObject == nullptr) {
    dropSource->Release();
    return com::E_OUTOFMEMORY;
  }
  dataObject->AddRef();
  const com::HRESULT result = oleSystem_.DoDragDrop(dataObject, dropSource, dwOKEffects, &dwEffect);
  dataObject->Release();
  dropSource->Release();
  return result;
}

com::HRESULT DragHook::DoQueryContinueDrag(com::BOOL fEscapePressed, com::DWORD grfKeyState) {
  if (fEscapePressed != 0) return com::DRAGDROP_S_CANCEL;
  if ((grfKeyState & com::MK_LBUTTON) == 0) return com::DRAGDROP_S_DROP;
  return com::S_OK;
}

com::HRESULT DragHook::DoGiveFeedback(com::DWORD /*dwEffect*/) {
  return com::DRAGDROP_S_USEDEFAULTCURSORS;
}

com::HRESULT DragHook::DoQueryGetData(const com::FORMATETC& formatetc) {
  const bool text = formatetc.cfFormat == com::CF_TEXT || formatetc.cfFormat == com::CF_UNICODETEXT;
  return formatetc.dwAspect == com::DVASPECT_CONTENT && text ? com::S_OK : com::DV_E_FORMATETC;
}

com::HRESULT DragHook::DoGetData(const com::FORMATETC& formatetc, com::STGMEDIUM& medium) {
  if (DoQueryGetData(formatetc) != com::S_OK) return com::DV_E_FORMATETC;
  return BuildTextMedium(oleSystem_, formatetc.cfFormat, u"x", medium);
}

std::int32_t DragHook::GetFormatCount() {
  return 1;
}

void DragHook::GetFormatEtc(std::int32_t /*index*/, com::FORMATETC& format) {
  format = com::FORMATETC{com::CF_TEXT, nullptr, com::DVASPECT_CONTENT, -1, com::TYMED_HGLOBAL};
}
