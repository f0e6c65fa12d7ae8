// The COM types of Microsoft Active Accessibility, declared without the
// Windows headers in the way of base/ComTypes.h: text strings (BSTR),
// the VARIANT record as far as its child ids and roles need it, the
// interfaces IDispatch and IAccessible with their methods in the order and
// calling convention of the Windows vtables, and the roles, states,
// directions, selection flags and result codes they answer with. On Windows
// an object implementing IAccessible can be handed to oleacc as the Windows
// interface of that name; elsewhere it is plain C++.
#pragma once

#include <cstdint>

#include "base/ComTypes.h"

namespace com {

// A length-prefixed UTF-16 string of the system's string allocator; only
// ever made and freed by that allocator.
using BSTR = char16_t*;
using VARTYPE = std::uint16_t;
using DISPID = LONG;
using UINT = unsigned int;
using WORD = std::uint16_t;
using LCID = DWORD;

// Never looked into here.
class ITypeInfo;
struct DISPPARAMS;
struct EXCEPINFO;
class IDispatch;

#ifndef VT_EMPTY
inline constexpr VARTYPE VT_EMPTY = 0;
#endif
#ifndef VT_I4
inline constexpr VARTYPE VT_I4 = 3;
#endif
#ifndef VT_BSTR
inline constexpr VARTYPE VT_BSTR = 8;
#endif
#ifndef VT_DISPATCH
inline constexpr VARTYPE VT_DISPATCH = 9;
#endif

// The record member of a VARIANT.
struct VARIANT_RECORD {
  void* pvRecord;
  void* pRecInfo;
};

// Laid out as Windows lays out VARIANT: the type, three reserved words and a
// union as large as its largest member (a record: two pointers).
struct VARIANT {
  VARTYPE vt;
  WORD wReserved1;
  WORD wReserved2;
  WORD wReserved3;
  union {
    LONG lVal;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    double dblVal;
    std::int64_t llVal;
    VARIANT_RECORD brecVal;
  };
};
static_assert(sizeof(void*) != 4 || sizeof(VARIANT) == 16);
static_assert(sizeof(void*) != 8 || sizeof(VARIANT) == 24);

inline constexpr IID IID_IDispatch = {
    0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// Defined here also on Windows: MinGW's import library gives the name to a
// thunk whose bytes are not the interface id.
inline constexpr IID IID_IAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

#ifndef CO_E_OBJNOTCONNECTED
inline constexpr HRESULT CO_E_OBJNOTCONNECTED = static_cast<HRESULT>(0x800401FDu);
#endif
#ifndef DISP_E_MEMBERNOTFOUND
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
#endif

#ifndef CHILDID_SELF
inline constexpr LONG CHILDID_SELF = 0;
#endif
#ifndef OBJID_CLIENT
inline constexpr LONG OBJID_CLIENT = -4;
#endif
#ifndef OBJID_WINDOW
inline constexpr LONG OBJID_WINDOW = 0;
#endif

#ifndef ROLE_SYSTEM_GRIP
inline constexpr LONG ROLE_SYSTEM_GRIP = 0x04;
#endif
#ifndef ROLE_SYSTEM_TOOLBAR
inline constexpr LONG ROLE_SYSTEM_TOOLBAR = 0x16;
#endif
#ifndef ROLE_SYSTEM_PUSHBUTTON
inline constexpr LONG ROLE_SYSTEM_PUSHBUTTON = 0x2B;
#endif

#ifndef STATE_SYSTEM_UNAVAILABLE
inline constexpr LONG STATE_SYSTEM_UNAVAILABLE = 0x00000001;
#endif
#ifndef STATE_SYSTEM_FOCUSED
inline constexpr LONG STATE_SYSTEM_FOCUSED = 0x00000004;
#endif
#ifndef STATE_SYSTEM_INVISIBLE
inline constexpr LONG STATE_SYSTEM_INVISIBLE = 0x00008000;
#endif
#ifndef STATE_SYSTEM_FOCUSABLE
inline constexpr LONG STATE_SYSTEM_FOCUSABLE = 0x00100000;
#endif

#ifndef NAVDIR_UP
inline constexpr LONG NAVDIR_UP = 1;
#endif
#ifndef NAVDIR_DOWN
inline constexpr LONG NAVDIR_DOWN = 2;
#endif
#ifndef NAVDIR_LEFT
inline constexpr LONG NAVDIR_LEFT = 3;
#endif
#ifndef NAVDIR_RIGHT
inline constexpr LONG NAVDIR_RIGHT = 4;
#endif
#ifndef NAVDIR_NEXT
inline constexpr LONG NAVDIR_NEXT = 5;
#endif
#ifndef NAVDIR_PREVIOUS
inline constexpr LONG NAVDIR_PREVIOUS = 6;
#endif
#ifndef NAVDIR_FIRSTCHILD
inline constexpr LONG NAVDIR_FIRSTCHILD = 7;
#endif
#ifndef NAVDIR_LASTCHILD
inline constexpr LONG NAVDIR_LASTCHILD = 8;
#endif

#ifndef SELFLAG_TAKEFOCUS
inline constexpr LONG SELFLAG_TAKEFOCUS = 0x1;
#endif

class IDispatch : public IUnknown {
 public:
  virtual HRESULT COM_STDCALL GetTypeInfoCount(UINT* pctinfo) = 0;
  virtual HRESULT COM_STDCALL GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) = 0;
  virtual HRESULT COM_STDCALL GetIDsOfNames(const IID& riid, char16_t** rgszNames, UINT cNames,
                                            LCID lcid, DISPID* rgDispId) = 0;
  virtual HRESULT COM_STDCALL Invoke(DISPID dispIdMember, const IID& riid, LCID lcid, WORD wFlags,
                                     DISPPARAMS* pDispParams, VARIANT* pVarResult,
                                     EXCEPINFO* pExcepInfo, UINT* puArgErr) = 0;

 protected:
  ~IDispatch() = default;
};

class IAccessible : public IDispatch {
 public:
  virtual HRESULT COM_STDCALL get_accParent(IDispatch** ppdispParent) = 0;
  virtual HRESULT COM_STDCALL get_accChildCount(LONG* pcountChildren) = 0;
  virtual HRESULT COM_STDCALL get_accChild(VARIANT varChild, IDispatch** ppdispChild) = 0;
  virtual HRESULT COM_STDCALL get_accName(VARIANT varChild, BSTR* pszName) = 0;
  virtual HRESULT COM_STDCALL get_accValue(VARIANT varChild, BSTR* pszValue) = 0;
  virtual HRESULT COM_STDCALL get_accDescription(VARIANT varChild, BSTR* pszDescription) = 0;
  virtual HRESULT COM_STDCALL get_accRole(VARIANT varChild, VARIANT* pvarRole) = 0;
  virtual HRESULT COM_STDCALL get_accState(VARIANT varChild, VARIANT* pvarState) = 0;
  virtual HRESULT COM_STDCALL get_accHelp(VARIANT varChild, BSTR* pszHelp) = 0;
  virtual HRESULT COM_STDCALL get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild,
                                               LONG* pidTopic) = 0;
  virtual HRESULT COM_STDCALL get_accKeyboardShortcut(VARIANT varChild,
                                                      BSTR* pszKeyboardShortcut) = 0;
  virtual HRESULT COM_STDCALL get_accFocus(VARIANT* pvarChild) = 0;
  virtual HRESULT COM_STDCALL get_accSelection(VARIANT* pvarChildren) = 0;
  virtual HRESULT COM_STDCALL get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) = 0;
  virtual HRESULT COM_STDCALL accSelect(LONG flagsSelect, VARIANT varChild) = 0;
  virtual HRESULT COM_STDCALL accLocation(LONG* pxLeft, LONG* pyTop, LONG* pcxWidth,
                                          LONG* pcyHeight, VARIANT varChild) = 0;
  virtual HRESULT COM_STDCALL accNavigate(LONG navDir, VARIANT varStart, VARIANT* pvarEndUpAt) = 0;
  virtual HRESULT COM_STDCALL accHitTest(LONG xLeft, LONG yTop, VARIANT* pvarChild) = 0;
  virtual HRESULT COM_STDCALL accDoDefaultAction(VARIANT varChild) = 0;
  virtual HRESULT COM_STDCALL put_accName(VARIANT varChild, BSTR szName) = 0;
  virtual HRESULT COM_STDCALL put_accValue(VARIANT varChild, BSTR szValue) = 0;

 protected:
  ~IAccessible() = default;
};

// A VARIANT holding a child id, and one holding nothing.
inline VARIANT ChildVariant(LONG child) {
  VARIANT v{};
  v.vt = VT_I4;
  v.lVal = child;
  return v;
}
inline VARIANT EmptyVariant() {
  return VARIANT{};
}

}  // namespace com
