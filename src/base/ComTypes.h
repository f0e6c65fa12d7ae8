// The COM types of OLE drag and drop, declared without the Windows headers:
// the scalar types, GUIDs and interface ids, the records FORMATETC and
// STGMEDIUM, the constants and result codes, and the interfaces IUnknown,
// IDropSource, IDataObject and IEnumFORMATETC with their methods in the
// order and calling convention of the Windows vtables. On Windows an object
// implementing one of these interfaces can be handed to ole32 as the
// Windows interface of the same name; elsewhere it is plain C++.
//
// The Windows headers define several of the constant names below as macros
// with the same values. When one of them comes first, its macro stands for
// the constant of that name, so that the two may be included in either
// order; a file that includes both names those constants through the
// Windows macros.
#pragma once

#include <cstdint>

#if defined(_WIN32) && defined(__i386__)
#define COM_STDCALL __attribute__((stdcall))
#else
#define COM_STDCALL
#endif

namespace com {

// On Windows these are the very types of the Windows headers; elsewhere
// integers of the same widths.
#if defined(_WIN32)
using HRESULT = long;
using ULONG = unsigned long;
using DWORD = unsigned long;
using LONG = long;
#else
using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
#endif
using BOOL = int;
using CLIPFORMAT = std::uint16_t;

static_assert(sizeof(HRESULT) == 4 && sizeof(ULONG) == 4 && sizeof(DWORD) == 4 &&
              sizeof(LONG) == 4 && sizeof(BOOL) == 4);

struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
  friend bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;

inline constexpr IID IID_IUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IDropSource = {
    0x00000121, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IDataObject = {
    0x0000010E, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IEnumFORMATETC = {
    0x00000103, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// A global-memory block, only ever handled through its handle.
struct HGLOBAL__;
using HGLOBAL = HGLOBAL__*;

// Never looked into here.
struct DVTARGETDEVICE;

struct FORMATETC {
  CLIPFORMAT cfFormat;
  DVTARGETDEVICE* ptd;
  DWORD dwAspect;
  LONG lindex;
  DWORD tymed;
};

class IUnknown;

// The handle union of the Windows record holds pointer-sized members only;
// global memory is the one medium used here.
struct STGMEDIUM {
  DWORD tymed;
  HGLOBAL hGlobal;
  IUnknown* pUnkForRelease;
};

#ifndef S_OK
inline constexpr HRESULT S_OK = 0x00000000;
#endif
#ifndef S_FALSE
inline constexpr HRESULT S_FALSE = 0x00000001;
#endif
#ifndef E_NOTIMPL
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
#endif
#ifndef E_NOINTERFACE
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
#endif
#ifndef E_POINTER
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
#endif
#ifndef E_INVALIDARG
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
#endif
#ifndef E_UNEXPECTED
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
#endif
#ifndef E_OUTOFMEMORY
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
#endif
#ifndef OLE_E_ADVISENOTSUPPORTED
inline constexpr HRESULT OLE_E_ADVISENOTSUPPORTED = static_cast<HRESULT>(0x80040003u);
#endif
#ifndef DV_E_FORMATETC
inline constexpr HRESULT DV_E_FORMATETC = static_cast<HRESULT>(0x80040064u);
#endif
#ifndef DV_E_TYMED
inline constexpr HRESULT DV_E_TYMED = static_cast<HRESULT>(0x80040069u);
#endif
#ifndef DRAGDROP_S_DROP
inline constexpr HRESULT DRAGDROP_S_DROP = 0x00040100;
#endif
#ifndef DRAGDROP_S_CANCEL
inline constexpr HRESULT DRAGDROP_S_CANCEL = 0x00040101;
#endif
#ifndef DRAGDROP_S_USEDEFAULTCURSORS
inline constexpr HRESULT DRAGDROP_S_USEDEFAULTCURSORS = 0x00040102;
#endif

#ifndef CF_TEXT
inline constexpr CLIPFORMAT CF_TEXT = 1;
#endif
#ifndef CF_UNICODETEXT
inline constexpr CLIPFORMAT CF_UNICODETEXT = 13;
#endif
inline constexpr DWORD DVASPECT_CONTENT = 1;
inline constexpr DWORD TYMED_NULL = 0;
inline constexpr DWORD TYMED_HGLOBAL = 1;
inline constexpr DWORD DATADIR_GET = 1;
#ifndef MK_LBUTTON
inline constexpr DWORD MK_LBUTTON = 0x0001;
#endif
#ifndef DROPEFFECT_NONE
inline constexpr DWORD DROPEFFECT_NONE = 0;
#endif
#ifndef DROPEFFECT_COPY
inline constexpr DWORD DROPEFFECT_COPY = 1;
#endif
#ifndef DROPEFFECT_MOVE
inline constexpr DWORD DROPEFFECT_MOVE = 2;
#endif
#ifndef GMEM_MOVEABLE
inline constexpr std::uint32_t GMEM_MOVEABLE = 0x0002;
#endif
#ifndef GMEM_ZEROINIT
inline constexpr std::uint32_t GMEM_ZEROINIT = 0x0040;
#endif
#ifndef GMEM_DDESHARE
inline constexpr std::uint32_t GMEM_DDESHARE = 0x2000;
#endif

// Opaque: only passed through as null.
class IAdviseSink;
class IEnumSTATDATA;

// The interfaces declare no destructor of their own: a virtual one would
// add entries to the vtable. Objects are destroyed by their implementations.
class IUnknown {
 public:
  virtual HRESULT COM_STDCALL QueryInterface(const IID& iid, void** object) = 0;
  virtual ULONG COM_STDCALL AddRef() = 0;
  virtual ULONG COM_STDCALL Release() = 0;

 protected:
  ~IUnknown() = default;
};

class IDropSource : public IUnknown {
 public:
  virtual HRESULT COM_STDCALL QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState) = 0;
  virtual HRESULT COM_STDCALL GiveFeedback(DWORD dwEffect) = 0;

 protected:
  ~IDropSource() = default;
};

class IEnumFORMATETC : public IUnknown {
 public:
  virtual HRESULT COM_STDCALL Next(ULONG celt, FORMATETC* rgelt, ULONG* pceltFetched) = 0;
  virtual HRESULT COM_STDCALL Skip(ULONG celt) = 0;
  virtual HRESULT COM_STDCALL Reset() = 0;
  virtual HRESULT COM_STDCALL Clone(IEnumFORMATETC** ppenum) = 0;

 protected:
  ~IEnumFORMATETC() = default;
};

class IDataObject : public IUnknown {
 public:
  virtual HRESULT COM_STDCALL GetData(FORMATETC* formatetc, STGMEDIUM* medium) = 0;
  virtual HRESULT COM_STDCALL GetDataHere(FORMATETC* formatetc, STGMEDIUM* medium) = 0;
  virtual HRESULT COM_STDCALL QueryGetData(FORMATETC* formatetc) = 0;
  virtual HRESULT COM_STDCALL GetCanonicalFormatEtc(FORMATETC* formatetcIn,
                                                    FORMATETC* formatetcOut) = 0;
  virtual HRESULT COM_STDCALL SetData(FORMATETC* formatetc, STGMEDIUM* medium, BOOL fRelease) = 0;
  virtual HRESULT COM_STDCALL EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** enumFormatEtc) = 0;
  virtual HRESULT COM_STDCALL DAdvise(FORMATETC* formatetc, DWORD advf, IAdviseSink* advSink,
                                      DWORD* dwConnection) = 0;
  virtual HRESULT COM_STDCALL DUnadvise(DWORD dwConnection) = 0;
  virtual HRESULT COM_STDCALL EnumDAdvise(IEnumSTATDATA** enumAdvise) = 0;

 protected:
  ~IDataObject() = default;
};

}  // namespace com
