// The person's jump along a ballistic arc, the steps of the rising spiral of two persons, whom a fight
// with a person names, and the reach of the own character's tools.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>  // std::in_range, used by common/errors.h

#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "media/grid_geometry.h"
#include "media/mem8bit.h"
#include "services/companion_services.h"
#include "services/scene_services.h"
#include "ui/cursor.h"

namespace {

// The spiral's top, and the speeds it slows to on the way up, by scene mode.
struct TSpiralClimb {
  // Heights in pixels, which SpiralStep compares for equality while climbing by 2. They have to be
  // even to be met by a climb from an even height; an odd step would be jumped over and its
  // slowdown lost.
  int32_t firstStep, secondStep, top;
};
constexpr TSpiralClimb kLowClimb{20, 40, 70};   // tile maps and houses
constexpr TSpiralClimb kHighClimb{30, 60, 90};  // scene maps and headquarters
// SpiralStep moves speed / 2000 pixels per millisecond, so 255 is 127.5 pixels a second and the
// descent speed of 100 is 50.
constexpr uint8_t kSpiralFastSpeed = 255;
constexpr uint8_t kSpiralDescentSpeed = 100;
constexpr uint32_t kFastBeforeDescentMs = 3500;
constexpr uint8_t kEndAfterDescentCommand = 11;

int32_t SceneMode() {
  return SceneServices != nullptr ? SceneServices->SceneMode() : -1;
}

bool IsBusy(uint8_t action) {
  return action == kActionBusy2 || action == kActionBusy3;
}

// A float coordinate of the arc as a map coordinate (toward zero); one outside 32 bits raises.
int32_t TruncToCoordinate(double value) {
  // Written as a negated test so that NaN, for which both comparisons are false, raises too. The
  // limits are open because the value is truncated afterwards: -2147483648.5 still gives the
  // lowest 32-bit number.
  if (!(value > -2147483649.0 && value < 2147483648.0)) throw ERangeError();
  return static_cast<int32_t>(std::trunc(value));
}

// Both ends of a range count, which is why a single id is written as a pair of equal numbers.
template <size_t N>
bool InAnyRange(uint32_t id, const std::pair<uint32_t, uint32_t> (&ranges)[N]) {
  return std::any_of(std::begin(ranges), std::end(ranges),
                     [id](const auto& r) { return id >= r.first && id <= r.second; });
}

}  // namespace

// --- Jump.

void Tqo_Man::JumpTo(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  // A person already at the target keeps the current action, and no jump is passed on to the
  // child.
  if (toX == X && toY == Y) return;
  // This also protects the arithmetic below, where the speeds are divided by the distance d, which
  // would be 0.
  if (fromX == toX && fromY == toY) {
    // A jump that starts on its target has no length to fly: the person is simply put there.
    PlaceAt(toX, toY, Facing);
    return;
  }
  X = fromX;
  Y = fromY;
  TargetX = toX;
  TargetY = toY;
  StartX = X;
  StartY = Y;
  WalkClock = FrameTick;
  Facing = FacingTowards(X, Y, toX, toY);
  Action = kActionJump;
  // The arc is worked out in unrotated coordinates; JumpStep turns each point back into the view
  // together with its height.
  const FloatPoint p0 = RotateFromView(X, Y);
  const FloatPoint p1 = RotateFromView(toX, toY);
  const double d = std::hypot(p1.x - p0.x, p1.y - p0.y);
  // The constants give a 60 degree launch that comes down exactly at distance d. For d = 433, r is
  // 2, the forward speed 1 and the height speed -1.732, negative being upward. In JumpStep the
  // height is back at 0 at an elapsed value of 2165, when 2165 / 5 = 433 has been covered.
  // JumpDuration, which BodyPose uses, comes to 721.
  const double r = std::sqrt(0.008 * d / 0.866);
  JumpVelocityHeight = static_cast<float>(-r * 1.732 / 2);
  JumpVelocityX = static_cast<float>((p1.x - p0.x) * r / (2 * d));
  JumpVelocityY = static_cast<float>((p1.y - p0.y) * r / (2 * d));
  JumpDuration = static_cast<int32_t>(std::trunc(-2.0 * JumpVelocityHeight * 5 / 0.024));
  JumpStartX = static_cast<float>(p0.x);
  JumpStartY = static_cast<float>(p0.y);
  JumpStartHeight = 0;
  if (CompanionServices != nullptr) CompanionServices->JumpChild(PersonId, toX, toY);
}

// Computes the position from the start of the jump every time instead of adding to the last one,
// so skipped or uneven frames don't bend the arc.
void Tqo_Man::JumpStep(uint32_t elapsed) {
  const float t = static_cast<float>(elapsed);
  const float x = JumpStartX + t * JumpVelocityX / 5;
  const float y = JumpStartY + t * JumpVelocityY / 5;
  const float height = t * JumpVelocityHeight / 5 + JumpStartHeight + t * (t * 0.004f) / 25;
  // Negative is in the air, so a positive height means the ground has been passed. The person is
  // put exactly on the target, which removes any rounding left over from the arc.
  if (height > 0) {
    X = TargetX;
    Y = TargetY;
    Action = kActionStand;
    return;
  }
  const FloatPoint p = RotateToView(x, y, height);
  X = TruncToCoordinate(p.x);
  Y = TruncToCoordinate(p.y);
  // Keeps X + Y even by moving one pixel right: (101, 50) becomes (102, 50). Comparing with 0
  // instead of 1 also covers negative sums, whose remainder is -1.
  if ((static_cast<int64_t>(X) + Y) % 2 != 0) X = CheckedAdd(X, 1);
}

// --- Spiral.

void Tqo_Man::SpiralStep(uint32_t elapsed) {
  // On deck the spiral moves the drawing position and leaves X and Y alone. The references make
  // the rest of the method write to the right pair.
  const bool deck = OnDeck != 0;
  int32_t& baseX = deck ? DrawX : X;
  int32_t& baseY = deck ? DrawY : Y;
  const int64_t dx = static_cast<int64_t>(TargetX) - StartX;
  const int64_t dy = static_cast<int64_t>(TargetY) - StartY;
  // Start equal to target means there is no segment to follow, and the division by its length
  // would fail, so the next waypoint is chosen at once.
  bool restart = dx == 0 && dy == 0;
  if (!restart) {
    if (dx < -kJumpDistance || dx >= kJumpDistance || dy < -kJumpDistance || dy >= kJumpDistance) {
      baseX = TargetX;
      baseY = TargetY;
      return;
    }
    // Along the segment as a walk, at the spiral's speed.
    const double divisor = std::sqrt(static_cast<double>(dx * dx + dy * dy)) * 2000.0;
    // Start 100 and 50, deltas 30 and 40, speed 255 and 100 ms: the length is 50, the moves are
    // 7.65 and 10.2, giving 107 and 60. Their sum is odd, so nx becomes 108. The clamp keeps the
    // conversion to 64 bits within range.
    const auto along = [&](int64_t delta, int32_t start) {
      const double moved = static_cast<double>(delta * SpiralSpeed * static_cast<int64_t>(elapsed)) / divisor;
      return static_cast<int64_t>(std::trunc(std::clamp(moved + start, -1e15, 1e15)));
    };
    int64_t nx = along(dx, StartX);
    int64_t ny = along(dy, StartY);
    if ((nx + ny) % 2 != 0) ++nx;
    // Stops an overshoot in either direction. On an axis without movement start equals target, so
    // the result is the target, which also undoes the parity pixel added to nx.
    const auto clampToTarget = [](int64_t value, int32_t start, int32_t target) {
      if (target >= start && value >= target) return static_cast<int64_t>(target);
      if (target <= start && value <= target) return static_cast<int64_t>(target);
      return value;
    };
    baseX = static_cast<int32_t>(clampToTarget(nx, StartX, TargetX));
    baseY = static_cast<int32_t>(clampToTarget(ny, StartY, TargetY));
    if (baseX != TargetX || baseY != TargetY) return;
    // UpdateSpiralEffect sets SpiralRising when it starts the descent, so arriving with it set
    // means the person has landed. Clearing the effect bit stops the drawing code from raising the
    // body.
    if (SpiralRising != 0) {
      EffectBits &= static_cast<uint8_t>(~2u);
      SetAction(kActionStand, 0, 8, 100);
      const bool own = IsOwnPerson();
      if (SpiralSpeed == kSpiralDescentSpeed) {
        // The descent that followed the delay: the server ends the spiral.
        if (own && qo_MsgSender != nullptr) qo_MsgSender->SendUtilityCmd(kEndAfterDescentCommand, {});
      } else {
        if (qo_ManManager != nullptr) qo_ManManager->CancelSpiral(qo_ManManager->IndexOfId(PersonId));
        if (own) Tqo_ManManager::ClearOwnSpiralValue();
      }
      if (own && qo_Cursor != nullptr) qo_Cursor->CancelCarry();
      return;
    }
  }
  // The next waypoint, two pixels higher.
  StartX = baseX;
  StartY = baseY;
  SpiralPointIndex = static_cast<uint8_t>((SpiralPointIndex + 1) % 8);
  // The cap keeps the height within the byte it is stored in. In modes without a climb table it is
  // the only limit.
  int32_t height = std::min(SpiralHeight + 2, 255);
  const int32_t mode = SceneMode();
  const TSpiralClimb* climb = nullptr;
  if (mode == smTileMap || mode == smHouse) climb = &kLowClimb;
  if (mode == smSceneMap || mode == smHall) climb = &kHighClimb;
  if (climb != nullptr) {
    // On the low climb the speed falls to 205 at height 20, to 160 at 40 and to 100 at 70. The
    // next step would be 72 and is cut back to 70, so the person circles at the top.
    if (height == climb->firstStep) SpiralSpeed = 205;
    if (height == climb->secondStep) SpiralSpeed = 160;
    if (height > climb->top) {
      height = climb->top;
      SpiralSpeed = kSpiralDescentSpeed;
    } else if (height == climb->top && !restart) {
      SpiralSpeed = kSpiralDescentSpeed;
    }
  }
  SpiralHeight = static_cast<uint8_t>(height);
  const TSpiralPoint& point = SpiralPoints[SpiralPointIndex];
  // The waypoint is lifted by the height reached so far, so the height is part of the person's own
  // y. The descent relies on this when it adds SpiralHeight back to find the ground.
  TargetX = point.x;
  TargetY = point.y - SpiralHeight;
  Facing = static_cast<uint8_t>((SpiralPointIndex + 4) % 8);
  // The elapsed time is measured along the current segment, so the clock has to restart with every
  // new waypoint.
  WalkClock = FrameTick;
}

// Besides pasting the pictures, this runs the spiral's timing: it animates 15 frames, starts the
// descent when the delay is over and updates the height on the way down. All of that happens even
// when SpiralShown isn't 1.
void Tqo_Man::UpdateSpiralEffect(int32_t viewX, int32_t viewY, Tqo_PlainPic& canvas) {
  const uint32_t now = FrameTick;
  if (now - SpiralFrameClock > SpiralFrameTime) {
    SpiralFrame = static_cast<uint8_t>(SpiralFrame >= 14 ? 0 : SpiralFrame + 1);
    SpiralFrameClock = now;
  }
  const bool deck = OnDeck != 0;
  const int32_t baseX = deck ? DrawX : X;
  const int32_t baseY = deck ? DrawY : Y;
  if (SpiralMode != 0 && SpiralRising == 0) {
    const int64_t sinceStart = now - SpiralStart;
    const int64_t delayMs = static_cast<int64_t>(SpiralDelay) * 1000;
    // With a delay of 10 seconds, the speed is forced to 255 from 6501 ms on and the descent
    // starts at 10001 ms. The forcing overrides the slower speeds SpiralStep set during the climb.
    if (sinceStart + kFastBeforeDescentMs > delayMs) SpiralSpeed = kSpiralFastSpeed;
    if (sinceStart > delayMs) {
      StartX = baseX;
      StartY = baseY;
      // The descent goes straight down from the present place to the ground. The speed has to be
      // set after the line that forces 255, because SpiralStep recognises this kind of descent by
      // the value 100.
      TargetX = baseX;
      TargetY = CheckedAdd(baseY, static_cast<int32_t>(SpiralHeight));
      SpiralSpeed = kSpiralDescentSpeed;
      SpiralRising = 1;
    }
  }
  // On the way down the height is whatever is left to the ground: with the target at 500, it is 70
  // at 430 and 20 at 480.
  if (SpiralRising != 0 && baseY < TargetY) {
    SpiralHeight = static_cast<uint8_t>(std::min<int64_t>(static_cast<int64_t>(TargetY) - baseY, 255));
  }
  if (SpiralShown != 1 || qo_ManManager == nullptr) return;
  const TRect row{0, SpiralFrame * 180, 180, SpiralFrame * 180 + 180};
  // This picture follows the person's current y, while the second one stays at the effect's own
  // EffectY. Both take the same 180-line row of their sheet.
  if (SpiralMode != 0 && qo_ManManager->HeartPicture1) {
    canvas.PasteAdditivePart(EffectX - 120 - viewX, baseY - 145 - viewY, *qo_ManManager->HeartPicture1, row,
                             true);
  }
  if (qo_ManManager->HeartPicture2) {
    canvas.PasteAdditivePart(EffectX - 120 - viewX, EffectY - 100 - viewY, *qo_ManManager->HeartPicture2, row,
                             true);
  }
}

// --- Combat targets.

bool Tqo_Man::CanStartFight() const {
  // In a team only the leader may start a fight; a person without a team may unless busy.
  if (IsBusy(Action)) return false;
  if (Team != nullptr) return IsLeader != 0;
  return true;
}

namespace {

// The id a fight request names for a person (its team's leader in a team), -1 while busy or when that is
// the own person or the own team's leader.
int32_t TeamAwareTargetId(const Tqo_Man& person) {
  if (IsBusy(person.Action)) return -1;
  const int32_t id = person.Team != nullptr ? person.TeamLeaderId : person.PersonId;
  const Tqo_Man* own = OwnPersonOrNull();
  // A member of the own team resolves to the own leader's id, so this refuses teammates as well as
  // the own person.
  if (own != nullptr && (id == own->PersonId || (own->Team != nullptr && id == own->TeamLeaderId))) return -1;
  return id;
}

}  // namespace

// Ids from 100 to 300 are refused whatever their kind. The other targets must be of kind 0, and a
// team member is replaced by the team's leader.
int32_t Tqo_Man::GetFightTargetId() const {
  if (PersonId >= 100 && PersonId <= 300) return -1;
  if (IsOwnPerson() || Kind() != 0) return -1;
  return TeamAwareTargetId(*this);
}

int32_t Tqo_Man::GetKind2TargetId() const {
  if (Kind() != 2 || IsOwnPerson()) return -1;
  return TeamAwareTargetId(*this);
}

// Unlike GetFightTargetId, this doesn't turn to the leader: anyone in a team is refused.
int32_t Tqo_Man::GetPlainTargetId() const {
  if (IsOwnPerson() || Kind() != 0 || Team != nullptr || IsBusy(Action) || PersonId == 0) return -1;
  return PersonId;
}

int32_t Tqo_Man::GetIdUnlessKind2() const {
  return Kind() == 2 ? -1 : PersonId;
}

// --- Reach of the own character's tools.

namespace {

// Whether the point lies within `reach` of the person's place in the view (on the limit counts).
bool WithinReach(const Tqo_Man& person, int32_t x, int32_t y, int64_t reach) {
  // The given point is in view coordinates, so the person's map position is brought into the view
  // first. Squares are compared in 64 bits, without a root: for reach 60, offsets 36 and 48 give
  // exactly 3600 and count, 36 and 49 don't.
  const int32_t viewX = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
  const int32_t viewY = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
  const int64_t dx = static_cast<int64_t>(person.X) - viewX - x;
  const int64_t dy = static_cast<int64_t>(person.Y) - viewY - y;
  return dx * dx + dy * dy <= reach * reach;
}

// The four lists share no id, so the order of the tests doesn't affect the result. A tool in none
// of them gives -1, which means no reach.
int64_t WorkReachOf(uint32_t tool) {
  static constexpr std::pair<uint32_t, uint32_t> kReach60[] = {
      {16121, 16125}, {44201, 44205}, {44211, 44211}, {44218, 44222}, {44226, 44229},
      {44231, 44231}, {45014, 45014}, {45026, 45026}, {45036, 45036}, {45040, 45040},
      {45214, 45214}, {45269, 45269}, {45321, 45321}, {45408, 45408}, {45428, 45428},
      {55001, 55003}, {55028, 55048}, {59601, 59630}, {59634, 59663}, {59667, 59696}};
  static constexpr std::pair<uint32_t, uint32_t> kReach150[] = {
      {45001, 45001}, {45018, 45018}, {45033, 45033}, {45037, 45037}};
  static constexpr std::pair<uint32_t, uint32_t> kReach180[] = {
      {45002, 45002}, {45405, 45405}, {45425, 45425}};
  static constexpr std::pair<uint32_t, uint32_t> kReach80[] = {
      {45007, 45007}, {45010, 45010}, {45021, 45021}, {45023, 45023}, {45034, 45035},
      {45038, 45039}, {45401, 45401}, {45403, 45403}, {45421, 45421}, {45423, 45423}};
  if (InAnyRange(tool, kReach60)) return 60;
  if (InAnyRange(tool, kReach150)) return 150;
  if (InAnyRange(tool, kReach180)) return 180;
  if (InAnyRange(tool, kReach80)) return 80;
  return -1;
}

}  // namespace

bool Tqo_Man::IsInWorkReach(int32_t x, int32_t y) const {
  const int64_t reach = qo_Role != nullptr ? WorkReachOf(qo_Role->ToolItem) : -1;
  // The sign test is needed because WithinReach squares the reach, and -1 would otherwise act as a
  // reach of 1.
  return reach > 0 && WithinReach(*this, x, y, reach);
}

// Goes by AimedToolId, not the ToolItem used for work reach, and all listed tools share a reach of
// 160.
bool Tqo_Man::IsInComposeReach(int32_t x, int32_t y) const {
  static constexpr std::pair<uint32_t, uint32_t> kTools[] = {{45003, 45004}, {45009, 45009}, {45012, 45013},
                                                             {45019, 45019}, {45022, 45022}, {45025, 45025}};
  return qo_Role != nullptr && InAnyRange(qo_Role->AimedToolId, kTools) && WithinReach(*this, x, y, 160);
}

bool Tqo_Man::IsInNpcComposeReach(int32_t npcId, int32_t x, int32_t y) const {
  static constexpr std::pair<uint32_t, uint32_t> kNpcs[] = {{41003, 41003}, {41006, 41006}, {41027, 41027},
                                                            {41262, 41268}, {42001, 42003}, {42115, 42116},
                                                            {45411, 45411}, {45431, 45431}};
  // Tested for being positive before the conversion, since a negative id would turn into a large
  // unsigned one. The distance is taken to the given point; the id only decides whether the check
  // applies.
  return npcId > 0 && InAnyRange(static_cast<uint32_t>(npcId), kNpcs) && WithinReach(*this, x, y, 160);
}
