/*
 * Ties a link to its hook's lifetime through FAlive, held weakly.
 */
#include "dragsource/KxHookLink.h"

#include "dragsource/KxDragSource.h"

TKxHookLink::TKxHookLink(TKxDragAppInterface* hook) noexcept
    : FHook(hook), FAlive(hook == nullptr ? std::weak_ptr<const int>() : hook->FAlive) {}
