#include "ui/win32/Tooltips.h"

#include <commctrl.h>

#include <string>

#include "ui/win32/Wide.h"

namespace ui::win32 {
namespace {

// The tool entry of a window. The version 2 size is understood by every
// comctl32, with or without a manifest that selects version 6.
TTTOOLINFOW ToolOf(HWND tool) {
  TTTOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = tool;
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  return info;
}

}  // namespace

TooltipWindow::TooltipWindow(HINSTANCE instance, HWND owner)
    : hwnd_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, nullptr)) {
  // A width limit makes the control break hints at their line breaks.
  if (hwnd_ != nullptr) SendMessageW(hwnd_, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN));
}

TooltipWindow::~TooltipWindow() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

bool AddTool(HWND tooltip, HWND tool, std::u16string_view hint) {
  if (tooltip == nullptr || tool == nullptr || hint.empty()) return false;
  std::wstring text = ToWide(hint);
  TTTOOLINFOW info = ToolOf(tool);
  info.lpszText = text.data();
  return SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)) != FALSE;
}

void RemoveTool(HWND tooltip, HWND tool) {
  if (tooltip == nullptr || tool == nullptr) return;
  TTTOOLINFOW info = ToolOf(tool);
  SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace ui::win32
