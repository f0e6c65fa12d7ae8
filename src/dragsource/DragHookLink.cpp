#include "dragsource/DragHookLink.h"

#include "dragsource/DragSource.h"

DragHookLink::DragHookLink(DragHook* hook) noexcept
    : hook_(hook), alive_(hook == nullptr ? std::weak_ptr<const int>() : hook->alive_) {}
