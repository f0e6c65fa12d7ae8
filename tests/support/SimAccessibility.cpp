/*
 * Keeps the strings and object references it hands out in its own tables, so a test can tell what
 * was given back. strings_ is keyed by each string's address and owns its storage; handed_ holds
 * one reference per handing over until ReleaseHandedObjects or the destructor gives them back.
 */
#include "support/SimAccessibility.h"

#include <algorithm>

namespace headless {

SimAccessibility::~SimAccessibility() {
  ReleaseHandedObjects();
}

com::BSTR SimAccessibility::AllocString(std::u16string_view text) {
  if (noMemory) return nullptr;
  auto storage = std::make_unique<char16_t[]>(text.size() + 1);
  std::copy(text.begin(), text.end(), storage.get());
  com::BSTR string = storage.get();
  strings_.emplace(string, std::move(storage));
  return string;
}

void SimAccessibility::FreeString(com::BSTR text) {
  if (text == nullptr) return;
  if (strings_.erase(text) == 0) ++badFrees;
}

std::optional<std::intptr_t> SimAccessibility::LresultFromObject(std::uintptr_t flags,
                                                                 com::IAccessible* object) {
  if (oleaccMissing) return std::nullopt;
  object->AddRef();
  handed_.push_back(object);
  handedFlags.push_back(flags);
  // The token is the object's position counted from 1: the first object gets 1, and ObjectOf reads
  // handed_[0] for it.
  return static_cast<std::intptr_t>(handed_.size());
}

com::IDispatch* SimAccessibility::WindowObject(HWND /*window*/) {
  if (windowObject != nullptr) windowObject->AddRef();
  return windowObject;
}

com::IAccessible* SimAccessibility::ObjectOf(std::intptr_t token) const {
  if (token < 1 || static_cast<std::size_t>(token) > handed_.size()) return nullptr;
  return handed_[static_cast<std::size_t>(token) - 1];
}

void SimAccessibility::ReleaseHandedObjects() {
  for (com::IAccessible* object : handed_) object->Release();
  handed_.clear();
}

std::u16string SimAccessibility::Take(com::BSTR text) {
  if (text == nullptr) return {};
  // Copied first, because FreeString destroys the storage that text points into.
  std::u16string value(text);
  FreeString(text);
  return value;
}

}  // namespace headless
