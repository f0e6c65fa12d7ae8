/*
 * Keeps an owner's list and its components' owner pointers in step, whether a component is deleted
 * directly or by its owner.
 */
#include "ui/TComponent.h"

#include <algorithm>

namespace ui {

TComponent::TComponent(IBackend& backend) : backend_(backend) {}

TComponent::TComponent(TComponent* owner) : owner_(owner), backend_(owner->Backend()) {
  owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_ != nullptr) owner_->Remove(this);
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // Cleared before the delete, so that the destructor does not call Remove on the list being
    // emptied.
    last->owner_ = nullptr;
    components_.pop_back();
    delete last;
  }
}

void TComponent::Remove(TComponent* component) {
  components_.erase(std::remove(components_.begin(), components_.end(), component),
                    components_.end());
}

}  // namespace ui
