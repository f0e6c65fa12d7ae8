// The edge between our COM objects' methods and their callers. ole32, drop
// targets and screen readers call the methods through plain function
// pointers: an exception that left one would unwind into code that knows
// nothing of it and end the program. Every method that runs code able to
// throw runs it here.
#pragma once

#include <new>

#include "base/ComTypes.h"

namespace com {

// Runs `body` and answers what it answers; a failed allocation answers
// E_OUTOFMEMORY and any other exception E_UNEXPECTED.
template <class Body>
HRESULT GuardedCall(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace com
