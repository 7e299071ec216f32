// TDox_ChildMan: creation, identity, the scene record, actions, the work ticking, the turn-and-fade
// effect and the own child's menu.
#include "features/companions/child_actor.h"

#include "actors/own/own_role.h"
#include "common/game_texts.h"
#include "common/timers.h"
#include "features/companions/child_manager.h"
#include "features/companions/child_world.h"
#include "scene/npc_data.h"
#include "services/companion_services.h"
#include "services/housing_services.h"
#include "services/ticker.h"
#include "ui/window_manager.h"

// Keeps one child's state moving: its look and place come from a scene record, its work and its
// fade effect advance on timers. UpdateWork and UpdateFade may be called at any rate, since each
// compares ChildNow with its own stored tick and steps only once its interval has passed. The end
// of a fade can start the route or mark the child for removal. The constructor sets the frame tick
// to now, so that the first animation step isn't measured from 0.
TDox_ChildMan::TDox_ChildMan() : FrameTick(ChildNow()) {}

TDox_ChildMan::~TDox_ChildMan() = default;

void TDox_ChildMan::RightClick(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  OpenOwnChildMenu();
}

bool TDox_ChildMan::IsOwnChild() const {
  // An id of 0, the unset default, is never the own child. The sum is made in 64 bits so it can't
  // overflow; player 1234 has child 30001234.
  return Id != 0 && Id == ChildOwnPlayerId() + static_cast<int64_t>(kChildOwnerIdOffset);
}

int32_t TDox_ChildMan::OwnerId() const {
  return static_cast<int32_t>(static_cast<int64_t>(Id) - kChildOwnerIdOffset);
}

void TDox_ChildMan::InitFromRecord(const TChildSceneRecord& record) {
  Name = record.name;
  // The length comes from the record as it is; a value above 16 would let later reads run past the
  // name's bytes.
  if (Name.length > 16) Name.length = 16;
  Model = record.model;
  Sex = record.sex;
  State = record.state;
  // Only the item ids are in the record; each look's value and flag stay as they were. The
  // record's id, tool and work slot are not copied here either.
  for (size_t i = 0; i < Looks.size(); ++i) Looks[i].item = record.looks[i];
  Facing = 4;
  int32_t x = 0, y = 0;
  ChildSpotAround(record.x, record.y, 60, 4, x, y);
  X = x;
  Y = y;
  Scene = static_cast<uint16_t>(ChildCurrentScene());
  if (record.npcId != 0) {
    HasFigure = 1;
    FigureId = NpcMainTable.Records[FindNpcRecord(record.npcId)].figure;
  }
}

void TDox_ChildMan::SetAction(uint8_t action, uint8_t frame, uint16_t frameInterval, uint8_t frameCount) {
  // Repeating the current action leaves its frame alone, so the animation runs on instead of
  // starting over at each call.
  if (Action == action) return;
  Action = action;
  Frame = frame;
  FrameInterval = frameInterval;
  FrameCount = frameCount;
}

// --- Work in a work area.

void TDox_ChildMan::StartWork() {
  Working = 1;
  // Starting from now gives step 0 its full interval before UpdateWork moves on.
  WorkTick = ChildNow();
  WorkStep = 0;
  if (HousingServices != nullptr) {
    HousingServices->OccupyWorkSlot(Id, WorkSlot, WorkTool);
    HousingServices->SetWorkSlotOccupied(WorkSlot, 1);
  }
}

void TDox_ChildMan::UpdateWork() {
  const uint32_t now = ChildNow();
  // The unsigned difference stays right when the millisecond counter wraps.
  if (Working == 0 || now - WorkTick <= kWorkStepMs) return;
  THousingServices* work = HousingServices;
  ++WorkStep;
  // Steps run from 0 to 6; the seventh advance returns to 0 and occupies the slot again, so a
  // round takes at least 7 x 3200 ms.
  if (WorkStep > 6) {
    WorkStep = 0;
    if (work != nullptr) {
      work->OccupyWorkSlot(Id, WorkSlot, WorkTool);
      work->SetWorkSlotOccupied(WorkSlot, 1);
    }
  }
  if (work != nullptr) {
    if (WorkStep == 1) work->MarkWorkSlotSown(WorkSlot);
    // For the own child the slot goes from 1 straight to 0 at step 6. For other children it also
    // shows steps 2 to 5 before it is cleared.
    if (IsOwnChild()) {
      if (WorkStep == 6) work->SetWorkSlotOccupied(WorkSlot, 0);
    } else if (WorkStep >= 2) {
      work->SetWorkSlotOccupied(WorkSlot, WorkStep == 6 ? 0 : WorkStep);
    }
  }
  // Set to now, not moved on by one interval, so a long pause yields one step and no burst of
  // missed ones.
  WorkTick = now;
}

// --- The turn-and-fade effect.

void TDox_ChildMan::UpdateFade() {
  // 255 marks the effect as over; nothing turns or fades after it.
  if (FadeLevel == 255) return;
  const uint32_t now = ChildNow();
  if (now - FadeTick > FadeStepMs) {
    FadeTick = now;
    ++FadeStep;
    const bool ended = FadeStep >= kFadeSteps;
    // Step 0 also passes the test for every sixth step, so the last level change falls on the
    // ending tick. Setting off from level 0 gives 10, 20 and 30 at steps 6, 12 and 18, then 255 at
    // the end.
    if (ended) FadeStep = 0;
    switch (FadeKind) {
      case kChildFadeSetOff:
        if (ended) {
          FadeFlags = static_cast<uint8_t>(FadeFlags & ~kChildFadeBit);
          StartRoute();
        }
        if (FadeStep % 6 == 0) FadeLevel = FadeLevel + 10 >= 40 ? 255 : static_cast<uint8_t>(FadeLevel + 10);
        break;
      case kChildFadeReturn:
        if (ended) FadeFlags = static_cast<uint8_t>(FadeFlags & ~kChildFadeBit);
        if (FadeStep % 6 == 0) FadeLevel = FadeLevel > 10 ? static_cast<uint8_t>(FadeLevel - 10) : 0;
        break;
      case kChildFadeVanish:
        if (ended) {
          Visible = 0;
          RequestRemoval();
          return;
        }
        if (FadeStep % 6 == 0) FadeLevel = FadeLevel + 10 >= 40 ? 255 : static_cast<uint8_t>(FadeLevel + 10);
        break;
      default:
        break;
    }
  }
  // The turning has its own timer, independent of FadeStepMs: one of eight facings at a time, so a
  // full turn takes over 400 ms.
  if (now - SpinTick > 50) {
    Facing = static_cast<uint8_t>((Facing + 1) % 8);
    SpinTick = now;
  }
}

// The child leaves the manager: it is only marked here, inside its own update, and the manager frees it
// after its frame loop.
void TDox_ChildMan::RequestRemoval() {
  RemovalPending = true;
}

// --- The own child's menu.

void TDox_ChildMan::OpenOwnChildMenu() {
  if (qo_MenuHandler != nullptr && qo_MenuHandler->modalWindow != nullptr) return;
  if (!IsOwnChild() || CompanionServices == nullptr || CompanionServices->ChildMenuPresent()) return;
  CompanionServices->OpenChildMenuInfo(0);
  // Posted in addition to the menu, which has already been opened.
  if (State == kChildStoppedWork) PostTicker(GB("请先停止小孩做技能状态"), 0);
}
