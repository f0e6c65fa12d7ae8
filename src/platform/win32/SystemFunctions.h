// The functions of the system DLLs that the start does not need: OLE's
// (ole32.dll), OLE automation's (oleaut32.dll) and the shell's
// (shell32.dll). Each DLL is loaded from the system folder at the first use
// of its table and stays for the life of the program, so that the start maps
// none of them. A function that cannot be had is null; its caller answers as
// for a failed call.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <ole2.h>
#include <oleauto.h>
#include <shellapi.h>

namespace platform::win32 {

// What a caller answers for a function that cannot be had.
inline constexpr HRESULT kFunctionMissing = static_cast<HRESULT>(0x8007007F);

struct OleFunctions {
  decltype(&::OleInitialize) oleInitialize;
  decltype(&::OleUninitialize) oleUninitialize;
  decltype(&::DoDragDrop) doDragDrop;
  decltype(&::CoInitializeEx) coInitializeEx;
  decltype(&::CoUninitialize) coUninitialize;
  decltype(&::CLSIDFromProgID) clsidFromProgId;
  decltype(&::CoCreateInstance) coCreateInstance;
};

struct AutomationFunctions {
  decltype(&::SysAllocStringLen) sysAllocStringLen;
  decltype(&::SysFreeString) sysFreeString;
  decltype(&::SysStringLen) sysStringLen;
  decltype(&::VariantClear) variantClear;
  decltype(&::VariantChangeTypeEx) variantChangeTypeEx;
  decltype(&::VarI4FromStr) varI4FromStr;
};

struct ShellFunctions {
  decltype(&::ShellExecuteW) shellExecute;
};

const OleFunctions& Ole();
const AutomationFunctions& Automation();
const ShellFunctions& Shell();

}  // namespace platform::win32
