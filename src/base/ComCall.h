// The edge between the OLE objects' methods and their callers. ole32 and
// drop targets call the methods through plain function pointers: an
// exception that left one would unwind into code that knows nothing of it
// and end the program. Every method that runs code able to throw (the
// hook's operations, which a subclass may override) runs it here.
#pragma once

#include <new>

#include "base/ComTypes.h"

// Runs `body` and answers what it answers; a failed allocation answers
// E_OUTOFMEMORY and any other exception E_UNEXPECTED.
template <class Body>
com::HRESULT KxComCall(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return com::E_OUTOFMEMORY;
  } catch (...) {
    return com::E_UNEXPECTED;
  }
}
