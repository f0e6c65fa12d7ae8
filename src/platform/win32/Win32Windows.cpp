// Other programs' windows and synthesized input, passed straight to Windows.
#include <windows.h>

#include <cstddef>

#include "platform/win32/Win32Platform.h"

namespace platform::win32 {
namespace {

static_assert(sizeof(Input) == sizeof(INPUT));
static_assert(offsetof(Input, ki) == offsetof(INPUT, ki));
static_assert(offsetof(Input, ki.wVk) == offsetof(INPUT, ki.wVk));
static_assert(offsetof(Input, ki.wScan) == offsetof(INPUT, ki.wScan));
static_assert(offsetof(Input, ki.dwFlags) == offsetof(INPUT, ki.dwFlags));
static_assert(offsetof(Input, ki.time) == offsetof(INPUT, ki.time));
static_assert(offsetof(Input, ki.dwExtraInfo) == offsetof(INPUT, ki.dwExtraInfo));
static_assert(kInputKeyboard == INPUT_KEYBOARD && kKeyEventFKeyUp == KEYEVENTF_KEYUP);
static_assert(kVkMenu == VK_MENU && kVkNumpad0 == VK_NUMPAD0 && kMapVkVkToVsc == MAPVK_VK_TO_VSC);
static_assert(kKeyEventFExtendedKey == KEYEVENTF_EXTENDEDKEY &&
              kKeyEventFUnicode == KEYEVENTF_UNICODE);
static_assert(kVkLShift == VK_LSHIFT && kVkRShift == VK_RSHIFT && kVkLControl == VK_LCONTROL &&
              kVkRControl == VK_RCONTROL && kVkLWin == VK_LWIN && kVkRWin == VK_RWIN);
static_assert(kWmChar == WM_CHAR && kSmtoAbortIfHung == SMTO_ABORTIFHUNG);
static_assert(kSwpNoSize == SWP_NOSIZE && kSwpNoMove == SWP_NOMOVE &&
              kSwpNoActivate == SWP_NOACTIVATE);

// The result points into `storage`, which the caller must keep alive and unchanged for as long as
// the pointer is in use.
const wchar_t* Wide(std::u16string_view text, std::wstring& storage) {
  storage.assign(text.begin(), text.end());
  return storage.c_str();
}

// The cast relies on wchar_t being 16 bits wide on Windows. A length of 0, which the window
// queries below answer on failure, gives an empty string.
std::u16string Narrowed(const wchar_t* text, int length) {
  return {reinterpret_cast<const char16_t*>(text),
          static_cast<std::size_t>(length > 0 ? length : 0)};
}

// `visit` carries the address of the caller's std::function through the untyped parameter. A false
// from it becomes FALSE, which ends the enumeration early.
BOOL CALLBACK VisitChild(HWND window, LPARAM visit) {
  return (*reinterpret_cast<const std::function<bool(HWND)>*>(visit))(window) ? TRUE : FALSE;
}

}  // namespace

HWND Win32Platform::GetForegroundWindow() {
  return ::GetForegroundWindow();
}

bool Win32Platform::IsWindowOfThisProcess(HWND window) {
  DWORD process = 0;
  // A thread id of 0 means the window does not exist; `process` is then not compared.
  return GetWindowThreadProcessId(window, &process) != 0 && process == GetCurrentProcessId();
}

ui::TPoint Win32Platform::GetCursorPos() {
  POINT p{};
  ::GetCursorPos(&p);
  // When the query fails the point is still the zeroed one, (0, 0).
  return {p.x, p.y};
}

std::u16string Win32Platform::GetClassNameW(HWND window, int bufferLength) {
  if (bufferLength <= 0) return {};
  // The length counts the terminating null, so a buffer of 256 returns at most 255 characters of
  // the name and cuts off the rest.
  std::wstring buffer(static_cast<std::size_t>(bufferLength), L'\0');
  return Narrowed(buffer.data(), ::GetClassNameW(window, buffer.data(), bufferLength));
}

std::u16string Win32Platform::GetWindowTextW(HWND window, int bufferLength) {
  if (bufferLength <= 0) return {};
  std::wstring buffer(static_cast<std::size_t>(bufferLength), L'\0');
  return Narrowed(buffer.data(), ::GetWindowTextW(window, buffer.data(), bufferLength));
}

HWND Win32Platform::FindWindowW(std::u16string_view className, std::u16string_view caption) {
  std::wstring classStorage;
  // Each argument needs a string of its own, because both pointers must be valid during the same
  // call.
  std::wstring captionStorage;
  // An empty caption is a caption, not "any caption".
  return ::FindWindowW(Wide(className, classStorage), Wide(caption, captionStorage));
}

// Passing the address of `visit` works because Windows makes all the callbacks before this call
// returns.
void Win32Platform::EnumChildWindows(HWND parent, const std::function<bool(HWND)>& visit) {
  ::EnumChildWindows(parent, VisitChild, reinterpret_cast<LPARAM>(&visit));
}

bool Win32Platform::IsWindowVisible(HWND window) {
  return ::IsWindowVisible(window) != FALSE;
}

bool Win32Platform::SendMessageTimeoutW(HWND window, std::uint32_t message, std::uintptr_t wParam,
                                        std::intptr_t lParam, std::uint32_t flags,
                                        std::uint32_t timeout) {
  // The null drops the window's own answer: true says only that it handled the message in time,
  // whatever it replied.
  return ::SendMessageTimeoutW(window, message, wParam, lParam, flags, timeout, nullptr) != 0;
}

bool Win32Platform::SetForegroundWindow(HWND window) {
  return ::SetForegroundWindow(window) != FALSE;
}

HWND Win32Platform::SetFocus(HWND window) {
  return ::SetFocus(window);
}

HWND Win32Platform::GetThreadFocusWindow(HWND window) {
  // Focus is kept per thread, and ::GetFocus sees only the calling thread's. Asking for the state
  // of the thread that owns `window` also works for another program's window.
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  GUITHREADINFO info{};
  // Windows rejects the structure unless its size is filled in first.
  info.cbSize = sizeof info;
  if (thread == 0 || !GetGUIThreadInfo(thread, &info)) return nullptr;
  return info.hwndFocus;
}

bool Win32Platform::SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                                 std::uint32_t flags) {
  return ::SetWindowPos(window, insertAfter, x, y, cx, cy, flags) != FALSE;
}

std::uint32_t Win32Platform::SendInput(std::uint32_t count, Input* inputs, int size) {
  // The answer is the number of events inserted, which can be less than `count`. `size` is the
  // size of one element, not of the array.
  return ::SendInput(count, reinterpret_cast<INPUT*>(inputs), size);
}

std::uint32_t Win32Platform::MapVirtualKeyW(std::uint32_t code, std::uint32_t mapType) {
  return ::MapVirtualKeyW(code, mapType);
}

bool Win32Platform::IsKeyDown(std::uint16_t virtualKey) {
  return (static_cast<unsigned short>(::GetAsyncKeyState(virtualKey)) & 0x8000U) != 0;
}

}  // namespace platform::win32
