// What the hanging editor (hanging_editor.exe) and the tests that drive it
// agree on: the message that makes it hang, and its log's lines.
//
// It writes "WM_CHAR 0xCODE scan 0xSCAN" (SpyLog.h) for each character its
// edit receives, and "Hung" just before it stops handling messages.
#pragma once

#include <windows.h>

namespace quorbel::e2e::spy {

// Posted to its main window: stop handling messages until the process is
// ended from outside.
inline constexpr UINT kHangMessage = WM_APP + 1;

inline constexpr char kHungLine[] = "Hung";

}  // namespace quorbel::e2e::spy
