#include "accessible/AccessibleObject.h"

#include "base/ComCall.h"

namespace {

// Every flag accSelect knows: take the focus, take or add or remove the
// selection, extend it.
constexpr com::LONG kKnownSelectFlags = 0x1F;

}  // namespace

AccessibleObject::AccessibleObject(AccessibleTree& tree, platform::IAccessibility& system) noexcept
    : tree_(&tree), system_(&system) {}

void AccessibleObject::Disconnect() noexcept {
  tree_ = nullptr;
  system_ = nullptr;
}

com::HRESULT AccessibleObject::Element(const com::VARIANT& id, bool selfAllowed,
                                       int& element) const {
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (id.vt != com::VT_I4) return com::E_INVALIDARG;
  const com::LONG first = selfAllowed ? com::CHILDID_SELF : 1;
  if (id.lVal < first || id.lVal > tree_->ChildCount()) return com::E_INVALIDARG;
  element = static_cast<int>(id.lVal);
  return com::S_OK;
}

com::HRESULT AccessibleObject::Text(const com::VARIANT& id, com::BSTR* out,
                                    std::u16string (AccessibleTree::*text)(int) const) {
  if (out != nullptr) *out = nullptr;
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (out == nullptr) return com::E_POINTER;
  return com::GuardedCall([&] {
    int element = 0;
    if (const com::HRESULT checked = Element(id, true, element); checked != com::S_OK) {
      return checked;
    }
    const std::u16string value = (tree_->*text)(element);
    if (value.empty()) return com::S_FALSE;
    *out = system_->AllocString(value);
    return *out != nullptr ? com::S_OK : com::E_OUTOFMEMORY;
  });
}

com::HRESULT AccessibleObject::NoText(const com::VARIANT& id, com::BSTR* out) const {
  if (out != nullptr) *out = nullptr;
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (out == nullptr) return com::E_POINTER;
  int element = 0;
  if (const com::HRESULT checked = Element(id, true, element); checked != com::S_OK) {
    return checked;
  }
  return com::DISP_E_MEMBERNOTFOUND;
}

com::HRESULT AccessibleObject::GetTypeInfoCount(com::UINT* pctinfo) {
  if (pctinfo != nullptr) *pctinfo = 0;
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pctinfo == nullptr) return com::E_POINTER;
  return com::S_OK;
}

com::HRESULT AccessibleObject::GetTypeInfo(com::UINT /*iTInfo*/, com::LCID /*lcid*/,
                                           com::ITypeInfo** ppTInfo) {
  if (ppTInfo != nullptr) *ppTInfo = nullptr;
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (ppTInfo == nullptr) return com::E_POINTER;
  return com::E_NOTIMPL;
}

com::HRESULT AccessibleObject::GetIDsOfNames(const com::IID& /*riid*/, char16_t** /*rgszNames*/,
                                             com::UINT /*cNames*/, com::LCID /*lcid*/,
                                             com::DISPID* /*rgDispId*/) {
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  return com::E_NOTIMPL;
}

com::HRESULT AccessibleObject::Invoke(com::DISPID /*dispIdMember*/, const com::IID& /*riid*/,
                                      com::LCID /*lcid*/, com::WORD /*wFlags*/,
                                      com::DISPPARAMS* /*pDispParams*/,
                                      com::VARIANT* /*pVarResult*/, com::EXCEPINFO* /*pExcepInfo*/,
                                      com::UINT* /*puArgErr*/) {
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  return com::E_NOTIMPL;
}

com::HRESULT AccessibleObject::get_accParent(com::IDispatch** ppdispParent) {
  if (ppdispParent != nullptr) *ppdispParent = nullptr;
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (ppdispParent == nullptr) return com::E_POINTER;
  return com::GuardedCall([&] {
    *ppdispParent = tree_->Parent();
    return *ppdispParent != nullptr ? com::S_OK : com::S_FALSE;
  });
}

com::HRESULT AccessibleObject::get_accChildCount(com::LONG* pcountChildren) {
  if (pcountChildren != nullptr) *pcountChildren = 0;
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pcountChildren == nullptr) return com::E_POINTER;
  *pcountChildren = tree_->ChildCount();
  return com::S_OK;
}

// The children are simple elements: none has an object of its own.
com::HRESULT AccessibleObject::get_accChild(com::VARIANT varChild, com::IDispatch** ppdispChild) {
  if (ppdispChild != nullptr) *ppdispChild = nullptr;
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (ppdispChild == nullptr) return com::E_POINTER;
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, false, element); checked != com::S_OK) {
    return checked;
  }
  return com::S_FALSE;
}

com::HRESULT AccessibleObject::get_accName(com::VARIANT varChild, com::BSTR* pszName) {
  return Text(varChild, pszName, &AccessibleTree::Name);
}

com::HRESULT AccessibleObject::get_accValue(com::VARIANT varChild, com::BSTR* pszValue) {
  return NoText(varChild, pszValue);
}

com::HRESULT AccessibleObject::get_accDescription(com::VARIANT varChild,
                                                  com::BSTR* pszDescription) {
  return Text(varChild, pszDescription, &AccessibleTree::Description);
}

com::HRESULT AccessibleObject::get_accRole(com::VARIANT varChild, com::VARIANT* pvarRole) {
  if (pvarRole != nullptr) *pvarRole = com::EmptyVariant();
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pvarRole == nullptr) return com::E_POINTER;
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  return com::GuardedCall([&] {
    *pvarRole = com::ChildVariant(tree_->Role(element));
    return com::S_OK;
  });
}

com::HRESULT AccessibleObject::get_accState(com::VARIANT varChild, com::VARIANT* pvarState) {
  if (pvarState != nullptr) *pvarState = com::EmptyVariant();
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pvarState == nullptr) return com::E_POINTER;
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  return com::GuardedCall([&] {
    *pvarState = com::ChildVariant(tree_->State(element));
    return com::S_OK;
  });
}

com::HRESULT AccessibleObject::get_accHelp(com::VARIANT varChild, com::BSTR* pszHelp) {
  return NoText(varChild, pszHelp);
}

com::HRESULT AccessibleObject::get_accHelpTopic(com::BSTR* pszHelpFile, com::VARIANT varChild,
                                                com::LONG* pidTopic) {
  if (pidTopic != nullptr) *pidTopic = -1;
  const com::HRESULT answer = NoText(varChild, pszHelpFile);
  if (answer == com::CO_E_OBJNOTCONNECTED) return answer;
  if (pidTopic == nullptr) return com::E_POINTER;
  return answer;
}

com::HRESULT AccessibleObject::get_accKeyboardShortcut(com::VARIANT varChild,
                                                       com::BSTR* pszKeyboardShortcut) {
  return NoText(varChild, pszKeyboardShortcut);
}

com::HRESULT AccessibleObject::get_accFocus(com::VARIANT* pvarChild) {
  if (pvarChild != nullptr) *pvarChild = com::EmptyVariant();
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pvarChild == nullptr) return com::E_POINTER;
  return com::GuardedCall([&] {
    if (!tree_->Active()) return com::S_FALSE;
    *pvarChild = com::ChildVariant(tree_->Focus());
    return com::S_OK;
  });
}

// Nothing on the bar is ever selected.
com::HRESULT AccessibleObject::get_accSelection(com::VARIANT* pvarChildren) {
  if (pvarChildren != nullptr) *pvarChildren = com::EmptyVariant();
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pvarChildren == nullptr) return com::E_POINTER;
  return com::DISP_E_MEMBERNOTFOUND;
}

com::HRESULT AccessibleObject::get_accDefaultAction(com::VARIANT varChild,
                                                    com::BSTR* pszDefaultAction) {
  return Text(varChild, pszDefaultAction, &AccessibleTree::DefaultAction);
}

// Only the focus can be taken; the elements know no selection.
com::HRESULT AccessibleObject::accSelect(com::LONG flagsSelect, com::VARIANT varChild) {
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  if (flagsSelect == 0 || (flagsSelect & ~kKnownSelectFlags) != 0) return com::E_INVALIDARG;
  if (flagsSelect != com::SELFLAG_TAKEFOCUS) return com::DISP_E_MEMBERNOTFOUND;
  return com::GuardedCall(
      [&] { return tree_->TakeFocus(element) ? com::S_OK : com::DISP_E_MEMBERNOTFOUND; });
}

com::HRESULT AccessibleObject::accLocation(com::LONG* pxLeft, com::LONG* pyTop, com::LONG* pcxWidth,
                                           com::LONG* pcyHeight, com::VARIANT varChild) {
  for (com::LONG* out : {pxLeft, pyTop, pcxWidth, pcyHeight}) {
    if (out != nullptr) *out = 0;
  }
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr) {
    return com::E_POINTER;
  }
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  return com::GuardedCall([&] {
    const ui::TRect r = tree_->Location(element);
    *pxLeft = r.Left;
    *pyTop = r.Top;
    *pcxWidth = r.Right - r.Left;
    *pcyHeight = r.Bottom - r.Top;
    return com::S_OK;
  });
}

com::HRESULT AccessibleObject::accNavigate(com::LONG navDir, com::VARIANT varStart,
                                           com::VARIANT* pvarEndUpAt) {
  if (pvarEndUpAt != nullptr) *pvarEndUpAt = com::EmptyVariant();
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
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
  return com::GuardedCall([&] {
    const int to = tree_->Navigate(from, navDir);
    if (to == AccessibleTree::kNone) return com::S_FALSE;
    *pvarEndUpAt = com::ChildVariant(to);
    return com::S_OK;
  });
}

com::HRESULT AccessibleObject::accHitTest(com::LONG xLeft, com::LONG yTop,
                                          com::VARIANT* pvarChild) {
  if (pvarChild != nullptr) *pvarChild = com::EmptyVariant();
  if (tree_ == nullptr) return com::CO_E_OBJNOTCONNECTED;
  if (pvarChild == nullptr) return com::E_POINTER;
  return com::GuardedCall([&] {
    const int at = tree_->ChildAt({static_cast<int>(xLeft), static_cast<int>(yTop)});
    if (at == AccessibleTree::kNone) return com::S_FALSE;
    *pvarChild = com::ChildVariant(at);
    return com::S_OK;
  });
}

com::HRESULT AccessibleObject::accDoDefaultAction(com::VARIANT varChild) {
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  return com::GuardedCall(
      [&] { return tree_->DoDefaultAction(element) ? com::S_OK : com::DISP_E_MEMBERNOTFOUND; });
}

com::HRESULT AccessibleObject::put_accName(com::VARIANT varChild, com::BSTR /*szName*/) {
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  return com::E_NOTIMPL;
}

com::HRESULT AccessibleObject::put_accValue(com::VARIANT varChild, com::BSTR /*szValue*/) {
  int element = 0;
  if (const com::HRESULT checked = Element(varChild, true, element); checked != com::S_OK) {
    return checked;
  }
  return com::E_NOTIMPL;
}
