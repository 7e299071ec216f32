// The camp rules every part of the battle shares: counting the camps and their sides, a fighter's
// footprint, facing, and the fall of a fighter.
#include "battle/camp_rules.h"
#include "battle/battle_arrays.h"
#include "battle/battle_grid.h"
#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Derives the camp counts from the record arrays and applies the state changes of a fighter's
// fall. RecountCamps sets the count that CountCampOneSides uses as its scan limit, so after
// records are added the recount has to come first. MarkFighterDown recounts nothing: it clears the
// fallen record and raises judge and change flags on the fight. The size class left by
// SetNpcFootprint is what the fall passes on when a camp-2 fighter's weight is removed. The kind
// test here decides which battles skip or change some of these steps.
bool IsZoneKind(uint8_t kind) {
  return kind == 5 || kind == 11 || kind == 13 || kind == 15;
}

// Gaps count too: with only records 0 and 4 in use the result is 5, so a loop up to it must still
// test InUse.
int32_t HighestInUse(const std::array<Human, TQM_Fight::kCampSize>& camp) {
  for (int32_t i = TQM_Fight::kCampSize - 1; i >= 0; --i)
    if (camp[static_cast<size_t>(i)].InUse) return i + 1;
  return 0;
}

}  // namespace

void CountCampOneSides(TQM_Fight& fight) {
  if (IsZoneKind(fight.WarKind)) return;
  fight.SideOneCount = fight.SideTwoCount = fight.OtherSideCount = 0;
  const int32_t count = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  for (int32_t i = 0; i < count; ++i) {
    const Human& person = fight.CampOne[static_cast<size_t>(i)];
    if (!person.InUse) continue;
    // Side 0 enters none of the three counts, so their sum can be lower than the number of records
    // in use.
    if (person.Side == 1)
      ++fight.SideOneCount;
    else if (person.Side == 2)
      ++fight.SideTwoCount;
    else if (person.Side > 2)
      ++fight.OtherSideCount;
  }
}

void RecountCamps(TQM_Fight& fight) {
  int32_t one = HighestInUse(fight.CampOne);
  int32_t two = HighestInUse(fight.CampTwo);
  const int32_t sum = one + two;
  // Only the total is capped here; each camp keeps its own count. Camps of 3 and 4 give a total of
  // 7.
  if (sum > TQM_Fight::kCampSize) {
    fight.FighterCount = TQM_Fight::kCampSize;
  } else if (sum > 0) {
    fight.FighterCount = static_cast<uint8_t>(sum);
  } else {
    // An empty battle still walks the full lists of the big battles.
    const bool big = IsZoneKind(fight.WarKind) || fight.WarKind == kWarKindStage ||
                     (fight.WarKind == 12 && fight.BattleId >= 9601 && fight.BattleId <= 9603);
    fight.FighterCount = big ? TQM_Fight::kCampSize : 50;
    // Both camps get the whole figure, not a share of it: 50 lets loops walk up to 50 records in
    // each camp.
    one = two = fight.FighterCount;
  }
  fight.CampOneCount = static_cast<uint8_t>(std::min(one, TQM_Fight::kCampSize));
  fight.CampTwoCount = static_cast<uint8_t>(std::min(two, TQM_Fight::kCampSize));
  if (fight.WarKind == 29) {
    int32_t living = 0;
    for (const Human& npc : fight.CampTwo)
      if (npc.InUse && npc.Life > 0) ++living;
    BattleSurroundings().SetDirectorLivingNpcs(living);
  }
}

void SetNpcFootprint(TQM_Fight& fight, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  Human& npc = fight.CampTwo[static_cast<size_t>(slot)];
  // This test must come before the switch: it stores size class 4, which the switch would turn
  // into spans of 1. A span of 21 is also what lets the footprint walk reach the farthest open
  // cells of the boss head, 21 rows above its own cell.
  if (npc.Number >= 50001 && npc.Number <= 50005) {
    npc.SpanX = npc.SpanY = 21;
    npc.SizeClass = 4;
    npc.ShapeUnit = 2;
    return;
  }
  // Spans count the cells beyond the fighter's own, so 2 by 2 covers three rows and three columns,
  // and 7 by 0 covers eight cells of one row.
  auto spans = [&](uint8_t x, uint8_t y) {
    npc.SpanX = x;
    npc.SpanY = y;
  };
  switch (npc.SizeClass) {
    case 3:
      spans(2, 2);
      break;
    case 4:
      spans(1, 1);
      break;
    case 5:
      spans(1, 2);
      break;
    case 8:
      spans(7, 0);
      break;
    case 9:
      spans(2, 0);
      break;
    default:
      spans(0, 0);
      npc.SizeClass = 0;
      break;
  }
}

uint8_t FacingTowards(int32_t tx, int32_t ty, int32_t ox, int32_t oy, uint8_t current) {
  const double dx = std::abs(static_cast<double>(tx) - ox);
  const double dy = std::abs(static_cast<double>(ty) - oy);
  // The 0.001 keeps a vertical line from dividing by zero. A target 10 right and 5 down gives
  // about 0.5 and direction 5; 10 right and 2 down gives about 0.2 and direction 6. The same point
  // gives 0, matches no comparison and falls through to current.
  const double r = dy / (dx + 0.001);
  if (r > 0.25 && r < 2) {
    if (tx > ox && ty < oy) return 7;
    if (tx > ox && ty > oy) return 5;
    if (tx < ox && ty < oy) return 1;
    if (tx < ox && ty > oy) return 3;
  }
  if (r <= 0.25) {
    if (tx < ox) return 2;
    if (tx > ox) return 6;
  }
  if (r >= 2) {
    if (ty < oy) return 0;
    if (ty > oy) return 4;
  }
  return current;
}

void MarkFighterDown(TQM_Fight& fight, int32_t index, int32_t camp) {
  if (index < 0 || index >= TQM_Fight::kCampSize || (camp != 1 && camp != 2)) return;
  const uint8_t ownSide = fight.CampOne[0].Side;
  if (camp == 1) {
    Human& person = fight.CampOne[static_cast<size_t>(index)];
    // Testing Down makes a repeated call for the same fall do nothing. InUse stays set, so the
    // fallen record still counts in RecountCamps.
    if (!person.InUse || person.Life > 0 || person.Down) return;
    if (person.ArrayId != 0) ClearArray(fight, index);
    if (person.Side == ownSide) DropFormation(fight, index);
    person.Life = 0;
    person.Down = 1;
    person.ActionKind = person.ActionGauge = 0;
    person.ActionDetail[0] = person.ActionDetail[1] = 0;
    person.HurtFlash = person.HealFlash = person.ActionPhase = 0;
    person.HoldsTally = person.StageEntrant = 0;
    person.ShieldTimer = 0;
    person.ShieldAbsorbed = 0;
    person.EffectTimer = 0;
    person.EffectValue = 0;
    person.KindFiveRole = 0;
    if (index == 0) {
      fight.Selection[1] = kCommandNone;
      fight.CurrentOption = 0;
      fight.CommandArmed = 0;
    }
    RemoveFootprintWeight(fight, 1, person.CellY, 0, person.Side, person.CellX);
    if (person.PartnerSlot >= 0 && person.PartnerSlot < TQM_Fight::kCampSize) {
      Human& guard = fight.CampTwo[static_cast<size_t>(person.PartnerSlot)];
      // Only the life is taken here. The guard's Down flag and weight wait for a call on its own
      // camp-2 record, which the zero life lets through.
      if (guard.Number == 38179) guard.Life = 0;
    }
    fight.JudgeNow = fight.CampOneChanged = fight.CellFlagsDirty = fight.JudgeRequest = 1;
    return;
  }
  Human& npc = fight.CampTwo[static_cast<size_t>(index)];
  if (!npc.InUse || npc.Life > 0 || npc.Down) return;
  npc.Down = 1;
  npc.Life = 0;
  npc.ActionKind = npc.ActionGauge = 0;
  npc.ActionDetail[0] = npc.ActionDetail[1] = 0;
  npc.HurtFlash = npc.HealFlash = npc.ActionPhase = 0;
  // BossAimCell reads -1 as no target and stops before using the index.
  npc.TargetIndex = -1;
  if ((fight.WarKind == 14 && fight.BattleId == 1736603) || fight.WarKind == 29) npc.ShapeUnit = 2;
  if (fight.WarKind == 29) BattleSurroundings().DirectorEnemyFell();
  if (npc.Number >= 50001 && npc.Number <= 50005) fight.ViewShake = 0;
  npc.Status.fill(0);
  RemoveFootprintWeight(fight, 1, npc.CellY, npc.SizeClass, npc.Side, npc.CellX);
  // Only an enemy NPC without an owner is noted, and a later fall overwrites the number and name.
  if (npc.Side != ownSide && npc.OwnerId == 0 && BattleSurroundings().OwnLevelValue() > 500) {
    fight.PendingNpc.Number = npc.Number;
    fight.PendingNpc.Name = npc.Name.str();
  }
  if (!IsZoneKind(fight.WarKind) && fight.WarKind != 7) {
    const bool guardItem = (npc.Number >= 39035 && npc.Number <= 39037) || npc.Number == 42102;
    // The same NPC under another owner leaves the result alone; the owner must be camp-1 record 0.
    if (guardItem && npc.OwnerId == fight.CampOne[0].Id) {
      fight.ResultCode = 11;
      fight.ResultTimer->Restart();
    }
  }
  fight.JudgeNow = fight.CampTwoChanged = fight.CellFlagsDirty = fight.JudgeRequest = 1;
}
