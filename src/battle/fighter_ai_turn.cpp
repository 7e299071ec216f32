// The AI turn of a camp-2 fighter with its pacing die, the escape of a horse marked for capture, and
// the proxy fighter of the automatic mode (linked to its owner, put on its owner's cell, let go).
#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fighter_ai_steps.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "services/ticker.h"

namespace {

using namespace fighter_ai_steps;

// d(n) < 2: the fighter acts in two of n steps.
bool TwoIn(uint32_t n) {
  return AiRandom(n) < 2;
}

}  // namespace

void TQM_Fight::RunFighterAI(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return;
  Human& h = CampTwo[static_cast<size_t>(slot)];
  const int32_t n = h.Number;
  if (h.AiHalted != 0 || n == 42102 || ResultCode == 6) return;
  // Each client steers its own proxy fighter; the NPC host steers the others.
  const Human& own = CampOne[0];
  if (n == kProxyFighterNumber && (h.OwnerId != own.Id || own.Life < 2)) return;
  if (!NpcHost && n != kProxyFighterNumber) return;
  if (SparMode() != 0) {
    if (SparMode() != 1 || h.Life < 2) return;
    if (ResultCode == 11 || ResultCode == 22 || ResultCode == 111 || ResultCode == 222) return;
  }
  if (h.ActionGauge < 43 || !FighterActsNow(slot)) return;
  if (ProxyWantsRest(slot) || FighterWantsRest(slot)) {
    RestFighter(slot);
    return;
  }

  int32_t distance = 0;
  int32_t target = -1;
  if (n == 44001 || n == 44002 || n == 44008) {
    target = NearestEnemyObject(slot, distance);
    if (target == -1) target = ChooseTarget(slot, distance);
  } else if (Within(n, 47001, 49999)) {
    target = ChooseTarget(slot, distance);
    if (target == -1) target = NearestEnemyObject(slot, distance);
  } else if (Within(n, 50001, 50005)) {
    target = NearestEnemyBattlefieldObject(slot, distance);
    if (target == -1) target = ChooseTarget(slot, distance);
  } else {
    target = ChooseTarget(slot, distance);
  }
  if (Within(n, 60725, 60734)) target = -1;

  if (target != -1)
    ActOnTarget(slot, target, distance);
  else
    WanderFighter(slot);
  h.TargetIndex = target;
}

bool TQM_Fight::FighterActsNow(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return false;
  const int32_t n = CampTwo[static_cast<size_t>(slot)].Number;
  switch (WarKind) {
    case 14:
      if (BattleId == 1739900 && n == 38779) return false;
      if (BattleId == 1713400 && Within(n, 60735, 60738)) return TwoIn(8);
      if (BattleId == 1713400 && Within(n, 60725, 60734)) return TwoIn(3);
      break;
    case kWarKindHeroBattle:
      if (n == 60266 || n == 60268 || n == 60272) return TwoIn(8);
      if (Within(n, 60318, 60326)) return TwoIn(20);
      break;
    case 20:
    case 27:
      if (Within(n, 60393, 60399) || n == 60979) return TwoIn(8);
      break;
    case 21:
      if (Within(n, 60450, 60455)) return TwoIn(8);
      break;
    case 29:
      return n == 60991;
    default:
      break;
  }
  return TwoIn(static_cast<uint32_t>(CampTwoCount / 10 + 5));
}

void TQM_Fight::CheckEscaped(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return;
  Human& horse = CampTwo[static_cast<size_t>(slot)];
  if (!horse.CaptureMarked || !Within(horse.Number, 40116, 40122) || horse.OwnerId != 0) return;
  if (!InGrid(horse.CellY, horse.CellX) || OccupancyAt(horse.CellY, horse.CellX).EscapeCell != 1) return;
  PostTicker((horse.Name.str() + GB("逃跑")).substr(0, 24));
  horse.CaptureMarked = 0;
  horse.CaptureByte = 1;
  horse.InUse = 0;
  RecountCamps();
  CountCampOneSides();
  CampOneChanged = 1;
  JudgeRequest = 1;
  CellFlagsDirty = 1;
}

void TQM_Fight::LinkProxy(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return;
  Human& proxy = CampTwo[static_cast<size_t>(slot)];
  if (proxy.Number != kProxyFighterNumber) return;
  const int32_t one = std::min<int32_t>(CampOneCount, kCampSize);
  for (int32_t i = 0; i < one; ++i) {
    Human& owner = CampOne[static_cast<size_t>(i)];
    if (owner.Number != proxy.OwnerId) continue;
    proxy.OwnerSlot = i;
    owner.PartnerSlot = slot;
    proxy.CellY = owner.CellY;
    proxy.CellX = owner.CellX;
    if (i == 0) {
      proxy.GaugeInterval = owner.GaugeInterval;
      proxy.MoveRange = owner.MoveRange;
      owner.Hidden = 1;
    } else {
      proxy.Hidden = 1;
    }
    return;
  }
}

void TQM_Fight::ForgetPartner(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return;
  Human& proxy = CampTwo[static_cast<size_t>(slot)];
  Human& own = CampOne[0];
  if (proxy.OwnerSlot == 0) {
    // The own fighter comes back where its proxy stood.
    proxy.Hidden = 1;
    own.Hidden = 0;
    own.ActionGauge = proxy.ActionGauge;
    own.CellY = proxy.CellY;
    own.CellX = proxy.CellX;
    own.Facing = proxy.Facing;
    own.ScreenX = proxy.ScreenX;
    own.ScreenY = proxy.ScreenY;
    own.DestX = proxy.DestX;
    own.DestY = proxy.DestY;
    if (InGrid(own.CellY, own.CellX)) AddFootprintWeight(1, own.CellY, 0, own.Side, own.CellX);
  }
  if (proxy.OwnerSlot >= 0 && proxy.OwnerSlot < kCampSize)
    CampOne[static_cast<size_t>(proxy.OwnerSlot)].PartnerSlot = -1;
  proxy.OwnerSlot = -1;
  proxy.OwnerId = 0;
}

void TQM_Fight::CancelAutoMode() {
  const Human& own = CampOne[0];
  if (own.Status[10] != 0 || !AutoMode) return;
  if (own.PartnerSlot < 0 || own.PartnerSlot >= kCampSize) return;
  if (CampTwo[static_cast<size_t>(own.PartnerSlot)].Number != kProxyFighterNumber) return;
  AutoMode = 0;
  PostTicker(GB("自动功能取消"));
}

void TQM_Fight::PlaceProxyAtOwner(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return;
  const Human& owner = CampOne[static_cast<size_t>(slot)];
  if (owner.PartnerSlot < 0 || owner.PartnerSlot >= kCampSize) return;
  Human& proxy = CampTwo[static_cast<size_t>(owner.PartnerSlot)];
  if (!proxy.InUse || proxy.Number != kProxyFighterNumber) return;
  const BattleCell& cell = CellAt(owner.CellY, owner.CellX);
  proxy.CellY = owner.CellY;
  proxy.CellX = owner.CellX;
  proxy.Facing = owner.Facing;
  proxy.DestX = cell.PointX - 81 - ViewX;
  proxy.DestY = cell.PointY - 91 - ViewY;
  proxy.ActionKind = 1;
  proxy.Placed = 0;
}
