// The OLE drag source: the drop source, the data object and the format
// enumerator, which forward every question of a drag to one application
// hook object, the hook class with its defaults, and the start-up and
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

class TKxDragAppInterface;

class TKxDropSource : public TKxMonInterfacedObject, public com::IDropSource {
 public:
  // `ADragAppInterface` may be null.
  explicit TKxDropSource(TKxDragAppInterface* ADragAppInterface) noexcept;

  com::HRESULT KX_STDCALL QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG KX_STDCALL AddRef() override;
  com::ULONG KX_STDCALL Release() override;

  com::HRESULT KX_STDCALL QueryContinueDrag(com::BOOL fEscapePressed,
                                            com::DWORD grfKeyState) override;
  com::HRESULT KX_STDCALL GiveFeedback(com::DWORD dwEffect) override;

 protected:
  void* GetInterface(const com::IID& iid) override;

 private:
  TKxHookLink FDragAppInterface;
};

// GetData and QueryGetData answer DV_E_TYMED for a request that the hook
// would serve but whose media leave out global memory, the only medium the
// data comes in.
class TKxDragDataObject : public TKxMonInterfacedObject, public com::IDataObject {
 public:
  // `ADragAppInterface` may be null.
  explicit TKxDragDataObject(TKxDragAppInterface* ADragAppInterface) noexcept;

  com::HRESULT KX_STDCALL QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG KX_STDCALL AddRef() override;
  com::ULONG KX_STDCALL Release() override;

  com::HRESULT KX_STDCALL GetData(com::FORMATETC* formatetc, com::STGMEDIUM* medium) override;
  com::HRESULT KX_STDCALL GetDataHere(com::FORMATETC* formatetc, com::STGMEDIUM* medium) override;
  com::HRESULT KX_STDCALL QueryGetData(com::FORMATETC* formatetc) override;
  com::HRESULT KX_STDCALL GetCanonicalFormatEtc(com::FORMATETC* formatetcIn,
                                                com::FORMATETC* formatetcOut) override;
  com::HRESULT KX_STDCALL SetData(com::FORMATETC* formatetc, com::STGMEDIUM* medium,
                                  com::BOOL fRelease) override;
  com::HRESULT KX_STDCALL EnumFormatEtc(com::DWORD dwDirection,
                                        com::IEnumFORMATETC** enumFormatEtc) override;
  com::HRESULT KX_STDCALL DAdvise(com::FORMATETC* formatetc, com::DWORD advf,
                                  com::IAdviseSink* advSink, com::DWORD* dwConnection) override;
  com::HRESULT KX_STDCALL DUnadvise(com::DWORD dwConnection) override;
  com::HRESULT KX_STDCALL EnumDAdvise(com::IEnumSTATDATA** enumAdvise) override;

 protected:
  void* GetInterface(const com::IID& iid) override;

 private:
  TKxHookLink FDragAppInterface;
};

class TKxDragEnumFormatEtc : public TKxMonInterfacedObject, public com::IEnumFORMATETC {
 public:
  // Starts at position 0. `ADragAppInterface` may be null.
  explicit TKxDragEnumFormatEtc(TKxDragAppInterface* ADragAppInterface) noexcept;
  // Starts at position 0 with the hook of `link`, gone or not.
  explicit TKxDragEnumFormatEtc(const TKxHookLink& link) noexcept;

  com::HRESULT KX_STDCALL QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG KX_STDCALL AddRef() override;
  com::ULONG KX_STDCALL Release() override;

  com::HRESULT KX_STDCALL Next(com::ULONG CountRequested, com::FORMATETC* FormatEtcArray,
                               com::ULONG* PCountFetched) override;
  com::HRESULT KX_STDCALL Skip(com::ULONG count) override;
  com::HRESULT KX_STDCALL Reset() override;
  com::HRESULT KX_STDCALL Clone(com::IEnumFORMATETC** enumerator) override;

 protected:
  void* GetInterface(const com::IID& iid) override;

 private:
  // The position of the next format to hand out.
  std::int32_t FIndex = 0;
  TKxHookLink FDragAppInterface;
};

// The application's side of a drag: every answer the OLE objects give comes
// from one of these operations. The defaults offer the text "x" as CF_TEXT
// (enumerated) and CF_UNICODETEXT (on request), and let Escape cancel and the
// release of the left button drop.
class TKxDragAppInterface {
 public:
  // `UseMonitor` has no effect. The OLE system must outlive the hook.
  TKxDragAppInterface(ui::TForm* AOwner, bool UseMonitor, platform::IOleSystem& oleSystem);
  TKxDragAppInterface(const TKxDragAppInterface&) = delete;
  TKxDragAppInterface& operator=(const TKxDragAppInterface&) = delete;
  virtual ~TKxDragAppInterface() = default;

  // Always null.
  Tfm_OLEMonitor* fm_OLEMonitor() const { return Ffm_OLEMonitor; }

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
  virtual void GetFormatEtc(std::int32_t Index, com::FORMATETC& FormatEtc);

 protected:
  ui::TForm* FOwnerForm;
  Tfm_OLEMonitor* Ffm_OLEMonitor = nullptr;
  platform::IOleSystem& FOleSystem;

 private:
  friend class TKxHookLink;
  // Held by this hook alone: the links of its objects see it expire.
  std::shared_ptr<const int> FAlive = std::make_shared<const int>(0);
};

// OLE for the calling thread: the first start-up initialises it, and the
// shutdown that balances the first start-up uninitialises it.
void KxDragSourceStartup(platform::IOleSystem& oleSystem);
void KxDragSourceShutdown(platform::IOleSystem& oleSystem);
