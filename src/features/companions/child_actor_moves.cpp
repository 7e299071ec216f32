// TDox_ChildMan's movement: standing, straight walks on the map and on a ship, jumps in an arc, the
// frame animation and the once-a-frame updates.
#include <cmath>
#include <string>

#include "actors/followers/actor_operations.h"
#include "features/companions/child_actor.h"
#include "features/companions/child_world.h"
#include "link/msg_sender.h"
#include "media/grid_geometry.h"

namespace {

// Moves a child by elapsed time instead of by counted frames: while a walk or jump lasts, each
// step works out the position afresh from the stored start, MoveTick and the current tick, so an
// uneven frame rate does not change the path. The starting methods fix start, target, tick, facing
// and action; Update then runs the step that fits the action. UpdateOnShip only animates and
// walks, and writes ShipX and ShipY where the land path writes X and Y. On land a finished walk
// passes to NextWaypoint when the child walks a route, and that may begin the next leg at once.
bool ChildMoveOdd(int32_t x, int32_t y) {
  return ((static_cast<int64_t>(x) + y) & 1) != 0;
}

// One coordinate of a straight walk after `elapsed` ms: start + delta * speed * elapsed / (dist * 2000),
// the product in 64 bits, the division in floating point, truncated.
int32_t ChildWalkCoordinate(int32_t start, int32_t delta, int32_t speed, uint32_t elapsed, float dist) {
  // With delta 300 of a distance of 500, speed 100 and 1000 ms, this is 30000000 / 1000000 = 30,
  // the x share of 50 units walked.
  const double moved =
      static_cast<double>(static_cast<int64_t>(delta) * speed * static_cast<int64_t>(elapsed)) /
      (static_cast<double>(dist) * 2000.0);
  return static_cast<int32_t>(std::trunc(static_cast<double>(start) + moved));
}

// The walked coordinate stops at the target once it reaches or passes it.
int32_t ChildClampToTarget(int32_t value, int32_t start, int32_t target) {
  // When start and target are equal one of the tests holds for every value, so a coordinate that
  // does not change stays exact: start 100, target 100, value 101 gives 100.
  if ((target >= start && value >= target) || (target <= start && value <= target)) return target;
  return value;
}

}  // namespace

void TDox_ChildMan::PlaceAt(int32_t x, int32_t y, uint8_t facing) {
  // Start, target and position become one point, so no remainder of an earlier walk or jump is
  // left to continue.
  TargetX = StartX = X = x;
  TargetY = StartY = Y = y;
  MoveTick = ChildNow();
  SetAction(kChildStand);
  Facing = facing;
}

// Leaves the position itself alone; the first StepWalk writes it. The origin is a parameter
// because land and ship walks share the start and target fields but not the position.
void TDox_ChildMan::BeginWalk(int32_t fromX, int32_t fromY, int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  StartX = fromX;
  StartY = fromY;
  MoveTick = ChildNow();
  SetAction(kChildWalk);
  Facing = FacingToward(StartX, StartY, x, y);
}

void TDox_ChildMan::WalkTo(int32_t x, int32_t y) {
  BeginWalk(X, Y, x, y);
}

void TDox_ChildMan::WalkOnShipTo(int32_t x, int32_t y) {
  BeginWalk(ShipX, ShipY, x, y);
}

void TDox_ChildMan::StartJump(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  // Compares the target with where the child stands now, not with the given start point.
  if (toX == X && toY == Y) return;
  const FloatPoint g0 = RotateFromView(fromX, fromY);
  const FloatPoint g1 = RotateFromView(toX, toY);
  const float gx = static_cast<float>(g1.x - g0.x);
  const float gy = static_cast<float>(g1.y - g0.y);
  const float d = std::sqrt(gx * gx + gy * gy);
  // A jump of no length would divide by zero: the child simply stands at the target.
  if (!(d > 0.0f) || !std::isfinite(d)) {
    PlaceAt(toX, toY, FacingToward(X, Y, toX, toY));
    return;
  }
  X = fromX;
  Y = fromY;
  TargetX = toX;
  TargetY = toY;
  StartX = X;
  StartY = Y;
  MoveTick = ChildNow();
  Facing = FacingToward(X, Y, toX, toY);
  Action = kChildJump;
  // Solved so that the child lands at distance d. With s = ms / 5, the height is JumpVelZ * s +
  // 0.004 * s * s, negative meaning up. For d = 86.6, r is about 0.894 and JumpVelZ about -0.775;
  // the height returns to zero at s = 194, about 968 ms, and r / 2 * 194 is again 86.6. Changing a
  // constant here means changing StepJump too.
  const float r = std::sqrt(0.008f * d / 0.866f);
  JumpVelZ = -r * 1.732f / 2.0f;
  JumpVelX = gx * r / (2.0f * d);
  JumpVelY = gy * r / (2.0f * d);
  // One third of the flight, about 322 ms in the example above; BodyPose shows the walking pose
  // for that long.
  JumpPoseMs = static_cast<int32_t>(std::trunc(JumpVelZ * -2.0f * 5.0f / 0.024f));
  JumpGroundX = static_cast<float>(g0.x);
  JumpGroundY = static_cast<float>(g0.y);
  JumpGroundZ = 0.0f;
}

void TDox_ChildMan::AdvanceFrame(uint32_t now, bool onShip) {
  if (FrameInterval == 0) return;
  uint32_t frameTime = FrameInterval;
  if (Action == kChildStand) {
    frameTime = FrameInterval + 50u;
  } else if (Action == kChildWalk) {
    frameTime = static_cast<uint32_t>(WalkFrameInterval);
  } else if (!onShip) {
    frameTime = 50;
  }
  // Unsigned subtraction stays right when the tick counter wraps. One call moves on by at most one
  // frame, however late it comes.
  if (now - FrameTick <= frameTime) return;
  FrameTick = now;
  ++Frame;
  if (Frame >= FrameCount) Frame = 0;
}

void TDox_ChildMan::StepWalk(uint32_t now, bool onShip) {
  const int32_t dx = TargetX - StartX;
  const int32_t dy = TargetY - StartY;
  // A leg of no length must end here, because the distance is a divisor below.
  if (dx == 0 && dy == 0) {
    SetAction(kChildStand);
    if (!onShip && WalksRoute()) NextWaypoint();
    return;
  }
  const float dist = static_cast<float>(
      std::sqrt(static_cast<double>(static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy)));
  const uint32_t elapsed = now - MoveTick;
  int32_t x = ChildWalkCoordinate(StartX, dx, Speed, elapsed, dist);
  int32_t y = ChildWalkCoordinate(StartY, dy, Speed, elapsed, dist);
  // The nudge to an even x + y comes before the clamp; done afterwards it could push x off the
  // target, and the arrival test below would fail.
  if (ChildMoveOdd(x, y)) ++x;
  x = ChildClampToTarget(x, StartX, TargetX);
  y = ChildClampToTarget(y, StartY, TargetY);
  if (onShip) {
    ShipX = x;
    ShipY = y;
  } else {
    X = x;
    Y = y;
  }
  if (x == TargetX && y == TargetY) {
    // Standing is set before NextWaypoint, which may start a new walk; the other order would stop
    // that walk at once.
    SetAction(kChildStand);
    if (!onShip && WalksRoute()) NextWaypoint();
  }
}

void TDox_ChildMan::StepJump(uint32_t now) {
  const float t = static_cast<float>(now - MoveTick);
  const float gx = t * JumpVelX / 5.0f + JumpGroundX;
  const float gy = t * JumpVelY / 5.0f + JumpGroundY;
  const float gz = t * JumpVelZ / 5.0f + JumpGroundZ + 0.004f * t * t / 25.0f;
  // Positive height is below the ground, so the flight is over. The child is put exactly on the
  // target, without rounding or the even nudge.
  if (gz > 0.0f) {
    X = TargetX;
    Y = TargetY;
    SetAction(kChildStand);
    return;
  }
  const FloatPoint view = RotateToView(gx, gy, gz);
  X = static_cast<int32_t>(std::trunc(view.x));
  Y = static_cast<int32_t>(std::trunc(view.y));
  if (ChildMoveOdd(X, Y)) ++X;
}

void TDox_ChildMan::Update() {
  const uint32_t now = ChildNow();
  // The own child walking a route asks the server again when the walk has taken too long.
  if (WalksRoute() && IsOwnChild() && now - RouteTimerTick > kRouteTimeLimitMs) {
    SetAction(kChildStand);
    if (qo_MsgSender != nullptr) qo_MsgSender->SendChildCmd(29, std::string());
    // Restarting the timer spaces the requests by at least the full time limit.
    RouteTimerTick = now;
    return;
  }
  AdvanceFrame(now, false);
  if (Action == kChildWalk) {
    StepWalk(now, false);
  } else if (Action == kChildJump) {
    StepJump(now);
  } else if (Action == kChildStand && (FadeFlags & kChildFadeBit) != 0) {
    UpdateFade();
  }
  if (RemovalPending) return;
  if (SpeechShown != 0 && now - SpeechTick > kSpeechMs) {
    SpeechShown = 0;
    SpeechText.clear();
  }
}

void TDox_ChildMan::UpdateOnShip() {
  const uint32_t now = ChildNow();
  AdvanceFrame(now, true);
  if (Action == kChildWalk) StepWalk(now, true);
}
