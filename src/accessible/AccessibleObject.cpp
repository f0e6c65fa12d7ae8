#include "accessible/AccessibleObject.h"

#include "base/ComCall.h"

namespace {

// Every flag accSelect knows: take the focus, take or add or remove the
// selection, extend it.
constexpr com::LONG kKnownSelectFlags = 0x1F;

}  // namespace

TKxAccessibleObject::TKxAccessibleObject(TAccessibleTree& ATree,
                                         platform::IAccessibility& ASystem) noexcept
    : FTree(&ATree), FSystem(&ASystem) {}

void TKxAccessibleObject::Disconnect() noexcept {
  FTree = nullptr;
  FSystem = nullptr;
}

com::HRESULT TKxAccessibleObject::QueryInterface(const com::IID& iid, void** object) {
  return TKxInterfacedObject::QueryInterface(iid, object);
}

com::ULONG TKxAccessibleObject::AddRef() {
  return TKxInterfacedObject::AddRef();
}

com::ULONG TKxAccessibleObject::Release() {
  return TKxInterfacedObject::Release();
}

void* TKxAccessibleObject::GetInterface(const com::IID& iid) {
  if (iid == com::IID_IAccessible || iid == com::IID_IDispatch) {
    return static_cast<com::IAccessible*>(this);
  }
  return TKxMonInterfacedObject::GetInterface(iid);
}

com::HRESULT TKxAccessibleObject::Element(const com::VARIANT& id, bool selfAllowed,
                                          int& element) const {
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (id.vt != com::VT_I4) return com::E_INVALIDARG;
  const com::LONG first = selfAllowed ? com::CHILDID_SELF : 1;
  if (id.lVal < first || id.lVal > FTree->ChildCount()) return com::E_INVALIDARG;
  element = static_cast<int>(id.lVal);
  return com::S_OK;
}

com::HRESULT TKxAccessibleObject::Text(const com::VARIANT& id, com::BSTR* out,
                                       std::u16string (TAccessibleTree::*text)(int) const) {
  if (out != nullptr) *out = nullptr;
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (out == nullptr) return com::E_POINTER;
  return KxComCall([&] {
    int element = 0;
    if (const com::HRESULT checked = Element(id, true, element); checked != com::S_OK) {
      return checked;
    }
    const std::u16string value = (FTree->*text)(element);
    if (value.empty()) return com::S_FALSE;
    *out = FSystem->AllocString(value);
    return *out != nullptr ? com::S_OK : com::E_OUTOFMEMORY;
  });
}

com::HRESULT TKxAccessibleObject::NoText(const com::VARIANT& id, com::BSTR* out) const {
  if (out != nullptr) *out = nullptr;
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (out == nullptr) return com::E_POINTER;
  int element = 0;
  if (const com::HRESULT checked = Element(id, true, element); checked != com::S_OK) {
    return checked;
  }
  return com::DISP_E_MEMBERNOTFOUND;
}

com::HRESULT TKxAccessibleObject::GetTypeInfoCount(com::UINT* pctinfo) {
  if (pctinfo != nullptr) *pctinfo = 0;
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pctinfo == nullptr) return com::E_POINTER;
  return com::S_OK;
}

com::HRESULT TKxAccessibleObject::GetTypeInfo(com::UINT /*iTInfo*/, com::LCID /*lcid*/,
                                              com::ITypeInfo** ppTInfo) {
  if (ppTInfo != nullptr) *ppTInfo = nullptr;
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (ppTInfo == nullptr) return com::E_POINTER;
  return com::E_NOTIMPL;
}

com::HRESULT TKxAccessibleObject::GetIDsOfNames(const com::IID& /*riid*/, char16_t** /*rgszNames*/,
                                                com::UINT /*cNames*/, com::LCID /*lcid*/,
                                                com::DISPID* /*rgDispId*/) {
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  return com::E_NOTIMPL;
}

com::HRESULT TKxAccessibleObject::Invoke(com::DISPID /*dispIdMember*/, const com::IID& /*riid*/,
                                         com::LCID /*lcid*/, com::WORD /*wFlags*/,
                                         com::DISPPARAMS* /*pDispParams*/,
                                         com::VARIANT* /*pVarResult*/,
                                         com::EXCEPINFO* /*pExcepInfo*/, com::UINT* /*puArgErr*/) {
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  return com::E_NOTIMPL;
}

com::HRESULT TKxAccessibleObject::get_accParent(com::IDispatch** ppdispParent) {
  if (ppdispParent != nullptr) *ppdispParent = nullptr;
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (ppdispParent == nullptr) return com::E_POINTER;
  return KxComCall([&] {
    *ppdispParent = FTree->Parent();
    return *ppdispParent != nullptr ? com::S_OK : com::S_FALSE;
  });
}

com::HRESULT TKxAccessibleObject::get_accChildCount(com::LONG* pcountChildren) {
  if (pcountChildren != nullptr) *pcountChildren = 0;
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pcountChildren == nullptr) return com::E_POINTER;
  *pcountChildren = FTree->ChildCount();
  return com::S_OK;
}

// The children are simple elements: none has an object of its own.
com::HRESULT TKxAccessibleObject::get_accChild(com::VARIANT varChild,
                                               com::IDispatch** ppdispChild) {
  if (ppdispChild != nullptr) *ppdispChild = nullptr;
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (ppdispChild == nullptr) return com::E_POINTER;
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, false, element); checked != com::S_OK) {
    return checked;
  }
  return com::S_FALSE;
}

com::HRESULT TKxAccessibleObject::get_accName(com::VARIANT varChild, com::BSTR* pszName) {
  return Text(varChild, pszName, &TAccessibleTree::Name);
}

com::HRESULT TKxAccessibleObject::get_accValue(com::VARIANT varChild, com::BSTR* pszValue) {
  return NoText(varChild, pszValue);
}

com::HRESULT TKxAccessibleObject::get_accDescription(com::VARIANT varChild,
                                                     com::BSTR* pszDescription) {
  return Text(varChild, pszDescription, &TAccessibleTree::Description);
}

com::HRESULT TKxAccessibleObject::get_accRole(com::VARIANT varChild, com::VARIANT* pvarRole) {
  if (pvarRole != nullptr) *pvarRole = com::EmptyVariant();
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pvarRole == nullptr) return com::E_POINTER;
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  return KxComCall([&] {
    *pvarRole = com::ChildVariant(FTree->Role(element));
    return com::S_OK;
  });
}

com::HRESULT TKxAccessibleObject::get_accState(com::VARIANT varChild, com::VARIANT* pvarState) {
  if (pvarState != nullptr) *pvarState = com::EmptyVariant();
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pvarState == nullptr) return com::E_POINTER;
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  return KxComCall([&] {
    *pvarState = com::ChildVariant(FTree->State(element));
    return com::S_OK;
  });
}

com::HRESULT TKxAccessibleObject::get_accHelp(com::VARIANT varChild, com::BSTR* pszHelp) {
  return NoText(varChild, pszHelp);
}

com::HRESULT TKxAccessibleObject::get_accHelpTopic(com::BSTR* pszHelpFile, com::VARIANT varChild,
                                                   com::LONG* pidTopic) {
  if (pidTopic != nullptr) *pidTopic = -1;
  const com::HRESULT answer = NoText(varChild, pszHelpFile);
  if (answer == com::CO_E_OBJNOTCONNECTED) return answer;
  if (pidTopic == nullptr) return com::E_POINTER;
  return answer;
}

com::HRESULT TKxAccessibleObject::get_accKeyboardShortcut(com::VARIANT varChild,
                                                          com::BSTR* pszKeyboardShortcut) {
  return NoText(varChild, pszKeyboardShortcut);
}

com::HRESULT TKxAccessibleObject::get_accFocus(com::VARIANT* pvarChild) {
  if (pvarChild != nullptr) *pvarChild = com::EmptyVariant();
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pvarChild == nullptr) return com::E_POINTER;
  return KxComCall([&] {
    if (!FTree->Active()) return com::S_FALSE;
    *pvarChild = com::ChildVariant(FTree->Focus());
    return com::S_OK;
  });
}

// Nothing on the bar is ever selected.
com::HRESULT TKxAccessibleObject::get_accSelection(com::VARIANT* pvarChildren) {
  if (pvarChildren != nullptr) *pvarChildren = com::EmptyVariant();
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pvarChildren == nullptr) return com::E_POINTER;
  return com::DISP_E_MEMBERNOTFOUND;
}

com::HRESULT TKxAccessibleObject::get_accDefaultAction(com::VARIANT varChild,
                                                       com::BSTR* pszDefaultAction) {
  return Text(varChild, pszDefaultAction, &TAccessibleTree::DefaultAction);
}

// Only the focus can be taken; the elements know no selection.
com::HRESULT TKxAccessibleObject::accSelect(com::LONG flagsSelect, com::VARIANT varChild) {
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  if (flagsSelect == 0 || (flagsSelect & ~kKnownSelectFlags) != 0) return com::E_INVALIDARG;
  if (flagsSelect != com::SELFLAG_TAKEFOCUS) return com::DISP_E_MEMBERNOTFOUND;
  return KxComCall(
      [&] { return FTree->TakeFocus(element) ? com::S_OK : com::DISP_E_MEMBERNOTFOUND; });
}

com::HRESULT TKxAccessibleObject::accLocation(com::LONG* pxLeft, com::LONG* pyTop,
                                              com::LONG* pcxWidth, com::LONG* pcyHeight,
                                              com::VARIANT varChild) {
  for (com::LONG* out : {pxLeft, pyTop, pcxWidth, pcyHeight}) {
    if (out != nullptr) *out = 0;
  }
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr) {
    return com::E_POINTER;
  }
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  return KxComCall([&] {
    const ui::TRect r = FTree->Location(element);
    *pxLeft = r.Left;
    *pyTop = r.Top;
    *pcxWidth = r.Right - r.Left;
    *pcyHeight = r.Bottom - r.Top;
    return com::S_OK;
  });
}

com::HRESULT TKxAccessibleObject::accNavigate(com::LONG navDir, com::VARIANT varStart,
                                              com::VARIANT* pvarEndUpAt) {
  if (pvarEndUpAt != nullptr) *pvarEndUpAt = com::EmptyVariant();
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pvarEndUpAt == nullptr) return com::E_POINTER;
  int from = 0;
  if (const com::HRESULT checked = Element(varStart, true, from); checked != com::S_OK) {
    return checked;
  }
  if (navDir < com::NAVDIR_UP || navDir > com::NAVDIR_LASTCHILD) return com::E_INVALIDARG;
  const bool intoChildren = navDir == com::NAVDIR_FIRSTCHILD || navDir == com::NAVDIR_LASTCHILD;
  // The first and last child are those of the client area; its own
  // neighbours are the window's business.
  if (intoChildren && from != com::CHILDID_SELF) return com::E_INVALIDARG;
  if (!intoChildren && from == com::CHILDID_SELF) return com::S_FALSE;
  return KxComCall([&] {
    const int to = FTree->Navigate(from, navDir);
    if (to == TAccessibleTree::kNone) return com::S_FALSE;
    *pvarEndUpAt = com::ChildVariant(to);
    return com::S_OK;
  });
}

com::HRESULT TKxAccessibleObject::accHitTest(com::LONG xLeft, com::LONG yTop,
                                             com::VARIANT* pvarChild) {
  if (pvarChild != nullptr) *pvarChild = com::EmptyVariant();
  if (FTree == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pvarChild == nullptr) return com::E_POINTER;
  return KxComCall([&] {
    const int at = FTree->ChildAt({static_cast<int>(xLeft), static_cast<int>(yTop)});
    if (at == TAccessibleTree::kNone) return com::S_FALSE;
    *pvarChild = com::ChildVariant(at);
    return com::S_OK;
  });
}

com::HRESULT TKxAccessibleObject::accDoDefaultAction(com::VARIANT varChild) {
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  return KxComCall(
      [&] { return FTree->DoDefaultAction(element) ? com::S_OK : com::DISP_E_MEMBERNOTFOUND; });
}

com::HRESULT TKxAccessibleObject::put_accName(com::VARIANT varChild, com::BSTR /*szName*/) {
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  return com::E_NOTIMPL;
}

com::HRESULT TKxAccessibleObject::put_accValue(com::VARIANT varChild, com::BSTR /*szValue*/) {
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  return com::E_NOTIMPL;
}
