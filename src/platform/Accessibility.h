// The accessibility services of the operating system the bar uses to be read
// by screen readers, named after the operations themselves. The Win32
// implementation passes each call straight through; tests use a simulated
// system.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/AccessibilityTypes.h"
#include "ui/Types.h"

namespace platform {

class IAccessibility {
 public:
  virtual ~IAccessibility() = default;

  // The text as a new string of the system's string allocator, which the
  // caller of an accessible object frees (SysAllocStringLen); null when
  // there is no memory for it.
  virtual com::BSTR AllocString(std::u16string_view text) = 0;
  // Frees such a string; null is nothing to free (SysFreeString).
  virtual void FreeString(com::BSTR text) = 0;

  // The answer to WM_GETOBJECT that hands `object` as its IAccessible to the
  // program that asked (LresultFromObject with IID_IAccessible and the
  // message's `flags`); none when the system cannot make it.
  virtual std::optional<std::intptr_t> LresultFromObject(std::uintptr_t flags,
                                                         com::IAccessible* object) = 0;
  // The system's accessible object of the window itself, with its frame
  // (AccessibleObjectFromWindow with OBJID_WINDOW), with a reference for the
  // caller; null when there is none.
  virtual com::IDispatch* WindowObject(HWND window) = 0;
  // Tells screen readers that the keyboard focus moved to a child of the
  // window's client object (NotifyWinEvent with EVENT_OBJECT_FOCUS and
  // OBJID_CLIENT).
  virtual void NotifyFocus(HWND window, com::LONG child) = 0;
  // Tells screen readers that the children of the window's client object
  // changed (NotifyWinEvent with EVENT_OBJECT_REORDER and OBJID_CLIENT).
  virtual void NotifyReorder(HWND window) = 0;
};

}  // namespace platform
