// The program's icon: its first icon resource, the one the shell shows for
// the program file, whatever its name.
#pragma once

#include <windows.h>

namespace ui::win32 {

// The icon at the system's icon size, shared by the system (never
// destroyed); null when the module has no icon resource.
HICON LoadProgramIcon(HINSTANCE instance);

// The image of the icon group made for `pixels` x `pixels` (or the best
// match the group has), scaled to that size; the caller destroys it with
// DestroyIcon. Null when the module has no icon resource or the image
// cannot be loaded.
HICON LoadProgramIconOfSize(HINSTANCE instance, int pixels);

}  // namespace ui::win32
