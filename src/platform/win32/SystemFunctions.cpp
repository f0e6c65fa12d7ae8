#include "platform/win32/SystemFunctions.h"

#include <string>

namespace platform::win32 {
namespace {

// By its full path in the system folder, never from the program's folder or
// the current one.
HMODULE LoadSystemDll(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  std::wstring path(folder, length);
  path += L'\\';
  path += name;
  return LoadLibraryW(path.c_str());
}

template <typename Function>
Function Find(HMODULE dll, const char* name) {
  if (dll == nullptr) return nullptr;
  // The functions are looked up by name: casting the address to the
  // function's own type is how such a lookup is used.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
}

}  // namespace

const AutomationFunctions& Automation() {
  static const AutomationFunctions functions = [] {
    const HMODULE dll = LoadSystemDll(L"oleaut32.dll");
    using F = AutomationFunctions;
    return F{Find<decltype(F::sysAllocStringLen)>(dll, "SysAllocStringLen"),
             Find<decltype(F::sysFreeString)>(dll, "SysFreeString"),
             Find<decltype(F::sysStringLen)>(dll, "SysStringLen"),
             Find<decltype(F::variantClear)>(dll, "VariantClear"),
             Find<decltype(F::variantChangeTypeEx)>(dll, "VariantChangeTypeEx"),
             Find<decltype(F::varI4FromStr)>(dll, "VarI4FromStr")};
  }();
  return functions;
}

const ShellFunctions& Shell() {
  static const ShellFunctions functions = [] {
    const HMODULE dll = LoadSystemDll(L"shell32.dll");
    return ShellFunctions{Find<decltype(ShellFunctions::shellExecute)>(dll, "ShellExecuteW")};
  }();
  return functions;
}

}  // namespace platform::win32
