// Reads the windows of another process the way a user would see them: their
// classes, texts, styles and places on the screen, the pixels on the screen
// and the tooltips that are showing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::inspect {

struct ChildWindow {
  HWND hwnd = nullptr;
  HWND parent = nullptr;
  std::wstring className;
  std::wstring text;
  DWORD style = 0;
  DWORD exStyle = 0;
  bool visible = false;
  int controlId = 0;
  RECT rectInParent{};  // relative to the parent's client area
};

struct WindowSnapshot {
  HWND hwnd = nullptr;
  DWORD processId = 0;
  std::wstring className;
  std::wstring caption;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT windowRect{};     // screen coordinates
  RECT clientRect{};     // GetClientRect: origin (0, 0)
  POINT clientOrigin{};  // screen coordinates of the client area's (0, 0)
  HWND owner = nullptr;
  bool visible = false;
  std::vector<ChildWindow> descendants;  // in EnumChildWindows order
};

struct WindowFilter {
  std::optional<DWORD> processId;
  std::optional<std::wstring> className;
  std::optional<std::wstring> caption;
  bool visibleOnly = true;
};

// Top-level windows matching every field the filter sets, in Z order.
std::vector<HWND> FindTopLevelWindows(const WindowFilter& filter);

std::wstring ClassNameOf(HWND window);

// The text a window reports to WM_GETTEXT. Works across processes, where
// GetWindowTextW only returns captions of top-level windows. Empty when the
// window does not answer within a second.
std::wstring TextOf(HWND window);

// Nothing when the window no longer exists.
std::optional<WindowSnapshot> TakeSnapshot(HWND topLevel);

// The first descendant of the given class, if any.
const ChildWindow* FindDescendant(const WindowSnapshot& snapshot, std::wstring_view className);

struct ScreenCapture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top to bottom

  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// The screen's pixels inside a rectangle in screen coordinates; nothing when
// the rectangle is empty or the screen cannot be read.
std::optional<ScreenCapture> CaptureScreen(const RECT& screenRect);

// Writes a 32-bit bottom-up .bmp file.
bool SaveBmp(const ScreenCapture& capture, const std::filesystem::path& path);

// Saves the whole screen as a .bmp file, creating its folder; false when the
// screen cannot be read or the file not written.
bool SaveScreenBmp(const std::filesystem::path& path);

// The 0x00RRGGBB form of a COLORREF, for comparing with captured pixels.
constexpr std::uint32_t ToPixel(COLORREF color) {
  return (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
}

struct Tooltip {
  HWND hwnd = nullptr;
  std::wstring text;
  RECT windowRect{};  // screen coordinates
};

// The visible "tooltips_class32" windows of a process and the tips they show.
std::vector<Tooltip> VisibleTooltipsOf(DWORD processId);

}  // namespace quorbel::inspect
