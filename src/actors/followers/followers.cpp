// The follow, stop and tick operations of carts and horses that the person's walking calls.
#include "actors/followers/car.h"
#include "actors/followers/horse.h"

void Tqo_Car::WalkTo(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
}

void Tqo_Car::Stop() {
  TargetX = X;
  TargetY = Y;
}

void Tqo_Car::Tick() {}

void Tqo_Horse::FollowOwnerTo(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
}

void Tqo_Horse::Stop() {
  TargetX = X;
  TargetY = Y;
}

void Tqo_Horse::Tick() {}
