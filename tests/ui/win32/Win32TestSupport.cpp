/*
 * Puts forms on the screen for the Win32 tests and reads back what the window system shows or
 * holds afterwards. A test shows a form through the fixture, changes it, waits where the effect
 * comes by message, then compares pixels, window handles or the event texts of an EventLog. The
 * window lists are filled by enumeration callbacks that append to a vector passed as their LPARAM.
 * They cover the calling thread alone, so ask for them on the thread that made the windows.
 */
#include "Win32TestSupport.h"

#include <cstdint>

#include "E2eSupport.h"
#include "Resources.h"

namespace win32_test {
namespace {

std::string ButtonName(ui::TMouseButton button) {
  switch (button) {
    case ui::TMouseButton::mbLeft:
      return "L";
    case ui::TMouseButton::mbRight:
      return "R";
    case ui::TMouseButton::mbMiddle:
      return "M";
  }
  return "?";
}

std::string ShiftNames(ui::TShiftState shift) {
  std::string names;
  // The table's order is the order of the names: ssLeft and ssShift together give "Shift+Left".
  // Bits not listed here are dropped.
  const std::pair<ui::TShiftState, const char*> bits[] = {{ui::ssShift, "Shift"},
                                                          {ui::ssLeft, "Left"},
                                                          {ui::ssRight, "Right"},
                                                          {ui::ssDouble, "Double"}};
  for (const auto& [bit, name] : bits) {
    if ((shift & bit) == 0) continue;
    names += names.empty() ? "" : "+";
    names += name;
  }
  return names;
}

std::string MouseEventText(const char* event, ui::TMouseButton button, ui::TShiftState shift, int x,
                           int y) {
  const std::string shiftNames = ShiftNames(shift);
  return std::string(event) + "(" + ButtonName(button) + "," + std::to_string(x) + "," +
         std::to_string(y) + (shiftNames.empty() ? "" : "," + shiftNames) + ")";
}

BOOL CALLBACK Collect(HWND hwnd, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(hwnd);
  return TRUE;
}

BOOL CALLBACK CollectWithChildren(HWND hwnd, LPARAM windows) {
  Collect(hwnd, windows);
  // EnumChildWindows already reaches every descendant, so it gets Collect; passing this function
  // instead would list grandchildren more than once.
  EnumChildWindows(hwnd, Collect, windows);
  return TRUE;
}

}  // namespace

testing::AssertionResult WaitUntil(const std::function<bool()>& condition, std::string_view what,
                                   std::chrono::milliseconds timeout) {
  return quorbel::e2e::PollUntil(condition, timeout, what);
}

Win32Test::~Win32Test() {
  // Goes before the peek, so that a WM_QUIT posted during the teardown is removed too; one left
  // queued would end the message loop of the next test on this thread.
  app_.reset();
  MSG quit;
  PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

ui::TForm& Win32Test::ShownForm(ui::TRect bounds, ui::TColor color) {
  ui::TForm* form = nullptr;
  app_->CreateForm(form);
  form->SetBorderStyle(ui::TFormBorderStyle::bsNone);
  form->SetFormStyle(ui::TFormStyle::fsStayOnTop);
  form->SetColor(color);
  form->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  form->Show();
  return *form;
}

std::vector<COLORREF> CaptureScreen(const RECT& rect) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  // GDI may batch the blit, so it must be finished before the bitmap's memory is read directly.
  GdiFlush();
  // Each pixel is 0x00RRGGBB; a COLORREF is 0x00BBGGRR.
  std::vector<COLORREF> pixels;
  const auto* row = static_cast<const std::uint32_t*>(bits);
  // At 32 bits a pixel the rows have no padding, so one index runs through them all. 0x00FF8000
  // becomes the COLORREF 0x000080FF.
  for (int i = 0; i < width * height; ++i) {
    pixels.push_back(RGB((row[i] >> 16) & 0xFF, (row[i] >> 8) & 0xFF, row[i] & 0xFF));
  }
  // A bitmap can't be deleted while selected into a DC.
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

int GdiObjectCount() {
  // A failed count gives -1, which would pass an "at most" check, so test the baseline for being
  // above zero.
  return quorbel::inspect::GdiObjectCountOf(GetCurrentProcessId()).value_or(-1);
}

std::vector<HWND> ThreadWindows() {
  std::vector<HWND> windows;
  const auto list = reinterpret_cast<LPARAM>(&windows);
  EnumThreadWindows(GetCurrentThreadId(), CollectWithChildren, list);
  // Message-only windows are found by walking the children of HWND_MESSAGE, each search resuming
  // after the last handle. The walk meets other threads' windows too, hence the check.
  for (HWND hwnd = nullptr; (hwnd = FindWindowExW(HWND_MESSAGE, hwnd, nullptr, nullptr));) {
    if (GetWindowThreadProcessId(hwnd, nullptr) == GetCurrentThreadId()) {
      CollectWithChildren(hwnd, list);
    }
  }
  return windows;
}

RECT RectInParent(HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  // Maps the RECT as two points, its corners. Without a parent they stay screen coordinates.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

ui::TRect ToTRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// Replaces the control's handlers with ones that hold this log's address, so the log must stay in
// place while the control can fire.
void EventLog::Watch(ui::TControl& control) {
  control.OnMouseDown = [this](ui::TObject*, ui::TMouseButton button, ui::TShiftState shift, int x,
                               int y) {
    events.push_back(MouseEventText("Down", button, shift, x, y));
  };
  control.OnMouseUp = [this](ui::TObject*, ui::TMouseButton button, ui::TShiftState shift, int x,
                             int y) {
    events.push_back(MouseEventText("Up", button, shift, x, y));
  };
  control.OnClick = [this](ui::TObject*) { events.push_back("Click"); };
  control.OnDblClick = [this](ui::TObject*) { events.push_back("DblClick"); };
}

}  // namespace win32_test
