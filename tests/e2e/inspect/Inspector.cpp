/*
 * Finds other processes' windows, copies their state into plain structs and turns screen pixels
 * into arrays or .bmp files. One enumeration callback forwards each handle to a C++ callable;
 * window search and snapshots are both built on it. Texts are requested by message with a time
 * limit, so a hung target delays the caller but cannot block it for good. Nothing is cached: a
 * result describes the moment it was read.
 */
#include "Inspector.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

namespace quorbel::inspect {
namespace {

// Applies to each message; TextOf sends two, so one slow window can cost about two seconds.
constexpr UINT kTextTimeoutMs = 1000;
constexpr wchar_t kTooltipClass[] = L"tooltips_class32";

using WindowVisitor = std::function<void(HWND)>;

// The visitor travels as a pointer to the caller's object, which outlives the enumeration because
// EnumWindows and EnumChildWindows return only after the last callback.
BOOL CALLBACK Visit(HWND hwnd, LPARAM visitor) {
  (*reinterpret_cast<const WindowVisitor*>(visitor))(hwnd);
  return TRUE;
}

void EnumTopLevel(const WindowVisitor& visit) {
  EnumWindows(Visit, reinterpret_cast<LPARAM>(&visit));
}

// EnumChildWindows already descends into grandchildren, so no visitor needs to recurse.
void EnumDescendants(HWND parent, const WindowVisitor& visit) {
  EnumChildWindows(parent, Visit, reinterpret_cast<LPARAM>(&visit));
}

DWORD ProcessOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processId;
}

DWORD StyleOf(HWND window, int index) {
  return static_cast<DWORD>(GetWindowLongPtrW(window, index));
}

// A rectangle in screen coordinates mapped into a window's client area.
RECT ToClient(HWND window, RECT rect) {
  // A RECT has the memory layout of two POINTs. With the client area's corner at (100, 50) on
  // screen, {110, 60, 210, 90} becomes {10, 10, 110, 40}.
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

ChildWindow DescribeChild(HWND hwnd) {
  ChildWindow child;
  child.hwnd = hwnd;
  // GA_PARENT gives the real parent and never an owner; the rectangle below is mapped relative to
  // it.
  child.parent = GetAncestor(hwnd, GA_PARENT);
  child.className = ClassNameOf(hwnd);
  child.text = TextOf(hwnd);
  child.style = StyleOf(hwnd, GWL_STYLE);
  child.exStyle = StyleOf(hwnd, GWL_EXSTYLE);
  child.visible = IsWindowVisible(hwnd) != FALSE;
  child.controlId = GetDlgCtrlID(hwnd);
  RECT screen{};
  GetWindowRect(hwnd, &screen);
  child.rectInParent = ToClient(child.parent, screen);
  return child;
}

// A DC from GetDC must be released and one from CreateCompatibleDC deleted, hence two deleters for
// the same handle type.
struct DcReleaser {
  void operator()(HDC dc) const { ReleaseDC(nullptr, dc); }
};
struct DcDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
struct ObjectDeleter {
  void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};

}  // namespace

std::vector<HWND> FindTopLevelWindows(const WindowFilter& filter) {
  std::vector<HWND> found;
  EnumTopLevel([&](HWND hwnd) {
    if (filter.visibleOnly && !IsWindowVisible(hwnd)) return;
    if (filter.processId && ProcessOf(hwnd) != *filter.processId) return;
    if (filter.className && ClassNameOf(hwnd) != *filter.className) return;
    // Compared last because TextOf has to wait for the window to answer; windows ruled out above
    // are never asked.
    if (filter.caption && TextOf(hwnd) != *filter.caption) return;
    found.push_back(hwnd);
  });
  return found;
}

std::wstring ClassNameOf(HWND window) {
  wchar_t name[256];
  const int length = GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                           kTextTimeoutMs, &length)) {
    return {};
  }
  // WM_GETTEXT counts the terminator in the buffer size: a length of 5 needs 6 characters, reports
  // 5 copied and is cut back to 5.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG | SMTO_BLOCK, kTextTimeoutMs, &copied)) {
    return {};
  }
  // The text can change between the two messages; a shorter one loses its trailing zeros here.
  text.resize(copied < text.size() ? copied : text.size() - 1);
  return text;
}

std::optional<WindowSnapshot> TakeSnapshot(HWND topLevel) {
  WindowSnapshot snapshot;
  // Only these calls decide whether there is a snapshot. A window that closes later still yields
  // one, with whatever could be read.
  if (!IsWindow(topLevel) || !GetWindowRect(topLevel, &snapshot.windowRect) ||
      !GetClientRect(topLevel, &snapshot.clientRect) ||
      !ClientToScreen(topLevel, &snapshot.clientOrigin)) {
    return std::nullopt;
  }
  snapshot.hwnd = topLevel;
  snapshot.processId = ProcessOf(topLevel);
  snapshot.className = ClassNameOf(topLevel);
  snapshot.caption = TextOf(topLevel);
  snapshot.style = StyleOf(topLevel, GWL_STYLE);
  snapshot.exStyle = StyleOf(topLevel, GWL_EXSTYLE);
  snapshot.owner = GetWindow(topLevel, GW_OWNER);
  snapshot.visible = IsWindowVisible(topLevel) != FALSE;
  EnumDescendants(topLevel,
                  [&](HWND hwnd) { snapshot.descendants.push_back(DescribeChild(hwnd)); });
  return snapshot;
}

// The match is case-sensitive. The pointer refers into the snapshot and dangles once that is
// destroyed or its descendants change.
const ChildWindow* FindDescendant(const WindowSnapshot& snapshot, std::wstring_view className) {
  for (const ChildWindow& child : snapshot.descendants) {
    if (child.className == className) return &child;
  }
  return nullptr;
}

std::optional<ScreenCapture> CaptureScreen(const RECT& screenRect) {
  const int width = screenRect.right - screenRect.left;
  const int height = screenRect.bottom - screenRect.top;
  if (width <= 0 || height <= 0) return std::nullopt;

  const std::unique_ptr<std::remove_pointer_t<HDC>, DcReleaser> screen(GetDC(nullptr));
  if (!screen) return std::nullopt;
  const std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter> memory(
      CreateCompatibleDC(screen.get()));
  if (!memory) return std::nullopt;

  // At 32 bits a pixel the rows need no padding, so the section can be copied as one block.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const std::unique_ptr<std::remove_pointer_t<HBITMAP>, ObjectDeleter> bitmap(
      CreateDIBSection(memory.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) return std::nullopt;

  const HGDIOBJ previous = SelectObject(memory.get(), bitmap.get());
  // CAPTUREBLT includes layered windows lying over the area.
  const BOOL copied = BitBlt(memory.get(), 0, 0, width, height, screen.get(), screenRect.left,
                             screenRect.top, SRCCOPY | CAPTUREBLT);
  // GDI may batch drawing, so it is flushed before the bits are read directly.
  GdiFlush();
  // The bitmap must leave the DC before it is deleted.
  SelectObject(memory.get(), previous);
  if (!copied) return std::nullopt;

  ScreenCapture capture;
  capture.width = width;
  capture.height = height;
  capture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  std::memcpy(capture.pixels.data(), bits, capture.pixels.size() * sizeof(std::uint32_t));
  // BI_RGB leaves the top byte undefined; clearing it lets pixels compare equal to ToPixel values.
  for (std::uint32_t& pixel : capture.pixels) pixel &= 0x00FFFFFFu;
  return capture;
}

bool SaveBmp(const ScreenCapture& capture, const std::filesystem::path& path) {
  // A 10 x 2 capture has 80 pixel bytes, which makes a file of 14 + 40 + 80 = 134 bytes.
  const auto pixelBytes = static_cast<DWORD>(capture.pixels.size() * sizeof(std::uint32_t));
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER header{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(file) + sizeof(header);
  file.bfSize = file.bfOffBits + pixelBytes;
  header.biSize = sizeof(header);
  header.biWidth = capture.width;
  header.biHeight = capture.height;  // bottom-up rows
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  header.biSizeImage = pixelBytes;

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(&file), sizeof(file));
  out.write(reinterpret_cast<const char*>(&header), sizeof(header));
  const auto rowBytes = static_cast<std::streamsize>(capture.width) * 4;
  // The capture is stored top row first, so its rows are written in reverse.
  for (int y = capture.height - 1; y >= 0; --y) {
    out.write(
        reinterpret_cast<const char*>(
            &capture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(capture.width)]),
        rowBytes);
  }
  // Closing first flushes the buffer, so a late write error also reaches the result.
  out.close();
  return static_cast<bool>(out);
}

bool SaveScreenBmp(const std::filesystem::path& path) {
  const std::optional<ScreenCapture> screen =
      CaptureScreen({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  if (!screen) return false;
  // A folder that cannot be created shows up as a failed write in SaveBmp.
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  return SaveBmp(*screen, path);
}

std::vector<Tooltip> VisibleTooltipsOf(DWORD processId) {
  std::vector<Tooltip> tooltips;
  // The filter's visibleOnly default keeps out tooltips that exist but are not showing.
  WindowFilter filter;
  filter.processId = processId;
  filter.className = kTooltipClass;
  for (HWND hwnd : FindTopLevelWindows(filter)) {
    Tooltip tip;
    tip.hwnd = hwnd;
    tip.text = TextOf(hwnd);
    GetWindowRect(hwnd, &tip.windowRect);
    tooltips.push_back(std::move(tip));
  }
  return tooltips;
}

}  // namespace quorbel::inspect
