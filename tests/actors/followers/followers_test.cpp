#include <gtest/gtest.h>

#include "actors/followers/horse.h"
#include "actors/persons/man.h"

namespace {

// A horse steps toward its target at the owner's speed, one 20-ms tick at a time, and stops there.
TEST(FollowerSteps, HorsesReachTheirTargetAtTheOwnersSpeedWithoutOvershooting) {
  Tqo_Man owner;
  owner.Speed = 200;  // 2 pixels per tick
  Tqo_Horse horse(owner);
  horse.FollowOwnerTo(7, 0);
  const int32_t expected[] = {2, 4, 6, 7, 7};
  for (int32_t x : expected) {
    horse.Tick();
    EXPECT_EQ(horse.X, x);
    EXPECT_EQ(horse.Y, 0);
  }
}

}  // namespace
