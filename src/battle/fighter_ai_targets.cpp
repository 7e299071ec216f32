// The decisions inside a camp-2 fighter's AI turn before it acts: the target among the fighters, the
// rest (of the proxy fighter and of every other fighter) and the random walk of a fighter with none.
#include <bit>

#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai_moves.h"
#include "battle/fighter_ai_steps.h"
#include "battle/fighter_ai_targets.h"
#include "battle/zone_rules.h"
#include "common/errors.h"
#include "common/random_numbers.h"

namespace {

using namespace fighter_ai_steps;

bool IsEnemy(const Human& f, const Human& h) {
  return f.Side != h.Side && f.Side != 0 && h.Side != 0;
}

// MaxLife div (Life + 1) in 64 bits: a record whose life is -1 or less (the server may store -1) never
// rests rather than dividing by zero.
bool RestDieBelowLifeRatio(uint32_t die, const Human& f) {
  const int64_t lifePlusOne = static_cast<int64_t>(f.Life) + 1;
  if (lifePlusOne <= 0) return false;
  return static_cast<int64_t>(die) + 1 < static_cast<int64_t>(f.MaxLife) / lifePlusOne;
}

// The NPC numbers that neither rest nor count as targets of the siege towers.
bool IsSiegePiece(int32_t n) {
  return Within(n, 44003, 44007) || Within(n, 44009, 44999) || Within(n, 41391, 41399);
}

// Battle kind 14: the fighter a numbered fighter aims at in particular battles (0 none).
int32_t KindFourteenAim(int32_t battleId, int32_t n) {
  switch (battleId) {
    case 127501:
      if (n == 58189) return 58191;
      if (n == 58191) return 58192;
      if (n == 58192) return 58190;
      break;
    case 127502:
      if (n == 58189 || n == 58204) return 58197;
      if (n == 58203) return 58198;
      break;
    case 127505:
      if (n == 58189) return 58198;
      break;
    case 211600:
      if (n == 60703) return 60696;
      if (Within(n, 60704, 60706)) return 60698;
      if (Within(n, 60712, 60716)) return 60701;
      break;
    case 1739900:
      if (n == 25038) return 34024;
      if (n == 34024) return 25038;
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace

bool TooTiredToRest(const TFightSurroundings::OwnVitality& vital) {
  return static_cast<int64_t>(vital.Vigour) * 5 < vital.MaxVigour || vital.MaxVigour <= 0 ||
         static_cast<int64_t>(vital.Spirit) * 5 < vital.MaxSpirit || vital.MaxSpirit <= 0;
}

int32_t ChooseTarget(TQM_Fight& fight, int32_t slot, int32_t& distance) {
  CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
  Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  const FighterAI ai = std::bit_cast<FighterAI>(h.AiCopy);
  const int32_t n = h.Number;
  const int32_t count = std::min<int32_t>(fight.FighterCount, TQM_Fight::kFighterSize);
  const int32_t one = fight.CampOneCount;
  auto fighter = [&](int32_t i) -> const Human& { return fight.Fighters[static_cast<size_t>(i)]; };
  auto distanceTo = [&](const Human& f) { return GridDistance(f.CellY, f.CellX, h.CellY, h.CellX); };
  auto sparSkips = [&](const Human& f) {
    return fight.SparMode() > 1 || (fight.SparMode() == 1 && f.Life <= 1);
  };

  int32_t best = ai.SightRange;
  int32_t result = -1;
  // An override takes a fighter whatever its distance, and the distance returned is its own.
  auto take = [&](int32_t i) {
    result = i;
    best = distanceTo(fighter(i));
  };

  if (n == 44001 || n == 44002 || n == 44008) {
    // Backwards: every camp-2 candidate is looked at, and the first camp-1 hit ends the walk.
    for (int32_t i = count - 1; i >= 0; --i) {
      const Human& f = fighter(i);
      const bool skipped = f.Id > kNpcIdBase && (f.Number == TQM_Fight::kProxyFighterNumber ||
                                                 f.Number == 38286 || IsSiegePiece(f.Number));
      if (IsOpen(f) && IsEnemy(f, h) && !IsSafeRow(fight, f.CellY) && !skipped && !sparSkips(f)) {
        const int32_t d = distanceTo(f);
        if (d <= best) {
          best = d;
          result = i;
        }
      }
      if (result != -1 && i <= one) break;
    }
  } else if (h.AiClass == 1 || h.AiClass == 2) {
    // The weakest (class 1) or strongest (class 2) within the distance found so far.
    int64_t lifeHeld = h.AiClass == 1 ? 999999999 : 0;
    for (int32_t i = 0; i < count; ++i) {
      const Human& f = fighter(i);
      if (!IsOpen(f) || !IsEnemy(f, h) || IsSafeRow(fight, f.CellY) || sparSkips(f)) continue;
      const int32_t d = distanceTo(f);
      const bool lifeFits = h.AiClass == 1 ? f.Life <= lifeHeld : f.Life >= lifeHeld;
      if (d <= best && lifeFits) {
        best = d;
        lifeHeld = f.Life;
        result = i;
      }
    }
  } else {
    for (int32_t i = 0; i < count; ++i) {
      const Human& f = fighter(i);
      if (!IsOpen(f) || !IsEnemy(f, h) || IsSafeRow(fight, f.CellY) ||
          IsBaseNoGoCell(fight, f.CellY, f.CellX) || sparSkips(f))
        continue;
      int32_t d = distanceTo(f);
      // Battlefield objects are preferred.
      if (f.Number == 50001 || f.Number == 50002) d -= 8;
      if (f.Number == 50003) d -= 3;
      if (d <= best) {
        best = d;
        result = i;
      }
    }
  }

  // Fighters that aim at a particular fighter, however far.
  if (fight.WarKind == kWarKindRoleCampaign && fight.BattleId == 136 && h.Side != 1 && n != 58130) {
    for (int32_t i = 0; i < count; ++i)
      if (IsOpen(fighter(i)) && fighter(i).Number == fight.CampOne[0].Number) {
        take(i);
        break;
      }
  }
  if ((n == 60236 || n == 60237) && h.FollowsOwnFacing == 0) {
    for (int32_t i = 0; i < count; ++i)
      if (!fighter(i).Down && fighter(i).Id == h.OwnerId) {
        take(i);
        break;
      }
  }
  if (fight.WarKind == 23 || fight.WarKind == 27 || fight.WarKind == kWarKindStage || fight.WarKind == 29 ||
      fight.WarKind == 31) {
    for (int32_t i = 0; i < count; ++i) {
      const Human& f = fighter(i);
      if (f.InUse && !f.Down && f.Side != h.Side && f.Id <= 99999999) {
        take(i);
        break;
      }
    }
  }
  if (n == 60442 || n == 60443) {
    const int32_t guard = FighterIndexOfNumber(fight, 60445);
    FighterAI& table = fight.AiRecords[static_cast<size_t>(slot)];
    const bool near = guard != -1 && distanceTo(fighter(guard)) < 9;
    table.Passive = near ? 0 : 1;
    h.AiCopy[offsetof(FighterAI, Passive)] = table.Passive;
    if (!near) {
      result = guard;
      if (guard != -1) best = distanceTo(fighter(guard));
    }
  } else if (n == 60444) {
    const int32_t leader = FighterIndexOfNumber(fight, 60442);
    if (leader != -1) take(leader);
  }
  if (fight.WarKind == 14) {
    if (const int32_t aim = KindFourteenAim(fight.BattleId, n); aim != 0) {
      const int32_t i = FighterIndexOfNumber(fight, aim);
      if (i != -1) take(i);
    }
    if ((fight.BattleId == 380200 || fight.BattleId == 380300 || fight.BattleId == 380900) && h.Side != 1) {
      for (int32_t i = 0; i < std::min(one, count); ++i) {
        const Human& p = fight.CampOne[static_cast<size_t>(i)];
        if (IsOpen(p) && p.KindFourteenCount > 0) take(i);
      }
    }
    if ((fight.BattleId == 645500 || fight.BattleId == 645600 || fight.BattleId == 819100) && h.Side != 1 &&
        (n == 58153 || n == 58158 || n == 58161)) {
      for (int32_t i = 0; i < count; ++i)
        if (IsOpen(fighter(i)) && fighter(i).Number == 58143) {
          take(i);
          break;
        }
    }
    if (fight.BattleId == 1713400 && Within(n, 60725, 60734)) result = -1;
  }
  if (fight.WarKind == kWarKindScripted && (fight.BattleId == 19002 || fight.BattleId == 19003) &&
      h.Side != 1) {
    for (int32_t i = 0; i < count; ++i) {
      const Human& f = fighter(i);
      if (f.InUse && !f.Down && f.HoldsTally) {
        take(i);
        break;
      }
    }
  }

  // Without a new target the fighter keeps the one it had while that one still stands.
  const bool hadFighter =
      (h.TargetKind == 1 || h.TargetKind == 2) && h.TargetIndex >= 0 && h.TargetIndex < count;
  if (result == -1 && hadFighter && fighter(h.TargetIndex).InUse && !fighter(h.TargetIndex).Down) {
    result = h.TargetIndex;
    best = distanceTo(fighter(result));
  }
  if (hadFighter && fighter(h.TargetIndex).Down) {
    h.TargetIndex = -1;
    result = -1;
  }
  if (ai.TargetingOn == 0 || best > ai.ChaseRange) result = -1;
  distance = best;
  if (result != -1) h.TargetKind = result < one ? 1 : 2;
  return result;
}

bool ProxyWantsRest(TQM_Fight& fight, int32_t slot) {
  CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
  const Human& proxy = fight.CampTwo[static_cast<size_t>(slot)];
  if (proxy.Number != TQM_Fight::kProxyFighterNumber) return false;
  const Human& own = fight.CampOne[0];
  if (own.Status[10] == 0) return proxy.OwnerId == own.Id && proxy.OwnerSlot >= 0;
  // The own fighter is confused: its proxy rests now and then, more often the more life it lacks.
  if (AiRandom(10) != 0) return false;
  if (TooTiredToRest(BattleSurroundings().OwnVigourAndSpirit())) return false;
  if (AiRandom(2) != 0) return false;
  const uint32_t die = AiRandom(5);
  const bool ownerListed =
      proxy.OwnerSlot >= 0 && proxy.OwnerSlot < std::min<int32_t>(fight.CampOneCount, fight.FighterCount);
  return ownerListed && RestDieBelowLifeRatio(die, fight.Fighters[static_cast<size_t>(proxy.OwnerSlot)]);
}

bool FighterWantsRest(TQM_Fight& fight, int32_t slot) {
  CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
  const Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  const int32_t n = h.Number;
  if (n == TQM_Fight::kProxyFighterNumber || n == 48004 || IsSiegePiece(n) || n / 1000 == 40) return false;
  if (h.Status[2] != 0 || h.Status[8] != 0) return false;
  if (AiRandom(6) != 0 && h.AiClass != 3) return false;
  return RestDieBelowLifeRatio(AiRandom(9), h);
}

void RestFighter(TQM_Fight& fight, int32_t slot) {
  CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
  Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  // The stance 9 (rest) is reported, then the fighter stands normally again.
  if (h.Number == TQM_Fight::kProxyFighterNumber) {
    Human& own = fight.CampOne[0];
    own.Stance = kCommandRest;
    SendBattleCommand(222, 0, 0);
    own.Stance = kStanceNone;
    h.ActionGauge = 0;
    own.ActionGauge = 0;
    return;
  }
  if (h.Number == 44001 || h.Number == 44002 || h.Number == 44008 || fight.WarKind == kWarKindHeroBattle)
    return;
  h.Stance = kCommandRest;
  SendBattleCommand(222, 1, slot);
  h.Stance = kStanceNone;
  h.ActionGauge = 0;
}

void WanderFighter(TQM_Fight& fight, int32_t slot) {
  CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
  const Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  const FighterAI ai = std::bit_cast<FighterAI>(h.AiCopy);
  if (ai.Rooted || ai.Anchored || ai.MayWander == 0) return;
  const int32_t r = h.MoveRange;
  // Up to r cells either way on each axis (the die order: steps then direction, row before column).
  auto offset = [&] {
    const int32_t steps = static_cast<int32_t>(AiRandom(static_cast<uint32_t>(r)));
    return steps * (static_cast<int32_t>(AiRandom(3)) - 1);
  };
  int32_t row = h.CellY;
  if (h.Number != 50001) row += offset();
  const int32_t column = h.CellX + offset();
  if (Within(h.Number, 60725, 60734)) row = h.CellY - r;
  // The move step takes the wish as bytes and only as a direction.
  MoveFighterTowards(fight, slot, static_cast<uint8_t>(row & 0xFF), static_cast<uint8_t>(column & 0xFF));
}
