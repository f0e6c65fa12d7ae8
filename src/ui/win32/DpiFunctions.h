// The system's density and a window's frame at a density, through the calls
// of Windows 10 where the system has them; older systems answer with the
// screen's logical density and frames at it.
#pragma once

#include <windows.h>

namespace ui::win32 {

// GetDpiForSystem, else the screen's LOGPIXELSY.
int SystemPixelsPerInch();
// The outer rectangle of a window of these styles around a client
// rectangle, with its frame at a density (AdjustWindowRectExForDpi), else
// at the system's density.
RECT OuterRectForClient(RECT client, DWORD style, DWORD exStyle, int pixelsPerInch);

}  // namespace ui::win32
