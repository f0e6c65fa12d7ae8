// A function of a DLL, looked up by its name and given its own type.
#pragma once

#include <windows.h>

namespace base::win32 {

// Null where the DLL is missing or does not export the name.
template <typename Function>
Function LookUpFunction(HMODULE dll, const char* name) {
  if (dll == nullptr) return nullptr;
  // Casting the looked-up address to the function's own type is how such a
  // lookup is used.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
}

}  // namespace base::win32
