// Makes the url_recorder program the opener of http and https addresses in
// the Wine prefix while the object lives, and restores the openers it found.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorbel::e2e {

class ScopedUrlRecorder {
 public:
  // Addresses opened go, one a line, to `log`. With a `recorder` that does
  // not exist, opening an address fails.
  ScopedUrlRecorder(const std::filesystem::path& recorder, const std::filesystem::path& log);
  ~ScopedUrlRecorder();
  ScopedUrlRecorder(const ScopedUrlRecorder&) = delete;
  ScopedUrlRecorder& operator=(const ScopedUrlRecorder&) = delete;

  bool Applied() const { return applied_; }
  // The addresses recorded so far, in order.
  std::vector<std::string> Recorded() const;

 private:
  struct Previous {
    std::wstring scheme;
    std::optional<std::wstring> command;
  };
  std::filesystem::path log_;
  std::vector<Previous> previous_;
  bool applied_ = false;
};

}  // namespace quorbel::e2e
