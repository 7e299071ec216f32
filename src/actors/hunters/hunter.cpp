// The hunter's construction, definition, time window, the server's orders, the reset and the fight
// pointer's pick.
#include "actors/hunters/hunter.h"

#include "actors/hunters/hunter_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "services/scene_services.h"
#include "ui/cursor.h"

namespace {

// A hunter may look for the own person 10,000 ms after it was made; one made late in the run waits
// only 7,000 ms.
constexpr uint32_t kLateStart = 10001;
constexpr uint32_t kLateStartHead = 3000;
constexpr uint8_t kAlwaysVisible = 255;
// Pointer kinds of the fight pick.
constexpr int32_t kFightPointer = 2;
constexpr int32_t kFightPointerAlt = 10;

// Counts as period 0 while there are no scene services.
int32_t GamePeriod() {
  return SceneServices != nullptr ? SceneServices->GameDate().period : 0;
}

int32_t OwnPersonId() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->PersonId : 0;
}

}  // namespace

bool HunterUsesFlagMask(uint16_t npcId) {
  return npcId == 50012 || (npcId >= 50016 && npcId <= 50020);
}

// Both limits belong to the middle colour: 350 and -350 give 0xFFE0, 351 gives white.
uint16_t HunterNameColour(int16_t value) {
  if (value > 350) return 0xFFFF;
  if (value < -350) return 0x07FF;
  return 0xFFE0;
}

Tqo_Hunter::Tqo_Hunter(Tqo_HunterManager& manager) : Manager(manager) {
  const uint32_t now = FrameTick;
  Pause = 900 + static_cast<int32_t>(Random(300));
  // The subtraction cannot wrap, since it is made only from 10,001 on. A hunter made at tick
  // 20,000 gets 17,000 and passes the 10,000 ms wait of CanSpotOwnPerson at 27,000.
  LastReset = now >= kLateStart ? now - kLateStartHead : now;
}

Tqo_Hunter::~Tqo_Hunter() {
  ForgetDrawnObject(this);
}

void Tqo_Hunter::LoadDefinition(const THunterDefinition& definition) {
  Value23 = definition.value23;
  FigureId = definition.figure;
  School = definition.school;
  NameColourValue = definition.nameColourValue;
  AlternateFigure = definition.figure;
}

Tqo_Man* Tqo_Hunter::TargetPerson() const {
  if (HasTarget == 0 || qo_ManManager == nullptr) return nullptr;
  return qo_ManManager->GetMan(qo_ManManager->IndexOfId(TargetId));
}

bool Tqo_Hunter::TargetIsOwnPerson() const {
  const Tqo_Man* own = OwnPersonOrNull();
  return HasTarget != 0 && own != nullptr && TargetId == own->PersonId;
}

// Only the start stamp can switch the window off. Equal bytes show the hunter in that one period,
// and a start above the end wraps round: with 10 and 2 it is visible from 10 on and up to 2, and
// hidden in period 5.
void Tqo_Hunter::ApplyTimeWindow() {
  Visible = 1;
  const int32_t s = StartStamp[3];
  const int32_t e = EndStamp[3];
  if (s == kAlwaysVisible) return;
  const int32_t p = GamePeriod();
  bool hidden = false;
  if (s == e) {
    hidden = p != s;
  } else if (s > e) {
    hidden = p < s && p > e;
  } else {
    hidden = p < s || p > e;
  }
  if (hidden) Visible = 0;
}

// Folds the move onto the current position, so StepToward has no way left to go, and restarts the
// state timer. A caller that relocates the hunter must set X and Y first, or the old place stays
// as the move target.
void Tqo_Hunter::StopMove() {
  const uint32_t now = FrameTick;
  MoveTargetX = MoveStartX = X;
  MoveTargetY = MoveStartY = Y;
  MoveClock = now;
  StateClock = now;
}

void Tqo_Hunter::ApplyServerState(uint8_t code, int32_t personId) {
  const uint32_t now = FrameTick;
  const auto endChase = [&] {
    // The comparison needs the target id, so it comes before the clearing. Only a chase of the own
    // person restarts the wait before the next spotting.
    if (TargetIsOwnPerson()) LastReset = now;
    HasTarget = 0;
    TargetId = 0;
  };
  switch (code) {
    case 0:
      StopMove();
      State = kHunterSentAway;
      FrameTime = kFrameTime;
      Visible = 0;
      HasTarget = 0;
      TargetId = 0;
      break;
    case 1: {
      // An order naming a person who is not in the scene is dropped whole, leaving state and
      // target unchanged.
      if (qo_ManManager == nullptr || qo_ManManager->GetMan(qo_ManManager->IndexOfId(personId)) == nullptr)
        return;
      StopMove();
      State = kHunterChasing;
      FrameTime = kChaseFrameTime;
      HasTarget = 1;
      TargetId = personId;
      // Planning reads the target id and overwrites the move target, so it must follow both the
      // target's assignment and StopMove.
      PlanChaseStep();
      if (personId == OwnPersonId()) LastReset = now;
      break;
    }
    case 2:
      StopMove();
      State = kHunterInBattle;
      FrameTime = kFrameTime;
      break;
    case 3:
      StopMove();
      State = kHunterResting;
      endChase();
      FrameTime = kFrameTime;
      break;
    case 4:
      X = HomeX;
      Y = HomeY;
      ApplyTimeWindow();
      endChase();
      StopMove();
      State = kHunterResting;
      FrameTime = kFrameTime;
      break;
    default:
      break;
  }
}

void Tqo_Hunter::Reset() {
  // Stamped before the battle test, so a hunter in battle also waits anew before it can spot the
  // own person, though nothing else of it is reset.
  LastReset = FrameTick;
  if (State == kHunterInBattle) return;
  if (State == kHunterSentAway) {
    X = HomeX;
    Y = HomeY;
  }
  ApplyTimeWindow();
  HasTarget = 0;
  TargetId = 0;
  StopMove();
  State = kHunterResting;
  FrameTime = kFrameTime;
}

void Tqo_Hunter::DoSelect(int32_t pointerKind) {
  if (pointerKind != kFightPointer && pointerKind != kFightPointerAlt) return;
  if (State == kHunterCaught || State == kHunterInBattle || State == kHunterSentAway) return;
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  StopMove();
  // StopMove has just restarted the state timer, so Update gives the catch up if no other state
  // follows within 4,000 ms.
  State = kHunterCaught;
  Manager.CaughtNumber = Number;
  Manager.ReleaseOthers(Number);
  if (HunterHooks.happen) HunterHooks.happen(ObjectNo);
}
