// The shell's document opener, named after the operation itself. The Win32
// implementation passes the call straight through; tests record it.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/Types.h"

namespace platform {

inline constexpr int kSwShowNormal = 1;

class IShell {
 public:
  virtual ~IShell() = default;

  // ShellExecuteW: performs `operation` ("open", ...) on a file or web
  // address. Empty parameters or directory pass none. Returns what
  // ShellExecuteW returns, a value above 32 on success.
  virtual std::intptr_t ShellExecuteW(HWND owner, std::u16string_view operation,
                                      std::u16string_view file, std::u16string_view parameters,
                                      std::u16string_view directory, int showCommand) = 0;
};

}  // namespace platform
