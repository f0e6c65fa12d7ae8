// One bar per user session: a mutex and an eight-byte block that holds the
// bar's window, both named in the session's namespace after the user.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/win32/Win32Platform.h"

namespace platform::win32 {
namespace {

// In milliseconds.
constexpr DWORD kHandOverTimeout = 2000;

// For "bar" and a user called user1 the result is Local\Quorbel-bar-user1. If the user name cannot
// be read, the name ends after the last hyphen. Publisher and finder must pass the same word to
// meet at the same object.
std::wstring SessionName(const wchar_t* what) {
  std::wstring name = L"Local\\Quorbel-";
  name += what;
  name += L"-";
  wchar_t user[257] = {};
  DWORD length = 257;
  if (::GetUserNameW(user, &length) != FALSE) name += user;
  return name;
}

}  // namespace

Win32Platform::~Win32Platform() {
  // Windows removes a named object with its last handle, so closing these withdraws the window and
  // gives up the claim.
  if (instanceBlock_ != nullptr) ::CloseHandle(instanceBlock_);
  if (instanceMutex_ != nullptr) ::CloseHandle(instanceMutex_);
}

// True means this start may go on as the session's bar; a repeated call on the holder stays true.
bool Win32Platform::ClaimSessionInstance() {
  if (instanceMutex_ != nullptr) return true;
  const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, SessionName(L"instance").c_str());
  // If the mutex cannot be had at all, the program starts anyway rather than not at all.
  if (mutex == nullptr) return true;
  // CreateMutexW also returns a handle when the mutex exists already; only the last error tells
  // the two cases apart.
  if (::GetLastError() == ERROR_ALREADY_EXISTS) {
    ::CloseHandle(mutex);
    return false;
  }
  instanceMutex_ = mutex;
  return true;
}

void Win32Platform::PublishInstanceWindow(HWND window) {
  // The block is created once and kept open; a later call only overwrites the window stored in it.
  if (instanceBlock_ == nullptr) {
    instanceBlock_ = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                          sizeof(std::uint64_t), SessionName(L"bar").c_str());
  }
  if (instanceBlock_ == nullptr) return;
  void* view = ::MapViewOfFile(instanceBlock_, FILE_MAP_WRITE, 0, 0, sizeof(std::uint64_t));
  if (view == nullptr) return;
  // Stored as 64 bits whatever the pointer size, so the block has one layout for 32-bit and 64-bit
  // builds.
  const auto value = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(window));
  std::memcpy(view, &value, sizeof value);
  ::UnmapViewOfFile(view);
}

HWND Win32Platform::FindInstanceWindow() {
  const HANDLE block = ::OpenFileMappingW(FILE_MAP_READ, FALSE, SessionName(L"bar").c_str());
  if (block == nullptr) return nullptr;
  std::uint64_t value = 0;
  if (const void* view = ::MapViewOfFile(block, FILE_MAP_READ, 0, 0, sizeof value)) {
    std::memcpy(&value, view, sizeof value);
    ::UnmapViewOfFile(view);
  }
  ::CloseHandle(block);
  const auto window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value));
  // The stored window may be gone by now, or never have been written and read as zero; both give
  // null.
  return window != nullptr && ::IsWindow(window) != FALSE ? window : nullptr;
}

bool Win32Platform::HandToInstance(HWND window, std::u16string_view commandLine) {
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  // Lets the other process bring its window to the front. It comes before the message, because the
  // receiver may want to do so while handling it.
  if (process != 0) ::AllowSetForegroundWindow(process);
  // The size is in bytes and includes no terminator: a line of 3 characters is sent as 6 bytes.
  COPYDATASTRUCT data{kCommandLineTag, static_cast<DWORD>(commandLine.size() * sizeof(char16_t)),
                      const_cast<char16_t*>(commandLine.data())};
  DWORD_PTR answer = FALSE;
  const LRESULT sent =
      ::SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                            SMTO_ABORTIFHUNG, kHandOverTimeout, &answer);
  // Zero from the call means a failure or a timeout; the answer is the receiver's own. Only both
  // together count as handed over.
  return sent != 0 && answer != FALSE;
}

}  // namespace platform::win32
