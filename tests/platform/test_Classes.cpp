#include "platform/core/Classes.h"

#include <gtest/gtest.h>

namespace {

// Counts how many of its kind are alive, to see who frees whom.
class TCounted : public TComponent {
 public:
  explicit TCounted(TComponent* Owner, int& Alive) : TComponent(Owner), FAlive(Alive) { ++FAlive; }
  ~TCounted() override { --FAlive; }

 private:
  int& FAlive;
};

TEST(TComponent, AnOwnerFreesItsComponentsAndTheirs) {
  int Alive = 0;
  auto* Root = new TCounted(nullptr, Alive);
  auto* Child = new TCounted(Root, Alive);
  new TCounted(Child, Alive);
  new TCounted(Root, Alive);
  EXPECT_EQ(Alive, 4);
  EXPECT_EQ(Root->ComponentCount(), 2u);
  EXPECT_EQ(Child->Owner(), Root);
  delete Root;
  EXPECT_EQ(Alive, 0);
}

TEST(TComponent, AComponentFreedFirstLeavesItsOwner) {
  int Alive = 0;
  TCounted Root(nullptr, Alive);
  auto* First = new TCounted(&Root, Alive);
  auto* Second = new TCounted(&Root, Alive);
  delete First;
  ASSERT_EQ(Root.ComponentCount(), 1u);
  EXPECT_EQ(Root.Components(0), Second);
  EXPECT_EQ(Alive, 2);
}

}  // namespace
