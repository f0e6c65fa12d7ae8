// What a test tells tests/e2e/env/e2e-watch.sh: the pulse it follows to tell
// a test that waits from one that is stuck inside a call that never returns,
// and the steps the test did once more because the environment failed them.
#pragma once

#include <string>

namespace quorbel::e2e {

// Marks that the test is still making progress: rewrites the file that the
// environment variable QUORBEL_E2E_HEARTBEAT names (a Unix path), at most
// twice a second. Does nothing when the variable is not set.
void Heartbeat();

// Appends a line to the file that the environment variable
// QUORBEL_E2E_RETRIES names (a Unix path), and prints it: a step that the
// environment failed and the test did once more, which the watch reports
// with the test's name and result. Only prints when the variable is not set.
void RecordRetry(const std::string& line);

// The DOS path through which a Windows program under Wine reaches a Unix
// file; empty outside Wine.
std::wstring DosPathOfUnixFile(const char* unixPath);

// The Unix path of a file that a Windows program under Wine names by its DOS
// path; empty outside Wine.
std::wstring UnixPathOfDosFile(const wchar_t* dosPath);

}  // namespace quorbel::e2e
