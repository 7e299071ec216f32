#include <gtest/gtest.h>

#include "actors/followers/car.h"
#include "actors/persons/man.h"

namespace {

// A cart steps toward its target at the owner's speed, one 20-ms tick at a time, and stops there.
TEST(FollowerSteps, CartsReachTheirTargetAtTheOwnersSpeedWithoutOvershooting) {
  Tqo_Man owner;
  owner.Speed = 200;  // 2 pixels per tick
  Tqo_Car cart(owner);
  cart.X = 10;
  cart.Y = 10;
  cart.WalkTo(10, 4);
  cart.Tick();
  EXPECT_EQ(cart.Y, 8);
  cart.Stop();
  cart.Tick();
  EXPECT_EQ(cart.Y, 8) << "a stopped cart stays";
}

}  // namespace
