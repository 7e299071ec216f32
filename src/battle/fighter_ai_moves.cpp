// The move step of the camp-2 fighters: one concrete step towards a wished cell, checked against the
// grid and the battle's map rules with a few retries, then the walk started and reported; horses
// heading for their capture cell, and a marked horse that escapes over an escape cell.
#include <algorithm>
#include <string>

#include "battle/battle_grid.h"
#include "battle/battle_numbers.h"
#include "battle/battle_paths.h"
#include "battle/battle_sender.h"
#include "battle/boss_parts.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai_moves.h"
#include "battle/fighter_ai_steps.h"
#include "battle/own_move.h"
#include "battle/zone_rules.h"
#include "common/format.h"

namespace {

using namespace fighter_ai_steps;

// A weak fighter far from where it wants to go gives up sooner and does not get to act again at once.
bool WeakAndFar(const Human& h, int32_t distance) {
  const NpcRecord& d = DefinitionOf(h.SourceIndex);
  return distance > 5 && d.value73 < 1000000 && d.pairs[0].second < 100 && h.OwnerId == 0 &&
         h.Number != 50001 && h.Number != TQM_Fight::kProxyFighterNumber;
}

bool IsHorse(int32_t number) {
  return Within(number, 40116, 40122);
}

}  // namespace

void CaptureTarget(TQM_Fight& fight, int32_t slot, uint8_t& captured, int32_t& y, int32_t& x) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  if (!h.CaptureMarked || !IsHorse(h.Number) || h.CaptureByte != 0) return;
  // A capture cell off the grid (it comes from the server) is none.
  if (!TQM_Fight::InGrid(h.CaptureCellY, h.CaptureCellX) || !TQM_Fight::InGrid(h.CellY, h.CellX)) return;
  y = h.CaptureCellY;
  x = h.CaptureCellX;
  h.MoveCellY = static_cast<uint8_t>(y);
  h.MoveCellX = static_cast<uint8_t>(x);
  const BattleCell& here = fight.CellAt(h.CellY, h.CellX);
  h.DestX = here.PointX - fight.ViewX - 81;
  h.DestY = here.PointY - fight.ViewY - 91;
  h.AiClass = 7;
  h.TargetIndex = -1;
  captured = 1;
}

void MoveFighterTowards(TQM_Fight& fight, int32_t slot, int32_t row, int32_t column) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  if (!TQM_Fight::InGrid(h.CellY, h.CellX)) return;
  const int32_t wishY = row & 0xFF, wishX = column & 0xFF;
  const int32_t n = h.Number;
  const int32_t range = h.MoveRange;

  SpreadArea(fight, h.CellY, h.CellX, h.Side, range, 0);
  const int32_t dist = GridDistance(h.CellY, h.CellX, wishY, wishX);
  const int32_t span = dist < 7 ? std::min(range, 4) : range;
  const auto withinSpan = [&](int32_t y, int32_t x) { return GridDistance(h.CellY, h.CellX, y, x) <= span; };
  const bool weakFar = WeakAndFar(h, dist);
  // A fighter whose attack runs along a line seeks a cell in line with its fighter target.
  const Human* lineTarget = nullptr;
  if (h.AttackPattern != 0 && h.AttackPattern != 5 && h.TargetKind == 1 && h.TargetIndex >= 0 &&
      h.TargetIndex < TQM_Fight::kFighterSize)
    lineTarget = &fight.Fighters[static_cast<size_t>(h.TargetIndex)];

  int32_t r = wishY, c = wishX;
  int32_t tries = 0;
  uint8_t captured = 0;
  while (true) {
    for (int32_t draw = 0; draw < 11; ++draw) {
      r = wishY;
      c = wishX;
      if (wishX < h.CellX) c = h.CellX - Draw(span);
      if (wishX > h.CellX) c = h.CellX + Draw(span);
      if (wishY < h.CellY) r = h.CellY - Draw(span);
      if (wishY > h.CellY) r = h.CellY + Draw(span);
      if (!lineTarget || c == lineTarget->CellX || r == lineTarget->CellY) break;
    }
    r = std::max(r, 0);
    c = std::max(c, 0);
    if (fight.WarKind == kWarKindHeadquarters && (n == 47001 || n == 48001 || n == 49001) &&
        (fight.PrizeCellY != 0 || fight.PrizeCellX != 0) && withinSpan(fight.PrizeCellY, fight.PrizeCellX)) {
      r = fight.PrizeCellY;
      c = fight.PrizeCellX;
    }
    CaptureTarget(fight, slot, captured, r, c);
    if (fight.WarKind == kWarKindBattlefieldObjects && Within(n, 50001, 50005))
      BossAimCell(fight, slot, r, c);
    if (Within(n, 43002, 43999) && h.OwnerId != 0 && h.OwnerSlot >= 0 && h.OwnerSlot < TQM_Fight::kCampSize) {
      const Human& owner = fight.CampOne[static_cast<size_t>(h.OwnerSlot)];
      int32_t y = owner.CellY, x = owner.CellX;
      if (h.AiClass == 5) {
        StepCell(fight, owner.Facing, y, x);
        if (withinSpan(y, x) && y != h.CellY && x != h.CellX) {
          r = y;
          c = x;
        }
      } else if (h.AiClass == 4 || h.AiClass == 6 || h.AiClass == 7) {
        FindOpenCell(fight, slot, y, x);
        if (withinSpan(y, x)) {
          r = y;
          c = x;
        }
      }
    }
    if (weakFar) tries += Draw(3);
    ++tries;
    const bool passable = TQM_Fight::InGrid(r, c) && fight.OccupancyAt(r, c).InField;
    if (passable) {
      const BattleCell& cell = fight.CellAt(r, c);
      const int32_t weight = h.Side < kSideWeightSlots ? cell.SideWeight[h.Side] : 0;
      if (cell.MoveCost <= range && weight <= range) break;
    }
    if (captured || tries > 3) break;
  }

  // The battle's own refusals of the cell found.
  const auto refuse = [&] { tries = 4; };
  if ((h.TargetKind == 1 || h.TargetKind == 2) && h.TargetIndex >= 0 &&
      h.TargetIndex < TQM_Fight::kFighterSize) {
    const Human& target = fight.Fighters[static_cast<size_t>(h.TargetIndex)];
    if (target.CellY == r && target.CellX == c) refuse();
  }
  if (IsNpcNoGoCell(fight, r, c, n)) refuse();
  if (fight.WarKind == kWarKindHeroBattle) {
    const int32_t map = BattleSurroundings().SceneNumber();
    if ((map == 17128 && n == 60850 && r > 52) || (map == 17129 && n == 60851 && r < 68)) refuse();
  }
  if (fight.WarKind == kWarKindHeadquarters && Within(fight.BattleId, 9606, 9613)) {
    if (n == TQM_Fight::kProxyFighterNumber && h.Side == 3 && Within(h.OwnerId, 1, kNpcIdBase - 1) &&
        IsBufferRow(fight, r) && r > h.CellY)
      refuse();
  }
  if (IsZoneBattle(fight)) {
    if (IsSafeRow(fight, r) && r > h.CellY) refuse();
    if (n == 44001 || n == 44002 || n == 44008 || Within(n, 47001, 49999)) {
      if (h.Side == 1) {
        if (h.CellY < 85 && r < h.CellY && Draw(5) < 4) refuse();
      } else if (h.CellY > 35 && r > h.CellY && Draw(5) < 4) {
        refuse();
      }
      if ((n == 44001 || n == 44002 || n == 44008) && h.TargetKind == 3 &&
          GridDistance(h.CellY, h.CellX, r, c) <= 1)
        refuse();
    }
    if (h.OwnerSlot >= 0 && h.OwnerSlot < TQM_Fight::kCampSize && h.Side == 1 && IsBufferRow(fight, r))
      refuse();
  }

  // A cell off the grid (only a given-up search can end on one) keeps the fighter where it is. The
  // cell reported is the one the fighter walks to, whichever rule chose it.
  if (tries > 3 || !TQM_Fight::InGrid(r, c)) {
    r = h.CellY;
    c = h.CellX;
  }
  h.MoveCellY = static_cast<uint8_t>(r);
  h.MoveCellX = static_cast<uint8_t>(c);
  if (r == h.CellY && c == h.CellX) {
    h.ActionGauge = weakFar ? 0 : 43;
  } else {
    h.ActionGauge = 0;
    h.ActionKind = 1;
  }
  if (!h.Placed) return;

  const BattleCell& from = fight.CellAt(h.CellY, h.CellX);
  const BattleCell& to = fight.CellAt(r, c);
  h.MoveFacing = FacingTowards(to.PointX, to.PointY, from.PointX, from.PointY, h.Facing);
  h.DestX = to.PointX - fight.ViewX - 81;
  h.DestY = to.PointY - fight.ViewY - 91;
  RemoveFootprintWeight(fight, 1, h.CellY, h.SizeClass, h.Side, h.CellX);
  if (r != h.CellY || c != h.CellX || h.MoveFacing != h.Facing) {
    PlanWalkPath(fight, 0, r, c, h.CellY, h.CellX, 2, slot);
    h.CellX = static_cast<uint8_t>(c);
    h.CellY = static_cast<uint8_t>(r);
    h.Facing = h.MoveFacing;
    if (n == TQM_Fight::kProxyFighterNumber && h.OwnerId != 0 &&
        h.OwnerId == BattleSurroundings().OwnPersonId()) {
      // The own figure follows and the move leaves as the own fighter's, to the cell it now stands on.
      FollowProxy(fight, slot);
      SendBattleCommand(211, fight.CampOne[0].CellY, fight.CampOne[0].CellX);
    } else {
      SendBattleCommand(212, 1, slot);
    }
  }
  AddFootprintWeight(fight, 1, h.CellY, h.SizeClass, h.Side, h.CellX);
  fight.CampTwoChanged = 1;
  h.Placed = 0;
}
