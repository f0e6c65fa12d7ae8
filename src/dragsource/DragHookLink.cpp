#include "dragsource/DragHookLink.h"

#include "dragsource/DragSource.h"

TKxHookLink::TKxHookLink(TKxDragAppInterface* hook) noexcept
    : FHook(hook), FAlive(hook == nullptr ? std::weak_ptr<const int>() : hook->FAlive) {}
