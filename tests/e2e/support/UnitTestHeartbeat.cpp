// Linked into a GoogleTest program that the e2e watch runs: a heartbeat at
// the start and the end of every test, so that a long suite of quick tests
// is not taken for a stuck one.

#include <gtest/gtest.h>

#include "Heartbeat.h"

namespace {

class HeartbeatListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { quorbel::e2e::Heartbeat(); }
  void OnTestEnd(const testing::TestInfo&) override { quorbel::e2e::Heartbeat(); }
};

[[maybe_unused]] const bool kListening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new HeartbeatListener);
  return true;
}();

}  // namespace
