// What another process holds of the window system: its windows and its GDI
// objects, for finding leaks from outside.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace quorbel::inspect {

// The windows of a process: top-level, their descendants and message-only
// windows.
int WindowCountOf(DWORD processId);

// The GDI objects of a process, from GetGuiResources where the system counts
// them, otherwise from the process's GDI handle table; nothing when neither
// can be read.
std::optional<int> GdiObjectCountOf(DWORD processId);

// The GDI objects of a process by type ("bitmaps 38, fonts 21, ..."), where
// its handle table can be read; empty otherwise.
std::string GdiObjectTypesOf(DWORD processId);

}  // namespace quorbel::inspect
