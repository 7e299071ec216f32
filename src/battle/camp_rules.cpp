// The camp rules every part of the battle shares: counting the camps and their sides, a fighter's
// footprint, facing, and the fall of a fighter.
#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool IsZoneKind(uint8_t kind) {
  return kind == 5 || kind == 11 || kind == 13 || kind == 15;
}

int32_t HighestInUse(const std::array<Human, TQM_Fight::kCampSize>& camp) {
  for (int32_t i = TQM_Fight::kCampSize - 1; i >= 0; --i)
    if (camp[static_cast<size_t>(i)].InUse) return i + 1;
  return 0;
}

}  // namespace

void TQM_Fight::CountCampOneSides() {
  if (IsZoneKind(WarKind)) return;
  SideOneCount = SideTwoCount = OtherSideCount = 0;
  const int32_t count = std::min<int32_t>(CampOneCount, kCampSize);
  for (int32_t i = 0; i < count; ++i) {
    const Human& person = CampOne[static_cast<size_t>(i)];
    if (!person.InUse) continue;
    if (person.Side == 1)
      ++SideOneCount;
    else if (person.Side == 2)
      ++SideTwoCount;
    else if (person.Side > 2)
      ++OtherSideCount;
  }
}

void TQM_Fight::RecountCamps() {
  int32_t one = HighestInUse(CampOne);
  int32_t two = HighestInUse(CampTwo);
  const int32_t sum = one + two;
  if (sum > kCampSize) {
    FighterCount = kCampSize;
  } else if (sum > 0) {
    FighterCount = static_cast<uint8_t>(sum);
  } else {
    // An empty battle still walks the full lists of the big battles.
    const bool big =
        IsZoneKind(WarKind) || WarKind == 28 || (WarKind == 12 && BattleId >= 9601 && BattleId <= 9603);
    FighterCount = big ? kCampSize : 50;
    one = two = FighterCount;
  }
  CampOneCount = static_cast<uint8_t>(std::min(one, kCampSize));
  CampTwoCount = static_cast<uint8_t>(std::min(two, kCampSize));
  if (WarKind == 29) {
    int32_t living = 0;
    for (const Human& npc : CampTwo)
      if (npc.InUse && npc.Life > 0) ++living;
    BattleSurroundings().SetDirectorLivingNpcs(living);
  }
}

void TQM_Fight::SetNpcFootprint(int32_t slot) {
  if (slot < 0 || slot >= kCampSize) return;
  Human& npc = CampTwo[static_cast<size_t>(slot)];
  if (npc.Number >= 50001 && npc.Number <= 50005) {
    npc.SpanX = npc.SpanY = 21;
    npc.SizeClass = 4;
    npc.ShapeUnit = 2;
    return;
  }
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

uint8_t TQM_Fight::FacingTowards(int32_t tx, int32_t ty, int32_t ox, int32_t oy, uint8_t current) {
  const double dx = std::abs(static_cast<double>(tx) - ox);
  const double dy = std::abs(static_cast<double>(ty) - oy);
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

void TQM_Fight::MarkFighterDown(int32_t index, int32_t camp) {
  if (index < 0 || index >= kCampSize || (camp != 1 && camp != 2)) return;
  const uint8_t ownSide = CampOne[0].Side;
  if (camp == 1) {
    Human& person = CampOne[static_cast<size_t>(index)];
    if (!person.InUse || person.Life > 0 || person.Down) return;
    if (person.ArrayId != 0) ClearArray(index);
    if (person.Side == ownSide) DropFormation(index);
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
      Selection[1] = kCommandNone;
      CurrentOption = 0;
      CommandArmed = 0;
    }
    RemoveFootprintWeight(1, person.CellY, 0, person.Side, person.CellX);
    if (person.PartnerSlot >= 0 && person.PartnerSlot < kCampSize) {
      Human& guard = CampTwo[static_cast<size_t>(person.PartnerSlot)];
      if (guard.Number == 38179) guard.Life = 0;
    }
    JudgeNow = CampOneChanged = CellFlagsDirty = JudgeRequest = 1;
    return;
  }
  Human& npc = CampTwo[static_cast<size_t>(index)];
  if (!npc.InUse || npc.Life > 0 || npc.Down) return;
  npc.Down = 1;
  npc.Life = 0;
  npc.ActionKind = npc.ActionGauge = 0;
  npc.ActionDetail[0] = npc.ActionDetail[1] = 0;
  npc.HurtFlash = npc.HealFlash = npc.ActionPhase = 0;
  npc.TargetIndex = -1;
  if ((WarKind == 14 && BattleId == 1736603) || WarKind == 29) npc.ShapeUnit = 2;
  if (WarKind == 29) BattleSurroundings().DirectorEnemyFell();
  if (npc.Number >= 50001 && npc.Number <= 50005) ViewShake = 0;
  npc.Status.fill(0);
  RemoveFootprintWeight(1, npc.CellY, npc.SizeClass, npc.Side, npc.CellX);
  if (npc.Side != ownSide && npc.OwnerId == 0 && BattleSurroundings().OwnLevelValue() > 500) {
    PendingNpc.Number = npc.Number;
    PendingNpc.Name = npc.Name.str();
  }
  if (!IsZoneKind(WarKind) && WarKind != 7) {
    const bool guardItem = (npc.Number >= 39035 && npc.Number <= 39037) || npc.Number == 42102;
    if (guardItem && npc.OwnerId == CampOne[0].Id) {
      ResultCode = 11;
      ResultTimer->Restart();
    }
  }
  JudgeNow = CampTwoChanged = CellFlagsDirty = JudgeRequest = 1;
}
