// The shell's document opener, passed straight to Windows.
#pragma once

#include "platform/Shell.h"

namespace platform::win32 {

class Win32Shell : public IShell {
 public:
  std::intptr_t ShellExecuteW(HWND owner, std::u16string_view operation, std::u16string_view file,
                              std::u16string_view parameters, std::u16string_view directory,
                              int showCommand) override;
};

}  // namespace platform::win32
