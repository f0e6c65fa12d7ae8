// An exception that nothing catches ends the program at once with abort's
// exit code 3 and says nothing: a windowed program has no console for the
// runtime's report, and abort's message box would wait for the user.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>

#include "E2eSupport.h"

namespace {

using namespace std::chrono_literals;
using namespace quorbel::e2e;

TEST(UncaughtException, EndsTheProgramWithCode3AndSaysNothing) {
  CompletedRun run;
  ASSERT_TRUE(RunToCompletion(NextToThisProgram(L"uncaught_exception.exe"), {}, 20s, run));
  EXPECT_EQ(run.exitCode, 3u);
  EXPECT_EQ(run.errors, "");
}

}  // namespace
