// The horse's following, mounting and dismounting requests and its per-tick walking step.
#include "actors/followers/horse.h"

#include <cmath>

#include "actors/followers/car.h"
#include "actors/followers/follower_offsets.h"
#include "actors/persons/man.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "services/housing_services.h"
#include "services/item_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"

namespace {

// Moves a horse through its states: a walk order sets a target, a segment start and a clock, and
// Tick then places the horse along that segment by elapsed time. Following ends in standing;
// coming ends in a mount request once the horse stands on its owner's exact point. Mounting and
// dismounting are merely requested from the server here, and SetRidden makes the horse copy its
// rider's position from then on. Tick also advances the animation frame.
constexpr int32_t kHorseJumpDistance = 3000;
// Frame interval of a walking horse: this many milliseconds divided by its speed.
constexpr int32_t kStrideTime = 26000;

void SendHorseCommand(uint8_t command) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendHorseCmd(command);
}

}  // namespace

Tqo_Horse::~Tqo_Horse() {
  ForgetDrawnObject(this);
}

// The extra 20 lets a trailing horse gain on its owner: an owner speed of 100 gives 120.
int32_t Tqo_Horse::WalkSpeed() {
  return Owner.GetEffectiveSpeed() + 20;
}

// Replaces whatever the horse was doing, including a walk to be mounted. The sum is made in 64
// bits and clamped to 0..INT32_MAX, so an offset near the map edge can't give a negative or
// overflowing target. Facing is worked out last, from the final target.
void Tqo_Horse::FollowOwnerTo(int32_t x, int32_t y) {
  int32_t count = 0, place = 0;
  Owner.CountFollowersForHorse(count, place);
  const int32_t mode = CurrentSceneMode();
  int64_t px = x, py = y;
  if (mode == smTileMap || mode == smSceneMap || mode == smHall || mode == smHouse) {
    const TFollowerOffset offset = FollowerOffsetOf(mode, count, Owner.Facing, place);
    px += offset.dx;
    py += offset.dy;
  }
  int32_t tx = static_cast<int32_t>(std::clamp<int64_t>(px, 0, INT32_MAX));
  int32_t ty = static_cast<int32_t>(std::clamp<int64_t>(py, 0, INT32_MAX));
  if (qo_MapCtrl != nullptr)
    qo_MapCtrl->SnapFollowerPoint(mode, IntPoint{Owner.GetX(), Owner.GetY()}, tx, ty);
  TargetX = tx;
  TargetY = ty;
  SegmentStartX = X;
  SegmentStartY = Y;
  WalkClock = FrameTick;
  Facing = Tqo_Man::FacingTowards(X, Y, TargetX, TargetY);
  State = kHorseFollowing;
}

// Target and segment start both collapse onto the position, so the segment has no length left to
// walk.
void Tqo_Horse::Stop() {
  TargetX = SegmentStartX = X;
  TargetY = SegmentStartY = Y;
  WalkClock = FrameTick;
  State = kHorseStanding;
}

// Clearing MountRequested allows one new mount request for this call, even if an earlier one went
// unanswered.
void Tqo_Horse::WalkToOwner() {
  TargetX = Owner.GetX();
  TargetY = Owner.GetY();
  SegmentStartX = X;
  SegmentStartY = Y;
  WalkClock = FrameTick;
  State = kHorseComing;
  MountRequested = 0;
}

void Tqo_Horse::SetRidden() {
  State = kHorseRidden;
  MountRequested = 0;
}

void Tqo_Horse::TryMount() {
  if (!Owner.IsOwnPerson()) return;
  // The order decides the answer: the team test comes first, so a team member gets the message
  // whether riding or not.
  if (Owner.Team != nullptr) {
    PostTicker(GB("组队不可骑马"));
  } else if (Owner.Riding != 0) {
    RequestDismount();
  } else if (Owner.FirstCart != nullptr && Owner.FirstCart->IsValuablesEscort()) {
    // No horse may be ridden beside a valuables escort.
    PostTicker(GB("保贵重镖无法骑马"));
  } else {
    WalkToOwner();
  }
}

// Changes no state here; the horse goes on as ridden after the message is sent.
void Tqo_Horse::RequestDismount() {
  SendHorseCommand(kHorseDismountRequest);
}

void Tqo_Horse::OpenNameWindow() {
  if (Owner.IsOwnPerson() && ItemServices != nullptr) ItemServices->OpenHorseNameWindow();
}

// The position is computed from the segment start, not from the last step, so rounding does not
// add up over ticks. From (0,0) to (300,400) the distance is 500; at speed 120 after 1000 ticks of
// the clock the horse is at (36,48), 60 along the line.
void Tqo_Horse::WalkStep(int32_t speed) {
  const uint32_t now = FrameTick;
  const int64_t dx = static_cast<int64_t>(TargetX) - SegmentStartX;
  const int64_t dy = static_cast<int64_t>(TargetY) - SegmentStartY;
  const auto distance = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  // A segment without length would divide by zero below.
  if (distance == 0) return;
  const double elapsed = static_cast<double>(now - WalkClock);
  const auto along = [&](int64_t delta, int32_t start) {
    const double moved =
        static_cast<double>(delta) * speed * elapsed / (static_cast<double>(distance) * 2000.0);
    const auto sum = static_cast<float>(std::clamp(start + moved, -1e9, 1e9));
    return static_cast<int64_t>(std::trunc(sum));
  };
  int64_t nx = along(dx, SegmentStartX);
  int64_t ny = along(dy, SegmentStartY);
  // Keeps the sum of the coordinates even: (3,4) becomes (4,4). This runs before the clamp, so the
  // nudge can't push the horse past its target.
  if ((nx + ny) % 2 != 0) ++nx;
  const auto clampToTarget = [](int64_t value, int32_t start, int32_t target) {
    // On an axis without movement one of the two tests always holds, so a vertical walk keeps its
    // x: start and target 10 with a nudged 11 gives 10.
    if ((target >= start && value >= target) || (target <= start && value <= target)) return int64_t{target};
    return value;
  };
  nx = clampToTarget(nx, SegmentStartX, TargetX);
  ny = clampToTarget(ny, SegmentStartY, TargetY);
  // Never backwards: a new value behind the position on an axis restarts the segment from here.
  const auto advance = [&](int32_t& pos, int64_t value, int32_t target) {
    if ((pos <= target && pos > value) || (pos > target && pos <= value)) {
      SegmentStartX = X;
      SegmentStartY = Y;
      WalkClock = now;
      return;
    }
    pos = static_cast<int32_t>(value);
  };
  advance(X, nx, TargetX);
  advance(Y, ny, TargetY);
}

void Tqo_Horse::Tick() {
  const uint32_t now = FrameTick;
  const int64_t dx = static_cast<int64_t>(TargetX) - SegmentStartX;
  const int64_t dy = static_cast<int64_t>(TargetY) - SegmentStartY;
  int32_t speed = WalkSpeed();
  switch (State) {
    case kHorseFollowing:
      if (dx == 0 && dy == 0) {
        State = kHorseStanding;
        return;
      }
      // A segment this long on either axis is not walked; the horse is put on its target at once.
      if (dx < -kHorseJumpDistance || dx >= kHorseJumpDistance || dy < -kHorseJumpDistance ||
          dy >= kHorseJumpDistance) {
        X = TargetX;
        Y = TargetY;
        State = kHorseStanding;
        return;
      }
      WalkStep(speed);
      if (X == TargetX && Y == TargetY) State = kHorseStanding;
      break;
    case kHorseComing:
      if (dx != 0 || dy != 0) WalkStep(speed);
      if (X == TargetX && Y == TargetY) {
        // The next leg starts here with a fresh clock; otherwise the time already spent would
        // carry the horse ahead on the new segment.
        SegmentStartX = X;
        SegmentStartY = Y;
        WalkClock = now;
        if (Owner.GetX() == X && Owner.GetY() == Y) {
          // The horse stays in this state while it waits, so the flag keeps the request from being
          // sent again on every tick.
          if (MountRequested == 0) {
            MountRequested = 1;
            SendHorseCommand(kHorseMountRequest);
          }
        } else if (Owner.Action == kActionWalk) {
          TargetX = Owner.TargetX;
          TargetY = Owner.TargetY;
        } else {
          TargetX = Owner.GetX();
          TargetY = Owner.GetY();
        }
      }
      break;
    case kHorseRidden:
      X = Owner.GetX();
      Y = Owner.GetY();
      Facing = Owner.Facing;
      break;
    default:
      break;
  }
  // Read after the state switch, so a horse that has just arrived already uses FrameTime. Faster
  // walking gives shorter frames: 26000 / 130 is 200 ms, 26000 / 200 is 130 ms. A ridden horse
  // uses the rider's speed without the extra 20.
  int32_t interval = FrameTime;
  if (State == kHorseFollowing) {
    interval = speed > 0 ? kStrideTime / speed : FrameTime;
  } else if (State == kHorseRidden && Owner.Action == kActionWalk) {
    speed = Owner.GetEffectiveSpeed();
    interval = speed > 0 ? kStrideTime / speed : FrameTime;
  }
  // The subtraction is done unsigned before widening, so the interval stays right when the tick
  // counter wraps.
  if (static_cast<int64_t>(now - FrameClock) > interval) {
    FrameClock = now;
    Frame = static_cast<uint8_t>(FrameCount != 0 ? (Frame + 1) % FrameCount : 0);
  }
}
