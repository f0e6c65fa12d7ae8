// One bar per user session: a later start hands its command line to the
// running bar, which comes forward, and ends.
#pragma once

#include "platform/Platform.h"

// True when another start of the program runs in this session for this
// user: its bar, where there is one yet, has been handed this start's
// command line, and this start is to end.
bool HandedToRunningBar(platform::IPlatform& os);
