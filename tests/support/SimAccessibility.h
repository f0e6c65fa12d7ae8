// The accessibility services as a screen reader's system would give them:
// strings the test can read and must see freed, the objects handed over by
// WM_GETOBJECT, and the focus events raised.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Accessibility.h"

namespace headless {

class SimAccessibility : public platform::IAccessibility {
 public:
  ~SimAccessibility() override;

  // A new string with its own storage; null, and nothing made, while
  // `noMemory` is set.
  com::BSTR AllocString(std::u16string_view text) override;
  // Frees a string of this allocator; a string it did not make, or one
  // freed before, is recorded in `badFrees` and left alone.
  void FreeString(com::BSTR text) override;
  // Takes a reference to the object as the system's handing over does and
  // answers a token naming it; none while `oleaccMissing` is set.
  std::optional<std::intptr_t> LresultFromObject(std::uintptr_t flags,
                                                 com::IAccessible* object) override;
  com::IDispatch* WindowObject(HWND window) override;
  void NotifyFocus(HWND window, com::LONG child) override {
    focusEvents.push_back({window, child});
  }
  void NotifyReorder(HWND window) override { reorderEvents.push_back(window); }

  // The object behind a token LresultFromObject answered; null for any other.
  com::IAccessible* ObjectOf(std::intptr_t token) const;
  // Gives back the references LresultFromObject took.
  void ReleaseHandedObjects();
  // The text of a string this allocator made; frees it.
  std::u16string Take(com::BSTR text);
  std::size_t LiveStrings() const { return strings_.size(); }

  bool noMemory = false;
  bool oleaccMissing = false;
  // The window's own object that WindowObject answers (with a reference for
  // the caller), or null.
  com::IDispatch* windowObject = nullptr;
  int badFrees = 0;
  struct FocusEvent {
    HWND window;
    com::LONG child;
    bool operator==(const FocusEvent&) const = default;
  };
  std::vector<FocusEvent> focusEvents;
  // The windows whose children were said to have changed, in order.
  std::vector<HWND> reorderEvents;
  // The flags each handing over was given.
  std::vector<std::uintptr_t> handedFlags;

 private:
  std::map<const char16_t*, std::unique_ptr<char16_t[]>> strings_;
  std::vector<com::IAccessible*> handed_;
};

}  // namespace headless
