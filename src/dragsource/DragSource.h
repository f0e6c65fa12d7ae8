// The OLE drag source: the drop source, the data object and the format
// enumerator, which forward every question of a drag to one hook object of
// the program, the hook class with its defaults, and the start-up and
// shutdown steps of OLE.
//
// No exception leaves a method of the OLE objects: one that cannot make a
// new object answers E_OUTOFMEMORY, and an exception from the hook becomes
// E_OUTOFMEMORY (a failed allocation) or E_UNEXPECTED (anything else). The
// objects may outlive their hook (a drop target may keep the data object or
// an enumerator): once it is destroyed, every call that would need it
// answers E_UNEXPECTED, and the drop source cancels.
#pragma once

#include <cstdint>
#include <memory>

#include "base/ComObject.h"
#include "base/ComTypes.h"
#include "dragsource/DragHookLink.h"
#include "platform/OleSystem.h"
#include "ui/TForm.h"

class DragHook;

class DropSource : public com::Object<com::IDropSource, com::IID_IDropSource> {
 public:
  // `hook` may be null.
  explicit DropSource(DragHook* hook) noexcept;

  com::HRESULT COM_STDCALL QueryContinueDrag(com::BOOL fEscapePressed,
                                             com::DWORD grfKeyState) override;
  com::HRESULT COM_STDCALL GiveFeedback(com::DWORD dwEffect) override;

 private:
  DragHookLink hook_;
};

// GetData and QueryGetData answer DV_E_TYMED for a request that the hook
// would serve but whose media leave out global memory, the only medium the
// data comes in.
class DragDataObject : public com::Object<com::IDataObject, com::IID_IDataObject> {
 public:
  // `hook` may be null.
  explicit DragDataObject(DragHook* hook) noexcept;

  com::HRESULT COM_STDCALL GetData(com::FORMATETC* formatetc, com::STGMEDIUM* medium) override;
  com::HRESULT COM_STDCALL GetDataHere(com::FORMATETC* formatetc, com::STGMEDIUM* medium) override;
  com::HRESULT COM_STDCALL QueryGetData(com::FORMATETC* formatetc) override;
  com::HRESULT COM_STDCALL GetCanonicalFormatEtc(com::FORMATETC* formatetcIn,
                                                 com::FORMATETC* formatetcOut) override;
  com::HRESULT COM_STDCALL SetData(com::FORMATETC* formatetc, com::STGMEDIUM* medium,
                                   com::BOOL fRelease) override;
  com::HRESULT COM_STDCALL EnumFormatEtc(com::DWORD dwDirection,
                                         com::IEnumFORMATETC** enumFormatEtc) override;
  com::HRESULT COM_STDCALL DAdvise(com::FORMATETC* formatetc, com::DWORD advf,
                                   com::IAdviseSink* advSink, com::DWORD* dwConnection) override;
  com::HRESULT COM_STDCALL DUnadvise(com::DWORD dwConnection) override;
  com::HRESULT COM_STDCALL EnumDAdvise(com::IEnumSTATDATA** enumAdvise) override;

 private:
  DragHookLink hook_;
};

class DragFormatEnumerator : public com::Object<com::IEnumFORMATETC, com::IID_IEnumFORMATETC> {
 public:
  // Starts at position 0. `hook` may be null.
  explicit DragFormatEnumerator(DragHook* hook) noexcept;
  // Starts at position 0 with the hook of `link`, gone or not.
  explicit DragFormatEnumerator(const DragHookLink& link) noexcept;

  com::HRESULT COM_STDCALL Next(com::ULONG requested, com::FORMATETC* formats,
                                com::ULONG* fetched) override;
  com::HRESULT COM_STDCALL Skip(com::ULONG count) override;
  com::HRESULT COM_STDCALL Reset() override;
  com::HRESULT COM_STDCALL Clone(com::IEnumFORMATETC** enumerator) override;

 private:
  // The position of the next format to hand out.
  std::int32_t position_ = 0;
  DragHookLink hook_;
};

// The program's side of a drag: every answer the OLE objects give comes
// from one of these operations. The defaults offer the text "x" as CF_TEXT
// (enumerated) and CF_UNICODETEXT (on request), and let Escape cancel and the
// release of the left button drop.
class DragHook {
 public:
  // `owner` may be null. The OLE system must outlive the hook.
  DragHook(ui::TForm* owner, platform::IOleSystem& oleSystem);
  DragHook(const DragHook&) = delete;
  DragHook& operator=(const DragHook&) = delete;
  virtual ~DragHook() = default;

  // Runs one drag with a fresh drop source and data object; the system
  // writes the final effect into `dwEffect`. Returns the system's answer,
  // or E_OUTOFMEMORY with no drag when the objects cannot be made.
  virtual com::HRESULT DoDragDrop(com::DWORD dwOKEffects, com::DWORD& dwEffect);
  virtual com::HRESULT DoQueryContinueDrag(com::BOOL fEscapePressed, com::DWORD grfKeyState);
  virtual com::HRESULT DoGiveFeedback(com::DWORD dwEffect);
  virtual com::HRESULT DoQueryGetData(const com::FORMATETC& formatetc);
  // `medium` arrives cleared.
  virtual com::HRESULT DoGetData(const com::FORMATETC& formatetc, com::STGMEDIUM& medium);
  virtual std::int32_t GetFormatCount();
  virtual void GetFormatEtc(std::int32_t index, com::FORMATETC& format);

 protected:
  ui::TForm* owner_;
  platform::IOleSystem& oleSystem_;

 private:
  friend class DragHookLink;
  // Held by this hook alone: the links of its objects see it expire.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// OLE for the calling thread: the first start-up initialises it, and the
// shutdown that balances the first start-up uninitialises it.
void StartOleForDrags(platform::IOleSystem& oleSystem);
void EndOleForDrags(platform::IOleSystem& oleSystem);
