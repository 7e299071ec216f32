// The AI records of the camp-2 fighters: their defaults, what the NPC definition and the fighter's
// number, class and battle change in them, and the copy every fighter carries.
#include "battle/fighter_ai.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>

#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "common/errors.h"
#include "common/ranges.h"
#include "scene/npc_data.h"

namespace {

// Writes bytes 0..12 of the record in order.
void SetLeadingBytes(FighterAI& record, std::initializer_list<uint8_t> bytes) {
  // The bytes land in declaration order, which works because the struct is packed: byte 0 is
  // SightRange, 2 AttackReach, 4 Rooted, 8 TargetingOn, 10 ChaseRange, 12 AiSpare12. The cap of 13
  // keeps Reserved13 untouched.
  std::memcpy(&record, bytes.begin(), std::min<size_t>(bytes.size(), 13));
}

// The four fields of the boss rows of battles 990200 and 990300.
void SetReachSightWanderChase(FighterAI& r, uint8_t reach, uint8_t sight, uint8_t wander, uint8_t chase) {
  r.AttackReach = reach;
  r.SightRange = sight;
  r.MayWander = wander;
  r.ChaseRange = chase;
}

// The first row of the number table that names the fighter.
void ApplyNumberRow(TQM_Fight& fight, FighterAI& r, Human& h) {
  // One else-if chain, so a number takes a single row at most. 44008 is cut out of the
  // 44003..44999 row to reach its own further down. Fields a row doesn't name keep what the
  // earlier steps set.
  const int32_t n = h.Number;
  if (Within(n, 39035, 39037)) {
    r.TargetingOn = 0;
    r.HurtOnly = 1;
    // This changes the fighter itself, not its AI record, so CopyFighterAI doesn't carry it.
    h.MoveRange = 2;
  } else if (n == 42102 || n == 60882) {
    r.Rooted = r.Passive = 1;
  } else if ((Within(n, 44003, 44999) && n != 44008) || Within(n, 41391, 41399)) {
    r.Rooted = 1;
    r.AttackReach = 17;
  } else if (n == 60272 || n == 60318 || n == 60319 || Within(n, 60324, 60326)) {
    r.MayWander = 1;
    r.SightRange = 60;
    r.AttackReach = 5;
    r.ChaseRange = 30;
    r.AiSpare12 = 100;
  } else if (Within(n, 60450, 60455)) {
    r.AttackReach = 5;
  } else if (Within(n, 60328, 60332) || n == 60445 || Within(n, 60677, 60680)) {
    r.SightRange = 1;
    r.MayWander = 0;
    r.AttackReach = 0;
    r.Rooted = 1;
    r.TargetingOn = 0;
    r.Passive = 1;
    r.ChaseRange = 1;
  } else if (Within(n, 40117, 40122)) {
    // Without an owner these numbers keep the values set so far.
    if (h.OwnerId != 0) {
      r.Rooted = 1;
      r.AttackReach = 2;
      r.HurtOnly = 1;
    }
  } else if (n == 38520) {
    // Narrow grading: a skill of 20 passes 16 but not 32, giving reach 5.
    r.AttackReach = Grade(BattleSurroundings().OwnSkillOfCommandThreeArt(), false);
  } else if (n == 38179 || n == 38286) {
    r.AttackReach = n == 38179 ? 1 : 2;
    r.SightRange = 30;
  } else if (n == 39783) {
    r.AttackReach = 6;
    r.SightRange = 30;
    r.Rooted = 1;
  } else if (((n == 60236 || n == 60237) && h.FollowsOwnFacing == 0) || n == 60444) {
    // Passive makes MayAct refuse every strike, yet without Rooted the fighter still walks towards
    // its target in ActOnTarget.
    r.AttackReach = 1;
    r.SightRange = 30;
    r.Passive = 1;
  } else if (n == 60442 || n == 60443) {
    r.AttackReach = 8;
    r.SightRange = 10;
  } else if (n == 44001 || n == 44002 || n == 44008) {
    r.AttackReach = n == 44008 ? 6 : 3;
    r.SightRange = 60;
    r.ChaseRange = 10;
  } else if (Within(n, 47001, 49999)) {
    r.AttackReach = 1;
    r.SightRange = 40;
    r.ChaseRange = 10;
  } else if (n == 22074) {
    SetReachSightWanderChase(r, 12, 13, 0, 30);
  } else if (Within(n, 22075, 22076) || Within(n, 22082, 22085)) {
    SetReachSightWanderChase(r, 12, n <= 22076 ? 15 : 14, 0, 30);
  } else if (Within(n, 22077, 22081) || Within(n, 22086, 22090)) {
    SetReachSightWanderChase(r, 10, 15, 0, 30);
  } else if (Within(n, 22091, 22108)) {
    r.SightRange = 40;
    r.ChaseRange = 20;
  } else if (n == 50001 || n == 50003) {
    // In any other battle the row matches but changes nothing.
    if (fight.BattleId == 990200) SetReachSightWanderChase(r, 25, 25, 1, 25);
    if (fight.BattleId == 990300) SetReachSightWanderChase(r, 20, 22, 1, 22);
  } else if (n == 50002) {
    if (fight.BattleId == 990200) SetReachSightWanderChase(r, 23, 23, 1, 23);
    if (fight.BattleId == 990300) SetReachSightWanderChase(r, 20, 20, 1, 20);
  }
}

// Runs after the number row and so overrides it. Classes without a case, such as 0 and 1, leave
// the record as it is.
void ApplyClass(FighterAI& r, uint8_t aiClass) {
  switch (aiClass) {
    case 2:
    case 3:
      if (aiClass == 2) SetReachSightWanderChase(r, 2, 30, 1, 30);
      if (aiClass == 3) SetReachSightWanderChase(r, 1, 5, 1, 8);
      r.TargetingOn = 1;
      break;
    case 4:
      r.AttackReach = 0;
      r.Passive = 1;
      break;
    case 5:
      r.SightRange = 4;
      r.AttackReach = 1;
      r.ChaseRange = 4;
      break;
    case 6:
      SetReachSightWanderChase(r, 1, 2, 1, 2);
      // Lifts a root set by the number row, as for an owned 40117..40122. Anchored is not touched.
      r.Rooted = 0;
      r.HurtOnly = 1;
      break;
    case 7:
    case 8:
      // Class 7 wanders and chases up to 20; class 8 does neither, with a chase range of 1.
      SetReachSightWanderChase(r, 0, 20, aiClass == 7 ? 1 : 0, aiClass == 7 ? 20 : 1);
      r.Passive = 1;
      r.TargetingOn = 0;
      break;
    default:
      break;
  }
}

}  // namespace

uint8_t Grade(int32_t value, bool wide) {
  // Must come before the loop, where a negative value would pass the first top and get grade 1.
  if (value < 0) return 8;
  static constexpr int32_t kWideTops[7] = {0, 69, 99, 129, 159, 169, 179};
  static constexpr int32_t kNarrowTops[7] = {2, 4, 8, 16, 32, 64, 128};
  const int32_t* tops = wide ? kWideTops : kNarrowTops;
  for (uint8_t g = 0; g < 7; ++g) {
    if (value <= tops[g]) return static_cast<uint8_t>(g + 1);
  }
  return 8;
}

// Layers the settings from general to specific: defaults, definition, war kind, number, class,
// then war kind 29. Later steps overwrite earlier ones, so their order decides the result. It may
// also change the fighter's AiClass and MoveRange.
void InitFighterAI(TQM_Fight& fight, int32_t slot) {
  CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
  FighterAI& r = fight.AiRecords[static_cast<size_t>(slot)];
  Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  CheckRange(h.SourceIndex, 0, kNpcTableRecords - 1);
  const NpcRecord& d = NpcMainTable.Records[static_cast<size_t>(h.SourceIndex)];
  const int32_t n = h.Number;

  // The zeros matter too: they clear Rooted, Passive, HurtOnly and Anchored left by a former user
  // of the slot. The reach of 2 is replaced on the next line.
  SetLeadingBytes(r, {20, 1, 2, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100});
  r.AttackReach = static_cast<int32_t>(d.value73) >= 10000 ? 2 : 1;
  int32_t sumA = 0;
  uint16_t values[15];
  std::memcpy(values, d.values93, sizeof values);  // the record is packed: no references into it
  for (uint16_t v : values) sumA += v;
  const int32_t sumB = d.pairs[0].second + d.pairs[1].second + d.pairs[2].second;
  // Both averages are integer divisions, so the sums must reach 450 and 390. An average of 130
  // gives reach 5, and 180 or more gives 8.
  if (sumA / 15 >= 30 && sumB / 3 >= 130) r.AttackReach = Grade(sumB / 3, true);

  // Takes effect only through ApplyClass below.
  if (fight.WarKind == 14 && n == 58120) h.AiClass = 8;
  if (fight.WarKind == kWarKindRoleCampaign) {
    if (Within(n, 58058, 58059) || Within(n, 58066, 58072) || Within(n, 58088, 58097)) {
      // Rewrites all 13 bytes, so the reach worked out from the definition gives way to 5. Class 1
      // has no case in ApplyClass, which keeps these values.
      SetLeadingBytes(r, {35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100});
      h.AiClass = 1;
    }
    if (n == 57015 || n == 57017 || n == 57020) SetLeadingBytes(r, {1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 100});
  }
  if (fight.WarKind == 14) {
    if (n == 60701 && fight.BattleId == 211600) r.Rooted = r.Passive = 1;
    if (Within(n, 60725, 60734) && fight.BattleId == 1713400) r.Passive = 1;
    if (Within(n, 60735, 60738) && fight.BattleId == 1713400) {
      r.AttackReach = 5;
      r.SightRange = 40;
      r.ChaseRange = 30;
    }
    if (Within(n, 58136, 58143)) {
      // Class 0 keeps ApplyClass from overwriting the three fields set here.
      h.AiClass = 0;
      r.Rooted = 1;
      r.SightRange = 20;
      r.AttackReach = 8;
    }
  }
  if (fight.WarKind == kWarKindHeroBattle) {
    if (Within(n, 60852, 60853)) r.Rooted = r.Passive = 1;
    if (Within(n, 60880, 60881)) {
      SetReachSightWanderChase(r, 0, 1, 0, 1);
      r.Passive = 1;
      r.TargetingOn = 0;
      r.Rooted = 1;
    }
  }
  ApplyNumberRow(fight, r, h);
  ApplyClass(r, h.AiClass);
  // Comes last so that no number or class setting survives in these two fields.
  if (fight.WarKind == 29) r.SightRange = r.ChaseRange = 40;
}

void CopyFighterAI(TQM_Fight& fight, int32_t slot) {
  CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
  // A snapshot: later changes to the record don't reach the fighter until this runs again.
  // ActOnTarget takes reach and flags from the copy, while ChooseActionKind also reads AttackReach
  // from the record, so the two should agree.
  fight.CampTwo[static_cast<size_t>(slot)].AiCopy =
      std::bit_cast<std::array<uint8_t, 32>>(fight.AiRecords[static_cast<size_t>(slot)]);
}

void InitAndCopyFighterAI(TQM_Fight& fight, int32_t slot) {
  // The record must be filled first, or the fighter would carry the slot's previous settings.
  InitFighterAI(fight, slot);
  CopyFighterAI(fight, slot);
}
