// The action choice of a camp-2 fighter that has a target: the targets some battles force on it, whether it
// may strike from where it stands, the kind of action and the martial art it uses, the attack started and
// reported, or else a walk towards a cell next to the target.
#include <algorithm>
#include <cstring>

#include "battle/battle_arts.h"
#include "battle/battle_command_table.h"
#include "battle/battle_numbers.h"
#include "battle/battle_sender.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai_actions.h"
#include "battle/fighter_ai_moves.h"
#include "battle/fighter_ai_steps.h"
#include "battle/zone_rules.h"

namespace {

using namespace fighter_ai_steps;

// -- numbers with rules of their own

// Target kinds of a fighter's TargetKind.
constexpr uint8_t kTargetPerson = 1, kTargetNpc = 2, kTargetGroundObject = 3, kTargetBattlefieldObject = 4;

// Action kinds: the weapon blow, the martial art and the three special blows with their fixed arts.
constexpr uint8_t kActionBlow = 2, kActionArt = 3, kActionThrow = 4, kActionStrike = 5, kActionSweep = 6;
constexpr int32_t kThrowArt = 801401, kStrikeArt = 800901, kSweepArt = 801001;
// An art taken whatever its class.
constexpr int32_t kAlwaysTakenArt = 301001;
// Art ids from here on are self-made arts.
constexpr int32_t kFirstSelfMadeArtId = 1000000;

// NPC numbers: one not sent at the own fighter in battle 136,
constexpr int32_t kSparedInCampaign = 58130;
// guards that go for their owner,
constexpr int32_t kFirstOwnerGuard = 60236, kLastOwnerGuard = 60237;
// fighters that let go of kReleased,
constexpr int32_t kFirstReleaser = 60442, kLastReleaser = 60443, kReleased = 60445;
// fighters of weapon blows only.
constexpr int32_t kFirstBlowOnly = 44001, kLastBlowOnly = 44002;
// Fighters that always take an art; all but kFreeArtFighter fight with the art of their first slot.
constexpr int32_t kFirstArtFighter = 44003, kLastArtFighter = 44999, kFreeArtFighter = 44008;
constexpr int32_t kFirstBandArtFighter = 41391, kLastBandArtFighter = 41399;
// The own fighter's double, which fights with the own arts and weapon as the proxy does.
constexpr int32_t kOwnDouble = 38520;
// Fighters up to this number settle a tie of weapon values with the plain blow.
constexpr int32_t kLastPlainBlowNumber = 56000;

// Battle numbers that force targets.
constexpr int32_t kOwnFighterCampaign = 136;  // kind 13: side 2 goes for the own fighter
constexpr int32_t kFirstTallyBattle = 19002, kLastTallyBattle = 19003;  // kind 3: the tally holder
constexpr int32_t kTrialBattles[] = {380200, 380300, 380900};           // kind 14: the highest count
constexpr int32_t kFirstTrialGuard = 56963, kLastTrialGuard = 56968;
constexpr int32_t kGuardedBattle = 1713400;  // kind 14: the first of its guards
constexpr int32_t kFirstGuard = 60725, kLastGuard = 60734;
constexpr int32_t kServerTargetBattle = 1713200;  // kind 14: the numbers the server gave
constexpr int32_t kFirstServerTargeted = 60720, kLastServerTargeted = 60723;

// The war kinds where side 2 refuses to strike from or at a safe row.
bool RefusesSafeRows(uint8_t warKind) {
  return warKind == kWarKindHeadquarters || warKind == kWarKindNpcTournament ||
         warKind == kWarKindRoleCampaign || warKind == kWarKindSiegeEngine || warKind == kWarKindHeroBattle ||
         Within(warKind, 22, 26) || warKind == kWarKindThreeSidesB;
}

bool IsFixedArtFighter(int32_t n) {
  return (Within(n, kFirstArtFighter, kLastArtFighter) && n != kFreeArtFighter) ||
         Within(n, kFirstBandArtFighter, kLastBandArtFighter);
}

bool IsArtFighter(int32_t n) {
  return Within(n, kFirstArtFighter, kLastArtFighter) || Within(n, kFirstBandArtFighter, kLastBandArtFighter);
}

// Battle kind 14: the fighter number a fighter of a particular battle always aims at (0 none).
int32_t ScriptedTargetNumber(int32_t battleId, int32_t n) {
  switch (battleId) {
    case 127501:
      return n == 58189 ? 58191 : n == 58191 ? 58192 : n == 58192 ? 58190 : 0;
    case 127502:
      return n == 58189 || n == 58204 ? 58197 : n == 58203 ? 58198 : 0;
    case 127505:
      return n == 58189 ? 58198 : 0;
    case 211600:
      if (n == 60703) return 60696;
      if (Within(n, 60704, 60706)) return 60698;
      return Within(n, 60712, 60716) ? 60701 : 0;
    default:
      return 0;
  }
}

// -- one turn

// The fighter whose turn it is, in its camp-2 slot, with the battle's list of fighters.
struct AiTurn {
  TQM_Fight& fight;
  int32_t slot;
  Human& h;
  int32_t fighters;  // entries of Fighters in use

  const Human& Fighter(int32_t i) const { return fight.Fighters[static_cast<size_t>(i)]; }
  const Human* FighterAt(int32_t i) const {
    return i >= 0 && i < TQM_Fight::kFighterSize ? &fight.Fighters[static_cast<size_t>(i)] : nullptr;
  }
  void Aim(uint8_t kind, int32_t index) const {
    h.TargetKind = kind;
    h.TargetIndex = index;
  }
  // The first fighter that passes the test becomes the target of the kind; none leaves it as it was.
  template <typename Test>
  void AimAtFirst(uint8_t kind, Test test) const {
    for (int32_t i = 0; i < fighters; ++i)
      if (test(Fighter(i))) {
        Aim(kind, i);
        return;
      }
  }
};

// -- 1. targets some battles force on the fighter; they become its current target for this turn

void ForceOwnerAndReleaseTargets(const AiTurn& t) {
  const int32_t n = t.h.Number;
  if (t.fight.WarKind == kWarKindRoleCampaign && t.fight.BattleId == kOwnFighterCampaign && t.h.Side != 1 &&
      n != kSparedInCampaign)
    t.Aim(kTargetPerson, 0);
  if (Within(n, kFirstOwnerGuard, kLastOwnerGuard) && t.h.FollowsOwnFacing == 0)
    t.AimAtFirst(kTargetPerson, [&](const Human& f) { return !f.Down && f.Id == t.h.OwnerId; });
  if (Within(n, kFirstReleaser, kLastReleaser) && t.FighterAt(t.h.TargetIndex) &&
      t.FighterAt(t.h.TargetIndex)->Number == kReleased)
    t.h.TargetIndex = -1;
}

// Kinds 23 and 31: the first open person of another side.
void ForcePersonTarget(const AiTurn& t) {
  if (!IsThreeSideBattle(t.fight.WarKind)) return;
  t.AimAtFirst(kTargetPerson,
               [&](const Human& f) { return IsOpen(f) && f.Side != t.h.Side && f.Id < kNpcIdBase; });
}

// Kind 14, side 2: the trial battles go for a guard met before any count, else the highest count above 0; the
// guarded battle for the first of its guards (with none the target stays what it was).
void ForceKind14SideOneTargets(const AiTurn& t) {
  if (t.fight.WarKind != kWarKindNpcStory || t.h.Side == 1) return;
  const int32_t battle = t.fight.BattleId;
  if (std::find(std::begin(kTrialBattles), std::end(kTrialBattles), battle) != std::end(kTrialBattles)) {
    int32_t best = 0;
    for (int32_t i = 0; i < t.fighters; ++i) {
      const Human& f = t.Fighter(i);
      if (!IsOpen(f) || f.Side != 1) continue;
      if (Within(f.Number, kFirstTrialGuard, kLastTrialGuard) && best == 0) {
        t.Aim(kTargetNpc, i);
      } else if (f.KindFourteenCount > best) {
        t.Aim(kTargetPerson, i);
        best = f.KindFourteenCount;
      }
    }
  } else if (battle == kGuardedBattle) {
    t.AimAtFirst(kTargetNpc, [](const Human& f) {
      return IsOpen(f) && f.Side == 1 && Within(f.Number, kFirstGuard, kLastGuard);
    });
  }
}

// Kind 3, the tally battles: side 2 goes for the tally holder.
void ForceTallyHolderTarget(const AiTurn& t) {
  if (t.fight.WarKind != kWarKindScripted || !Within(t.fight.BattleId, kFirstTallyBattle, kLastTallyBattle) ||
      t.h.Side == 1)
    return;
  t.AimAtFirst(kTargetPerson, [](const Human& f) { return f.InUse && !f.Down && f.HoldsTally; });
}

// Kind 14: the fighter a number aims at in its battle, and the numbers the server gave.
void ForceNumberedTargets(const AiTurn& t) {
  if (t.fight.WarKind != kWarKindNpcStory) return;
  const int32_t n = t.h.Number;
  if (const int32_t number = ScriptedTargetNumber(t.fight.BattleId, n); number != 0) {
    const int32_t i = FighterIndexOfNumber(t.fight, number);
    if (i >= 0) t.Aim(kTargetNpc, i);
  }
  if (t.fight.BattleId == kServerTargetBattle && Within(n, kFirstServerTargeted, kLastServerTargeted)) {
    const int32_t number = t.fight.ServerTargetNumbers[static_cast<size_t>(n - kFirstServerTargeted)];
    if (number != 0)
      t.AimAtFirst(kTargetPerson, [&](const Human& f) { return f.InUse && !f.Down && f.Number == number; });
  }
}

void ForceTargets(const AiTurn& t) {
  ForceOwnerAndReleaseTargets(t);
  ForcePersonTarget(t);
  ForceKind14SideOneTargets(t);
  ForceTallyHolderTarget(t);
  ForceNumberedTargets(t);
}

// -- 2. where the target stands and how far

// The cell of a target of a kind: a ground object's anchor, a battlefield object's cell, a fighter's cell. An
// index that names none of them is no target.
bool TargetCell(const TQM_Fight& fight, int32_t kind, int32_t index, int32_t& y, int32_t& x) {
  if (index < 0) return false;
  if (kind == kTargetGroundObject) {
    if (index >= kGroundObjectSlots) return false;
    const GroundObject& o = fight.GroundObjects[static_cast<size_t>(index)];
    y = o.AnchorRow;
    x = o.AnchorColumn;
  } else if (kind == kTargetBattlefieldObject) {
    if (index >= kBattlefieldObjectSlots) return false;
    const BattlefieldObject& o = fight.BattlefieldObjects[static_cast<size_t>(index)];
    y = o.AnchorRow;
    x = o.AnchorColumn;
  } else {
    if (index >= TQM_Fight::kFighterSize) return false;
    y = fight.Fighters[static_cast<size_t>(index)].CellY;
    x = fight.Fighters[static_cast<size_t>(index)].CellX;
  }
  return TQM_Fight::InGrid(y, x);
}

// The decision to strike measures the current target, which may still be last turn's.
int32_t CurrentTargetDistance(const AiTurn& t, int32_t distance) {
  int32_t y = 0, x = 0;
  if (Within(t.h.TargetKind, kTargetPerson, kTargetBattlefieldObject) &&
      TargetCell(t.fight, t.h.TargetKind, t.h.TargetIndex, y, x))
    return GridDistance(t.h.CellY, t.h.CellX, y, x);
  return distance;
}

// -- 3. may it strike from here?

bool IsPlainPattern(const Human& h) {
  return h.AttackPattern == 0 || h.AttackPattern == 5;
}

// A plain pattern strikes in reach unless the fighter is marked for capture or the battle keeps it from or
// off a safe row; a fighter whose attack runs along a line strikes only in line with its current target.
bool StrikesFromHere(const AiTurn& t, const FighterAI& ai, int32_t target, int32_t distance) {
  const Human& h = t.h;
  if (ai.AttackReach >= distance && distance > 0 && h.CaptureMarked == 0) {
    const bool targetSafe = (h.TargetKind == kTargetPerson || h.TargetKind == kTargetNpc) &&
                            target < TQM_Fight::kFighterSize && IsSafeRow(t.fight, t.Fighter(target).CellY);
    const bool refused = RefusesSafeRows(t.fight.WarKind) && (IsSafeRow(t.fight, h.CellY) || targetSafe);
    if (!refused && IsPlainPattern(h)) return true;
  }
  if (ai.AttackReach >= distance && !IsPlainPattern(h)) {
    const Human* f = t.FighterAt(h.TargetIndex);
    return f != nullptr && (f->CellX == h.CellX || f->CellY == h.CellY);
  }
  return false;
}

// A passive fighter, a hurt-only one between hits and one already acting do not strike.
bool MayAct(const FighterAI& ai, const Human& h) {
  return ai.Passive == 0 && (ai.HurtOnly == 0 || (ai.HurtOnly == 1 && h.HurtFlash != 0)) && h.ActionKind == 0;
}

// -- 4. the action: its kind, the art or blow, the attack started

// What the own character lends its proxy and its double.
struct OwnLoan {
  bool owned;    // the fighter is the own person's
  bool ownArts;  // the own special-attack command has options
};

// The kind the fighter starts from, then the numbers, states and definitions that decide it.
void ChooseActionKind(const AiTurn& t, const FighterAI& ai, const NpcRecord& d, int32_t distance,
                      OwnLoan loan) {
  Human& h = t.h;
  const int32_t n = h.Number;
  const Human& own = t.fight.CampOne[0];
  const bool ownProxy = n == TQM_Fight::kProxyFighterNumber && loan.owned;
  h.ActionKind = ai.PreferredAction != 0 ? ai.PreferredAction : static_cast<uint8_t>(kActionBlow + Draw(2));
  if (t.fight.AiRecords[static_cast<size_t>(t.slot)].AttackReach > 2 && distance > 2 &&
      h.TargetKind != kTargetGroundObject)
    h.ActionKind = kActionArt;
  if (Within(n, kFirstBlowOnly, kLastBlowOnly)) h.ActionKind = kActionBlow;
  if (ownProxy) {
    if ((loan.ownArts && own.InnerForce < 1) || !loan.ownArts) h.ActionKind = kActionBlow;
    if (own.Status[10] != 0 && Draw(4) <= 2) h.ActionKind = kActionBlow;
  }
  if (IsArtFighter(n)) h.ActionKind = kActionArt;
  if (h.Status[2] != 0) h.ActionKind = kActionBlow;
  if (ownProxy && !loan.ownArts) h.ActionKind = kActionBlow;
  if (d.pairs[0].first == 0) h.ActionKind = kActionBlow;
}

// The art of one try: one of the own arts for the own proxy and double, the first slot's art for the
// fixed-art fighters, else the art of slot t (slot 0 when t is empty).
void SetArtOfTry(const AiTurn& t, const NpcRecord& d, uint8_t slot, OwnLoan loan) {
  TFightSurroundings& around = BattleSurroundings();
  Human& h = t.h;
  const int32_t n = h.Number;
  h.ArtSlot = slot;
  if ((n == TQM_Fight::kProxyFighterNumber || n == kOwnDouble) && loan.owned) {
    const TableStructure& arts = t.fight.Commands[kCommandSpecialAttack];
    const int32_t count = std::min<int32_t>(arts.OptionCount, TableStructure::kOptionSlots - 1);
    const int32_t art = arts.Options[static_cast<size_t>(1 + Draw(count))].Value;
    h.ArtId = art * 100 + around.OwnArtLevel(art);
    h.ArtLevel = static_cast<uint16_t>(around.OwnSkillLevelOf(art));
  } else if (IsFixedArtFighter(n)) {
    const int32_t art = d.pairs[0].first;
    h.ArtId = art * 100 + around.ArtLevelOfValue(art, d.pairs[0].second);
    h.ArtLevel = d.pairs[0].second;
  } else {
    if (d.pairs[slot].first == 0) h.ArtSlot = 0;
    const auto& pair = d.pairs[h.ArtSlot];
    const int32_t level = KillCountScene(t.fight) ? 1 : around.ArtLevelOfValue(pair.first, pair.second);
    h.ArtId = pair.first * 100 + level;
    h.ArtLevel = pair.second;
  }
}

// Up to three tries at an art; one is taken when it is the always-taken art or of class 1 (a self-made art
// always is). The last tried art stays on the fighter.
bool TakeArt(const AiTurn& t, const NpcRecord& d, OwnLoan loan) {
  TFightSurroundings& around = BattleSurroundings();
  Human& h = t.h;
  for (uint8_t slot = 0; slot < 3; ++slot) {
    SetArtOfTry(t, d, slot, loan);
    around.ArtAttackPattern(h.ArtId, t.slot + 1000);
    if (h.ArtId < kFirstSelfMadeArtId) {
      const auto entry = around.ArtEntry(h.ArtId);
      h.ArtClass = entry ? entry->Class : 0;
      h.ArtSpan = entry ? entry->Span : 0;
    } else {
      h.ArtClass = 1;
      h.ArtSpan = around.SelfMadeArtSpan(h.ArtId);
    }
    if (h.ArtId == kAlwaysTakenArt || h.ArtClass == 1) return true;
  }
  return false;
}

// The weapon values choose the blow (a later test wins a tie), and the blow its art: the plain blow of the
// weapon in hand (the own one for the own proxy and double), or a special blow's fixed art.
void TakeWeaponBlow(Human& h, const NpcRecord& d, OwnLoan loan) {
  const int32_t n = h.Number;
  const int32_t w109 = d.values93[8], w119 = d.values93[13], w121 = d.values93[14];
  if (w109 >= w119 && w109 >= w121) h.ActionKind = kActionStrike;
  if (w121 >= w109 && w121 >= w119) h.ActionKind = kActionThrow;
  if (n <= kLastPlainBlowNumber && w119 >= w109 && w119 >= w121) h.ActionKind = kActionBlow;
  switch (h.ActionKind) {
    case kActionBlow:
      h.ArtId = (n == TQM_Fight::kProxyFighterNumber || n == kOwnDouble) && loan.owned
                    ? DefaultAttackArt(false, BattleSurroundings().OwnWeapon())
                    : DefaultAttackArt(true, d.bytes79[2]);
      break;
    case kActionThrow:
      h.ArtId = kThrowArt;
      break;
    case kActionStrike:
      h.ArtId = kStrikeArt;
      break;
    case kActionSweep:
      h.ArtId = kSweepArt;
      break;
    default:
      break;
  }
}

// The attack shown at once: the art prepared, the cells it aims at (arts centre on the user, blows land on
// the target), the fighter turned to its target and the attack reported.
void StartAttack(const AiTurn& t, int32_t target, int32_t targetY, int32_t targetX) {
  TQM_Fight& fight = t.fight;
  Human& h = t.h;
  PrepareArt(fight, true, t.slot);
  h.ActionGauge = 0;
  h.ActionPhase = 1;
  h.ActionDetail[4] = h.ActionDetail[7] = static_cast<uint8_t>(targetY);
  h.ActionDetail[3] = h.ActionDetail[6] = static_cast<uint8_t>(targetX);
  h.ActionDetail[1] = h.ActionKind == kActionArt ? h.CellY : static_cast<uint8_t>(targetY);
  h.ActionDetail[0] = h.ActionKind == kActionArt ? h.CellX : static_cast<uint8_t>(targetX);
  if (h.TargetKind == kTargetGroundObject || h.TargetKind == kTargetBattlefieldObject) {
    const BattleCell& cell = fight.CellAt(targetY, targetX);
    h.Facing = FacingTowards(cell.PointX - fight.ViewX, cell.PointY - fight.ViewY, h.ScreenX + 81,
                             h.ScreenY + 91, h.Facing);
  } else {
    const Human& f = t.Fighter(target);
    h.Facing = FacingTowards(f.ScreenX, f.ScreenY, h.ScreenX, h.ScreenY, h.Facing);
  }
  if (Within(h.ActionKind, kActionBlow, kActionSweep)) SendBattleCommand(215, 1, t.slot);
}

void StrikeTarget(const AiTurn& t, const FighterAI& ai, int32_t target, int32_t distance, int32_t targetY,
                  int32_t targetX) {
  const NpcRecord& d = DefinitionOf(t.h.SourceIndex);
  const OwnLoan loan{.owned = t.h.OwnerId != 0 && t.h.OwnerId == BattleSurroundings().OwnPersonId(),
                     .ownArts = t.fight.Commands[kCommandSpecialAttack].OptionCount > 0};
  t.h.AnimTick = 0;
  ChooseActionKind(t, ai, d, distance, loan);
  if (t.h.ActionKind != kActionArt || !TakeArt(t, d, loan)) TakeWeaponBlow(t.h, d, loan);
  StartAttack(t, target, targetY, targetX);
}

}  // namespace

void ActOnTarget(TQM_Fight& fight, int32_t slot, int32_t target, int32_t distance) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  const AiTurn turn{.fight = fight,
                    .slot = slot,
                    .h = fight.CampTwo[static_cast<size_t>(slot)],
                    .fighters = std::min<int32_t>(fight.FighterCount, TQM_Fight::kFighterSize)};
  ForceTargets(turn);
  int32_t targetY = 0, targetX = 0;
  if (!TargetCell(fight, turn.h.TargetKind, target, targetY, targetX)) return;
  distance = CurrentTargetDistance(turn, distance);
  FighterAI ai;
  std::memcpy(&ai, turn.h.AiCopy.data(), sizeof ai);
  if (StrikesFromHere(turn, ai, target, distance) && MayAct(ai, turn.h)) {
    StrikeTarget(turn, ai, target, distance, targetY, targetX);
    return;
  }
  // 5. The walk towards a cell next to the target; one off the grid's first row or column is taken on it.
  if (ai.Rooted || ai.Anchored) return;
  const int32_t column = std::max(0, targetX + Draw(3) - 1);
  const int32_t row = std::max(0, targetY + Draw(3) - 1);
  MoveFighterTowards(fight, slot, row, column);
}
