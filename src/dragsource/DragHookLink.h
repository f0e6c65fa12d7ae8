// How an OLE object of a drag reaches its hook. A drop target may keep the
// data object or an enumerator after the drag and call it at any later
// time, also after the hook is destroyed (the bar's hook goes with the bar
// window, while OLE is still up): the link then knows that the hook is gone
// instead of pointing at freed memory.
#pragma once

#include <memory>

class DragHook;

class DragHookLink {
 public:
  // `hook` may be null: the object then has no hook.
  explicit DragHookLink(DragHook* hook) noexcept;

  // A hook was given and has been destroyed since.
  bool Gone() const noexcept { return hook_ != nullptr && alive_.expired(); }
  // The hook while it lives; null when none was given or it is gone.
  DragHook* Get() const noexcept { return Gone() ? nullptr : hook_; }

 private:
  DragHook* hook_;
  // Expires when the hook is destroyed.
  std::weak_ptr<const int> alive_;
};
