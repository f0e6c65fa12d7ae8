// Hints: one tooltip window per form, with one tool for each window on it
// that shows a hint. The tooltip control subclasses each tool window to see
// the mouse over it.
#pragma once

#include <windows.h>

#include <string_view>

namespace ui::win32 {

class TooltipWindow {
 public:
  // The owner is the application's window, not the form: under Wine a window
  // that owns a topmost window (a tooltip window always is one) can no
  // longer be made topmost itself.
  TooltipWindow(HINSTANCE instance, HWND owner);
  TooltipWindow(const TooltipWindow&) = delete;
  TooltipWindow& operator=(const TooltipWindow&) = delete;
  ~TooltipWindow();

  HWND Handle() const { return hwnd_; }

 private:
  HWND hwnd_;
};

// Shows `hint` over the window `tool`, which has no tool yet; whether the
// tooltip window took it. Nothing happens for an empty hint or without a
// tooltip window.
bool AddTool(HWND tooltip, HWND tool, std::u16string_view hint);
void RemoveTool(HWND tooltip, HWND tool);

}  // namespace ui::win32
