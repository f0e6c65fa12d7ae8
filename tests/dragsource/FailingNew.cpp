/*
 * Replaces the program's global allocation operators so that a counter can switch allocation off.
 * The new forms all go through Take, which looks at the counter; the delete forms go straight to
 * free, so memory taken before the counter rose can still be given back.
 */
#include "dragsource/FailingNew.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// The test program has one thread.
int armed = 0;

void* Take(std::size_t bytes) noexcept {
  if (armed > 0) return nullptr;
  // malloc may answer null for zero bytes, which would look like exhausted memory, so one byte is
  // taken instead.
  return std::malloc(bytes == 0 ? 1 : bytes);
}

void* TakeOrThrow(std::size_t bytes) {
  void* memory = Take(bytes);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

namespace dragtest {

FailingNew::FailingNew() {
  // A count rather than a flag, so that nested objects keep allocation failing until the last one
  // goes.
  ++armed;
}

FailingNew::~FailingNew() {
  --armed;
}

}  // namespace dragtest

void* operator new(std::size_t bytes) {
  return TakeOrThrow(bytes);
}

void* operator new[](std::size_t bytes) {
  return TakeOrThrow(bytes);
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return Take(bytes);
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return Take(bytes);
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete[](void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
