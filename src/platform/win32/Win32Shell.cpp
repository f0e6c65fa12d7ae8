/*
 * Passes a request to open something to the Windows shell, through a function pointer that may be
 * null. The arguments arrive as UTF-16 views, which need not end in a null, so each is copied into
 * a wide string that stays alive until the call returns.
 */
#include "platform/win32/Win32Shell.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "platform/win32/SystemFunctions.h"

namespace platform::win32 {
namespace {

std::wstring Wide(std::u16string_view text) {
  return {text.begin(), text.end()};
}

// The shell reads a null operation, parameters or directory as "not given". The pointer is into
// `text`, so a temporary must not be passed.
const wchar_t* OrNull(const std::wstring& text) {
  return text.empty() ? nullptr : text.c_str();
}

}  // namespace

std::intptr_t Win32Shell::ShellExecuteW(HWND owner, std::u16string_view operation,
                                        std::u16string_view file, std::u16string_view parameters,
                                        std::u16string_view directory, int showCommand) {
  const std::wstring wideOperation = Wide(operation);
  const std::wstring wideFile = Wide(file);
  const std::wstring wideParameters = Wide(parameters);
  const std::wstring wideDirectory = Wide(directory);
  // Without the shell, the answer of a shell out of memory (any value up to
  // 32 is a failure).
  const auto execute = Shell().shellExecute;
  // 0 lies in the failure range, so callers need only one test.
  if (execute == nullptr) return 0;
  return reinterpret_cast<std::intptr_t>(execute(owner, OrNull(wideOperation), wideFile.c_str(),
                                                 OrNull(wideParameters), OrNull(wideDirectory),
                                                 showCommand));
}

}  // namespace platform::win32
