// The action choice of a camp-2 fighter that has a target: the targets some battles force on it,
// whether it may strike from where it stands, the kind of action and the martial art it uses, the
// attack started and reported, or else a walk towards a cell next to the target.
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

// The fighters 44003..44999 (but 44008) and 41391..41399 fight with the art of their first slot.
bool IsFixedArtFighter(int32_t n) {
  return (Within(n, 44003, 44999) && n != 44008) || Within(n, 41391, 41399);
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

}  // namespace

void ActOnTarget(TQM_Fight& fight, int32_t slot, int32_t target, int32_t distance) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  const int32_t n = h.Number;
  TFightSurroundings& around = BattleSurroundings();
  const int32_t ownPersonId = around.OwnPersonId();
  const int32_t fighters = std::min<int32_t>(fight.FighterCount, TQM_Fight::kFighterSize);
  const auto fighterAt = [&](int32_t i) -> const Human* {
    return i >= 0 && i < TQM_Fight::kFighterSize ? &fight.Fighters[static_cast<size_t>(i)] : nullptr;
  };
  const auto aim = [&](int32_t kind, int32_t index) {
    h.TargetKind = static_cast<uint8_t>(kind);
    h.TargetIndex = index;
  };

  // Targets some battles force on the fighter; they become its current target for this turn.
  if (fight.WarKind == kWarKindRoleCampaign && fight.BattleId == 136 && h.Side != 1 && n != 58130) aim(1, 0);
  if ((n == 60236 || n == 60237) && h.FollowsOwnFacing == 0) {
    for (int32_t i = 0; i < fighters; ++i)
      if (!fight.Fighters[static_cast<size_t>(i)].Down &&
          fight.Fighters[static_cast<size_t>(i)].Id == h.OwnerId) {
        aim(1, i);
        break;
      }
  }
  if ((n == 60442 || n == 60443) && fighterAt(h.TargetIndex) && fighterAt(h.TargetIndex)->Number == 60445)
    h.TargetIndex = -1;
  if (fight.WarKind == 23 || fight.WarKind == 31) {
    for (int32_t i = 0; i < fighters; ++i) {
      const Human& f = fight.Fighters[static_cast<size_t>(i)];
      if (IsOpen(f) && f.Side != h.Side && f.Id < kNpcIdBase) {
        aim(1, i);
        break;
      }
    }
  }
  if (fight.WarKind == 14 && h.Side != 1) {
    if (fight.BattleId == 380200 || fight.BattleId == 380300 || fight.BattleId == 380900) {
      int32_t best = 0;
      for (int32_t i = 0; i < fighters; ++i) {
        const Human& f = fight.Fighters[static_cast<size_t>(i)];
        if (!IsOpen(f) || f.Side != 1) continue;
        if (Within(f.Number, 56963, 56968) && best == 0) {
          aim(2, i);
        } else if (f.KindFourteenCount > best) {
          aim(1, i);
          best = f.KindFourteenCount;
        }
      }
    } else if (fight.BattleId == 1713400) {
      // With no such fighter the target stays what it was.
      for (int32_t i = 0; i < fighters; ++i) {
        const Human& f = fight.Fighters[static_cast<size_t>(i)];
        if (IsOpen(f) && f.Side == 1 && Within(f.Number, 60725, 60734)) {
          aim(2, i);
          break;
        }
      }
    }
  }
  if (fight.WarKind == kWarKindScripted && (fight.BattleId == 19002 || fight.BattleId == 19003) &&
      h.Side != 1) {
    for (int32_t i = 0; i < fighters; ++i) {
      const Human& f = fight.Fighters[static_cast<size_t>(i)];
      if (f.InUse && !f.Down && f.HoldsTally) {
        aim(1, i);
        break;
      }
    }
  }
  if (fight.WarKind == 14) {
    if (const int32_t number = ScriptedTargetNumber(fight.BattleId, n); number != 0) {
      const int32_t i = FighterIndexOfNumber(fight, number);
      if (i >= 0) aim(2, i);
    }
    if (fight.BattleId == 1713200 && Within(n, 60720, 60723)) {
      const int32_t number = fight.ServerTargetNumbers[static_cast<size_t>(n - 60720)];
      for (int32_t i = 0; i < fighters && number != 0; ++i) {
        const Human& f = fight.Fighters[static_cast<size_t>(i)];
        if (f.InUse && !f.Down && f.Number == number) {
          aim(1, i);
          break;
        }
      }
    }
  }

  // The cell of a target of a kind: a ground object's anchor, a battlefield object's cell, a fighter's
  // cell. An index that names none of them is no target.
  const auto cellOf = [&](int32_t kind, int32_t index, int32_t& y, int32_t& x) {
    if (index < 0) return false;
    if (kind == 3) {
      if (index >= kGroundObjectSlots) return false;
      const GroundObject& o = fight.GroundObjects[static_cast<size_t>(index)];
      y = o.AnchorRow;
      x = o.AnchorColumn;
    } else if (kind == 4) {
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
  };
  int32_t targetY = 0, targetX = 0;
  if (!cellOf(h.TargetKind, target, targetY, targetX)) return;

  // The decision to strike measures the current target, which may still be last turn's.
  if (int32_t y = 0, x = 0; Within(h.TargetKind, 1, 4) && cellOf(h.TargetKind, h.TargetIndex, y, x))
    distance = GridDistance(h.CellY, h.CellX, y, x);

  FighterAI ai;
  std::memcpy(&ai, h.AiCopy.data(), sizeof ai);
  const bool plainPattern = h.AttackPattern == 0 || h.AttackPattern == 5;
  bool strikes = false;
  if (ai.AttackReach >= distance && distance > 0 && h.CaptureMarked == 0) {
    const bool zoneKind = fight.WarKind == kWarKindHeadquarters || fight.WarKind == kWarKindNpcTournament ||
                          fight.WarKind == kWarKindRoleCampaign || fight.WarKind == kWarKindSiegeEngine ||
                          fight.WarKind == kWarKindHeroBattle || Within(fight.WarKind, 22, 26) ||
                          fight.WarKind == 31;
    const bool targetSafe = (h.TargetKind == 1 || h.TargetKind == 2) && target < TQM_Fight::kFighterSize &&
                            IsSafeRow(fight, fight.Fighters[static_cast<size_t>(target)].CellY);
    const bool refused = zoneKind && (IsSafeRow(fight, h.CellY) || targetSafe);
    strikes = !refused && plainPattern;
  }
  // A fighter whose attack runs along a line strikes only in line with its target.
  if (!strikes && ai.AttackReach >= distance && !plainPattern) {
    const Human* t = fighterAt(h.TargetIndex);
    strikes = t != nullptr && (t->CellX == h.CellX || t->CellY == h.CellY);
  }

  const bool mayAct =
      ai.Passive == 0 && (ai.HurtOnly == 0 || (ai.HurtOnly == 1 && h.HurtFlash != 0)) && h.ActionKind == 0;
  if (strikes && mayAct) {
    const NpcRecord& d = DefinitionOf(h.SourceIndex);
    const Human& own = fight.CampOne[0];
    const bool ownedByOwn = h.OwnerId != 0 && h.OwnerId == ownPersonId;
    const bool ownArts = fight.Commands[kCommandSpecialAttack].OptionCount > 0;
    h.AnimTick = 0;
    h.ActionKind = ai.PreferredAction != 0 ? ai.PreferredAction : static_cast<uint8_t>(2 + Draw(2));
    if (fight.AiRecords[static_cast<size_t>(slot)].AttackReach > 2 && distance > 2 && h.TargetKind != 3)
      h.ActionKind = 3;
    if (n == 44001 || n == 44002) h.ActionKind = 2;
    if (n == TQM_Fight::kProxyFighterNumber && ownedByOwn) {
      if ((ownArts && own.InnerForce < 1) || !ownArts) h.ActionKind = 2;
      if (own.Status[10] != 0 && Draw(4) <= 2) h.ActionKind = 2;
    }
    if (Within(n, 44003, 44999) || Within(n, 41391, 41399)) h.ActionKind = 3;
    if (h.Status[2] != 0) h.ActionKind = 2;
    if (n == TQM_Fight::kProxyFighterNumber && ownedByOwn && !ownArts) h.ActionKind = 2;
    if (d.pairs[0].first == 0) h.ActionKind = 2;

    bool artTaken = false;
    if (h.ActionKind == 3) {
      for (uint8_t t = 0; t < 3 && !artTaken; ++t) {
        h.ArtSlot = t;
        if ((n == TQM_Fight::kProxyFighterNumber || n == 38520) && ownedByOwn) {
          const int32_t count = std::min<int32_t>(fight.Commands[kCommandSpecialAttack].OptionCount,
                                                  TableStructure::kOptionSlots - 1);
          const int32_t art =
              fight.Commands[kCommandSpecialAttack].Options[static_cast<size_t>(1 + Draw(count))].Value;
          h.ArtId = art * 100 + around.OwnArtLevel(art);
          h.ArtLevel = static_cast<uint16_t>(around.OwnSkillLevelOf(art));
        } else if (IsFixedArtFighter(n)) {
          const int32_t art = d.pairs[0].first;
          h.ArtId = art * 100 + around.ArtLevelOfValue(art, d.pairs[0].second);
          h.ArtLevel = d.pairs[0].second;
        } else {
          if (d.pairs[t].first == 0) h.ArtSlot = 0;
          const auto& pair = d.pairs[h.ArtSlot];
          const int32_t level = KillCountScene(fight) ? 1 : around.ArtLevelOfValue(pair.first, pair.second);
          h.ArtId = pair.first * 100 + level;
          h.ArtLevel = pair.second;
        }
        around.ArtAttackPattern(h.ArtId, slot + 1000);
        if (h.ArtId < 1000000) {
          const auto entry = around.ArtEntry(h.ArtId);
          h.ArtClass = entry ? entry->Class : 0;
          h.ArtSpan = entry ? entry->Span : 0;
        } else {
          h.ArtClass = 1;
          h.ArtSpan = around.SelfMadeArtSpan(h.ArtId);
        }
        artTaken = h.ArtId == 301001 || h.ArtClass == 1;
      }
    }
    if (!artTaken) {
      // The weapon values choose the blow; a later test wins a tie.
      const int32_t w109 = d.values93[8], w119 = d.values93[13], w121 = d.values93[14];
      if (w109 >= w119 && w109 >= w121) h.ActionKind = 5;
      if (w121 >= w109 && w121 >= w119) h.ActionKind = 4;
      if (n <= 56000 && w119 >= w109 && w119 >= w121) h.ActionKind = 2;
      switch (h.ActionKind) {
        case 2:
          h.ArtId = (n == TQM_Fight::kProxyFighterNumber || n == 38520) && ownedByOwn
                        ? DefaultAttackArt(false, around.OwnWeapon())
                        : DefaultAttackArt(true, d.bytes79[2]);
          break;
        case 4:
          h.ArtId = 801401;
          break;
        case 5:
          h.ArtId = 800901;
          break;
        case 6:
          h.ArtId = 801001;
          break;
        default:
          break;
      }
    }
    PrepareArt(fight, true, slot);
    h.ActionGauge = 0;
    h.ActionPhase = 1;
    h.ActionDetail[4] = h.ActionDetail[7] = static_cast<uint8_t>(targetY);
    h.ActionDetail[3] = h.ActionDetail[6] = static_cast<uint8_t>(targetX);
    // Arts centre on the user; blows land on the target.
    h.ActionDetail[1] = h.ActionKind == 3 ? h.CellY : static_cast<uint8_t>(targetY);
    h.ActionDetail[0] = h.ActionKind == 3 ? h.CellX : static_cast<uint8_t>(targetX);
    if (h.TargetKind == 3 || h.TargetKind == 4) {
      const BattleCell& cell = fight.CellAt(targetY, targetX);
      h.Facing = FacingTowards(cell.PointX - fight.ViewX, cell.PointY - fight.ViewY, h.ScreenX + 81,
                               h.ScreenY + 91, h.Facing);
    } else {
      const Human& t = fight.Fighters[static_cast<size_t>(target)];
      h.Facing = FacingTowards(t.ScreenX, t.ScreenY, h.ScreenX, h.ScreenY, h.Facing);
    }
    if (Within(h.ActionKind, 2, 6)) SendBattleCommand(215, 1, slot);
    return;
  }

  if (ai.Rooted || ai.Anchored) return;
  // A cell next to the target; one off the grid's first row or column is taken on it.
  const int32_t column = std::max(0, targetX + Draw(3) - 1);
  const int32_t row = std::max(0, targetY + Draw(3) - 1);
  MoveFighterTowards(fight, slot, row, column);
}
