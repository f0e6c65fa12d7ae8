// What a test leaves for whoever reads its failure: a pulse that an outside
// watchdog follows to tell a test that waits from one that is stuck inside a
// system call, and a description of the desktop when a wait runs out.
#pragma once

#include <string>
#include <string_view>

#include "Heartbeat.h"

namespace quorbel::e2e {

// The visible top-level windows with their process, class, caption and
// rectangle, and the path of a screenshot of the whole screen saved beside
// the test program under diagnosis/; `what` names the wait that ran out.
std::string DescribeDesktop(std::string_view what);

}  // namespace quorbel::e2e
