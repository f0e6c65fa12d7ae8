// What the registry tells of the installed Microsoft Word, read without
// starting it.
#pragma once

#include <cstdint>

#include "platform/Platform.h"

struct TRegisteredWord {
  // The major version the registry names; 0 when it names none.
  std::int32_t version = 0;
  // A server is registered for "Word.Application" but the registry names
  // no version for it: only the server itself can tell.
  bool askServer = false;
};

// The version comes from the ProgID that "Word.Application\CurVer" names
// ("Word.Application.16" names 16), provided that ProgID names a registered
// class. Anything else names no version.
TRegisteredWord ReadRegisteredWord(platform::IPlatform& os);
