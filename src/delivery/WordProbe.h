// Which Microsoft Word takes Alt codes: its version, asked once at start
// through its automation object.
#pragma once

#include <cstdint>

#include "platform/Platform.h"

// Word's major version as its automation object reports it; 0 when the
// object cannot be created or its version cannot be read as an integer.
std::int32_t ProbeWordVersion(platform::IPlatform& os);

// Every version but 90, 9, 80 and 8 (a failed probe's 0 included).
bool WordTakesAltCodes(std::int32_t version);
