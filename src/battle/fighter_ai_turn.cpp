// The AI turn of a camp-2 fighter with its pacing die, the escape of a horse marked for capture, and
// the proxy fighter of the automatic mode (linked to its owner, put on its owner's cell, let go).
#include "battle/fighter_ai_turn.h"
#include "battle/battle_grid.h"
#include "battle/battle_numbers.h"
#include "battle/battlefield_objects.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fighter_ai_actions.h"
#include "battle/fighter_ai_steps.h"
#include "battle/fighter_ai_targets.h"
#include "battle/siege_objects.h"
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

// Every gate that needs no die stands before the pacing die, so a fighter stopped by one of them
// draws no random number in this turn. Past the gates one turn takes one path: rest, act on a
// target, or wander.
void RunFighterAI(TQM_Fight& fight, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  const int32_t n = h.Number;
  if (h.AiHalted != 0 || n == 42102 || fight.ResultCode == 6) return;
  // Each client steers its own proxy fighter; the NPC host steers the others.
  const Human& own = fight.CampOne[0];
  // Among the proxies only the one whose OwnerId is the Id of camp-1 record 0 goes on, and only
  // while that owner has a life of at least 2.
  if (n == TQM_Fight::kProxyFighterNumber && (h.OwnerId != own.Id || own.Life < 2)) return;
  if (!fight.NpcHost && n != TQM_Fight::kProxyFighterNumber) return;
  if (fight.SparMode() != 0) {
    // Spar mode 1 lets a fighter with a life of 2 or more go on until one of the four result codes
    // is set; every other non-zero mode stops the AI here.
    if (fight.SparMode() != 1 || h.Life < 2) return;
    if (fight.ResultCode == 11 || fight.ResultCode == 22 || fight.ResultCode == 111 ||
        fight.ResultCode == 222)
      return;
  }
  // The gauge is tested first, so a fighter below 43 costs no die. A failed die leaves the gauge
  // as it is, and the next call can try again.
  if (h.ActionGauge < 43 || !FighterActsNow(fight, slot)) return;
  // At most one of the two can say yes: the first refuses every number but the proxy's, the second
  // refuses the proxy. Resting ends the turn and leaves TargetIndex as the last turn set it.
  if (ProxyWantsRest(fight, slot) || FighterWantsRest(fight, slot)) {
    RestFighter(fight, slot);
    return;
  }

  int32_t distance = 0;
  int32_t target = -1;
  // The number decides which search goes first; the second runs only when the first gives -1, and
  // then writes the distance anew. ChooseTarget also changes TargetKind, so calling it without
  // need is not free of effects.
  if (n == 44001 || n == 44002 || n == 44008) {
    target = NearestEnemyObject(fight, slot, distance);
    if (target == -1) target = ChooseTarget(fight, slot, distance);
  } else if (Within(n, 47001, 49999)) {
    target = ChooseTarget(fight, slot, distance);
    if (target == -1) target = NearestEnemyObject(fight, slot, distance);
  } else if (Within(n, 50001, 50005)) {
    target = NearestEnemyBattlefieldObject(fight, slot, distance);
    if (target == -1) target = ChooseTarget(fight, slot, distance);
  } else {
    target = ChooseTarget(fight, slot, distance);
  }
  // These numbers always go to the wander branch, where WanderFighter replaces their random row
  // with one MoveRange lower than their own.
  if (Within(n, 60725, 60734)) target = -1;

  if (target != -1)
    ActOnTarget(fight, slot, target, distance);
  else
    WanderFighter(fight, slot);
  // Stored only now because ChooseTarget reads the previous turn's index to keep an old target
  // when it finds no new one.
  h.TargetIndex = target;
}

// A case that matches no number falls out of the switch to the common die at the end. War kind 29
// is the exception: it returns without a die, and only 60991 acts.
bool FighterActsNow(TQM_Fight& fight, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return false;
  const int32_t n = fight.CampTwo[static_cast<size_t>(slot)].Number;
  switch (fight.WarKind) {
    case 14:
      if (fight.BattleId == 1739900 && n == 38779) return false;
      if (fight.BattleId == 1713400 && Within(n, 60735, 60738)) return TwoIn(8);
      if (fight.BattleId == 1713400 && Within(n, 60725, 60734)) return TwoIn(3);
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
  // The larger the camp, the rarer each fighter's turn: 10 fighters give 10 / 10 + 5 = 6, so two
  // steps in six, and 100 fighters give two in fifteen.
  return TwoIn(static_cast<uint32_t>(fight.CampTwoCount / 10 + 5));
}

void CheckEscaped(TQM_Fight& fight, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  Human& horse = fight.CampTwo[static_cast<size_t>(slot)];
  if (!horse.CaptureMarked || !Within(horse.Number, 40116, 40122) || horse.OwnerId != 0) return;
  // The grid test must come first, since it keeps a cell outside the grid from reaching the
  // occupancy lookup.
  if (!TQM_Fight::InGrid(horse.CellY, horse.CellX) ||
      fight.OccupancyAt(horse.CellY, horse.CellX).EscapeCell != 1)
    return;
  PostTicker((horse.Name.str() + GB("逃跑")).substr(0, 24));
  horse.CaptureMarked = 0;
  horse.CaptureByte = 1;
  // The record leaves use before the recount, so that the camps are counted with the horse already
  // gone.
  horse.InUse = 0;
  RecountCamps(fight);
  CountCampOneSides(fight);
  fight.CampOneChanged = 1;
  fight.JudgeRequest = 1;
  fight.CellFlagsDirty = 1;
}

// Links both ways: the proxy keeps its owner's camp-1 index and the owner keeps the proxy's camp-2
// slot. The first owner that matches ends the search; with none, nothing changes.
void LinkProxy(TQM_Fight& fight, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  Human& proxy = fight.CampTwo[static_cast<size_t>(slot)];
  if (proxy.Number != TQM_Fight::kProxyFighterNumber) return;
  const int32_t one = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  for (int32_t i = 0; i < one; ++i) {
    Human& owner = fight.CampOne[static_cast<size_t>(i)];
    if (owner.Number != proxy.OwnerId) continue;
    proxy.OwnerSlot = i;
    owner.PartnerSlot = slot;
    proxy.CellY = owner.CellY;
    proxy.CellX = owner.CellX;
    // One of the pair is hidden, so a search that asks IsOpen meets only the other. For record 0
    // the proxy is the visible one and takes over the owner's pace and range; for the rest the
    // owner stays visible.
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

void ForgetPartner(TQM_Fight& fight, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  Human& proxy = fight.CampTwo[static_cast<size_t>(slot)];
  Human& own = fight.CampOne[0];
  if (proxy.OwnerSlot == 0 && own.InUse) {
    // The own fighter comes back where its proxy stood (unless it has left the battle meanwhile).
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
    if (TQM_Fight::InGrid(own.CellY, own.CellX))
      AddFootprintWeight(fight, 1, own.CellY, 0, own.Side, own.CellX);
  }
  // The owner's link back has to be cleared while OwnerSlot still names the owner. With OwnerSlot
  // at -1 afterwards, a second call touches no camp-1 record.
  if (proxy.OwnerSlot >= 0 && proxy.OwnerSlot < TQM_Fight::kCampSize)
    fight.CampOne[static_cast<size_t>(proxy.OwnerSlot)].PartnerSlot = -1;
  proxy.OwnerSlot = -1;
  proxy.OwnerId = 0;
}

// Only the switch is cleared and the notice posted; the links between owner and proxy stay as they
// are. While Status[10] is set on the own fighter, the mode is kept.
void CancelAutoMode(TQM_Fight& fight) {
  const Human& own = fight.CampOne[0];
  if (own.Status[10] != 0 || !fight.AutoMode) return;
  if (own.PartnerSlot < 0 || own.PartnerSlot >= TQM_Fight::kCampSize) return;
  if (fight.CampTwo[static_cast<size_t>(own.PartnerSlot)].Number != TQM_Fight::kProxyFighterNumber) return;
  fight.AutoMode = 0;
  PostTicker(GB("自动功能取消"));
}

// Here the slot counts in camp 1, unlike in LinkProxy and ForgetPartner; the proxy is reached
// through the owner's PartnerSlot.
void PlaceProxyAtOwner(TQM_Fight& fight, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  const Human& owner = fight.CampOne[static_cast<size_t>(slot)];
  if (owner.PartnerSlot < 0 || owner.PartnerSlot >= TQM_Fight::kCampSize) return;
  Human& proxy = fight.CampTwo[static_cast<size_t>(owner.PartnerSlot)];
  if (!proxy.InUse || proxy.Number != TQM_Fight::kProxyFighterNumber) return;
  const BattleCell& cell = fight.CellAt(owner.CellY, owner.CellX);
  proxy.CellY = owner.CellY;
  proxy.CellX = owner.CellX;
  proxy.Facing = owner.Facing;
  // The destination is relative to the view: a cell point of 1000 with the view at 300 gives 1000
  // - 81 - 300 = 619.
  proxy.DestX = cell.PointX - 81 - fight.ViewX;
  proxy.DestY = cell.PointY - 91 - fight.ViewY;
  proxy.ActionKind = 1;
  proxy.Placed = 0;
}
