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
  // Registers the server answering `version` after `delay` (milliseconds,
  // or fakeword::kNeverAnswer or kCrash). A non-empty `curVer` is
  // registered as the ProgID "Word.Application\CurVer" names, for the same
  // server, as Word registers itself. A registration that is already there
  // is left alone, and Registered() tells why.
  explicit FakeWordRegistration(const std::wstring& version, const std::wstring& delay = L"0",
                                const std::wstring& curVer = L"");
  // Removes the keys it added, leaving the registry as it found it, and ends
  // a server that is still running.
  ~FakeWordRegistration();
  FakeWordRegistration(const FakeWordRegistration&) = delete;
  FakeWordRegistration& operator=(const FakeWordRegistration&) = delete;

  testing::AssertionResult Registered() const;
  // What the server has written down after its start: its members called,
  // and its end.
  std::vector<std::string> LogLines() const;
  // Whether a server has been started for the registration.
  bool ServerStarted() const;

 private:
  std::filesystem::path log_;
  std::wstring curVer_;
  std::string error_;
  bool added_ = false;
};

}  // namespace quorbel::e2e
