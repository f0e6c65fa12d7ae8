// The pulse that tests/e2e/env/e2e-watch.sh follows to tell a test that
// waits from one that is stuck inside a call that never returns.
#pragma once

#include <string>

namespace quorbel::e2e {

// Marks that the test is still making progress: rewrites the file that the
// environment variable QUORBEL_E2E_HEARTBEAT names (a Unix path), at most
// twice a second. Does nothing when the variable is not set.
void Heartbeat();

// The DOS path through which a Windows program under Wine reaches a Unix
// file; empty outside Wine.
std::wstring DosPathOfUnixFile(const char* unixPath);

}  // namespace quorbel::e2e
