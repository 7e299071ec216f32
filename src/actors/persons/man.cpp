// The person actor: construction, the player record by id, the walk target and walk clock, stopping and
// placing, speeds, and the per-tick movement on the map and on a ship deck.
#include "actors/persons/man.h"

#include <algorithm>
#include <cmath>
#include <utility>  // std::in_range, used by common/errors.h

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/followers/actor_operations.h"
#include "actors/followers/car.h"
#include "actors/followers/group.h"
#include "actors/followers/horse.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/overlay_drawing.h"
#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "services/companion_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "ui/interface_pictures.h"

namespace {

// Holds a walk as a segment from start to target with a start time, and works out the position
// from the time passed instead of adding up steps. WalkTo and WalkOnDeck set the segment; MoveStep
// then moves X and Y on the map, MoveDeckStep DrawX and DrawY on a deck. Both take the pace from
// the slowest member of the team. Walk orders are passed on to the followers, which MoveStep also
// ticks. Names and ranks live in the player directory and are reached through a cached slot, so
// they can be absent.
int32_t SceneMode() {
  return SceneServices != nullptr ? SceneServices->SceneMode() : -1;
}

}  // namespace

Tqo_Man::Tqo_Man() {
  if (MakePersonFlashPlayer == nullptr) return;
  for (auto& drawer : FlashDrawers) drawer = MakePersonFlashPlayer();
}

Tqo_Man::~Tqo_Man() {
  // Nothing drawn or hovered may name the person after it is gone (its carts and horse do the same).
  ForgetDrawnObject(this);
  // Detached while this person is still whole, since the service is handed a reference to it.
  if (Pet != nullptr && CompanionServices != nullptr) CompanionServices->DetachPetFromMan(*this);
  Pet = nullptr;
}

// --- Accessors.

Tqo_Player* Tqo_Man::Player() const {
  if (qo_PlayerManager == nullptr) return nullptr;
  Tqo_Player* player = qo_PlayerManager->GetPlayer(playerSlot_);
  // The slot is only a cache and may by now hold another person, so the id is compared on each
  // call and the slot looked up again when it differs. Callers must be ready for null.
  if (player != nullptr && player->Id == PersonId) return player;
  playerSlot_ = qo_PlayerManager->IndexOfId(PersonId);
  return qo_PlayerManager->GetPlayer(playerSlot_);
}

std::string Tqo_Man::GetName() const {
  const Tqo_Player* player = Player();
  return player != nullptr ? player->GetName() : std::string();
}

std::string Tqo_Man::GetSecondName() const {
  const Tqo_Player* player = Player();
  return player != nullptr ? player->GetSecondName() : std::string();
}

std::string_view Tqo_Man::NameView() const {
  const Tqo_Player* player = Player();
  // The view owns no text, so it must not be kept beyond the life or renaming of the record;
  // GetName returns a string of its own.
  return player != nullptr ? player->NameView() : std::string_view();
}

std::string_view Tqo_Man::SecondNameView() const {
  const Tqo_Player* player = Player();
  return player != nullptr ? player->SecondNameView() : std::string_view();
}

void Tqo_Man::SetName(std::string_view name) {
  // Without a directory record the new name is dropped.
  if (Tqo_Player* player = Player()) player->SetName(name);
}

uint8_t Tqo_Man::GetFactionRank() const {
  const Tqo_Player* player = Player();
  return player != nullptr ? player->FactionRank : 0;
}

uint8_t Tqo_Man::GetProfession() const {
  const Tqo_Player* player = Player();
  return player != nullptr ? player->Profession : 0;
}

void Tqo_Man::SetFactionRank(uint8_t rank) {
  if (Tqo_Player* player = Player()) player->FactionRank = rank;
}

void Tqo_Man::SetProfession(uint8_t model) {
  if (Tqo_Player* player = Player()) player->Profession = model;
}

int32_t Tqo_Man::GetRecordValue() const {
  // The record value is the person's maximum life: the own person's is the own character's.
  if (IsOwnPerson()) return qo_Role != nullptr ? qo_Role->MaxHealth : 0;
  const Tqo_Player* player = Player();
  return player != nullptr ? player->RecordValue : 0;
}

void Tqo_Man::SetId(int32_t id) {
  PersonId = id;
  // Cleared first, so that the former id's slot is not kept when there is no directory.
  playerSlot_ = -1;
  if (qo_PlayerManager == nullptr) return;
  playerSlot_ = qo_PlayerManager->IndexOfId(id);
  // A full directory gives no record; the person then shows empty names.
  if (playerSlot_ < 0) playerSlot_ = qo_PlayerManager->AddPlayer(id);
}

bool Tqo_Man::IsOwnPerson() const {
  return qo_ManManager != nullptr && qo_ManManager->OwnPerson() == this;
}

void Tqo_Man::SetAction(uint8_t action, uint8_t frame, uint8_t frameCount, uint16_t frameTime) {
  // Asking for the current action changes nothing, so a new walk order in mid-walk goes on with
  // the running frames instead of starting again at frame 0.
  if (Action == action) return;
  Action = action;
  Frame = frame;
  FrameCount = frameCount;
  FrameTime = frameTime;
}

uint8_t Tqo_Man::FacingTowards(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  return FacingToward(fromX, fromY, toX, toY);
}

// --- Walking.

void Tqo_Man::StartSegment(int32_t fromX, int32_t fromY, int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  StartX = fromX;
  StartY = fromY;
  // The start point and this clock belong together: the position is the start plus the way covered
  // since this tick.
  WalkClock = FrameTick;
  SetAction(kActionWalk, 0, 8, 100);
  Facing = FacingTowards(fromX, fromY, x, y);
}

void Tqo_Man::WalkTo(int32_t x, int32_t y) {
  // Must come before the child is sent off, because it sets the Facing that the child is given.
  StartSegment(X, Y, x, y);
  if (ChildFollows != 0 && CompanionServices != nullptr) {
    if (IsOwnPerson()) {
      CompanionServices->WalkOwnChild(x, y, Facing);
    } else {
      // The facing stands between x and y here, unlike in WalkOwnChild.
      CompanionServices->WalkChild(CheckedAdd(PersonId, kChildIdOffset), x, Facing, y);
    }
  }
  for (Tqo_Car* cart : {FirstCart.get(), SecondCart.get(), ThirdCart.get(), FourthCart.get()}) {
    if (cart != nullptr) cart->WalkTo(x, y);
  }
  if (Pet != nullptr && CompanionServices != nullptr &&
      !(IsOwnPerson() && CompanionServices->PetResting(*this))) {
    CompanionServices->PetFollowOwnerTo(*this, x, y);
  }
  // A ridden horse gets no walk order of its own.
  if (Horse && Riding == 0) Horse->FollowOwnerTo(x, y);
}

void Tqo_Man::WalkFromMidpoint(int32_t x0, int32_t y0, int32_t x, int32_t y) {
  // The unsigned half of each sum, as the move messages expect for points already passed.
  X = static_cast<int32_t>((static_cast<uint32_t>(X) + static_cast<uint32_t>(x0)) >> 1);
  Y = static_cast<int32_t>((static_cast<uint32_t>(Y) + static_cast<uint32_t>(y0)) >> 1);
  // The walk starts from the halfway point just stored: X 100 with x0 120 starts at 110.
  WalkTo(x, y);
}

void Tqo_Man::WalkOnDeck(int32_t x, int32_t y) {
  // On a deck the walk starts from the drawn position, which is also what WalkSegmentStep moves
  // there; X and Y stay as they are.
  StartSegment(DrawX, DrawY, x, y);
  if (ChildFollows != 0 && CompanionServices != nullptr) CompanionServices->WalkOwnChildOnDeck(x, y, Facing);
}

void Tqo_Man::StopAtCurrentPosition() {
  TargetX = StartX = X;
  TargetY = StartY = Y;
  WalkClock = FrameTick;
  SetAction(kActionStand, 0, 8, 100);
  if (IsOwnPerson()) {
    int32_t x = X;
    int32_t y = Y;
    const int32_t mode = SceneMode();
    if (mode == smSceneMap) {
      // SceneMode gives -1 without SceneServices, so the pointer needs no further test here as
      // long as no mode constant is -1.
      SceneServices->SnapToWalkable(x, y);
    } else if ((mode == smTileMap || mode == smHall || mode == smHouse) && ActorHooks.snapToFreeSpot) {
      ActorHooks.snapToFreeSpot(mode, x, y);
    }
    X = x;
    Y = y;
    if (qo_ManManager != nullptr) qo_ManManager->PathIndex = -1;
    if (!SeaSceneActive() && qo_MsgSender != nullptr) {
      // Sent after the snapping, so that the message carries the point the person now stands on.
      qo_MsgSender->SendPlacePosition(static_cast<uint16_t>(x), static_cast<uint16_t>(y), Facing);
    }
    if (IsLeader != 0 && ActorHooks.sendTeamGather) ActorHooks.sendTeamGather(x, y, Facing);
  }
  if (FirstCart) FirstCart->StopHere();
  if (SecondCart) SecondCart->StopHere();
  if (Pet != nullptr && CompanionServices != nullptr) CompanionServices->StopPet(*this);
  if (Horse && Riding == 0) Horse->Stop();
}

void Tqo_Man::PlaceAt(int32_t x, int32_t y, uint8_t facing) {
  // With position, start and target on one point no way is left to walk. The followers are not
  // told.
  TargetX = X = StartX = x;
  TargetY = Y = StartY = y;
  WalkClock = FrameTick;
  SetAction(kActionStand, 0, 8, 100);
  Facing = facing;
}

void Tqo_Man::MoveInstantly(int32_t x, int32_t y) {
  // The facing is worked out from the old X and Y before PlaceAt overwrites them.
  PlaceAt(x, y, FacingTowards(X, Y, x, y));
}

void Tqo_Man::SetDrawTarget(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  // Needs the old drawn position, so it must come before the two assignments below.
  Facing = FacingTowards(DrawX, DrawY, x, y);
  DrawX = x;
  DrawY = y;
  StartX = X;
  StartY = Y;
  WalkClock = FrameTick;
  Action = kActionStand;
}

void Tqo_Man::SetSpeedLevel(uint8_t level) {
  // Levels 0 to 2 give the floor of 20, level 3 gives 22 and level 10 gives 120. The floor also
  // keeps the division below away from zero.
  Speed = std::max<int32_t>(level * 14 - 20, 20);
  // Faster walkers change frames sooner, but only above speed 260: 260 gives 100 ms, 400 gives 65
  // ms.
  WalkFrameTime = static_cast<uint32_t>(std::min<int32_t>(26000 / Speed, 100));
  if (CompanionServices != nullptr) CompanionServices->SetOwnerSpeed(PersonId, Speed);
}

void Tqo_Man::UpdateStepClock() {
  if (Action != kActionWalk) return;
  const int64_t dx = static_cast<int64_t>(X) - StartX;
  const int64_t dy = static_cast<int64_t>(Y) - StartY;
  const uint32_t now = FrameTick;
  // A start point this far off, or a speed that cannot be divided by, gives no usable time, so the
  // clock simply restarts.
  if (dx < -10000 || dx > 10000 || dy < -10000 || dy > 10000 || Speed <= 0) {
    WalkClock = now;
  } else {
    // The time the covered distance took at this speed: the clock moves on by it, so that the walk goes
    // on from the current position without a jump.
    const auto t = static_cast<uint32_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)) * 2000.0 / Speed);
    // At speed 200, 50 pixels take 500 ms; if 510 ms have passed, the clock moves on by 500 and
    // the other 10 count toward the next step.
    if (t < now - WalkClock) {
      WalkClock += t;
    } else {
      WalkClock = now;
    }
  }
  // Start and clock must move together: a later clock with the old start would put the computed
  // point behind the person.
  StartX = X;
  StartY = Y;
}

int32_t Tqo_Man::GetEffectiveSpeed() {
  // The lowest speed wins: 120 with a leader at 200 and a member at 90 gives 90. The Speed field
  // itself is not changed.
  int32_t speed = Speed;
  if (Team != nullptr && qo_ManManager != nullptr) {
    // Members are found by id, so a member who left the scene simply does not count.
    if (const Tqo_Man* leader = qo_ManManager->FindMan(Team->LeaderId))
      speed = std::min(speed, leader->Speed);
    // The clamp keeps the loop inside MemberIds whatever count the team holds.
    const int32_t members = std::clamp(Team->MemberCount, 0, Tqo_Group::kMaxMembers);
    for (int32_t i = 0; i < members; ++i) {
      if (const Tqo_Man* member = qo_ManManager->FindMan(Team->MemberIds[static_cast<size_t>(i)])) {
        speed = std::min(speed, member->Speed);
      }
    }
  }
  // ReportedSpeed remembers the last value passed on, so the service is called on a change and not
  // on every tick.
  if (ChildFollows != 0 && static_cast<uint32_t>(speed) != ReportedSpeed) {
    if (CompanionServices != nullptr) CompanionServices->SetOwnerSpeed(PersonId, speed);
    ReportedSpeed = static_cast<uint32_t>(speed);
  }
  return speed;
}

void Tqo_Man::AdvanceAnimation(bool onDeck) {
  // A frame time of 0 holds the picture still.
  if (FrameTime == 0) return;
  uint32_t step = FrameTime;
  if (Action == kActionStand) {
    step = FrameTime + 50u;
  } else if (Action == kActionWalk) {
    step = WalkFrameTime;
  } else if (!onDeck && Action == kActionJump) {
    step = 50;
  } else if (!onDeck && Action == kActionCompanionMotion) {
    step = FrameTime + 50u;
  }
  const uint32_t now = FrameTick;
  if (now - FrameClock > step) {
    // The clock is set to now rather than moved on by the step, so a late tick shows the next
    // frame and skips none.
    FrameClock = now;
    Frame = static_cast<uint8_t>(Frame + 1 >= FrameCount ? 0 : Frame + 1);
  }
}

bool Tqo_Man::IsBlockedAt(int32_t x, int32_t y) const {
  const int32_t mode = SceneMode();
  if (mode == smTileMap) return SceneServices->IsTileCellBlocked(x / 16, y / 16);
  // Scene cells are 20 pixels wide and are asked for by row first, the tile cells above by column
  // first: x 45 and y 100 ask for scene cell (5, 2).
  if (mode == smSceneMap) return SceneServices->IsSceneCellBlocked(y / 20, x / 20);
  return false;
}

bool Tqo_Man::WalkSegmentStep(int32_t speed, uint32_t elapsed, bool onDeck) {
  // The references let the same code move the map position or the drawn one.
  int32_t& posX = onDeck ? DrawX : X;
  int32_t& posY = onDeck ? DrawY : Y;
  const bool own = IsOwnPerson();
  const int32_t beforeX = posX;
  const int32_t beforeY = posY;
  const int64_t dx = static_cast<int64_t>(TargetX) - StartX;
  const int64_t dy = static_cast<int64_t>(TargetY) - StartY;
  // A segment without length would make the divisor below zero.
  if (dx == 0 && dy == 0) {
    Action = kActionStand;
    return false;
  }
  // A target this far off is reached at once instead of walked to, and the own person's distance
  // counter gets a flat 1000.
  if (dx < -kJumpDistance || dx >= kJumpDistance || dy < -kJumpDistance || dy >= kJumpDistance) {
    posX = TargetX;
    posY = TargetY;
    Action = kActionStand;
    if (own && qo_Role != nullptr) qo_Role->WalkedDistance += 1000;
    return false;
  }
  // The point on the segment after `elapsed` ms at speed / 2000 pixels per ms from the segment start.
  const auto distance = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  const double divisor = static_cast<double>(distance) * 2000.0;
  const auto along = [&](int64_t delta, int32_t start) {
    const double moved = static_cast<double>(delta * speed * static_cast<int64_t>(elapsed)) / divisor;
    // Beyond the segment the point is clamped to the target below; keep the value well inside 64 bits.
    return static_cast<int64_t>(std::trunc(std::clamp(moved + start, -1e15, 1e15)));
  };
  // A way of 300 across and 400 down is 500 long; at speed 200, 1000 ms cover 100 pixels of it,
  // which is 60 across and 80 down.
  int64_t nx = along(dx, StartX);
  int64_t ny = along(dy, StartY);
  // Persons stand on points whose coordinate sum is even.
  if ((nx + ny) % 2 == 1) ++nx;
  const auto clampToTarget = [](int64_t value, int32_t start, int32_t target) {
    // When start and target are equal, one of the two tests holds for any value, so an axis
    // without movement stays in place even if the even-sum step added 1 to it.
    if (target >= start && value >= target) return static_cast<int64_t>(target);
    if (target <= start && value <= target) return static_cast<int64_t>(target);
    return value;
  };
  // Clamped after the even-sum step, so that its extra pixel cannot carry the person past the
  // target.
  nx = clampToTarget(nx, StartX, TargetX);
  ny = clampToTarget(ny, StartY, TargetY);
  // A coordinate is taken only when it moves toward the target: never backwards.
  const auto towards = [](int32_t& pos, int64_t value, int32_t target) {
    if (pos <= target ? value >= pos : value < pos) pos = static_cast<int32_t>(value);
  };
  // The computed point can fall back when the pace drops in mid-walk, as the whole time is then
  // counted at the new speed: 60 pixels were covered after 600 ms at 200, but 700 ms at 100 give
  // 35. The person waits until the point has caught up.
  towards(posX, nx, TargetX);
  towards(posY, ny, TargetY);
  if (!onDeck) {
    if (own && qo_Role != nullptr && qo_Role->RaceFlag == 1 && ActorHooks.centerViewOn)
      ActorHooks.centerViewOn(posX, posY);
    if (!own && EnterWorldValues.worldEntryMode == 0 && IsBlockedAt(posX, posY)) {
      // Another person who comes upon a blocked cell goes straight to the target if that is free,
      // else back to where this step began.
      if (IsBlockedAt(TargetX, TargetY)) {
        posX = beforeX;
        posY = beforeY;
      } else {
        posX = TargetX;
        posY = TargetY;
      }
      // Called after the position is corrected, because it makes X and Y the new start and target.
      StopAtCurrentPosition();
    }
  }
  if (posX == TargetX && posY == TargetY) Action = kActionStand;
  if (own) {
    const double mx = static_cast<double>(posX) - beforeX;
    const double my = static_cast<double>(posY) - beforeY;
    // The fraction is dropped at each step: 3 across and 4 down add 5, 1 and 1 add 1.
    if (qo_Role != nullptr) qo_Role->WalkedDistance += static_cast<uint32_t>(std::sqrt(mx * mx + my * my));
  }
  return true;
}

void Tqo_Man::MoveStep() {
  AdvanceAnimation(false);
  const int32_t speed = GetEffectiveSpeed();
  // Unsigned subtraction keeps the elapsed time right when the tick counter wraps round.
  const uint32_t elapsed = FrameTick - WalkClock;
  if (Action == kActionWalk) {
    // False means that there was no way to walk or that the person jumped to the target; the
    // bubble, followers and light then wait for the next tick.
    if (!WalkSegmentStep(speed, elapsed, false)) return;
  } else if (Action == kActionJump) {
    JumpStep(elapsed);
  } else if (Action == kActionCompanionMotion) {
    if (CompanionServices != nullptr) CompanionServices->StepCompanionMotion(*this);
  } else if (Action == kActionSpiral && SpiralMode != 0) {
    SpiralStep(elapsed);
  }
  if (BubbleShown != 0 && FrameTick - BubbleTime > 2000) {
    BubbleShown = 0;
    BubbleText.clear();
  }
  // Each follower is guarded by itself, so one that throws does not keep the others from their
  // step. Exceptions not derived from std::exception still pass through.
  const auto guarded = [](auto&& step) {
    try {
      step();
    } catch (const std::exception&) {
      // A follower whose step fails is skipped for this tick.
    }
  };
  for (Tqo_Car* cart : {FirstCart.get(), SecondCart.get(), ThirdCart.get(), FourthCart.get()}) {
    if (cart != nullptr) guarded([cart] { cart->Step(); });
  }
  if (Pet != nullptr && CompanionServices != nullptr) guarded([this] { CompanionServices->TickPet(*this); });
  // Ticked while ridden too, unlike the walk and stop orders.
  if (Horse) guarded([this] { Horse->Tick(); });
  if (IsOwnPerson()) CheckCarriedLight();
}

void Tqo_Man::MoveDeckStep() {
  AdvanceAnimation(true);
  const int32_t speed = GetEffectiveSpeed();
  const uint32_t elapsed = FrameTick - WalkClock;
  // On a deck jumps and companion motions are not stepped, and carts, pet and horse get no tick
  // from here.
  if (Action == kActionWalk && !WalkSegmentStep(speed, elapsed, true)) return;
  if (Action == kActionSpiral && SpiralMode != 0) SpiralStep(elapsed);
  if (BubbleShown != 0 && FrameTick - BubbleTime > 2000) {
    BubbleShown = 0;
    BubbleText.clear();
  }
}
