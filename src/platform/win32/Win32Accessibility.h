// The accessibility services, passed straight to Windows. oleacc.dll is not
// among the program's imports: it is loaded from the system folder when
// first needed, and where it is missing the program has no accessible
// objects to hand out.
#pragma once

#include "platform/Accessibility.h"

namespace platform::win32 {

class Win32Accessibility : public IAccessibility {
 public:
  com::BSTR AllocString(std::u16string_view text) override;
  void FreeString(com::BSTR text) override;
  std::optional<std::intptr_t> LresultFromObject(std::uintptr_t flags,
                                                 com::IAccessible* object) override;
  com::IDispatch* WindowObject(HWND window) override;
  void NotifyFocus(HWND window, com::LONG child) override;
  void NotifyReorder(HWND window) override;
};

}  // namespace platform::win32
