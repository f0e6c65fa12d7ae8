// The window classes of the toolkit's own windows.
#pragma once

#include <windows.h>

namespace ui::win32 {

inline constexpr wchar_t kApplicationClass[] = L"QuorbelApplication";
inline constexpr wchar_t kFormClass[] = L"QuorbelForm";
inline constexpr wchar_t kPanelClass[] = L"QuorbelPanel";

// Registers the classes; a class registered before stays as it is.
void RegisterWindowClasses(HINSTANCE instance);

}  // namespace ui::win32
