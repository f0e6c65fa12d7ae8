// The functions of the system DLLs that the start does not need: OLE
// automation's (oleaut32.dll), Active Accessibility's (oleacc.dll) and the
// shell's (shell32.dll, which brings shcore and shlwapi). Each DLL is loaded
// from the system folder at the first use of its table and stays for the
// life of the program, so that the start maps none of them. A function that
// cannot be had is null; its caller answers as for a failed call. OLE's own
// DLL is imported as usual: OLE starts right after the first paint, and a
// click on the About window at once would wait for its loading there instead.
#pragma once

#include <windows.h>

#include <oleacc.h>
#include <oleauto.h>
#include <shellapi.h>

namespace platform::win32 {

// What a caller answers for a function that cannot be had.
inline constexpr HRESULT kFunctionMissing = static_cast<HRESULT>(0x8007007F);

struct AutomationFunctions {
  decltype(&::SysAllocStringLen) sysAllocStringLen;
  decltype(&::SysFreeString) sysFreeString;
  decltype(&::SysStringLen) sysStringLen;
  decltype(&::VariantClear) variantClear;
  decltype(&::VariantChangeTypeEx) variantChangeTypeEx;
  decltype(&::VarI4FromStr) varI4FromStr;
};

struct ActiveAccessibilityFunctions {
  decltype(&::LresultFromObject) lresultFromObject;
  decltype(&::AccessibleObjectFromWindow) accessibleObjectFromWindow;
};

struct ShellFunctions {
  decltype(&::ShellExecuteW) shellExecute;
};

const AutomationFunctions& Automation();
const ActiveAccessibilityFunctions& ActiveAccessibility();
const ShellFunctions& Shell();

}  // namespace platform::win32
