// The accessible object of a window's client area: IAccessible (with the
// IDispatch it derives from) on the COM object base com::Object, serving
// what an AccessibleTree tells.
//
// The object follows COM's rules: it answers IUnknown, IDispatch and
// IAccessible on one count, refuses null out-pointers with E_POINTER and
// child ids that are not VT_I4 or name no element with E_INVALIDARG, and
// lets no exception out. Programs that read it may keep it as long as they
// like: once its window is gone (Disconnect), every call but those of
// IUnknown answers CO_E_OBJNOTCONNECTED and touches nothing else.
#pragma once

#include "accessible/AccessibleTree.h"
#include "base/AccessibilityTypes.h"
#include "base/ComObject.h"
#include "platform/Accessibility.h"

class AccessibleObject
    : public com::Object<com::IAccessible, com::IID_IDispatch, com::IID_IAccessible> {
 public:
  // `tree` and `system` stay until Disconnect.
  AccessibleObject(AccessibleTree& tree, platform::IAccessibility& system) noexcept;

  // The window is gone: the object answers CO_E_OBJNOTCONNECTED from now on.
  void Disconnect() noexcept;

  // IDispatch: no type information and no late binding.
  com::HRESULT COM_STDCALL GetTypeInfoCount(com::UINT* pctinfo) override;
  com::HRESULT COM_STDCALL GetTypeInfo(com::UINT iTInfo, com::LCID lcid,
                                       com::ITypeInfo** ppTInfo) override;
  com::HRESULT COM_STDCALL GetIDsOfNames(const com::IID& riid, char16_t** rgszNames,
                                         com::UINT cNames, com::LCID lcid,
                                         com::DISPID* rgDispId) override;
  com::HRESULT COM_STDCALL Invoke(com::DISPID dispIdMember, const com::IID& riid, com::LCID lcid,
                                  com::WORD wFlags, com::DISPPARAMS* pDispParams,
                                  com::VARIANT* pVarResult, com::EXCEPINFO* pExcepInfo,
                                  com::UINT* puArgErr) override;

  com::HRESULT COM_STDCALL get_accParent(com::IDispatch** ppdispParent) override;
  com::HRESULT COM_STDCALL get_accChildCount(com::LONG* pcountChildren) override;
  com::HRESULT COM_STDCALL get_accChild(com::VARIANT varChild,
                                        com::IDispatch** ppdispChild) override;
  com::HRESULT COM_STDCALL get_accName(com::VARIANT varChild, com::BSTR* pszName) override;
  com::HRESULT COM_STDCALL get_accValue(com::VARIANT varChild, com::BSTR* pszValue) override;
  com::HRESULT COM_STDCALL get_accDescription(com::VARIANT varChild,
                                              com::BSTR* pszDescription) override;
  com::HRESULT COM_STDCALL get_accRole(com::VARIANT varChild, com::VARIANT* pvarRole) override;
  com::HRESULT COM_STDCALL get_accState(com::VARIANT varChild, com::VARIANT* pvarState) override;
  com::HRESULT COM_STDCALL get_accHelp(com::VARIANT varChild, com::BSTR* pszHelp) override;
  com::HRESULT COM_STDCALL get_accHelpTopic(com::BSTR* pszHelpFile, com::VARIANT varChild,
                                            com::LONG* pidTopic) override;
  com::HRESULT COM_STDCALL get_accKeyboardShortcut(com::VARIANT varChild,
                                                   com::BSTR* pszKeyboardShortcut) override;
  com::HRESULT COM_STDCALL get_accFocus(com::VARIANT* pvarChild) override;
  com::HRESULT COM_STDCALL get_accSelection(com::VARIANT* pvarChildren) override;
  com::HRESULT COM_STDCALL get_accDefaultAction(com::VARIANT varChild,
                                                com::BSTR* pszDefaultAction) override;
  com::HRESULT COM_STDCALL accSelect(com::LONG flagsSelect, com::VARIANT varChild) override;
  com::HRESULT COM_STDCALL accLocation(com::LONG* pxLeft, com::LONG* pyTop, com::LONG* pcxWidth,
                                       com::LONG* pcyHeight, com::VARIANT varChild) override;
  com::HRESULT COM_STDCALL accNavigate(com::LONG navDir, com::VARIANT varStart,
                                       com::VARIANT* pvarEndUpAt) override;
  com::HRESULT COM_STDCALL accHitTest(com::LONG xLeft, com::LONG yTop,
                                      com::VARIANT* pvarChild) override;
  com::HRESULT COM_STDCALL accDoDefaultAction(com::VARIANT varChild) override;
  com::HRESULT COM_STDCALL put_accName(com::VARIANT varChild, com::BSTR szName) override;
  com::HRESULT COM_STDCALL put_accValue(com::VARIANT varChild, com::BSTR szValue) override;

 private:
  // S_OK with the element a child id names: the client area (0, where
  // `selfAllowed`) or one of its children; CO_E_OBJNOTCONNECTED once the
  // window is gone, E_INVALIDARG for any other id.
  com::HRESULT Element(const com::VARIANT& id, bool selfAllowed, int& element) const;
  // Hands out one of an element's texts: S_FALSE and null for an empty one.
  com::HRESULT Text(const com::VARIANT& id, com::BSTR* out,
                    std::u16string (AccessibleTree::*text)(int) const);
  // Checks an element and answers that it has no such property.
  com::HRESULT NoText(const com::VARIANT& id, com::BSTR* out) const;

  AccessibleTree* tree_;
  platform::IAccessibility* system_;
};
