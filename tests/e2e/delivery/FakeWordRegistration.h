// fake_word_server.exe registered as the class of "Word.Application" while
// the object lives, and its log.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quorbel::e2e {

// Whether any class is registered for "Word.Application" in the prefix.
bool WordApplicationRegistered();

class FakeWordRegistration {
 public:
  // Registers the server answering `version`. A registration that is already
  // there is left alone, and Registered() tells why.
  explicit FakeWordRegistration(const std::wstring& version);
  // Removes the keys it added, leaving the registry as it found it.
  ~FakeWordRegistration();
  FakeWordRegistration(const FakeWordRegistration&) = delete;
  FakeWordRegistration& operator=(const FakeWordRegistration&) = delete;

  testing::AssertionResult Registered() const;
  // What the server has written down: its members called, and its end.
  std::vector<std::string> LogLines() const;

 private:
  std::filesystem::path log_;
  std::string error_;
  bool added_ = false;
};

}  // namespace quorbel::e2e
