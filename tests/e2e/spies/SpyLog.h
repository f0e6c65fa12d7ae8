// The lines the spy programs write to their logs and the test drivers read
// back: one event a line, in the order the spy saw them.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

namespace quorbel::e2e::spy {

struct MessageName {
  UINT message;
  const char* name;
};

// The keyboard messages a key spy writes down.
inline constexpr MessageName kKeyMessages[] = {
    {WM_KEYDOWN, "WM_KEYDOWN"},
    {WM_KEYUP, "WM_KEYUP"},
    {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
    {WM_SYSKEYUP, "WM_SYSKEYUP"},
    {WM_CHAR, "WM_CHAR"},
    {WM_SYSCHAR, "WM_SYSCHAR"},
    {WM_DEADCHAR, "WM_DEADCHAR"},
    {WM_SYSDEADCHAR, "WM_SYSDEADCHAR"},
};

// A keyboard message with its virtual-key code (or character) and the scan
// code that bits 16 to 23 of its lParam carry; empty for other messages.
inline std::string KeyMessageLine(UINT message, unsigned code, unsigned scan) {
  for (const MessageName& known : kKeyMessages) {
    if (known.message != message) continue;
    char line[64];
    std::snprintf(line, sizeof(line), "%s 0x%02X scan 0x%02X", known.name, code, scan & 0xFFu);
    return line;
  }
  return {};
}

// The window gained or lost the keyboard focus.
inline constexpr char kSetFocusLine[] = "WM_SETFOCUS";
inline constexpr char kKillFocusLine[] = "WM_KILLFOCUS";

// The drop spy's window class, and the beginnings of its lines: a drag
// entered or left its window, or was dropped on it.
inline constexpr wchar_t kDropSpyClass[] = L"QuorbelDropSpy";
inline constexpr char kDragEnterLine[] = "DragEnter";
inline constexpr char kDragLeaveLine[] = "DragLeave";
inline constexpr char kDropLine[] = "Drop";

// The clipboard holder's window class: the window keeps the clipboard open
// from its start until it is closed.
inline constexpr wchar_t kClipboardHolderClass[] = L"QuorbelClipboardHolder";

}  // namespace quorbel::e2e::spy
