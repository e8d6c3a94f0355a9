#include "platform/core/Classes.h"

#include <algorithm>

TComponent::TComponent(TComponent* Owner) : FOwner(Owner) {
  if (FOwner) FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
  // Free the owned components last-created first; each one's destructor takes
  // itself out of this list, so pop before deleting.
  while (!FComponents.empty()) {
    TComponent* Child = FComponents.back();
    FComponents.pop_back();
    Child->FOwner = nullptr;
    delete Child;
  }
  if (FOwner) std::erase(FOwner->FComponents, this);
}
