#include "platform/win32/Win32Accessibility.h"

#include <windows.h>

#include <oleauto.h>

#include "platform/win32/SystemFunctions.h"

namespace platform::win32 {
namespace {

const GUID& AsGuid(const com::IID& iid) {
  return *reinterpret_cast<const GUID*>(&iid);
}

}  // namespace

com::BSTR Win32Accessibility::AllocString(std::u16string_view text) {
  // Without OLE automation there is no string, as when memory runs out.
  const auto alloc = Automation().sysAllocStringLen;
  if (alloc == nullptr) return nullptr;
  // The count is in UTF-16 units, not bytes, and it is passed explicitly, so the text needs no
  // terminator and may contain nulls.
  return reinterpret_cast<com::BSTR>(
      alloc(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size())));
}

void Win32Accessibility::FreeString(com::BSTR text) {
  if (const auto release = Automation().sysFreeString) release(reinterpret_cast<BSTR>(text));
}

std::optional<std::intptr_t> Win32Accessibility::LresultFromObject(std::uintptr_t flags,
                                                                   com::IAccessible* object) {
  const auto lresultFromObject = ActiveAccessibility().lresultFromObject;
  if (lresultFromObject == nullptr) return std::nullopt;
  // The program's own declaration of the interface and Windows' have one layout.
  const LRESULT result =
      lresultFromObject(AsGuid(com::IID_IAccessible), flags,
                        reinterpret_cast<IUnknown*>(static_cast<com::IUnknown*>(object)));
  // A failure arrives as a negative HRESULT in the same value; zero and above are the answer for
  // the window message.
  if (result < 0) return std::nullopt;
  return result;
}

com::IDispatch* Win32Accessibility::WindowObject(HWND window) {
  const auto accessibleObjectFromWindow = ActiveAccessibility().accessibleObjectFromWindow;
  if (accessibleObjectFromWindow == nullptr) return nullptr;
  void* object = nullptr;
  const HRESULT result = accessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_WINDOW),
                                                    AsGuid(com::IID_IDispatch), &object);
  // On success the caller owns one reference to the object and must release it.
  return SUCCEEDED(result) ? static_cast<com::IDispatch*>(object) : nullptr;
}

void Win32Accessibility::NotifyFocus(HWND window, com::LONG child) {
  ::NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, child);
}

void Win32Accessibility::NotifyReorder(HWND window) {
  ::NotifyWinEvent(EVENT_OBJECT_REORDER, window, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace platform::win32
