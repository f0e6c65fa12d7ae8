#include "platform/win32/SystemFunctions.h"

#include <string>

#include "base/win32/FunctionLookup.h"

namespace platform::win32 {
namespace {

using base::win32::LookUpFunction;

// By its full path in the system folder, never from the program's folder or
// the current one.
HMODULE LoadSystemDll(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  // On success the length leaves out the terminating null. A folder that does not fit gives the
  // size needed instead, so MAX_PATH or more means the buffer holds no usable path.
  if (length == 0 || length >= MAX_PATH) return nullptr;
  std::wstring path(folder, length);
  path += L'\\';
  path += name;
  return LoadLibraryW(path.c_str());
}

}  // namespace

const AutomationFunctions& Automation() {
  static const AutomationFunctions functions = [] {
    const HMODULE dll = LoadSystemDll(L"oleaut32.dll");
    using F = AutomationFunctions;
    return F{LookUpFunction<decltype(F::sysAllocStringLen)>(dll, "SysAllocStringLen"),
             LookUpFunction<decltype(F::sysFreeString)>(dll, "SysFreeString"),
             LookUpFunction<decltype(F::sysStringLen)>(dll, "SysStringLen"),
             LookUpFunction<decltype(F::variantClear)>(dll, "VariantClear"),
             LookUpFunction<decltype(F::variantChangeTypeEx)>(dll, "VariantChangeTypeEx"),
             LookUpFunction<decltype(F::varI4FromStr)>(dll, "VarI4FromStr")};
  }();
  return functions;
}

const ActiveAccessibilityFunctions& ActiveAccessibility() {
  static const ActiveAccessibilityFunctions functions = [] {
    const HMODULE dll = LoadSystemDll(L"oleacc.dll");
    using F = ActiveAccessibilityFunctions;
    return F{
        LookUpFunction<decltype(F::lresultFromObject)>(dll, "LresultFromObject"),
        LookUpFunction<decltype(F::accessibleObjectFromWindow)>(dll, "AccessibleObjectFromWindow")};
  }();
  return functions;
}

const ShellFunctions& Shell() {
  static const ShellFunctions functions = [] {
    const HMODULE dll = LoadSystemDll(L"shell32.dll");
    return ShellFunctions{
        LookUpFunction<decltype(ShellFunctions::shellExecute)>(dll, "ShellExecuteW")};
  }();
  return functions;
}

}  // namespace platform::win32
