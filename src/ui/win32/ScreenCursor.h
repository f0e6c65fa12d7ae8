// The system cursors behind the toolkit's screen cursor values.
#pragma once

#include <windows.h>

#include "ui/Types.h"

namespace ui::win32 {

// The cursor that shows `cursor`; null for crDefault, where each window shows its own.
HCURSOR CursorHandleOf(TCursor cursor);

}  // namespace ui::win32
