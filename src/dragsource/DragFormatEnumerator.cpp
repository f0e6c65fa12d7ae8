#include <algorithm>
#include <cstdint>
#include <new>

#include "dragsource/DragSource.h"

#include "base/ComCall.h"

DragFormatEnumerator::DragFormatEnumerator(DragHook* hook) noexcept : hook_(hook) {}

DragFormatEnumerator::DragFormatEnumerator(const DragHookLink& link) noexcept : hook_(link) {}

// Without a place for the count, the caller could not tell how many entries
// it received: that is allowed for a request of one entry only.
com::HRESULT DragFormatEnumerator::Next(com::ULONG requested, com::FORMATETC* formats,
                                        com::ULONG* fetched) {
  if (formats == nullptr) return com::E_POINTER;
  if (fetched == nullptr && requested > 1) return com::E_INVALIDARG;
  if (hook_.Gone()) return com::E_UNEXPECTED;
  DragHook* hook = hook_.Get();
  if (hook == nullptr) return com::S_FALSE;
  return com::GuardedCall([&] {
    com::ULONG delivered = 0;
    while (delivered < requested && hook->GetFormatCount() > position_) {
      hook->GetFormatEtc(position_, formats[delivered]);
      ++position_;
      ++delivered;
    }
    if (fetched != nullptr) *fetched = delivered;
    return delivered == requested ? com::S_OK : com::S_FALSE;
  });
}

// The new position is worked out in 64 bits, so that no count can wrap it
// around; past the end it stops at the end, and at 0 for a hook that
// answers a negative count, so that the hook is never asked for a format
// at a negative position once its count grows.
com::HRESULT DragFormatEnumerator::Skip(com::ULONG count) {
  if (hook_.Gone()) return com::E_UNEXPECTED;
  DragHook* hook = hook_.Get();
  if (hook == nullptr) return com::S_FALSE;
  return com::GuardedCall([&] {
    const std::int64_t position = std::int64_t{position_} + count;
    const std::int32_t formatCount = hook->GetFormatCount();
    if (formatCount >= position) {
      position_ = static_cast<std::int32_t>(position);
      return com::S_OK;
    }
    position_ = std::max(formatCount, std::int32_t{0});
    return com::S_FALSE;
  });
}

com::HRESULT DragFormatEnumerator::Reset() {
  position_ = 0;
  return com::S_OK;
}

com::HRESULT DragFormatEnumerator::Clone(com::IEnumFORMATETC** enumerator) {
  if (enumerator == nullptr) return com::E_POINTER;
  *enumerator = nullptr;
  if (hook_.Gone()) return com::E_UNEXPECTED;
  com::IEnumFORMATETC* clone = new (std::nothrow) DragFormatEnumerator(hook_);
  if (clone == nullptr) return com::E_OUTOFMEMORY;
  clone->AddRef();
  *enumerator = clone;
  return com::S_OK;
}
