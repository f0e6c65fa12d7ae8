// A shell that records what it is asked to open and answers with a chosen result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Shell.h"

namespace headless {

struct ShellCall {
  HWND owner;
  std::u16string operation;
  std::u16string file;
  std::u16string parameters;
  std::u16string directory;
  int showCommand;
  friend bool operator==(const ShellCall&, const ShellCall&) = default;
};

class RecordingShell : public platform::IShell {
 public:
  std::intptr_t ShellExecuteW(HWND owner, std::u16string_view operation, std::u16string_view file,
                              std::u16string_view parameters, std::u16string_view directory,
                              int showCommand) override {
    calls.push_back({owner, std::u16string(operation), std::u16string(file),
                     std::u16string(parameters), std::u16string(directory), showCommand});
    return result;
  }

  std::vector<ShellCall> calls;
  // What ShellExecuteW answers: above 32 when the document opened; 2 when no file was found.
  std::intptr_t result = 42;
};

}  // namespace headless
