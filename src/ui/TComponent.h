// Ownership: a component destroys the components it owns when it is
// destroyed, the last created first. Every component reaches the window
// system's backend through its owner.
#pragma once

#include <vector>

#include "ui/Types.h"

namespace ui {

class IBackend;

class TComponent : public TObject {
 public:
  // A root component (the application) names the backend; all others an owner.
  explicit TComponent(IBackend& backend);
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  IBackend& Backend() const { return backend_; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

 protected:
  // Destroys the owned components now; derived destructors call it while
  // their own state is still whole.
  void DestroyComponents();

 private:
  void Remove(TComponent* component);

  TComponent* owner_ = nullptr;
  IBackend& backend_;
  std::vector<TComponent*> components_;
  int tag_ = 0;
};

}  // namespace ui
