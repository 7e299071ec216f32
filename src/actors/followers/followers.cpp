// The follow, stop and tick operations of horses that the person's walking calls.
#include "actors/followers/horse.h"

#include <cmath>

#include "actors/persons/man.h"
#include "actors/view/map_ctrl.h"

namespace {

// Until horses walk by their own rules, a follower steps straight toward its target at its
// owner's speed (speed / 2000 pixels per millisecond, one 20-ms tick per step) and stops there.
void StepToward(int32_t& x, int32_t& y, int32_t targetX, int32_t targetY, int32_t speed) {
  const double dx = static_cast<double>(targetX) - x;
  const double dy = static_cast<double>(targetY) - y;
  const double distance = std::hypot(dx, dy);
  const double step = std::max(speed, 1) * 20.0 / 2000.0;
  if (distance <= step) {
    x = targetX;
    y = targetY;
    return;
  }
  x += static_cast<int32_t>(dx * step / distance);
  y += static_cast<int32_t>(dy * step / distance);
}

}  // namespace

Tqo_Horse::~Tqo_Horse() {
  ForgetDrawnObject(this);
}

void Tqo_Horse::FollowOwnerTo(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
}

void Tqo_Horse::Stop() {
  TargetX = X;
  TargetY = Y;
}

void Tqo_Horse::Tick() { StepToward(X, Y, TargetX, TargetY, Owner.Speed); }
