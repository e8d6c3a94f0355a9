// TComponent: the base of the non-visual components a window owns. An owner
// keeps a list of the components it owns and frees them when it is freed; a
// component freed first leaves its owner's list.
#pragma once

#include <cstddef>
#include <vector>

class TComponent {
 public:
  explicit TComponent(TComponent* Owner);
  virtual ~TComponent();

  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const noexcept { return FOwner; }
  std::size_t ComponentCount() const noexcept { return FComponents.size(); }
  TComponent* Components(std::size_t Index) const { return FComponents.at(Index); }

 private:
  TComponent* FOwner;
  std::vector<TComponent*> FComponents;
};
