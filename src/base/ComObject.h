// The reference-counted base of our COM objects: IUnknown written once for
// a class that implements one interface (and the interfaces it derives
// from) with a plain, single-threaded reference count.
#pragma once

#include <cstdint>

#include "base/ComTypes.h"

namespace com {

// Implements `Interface`'s IUnknown methods. QueryInterface answers
// IID_IUnknown and each of `answered` with the object's one pointer, and
// refuses any other id. The count is 0 after construction: the creator's
// first reference brings it to 1, and the release of the last one destroys
// the object.
template <class Interface, const IID&... answered>
class Object : public Interface {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  HRESULT COM_STDCALL QueryInterface(const IID& iid, void** object) final {
    if (object == nullptr) return E_POINTER;
    if (!Answers(iid)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }

  ULONG COM_STDCALL AddRef() final {
    ++references_;
    return static_cast<ULONG>(references_);
  }

  ULONG COM_STDCALL Release() final {
    --references_;
    if (references_ == 0) {
      delete this;
      return 0;
    }
    return static_cast<ULONG>(references_);
  }

 private:
  static bool Answers(const IID& iid) { return iid == IID_IUnknown || ((iid == answered) || ...); }

  std::int32_t references_ = 0;
};

}  // namespace com
