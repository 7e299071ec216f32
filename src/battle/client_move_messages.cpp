// Client battle messages that move fighters and start attacks: the own move (211), a steered camp-2
// fighter's move (212) and the attacks of both (215), with the ready-built messages that stand in for
// them in battle kinds 15 and 19 (209/7, 209/9, 209/10 and 155/38).
#include <algorithm>
#include <string>

#include "battle/battle_arts.h"
#include "battle/battle_command_table.h"
#include "battle/battle_fields.h"
#include "battle/battle_input.h"
#include "battle/battle_message_builders.h"
#include "battle/battle_numbers.h"
#include "battle/battle_ranges.h"
#include "battle/battle_sender.h"
#include "battle/client_move_messages.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/zone_rules.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/ranges.h"
#include "platform/clock.h"
#include "services/ticker.h"

TQM_Fight::OwnAttackClock TQM_Fight::AttackClock;

namespace {

// The array arts: an attack with one of them is sent as action kind 16.
bool IsArrayArt(int32_t artId) {
  for (int32_t id : {101901, 111301, 230601, 261501, 190701, 121201, 361101, 212301, 223301})
    if (artId == id) return true;
  return false;
}

// Guardian seats of the siege battles that never attack by message.
bool IsSilentSeat(int32_t number) {
  return Within(number, 44003, 44007) || Within(number, 44016, 44018) || Within(number, 41391, 41399);
}

// 209/9: a move in the hero battle.
void QueueKind19Move(int32_t id, const Human& fighter) {
  BattleSurroundings().QueueMessage(HeroMoveMessage(id, fighter.CellY, fighter.CellX, fighter.Facing));
}

// 209/10: a blow at the target cell in the hero battle.
void QueueKind19Strike(const Human& fighter) {
  BattleSurroundings().QueueMessage(
      HeroStrikeMessage(fighter.Id, TargetY(fighter), TargetX(fighter), fighter.Facing));
}

// 209/7: an art of the own hero.
void QueueKind19Art(const Human& own) {
  BattleSurroundings().QueueMessage(HeroArtMessage(own.Id, static_cast<uint16_t>(own.ArtId / 100), AimY(own),
                                                   AimX(own), TargetY(own), TargetX(own)));
}

// The 28 bytes of 215. `id` is the attacker id sent; with `masked` the target cell is masked on the
// wire. The check value covers the plain id, action kind, art and sequence number.
std::string AttackPayload(const Human& f, int32_t id, uint8_t kind, bool masked) {
  const BattleWireMasks masks = masked ? CurrentBattleWireMasks() : BattleWireMasks{};
  const uint32_t sequence = NextBattleSequence();
  const uint8_t check =
      BattleCheckValue(215, {static_cast<uint32_t>(id), kind, static_cast<uint32_t>(f.ArtId), sequence});
  return BattleIntToBytes(id) + BattleByteToBytes(kind) + BattleByteToBytes(f.ActionPhase) +
         BattleIntToBytes(f.ArtId) + BattleByteToBytes(static_cast<uint32_t>(f.AttackPattern)) +
         BattleByteToBytes(AimY(f)) + BattleByteToBytes(AimX(f)) +
         BattleByteToBytes(MaskBattleRow(TargetY(f), masks)) +
         BattleByteToBytes(MaskBattleColumn(TargetX(f), masks)) + BattleByteToBytes(f.Facing) +
         BattleWordToBytes(f.PendingItemId) + BattleWordToBytes(f.PendingItemSerial) +
         BattleByteToBytes(f.PendingItemCount) + BattleIntToBytes(static_cast<int32_t>(sequence)) +
         BattleWordToBytes(f.ArtLevel) + BattleByteToBytes(check);
}

// The turn grant of the special battle mode for the own fighter.
bool TakeOwnTurnGrant(Human& own) {
  return TakeTurnGrant(BattleSurroundings().IsSpecialBattleMode(), own.TurnGranted, own.GaugeInterval,
                       own.SavedGaugeInterval);
}

void RestoreGaugeInterval(Human& own) {
  if (BattleSurroundings().IsSpecialBattleMode() && own.GaugeInterval == 1)
    own.GaugeInterval = own.SavedGaugeInterval;
}

// The pill effects an attack with one of the pills starts.
void StartPillEffect(uint16_t item) {
  TFightSurroundings& around = BattleSurroundings();
  struct Pill {
    uint16_t Item;
    int32_t Period;
    const std::string* Started;
    const std::string* AutoUse;  // null: the pill has no automatic use
  };
  static const Pill kPills[] = {
      {28202, 1200, &GB("「煞气不减丹」药效开始"), nullptr},
      {28203, 7200, &GB("「练功丹」药效开始"), &GB("开始,自动使用「练功丹」")},
      {28204, 7200, &GB("「内力练功丹」药效开始"), &GB("开始,自动使用「内力练功丹」")},
  };
  for (const Pill& pill : kPills) {
    if (pill.Item != item || around.OwnPillTimerArmed(item)) continue;
    around.StartOwnPillTimer(item, pill.Period);
    PostTicker(*pill.Started);
    if (pill.AutoUse != nullptr && around.OwnPillAutoUseSetting(item)) {
      around.SetOwnPillAutoUseFlag(item);
      PostTicker(*pill.AutoUse);
    }
  }
}

}  // namespace

// 211: b row, b column, b check value, d tick, and a jump byte when the move is a leap. In the special
// battle mode only a granted turn moves.
std::optional<std::string> OwnMoveReport(TQM_Fight& fight, int32_t row, int32_t column) {
  if (fight.WarKind == 6 || fight.WarKind == kWarKindSchoolContest) return std::nullopt;
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  if (fight.WarKind == kWarKindHeroBattle) {
    RestoreGaugeInterval(own);
    if (around.IsSpecialBattleMode() && own.TurnGranted) QueueKind19Move(own.Number, own);
    own.TurnGranted = 0;
    return std::nullopt;
  }
  // A confused fighter stays where it is.
  const bool stays = own.Status[10] != 0;
  const uint8_t y = stays ? own.CellY : static_cast<uint8_t>(row);
  const uint8_t x = stays ? own.CellX : static_cast<uint8_t>(column);
  uint8_t jump = 0;
  if (fight.CurrentCommand() == kCommandLeap || own.JumpKind != 0)
    jump = around.OwnRoleWord(38) == 1005 ? 2 : 1;
  if (!TakeOwnTurnGrant(own)) return std::nullopt;
  std::string payload = BattleByteToBytes(y) + BattleByteToBytes(x) +
                        BattleByteToBytes(BattleCheckValue(211, {y, x})) +
                        BattleIntToBytes(static_cast<int32_t>(BattleMessageTick()));
  if (jump != 0) payload += BattleByteToBytes(jump);
  return payload;
}

// 212: d id, b row and b column of the destination (masked), b check value, d tick, and the jump kind
// when the fighter leaps.
std::optional<std::string> NpcMoveReport(TQM_Fight& fight, int32_t slot) {
  CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
  const Human& npc = fight.CampTwo[static_cast<size_t>(slot)];
  if (fight.WarKind == kWarKindHeroBattle) {
    QueueKind19Move(npc.Id, npc);
    return std::nullopt;
  }
  const BattleWireMasks masks = CurrentBattleWireMasks();
  const uint8_t check = BattleCheckValue(212, {static_cast<uint32_t>(npc.Id), npc.MoveCellY, npc.MoveCellX});
  std::string payload = BattleIntToBytes(npc.Id) + BattleByteToBytes(MaskBattleRow(npc.MoveCellY, masks)) +
                        BattleByteToBytes(MaskBattleColumn(npc.MoveCellX, masks)) + BattleByteToBytes(check) +
                        BattleIntToBytes(static_cast<int32_t>(BattleMessageTick()));
  if (npc.JumpKind != 0) payload += BattleByteToBytes(npc.JumpKind);
  return payload;
}

namespace {

// Battle kind 15 attacks only at the siege engine's fixed cell, and never from a safe row.
void Kind15Strike(TQM_Fight& fight) {
  Human& own = fight.CampOne[0];
  if (IsSafeRow(fight, own.CellY)) {
    PostTicker(GB("安全区域范围攻击无效"));
    return;
  }
  if (own.ArtId != 800901 || own.TurnGranted == 0) return;
  BattleSurroundings().QueueMessage(RamWallMessage(AimY(own), AimX(own)));
  own.TurnGranted = 0;
}

// The hero battle reports the own attack with its own messages.
void Kind19Attack(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  if (own.ArtId == 0) {
    own.ArtId = 801201;
    own.AttackPattern = 8;
    if (!fight.ContinuousAction) {
      HandleClick(fight, 0, 0, 1);
      around.SetKind19RepeatAttack(0);
      return;
    }
    around.SetKind19RepeatAttack(1);
  }
  if (own.ActionKind == 3 && own.ArtId == 801201) {
    if (around.IsSpecialBattleMode() && own.TurnGranted) QueueKind19Strike(own);
  } else if (own.ArtId != 801201) {
    QueueKind19Art(own);
  } else {
    HandleClick(fight, 0, 0, 1);
    around.SetKind19RepeatAttack(0);
  }
}

// The action kind a 215 of the own fighter carries, for the time the message is built.
class SentActionKind {
 public:
  explicit SentActionKind(Human& own) : own_(own), saved_(own.ActionKind) {
    if (IsArrayArt(own.ArtId))
      own.ActionKind = 16;
    else if (own.ActionKind == 27)
      own.ActionKind = 3;
  }
  ~SentActionKind() { own_.ActionKind = saved_; }
  SentActionKind(const SentActionKind&) = delete;
  SentActionKind& operator=(const SentActionKind&) = delete;

 private:
  Human& own_;
  uint8_t saved_;
};

}  // namespace

// 215 of the own fighter: the checks and side effects of an attack, then the 28 bytes.
std::optional<std::string> OwnAttackReport(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  if (fight.WarKind == kWarKindSiegeEngine) {
    Kind15Strike(fight);
    return std::nullopt;
  }
  if (fight.WarKind == kWarKindHeroBattle) {
    Kind19Attack(fight);
    return std::nullopt;
  }
  SentActionKind sentKind(own);
  if (own.ArtId % 100 == 0) own.ArtId = DefaultAttackArt(false, around.OwnWeapon());
  if (own.ArtId == 1) {
    own.ArtId = 390201;
    return std::nullopt;
  }
  // A firearm shot ends the turn and takes a round; the shot counter starts the marks' clean-up.
  if (own.Id == around.OwnPersonId() && own.Id < kNpcIdBase && Within(own.WeaponId, 14901, 14911) &&
      own.ExtraClockA != nullptr && own.ExtraClockA->Flag == 1) {
    own.ActionGauge = 0;
    fight.Selection[1] = kCommandNone;
    const bool loaded = own.WeaponId <= 14908;
    const int32_t rounds = (around.OwnAmmunitionWord() & 0xFF) >> 2;
    if (loaded && rounds == 0) PostTicker(GB("已无弹药,请装填.."));
    own.ExtraClockA->Flag = 0;
    own.ExtraClockA->Stamp = MillisecondsSinceStart64();
    const uint8_t reload = around.OwnReloadByte();
    if (!loaded || (own.WeaponId == 14905 && rounds >= 2 && reload <= 2) || reload <= 1) {
      fight.Selection[1] = kCommandNone;
      RefreshCommandList(fight);
      ShowRange(fight, 3, 0);
    }
    if (own.ArtId == 398001) {
      own.AttackPattern = 4;
      own.ArtLevel = 1;
    }
    fight.FirearmShots = 1;
  }
  // Attacks with the same art wait for its interval.
  const int32_t interval = ArtActionDelay(fight);
  const uint64_t now = Clock().MonotonicMs();
  TQM_Fight::AttackClock.LastAttempt = now;
  if (TQM_Fight::AttackClock.AnySent &&
      now - TQM_Fight::AttackClock.LastSent < static_cast<uint64_t>(std::max(interval, 0))) {
    TQM_Fight::AttackClock.TooSoon = 1;
    return std::nullopt;
  }
  TQM_Fight::AttackClock.LastSent = now;
  TQM_Fight::AttackClock.AnySent = 1;
  TQM_Fight::AttackClock.TooSoon = 0;
  RestoreGaugeInterval(own);
  const uint16_t item = own.PendingItemId;
  if (((item == 58179 || item == 58031) && own.ArtId != 800901) ||
      (item == 16020 && own.ArtId / 100 != 3607 && own.ArtId / 100 != 3613 && own.ArtId / 100 != 3616)) {
    own.PendingItemId = own.PendingItemIndex = own.PendingItemSerial = 0;
    own.PendingItemCount = own.PendingItemKind = own.PendingItemBatch = 0;
    fight.QuickItemId = 0;
  }
  StartPillEffect(own.PendingItemId);
  if (fight.WarKind == 14 &&
      (fight.BattleId / 100 == 3802 || fight.BattleId / 100 == 3803 || fight.BattleId / 100 == 3809))
    ++own.KindFourteenCount;
  std::optional<std::string> payload;
  if (!around.IsSpecialBattleMode() || own.TurnGranted) {
    if (own.PendingItemId == 28172 && AimY(own) == own.CellY && AimX(own) == own.CellX)
      around.ClearOwnStatusWords(17);
    if (fight.WarKind == kWarKindHeadquarters && (own.KindFiveRole == 1 || own.KindFiveRole == 2) &&
        own.ActionKind == 3) {
      own.ActionKind = 2;
      own.ArtId = 801201;
      own.AttackPattern = 0;
      own.ArtLevel = 0;
    }
    for (uint16_t support : {28267, 28268, 28271, 28272, 28331, 30004}) {
      if (own.PendingItemId != support) continue;
      own.ArtId = 801001;
      own.ActionKind = 6;
      fight.Selection[1] = kCommandEquipment;
    }
    if (around.OwnDiagnosticFlag()) PostTicker(Format("ID: %d Style: %d", own.ArtId, own.AttackPattern));
    payload = AttackPayload(own, own.Id, own.ActionKind, true);
  }
  own.TurnGranted = 0;
  return payload;
}

// 215 of a steered camp-2 fighter. A proxy fighter speaks for its owner, and only on the owner's
// granted turn; a proxy whose owner slot names no camp-1 record sends nothing.
std::optional<std::string> NpcAttackReport(TQM_Fight& fight, int32_t slot) {
  CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
  if (fight.WarKind == kWarKindSiegeEngine) {
    Kind15Strike(fight);
    return std::nullopt;
  }
  Human& npc = fight.CampTwo[static_cast<size_t>(slot)];
  const bool proxy = npc.Number == TQM_Fight::kProxyFighterNumber;
  int32_t id = npc.Id;
  if (proxy) {
    if (npc.OwnerSlot < 0 || npc.OwnerSlot >= TQM_Fight::kCampSize) return std::nullopt;
    id = fight.CampOne[static_cast<size_t>(npc.OwnerSlot)].Id;
  }
  if (npc.ArtId % 100 == 0) ++npc.ArtId;
  if (npc.ArtId == 1) npc.ArtId = 390201;
  if (npc.Number == 10014408) npc.ActionKind = 3;
  if (IsSilentSeat(npc.Number)) return std::nullopt;
  if (fight.WarKind == kWarKindHeroBattle) {
    QueueKind19Strike(npc);
    return std::nullopt;
  }
  if (!proxy) return AttackPayload(npc, id, npc.ActionKind, false);
  Human& own = fight.CampOne[0];
  if (!BattleSurroundings().IsSpecialBattleMode() || own.TurnGranted == 0 || id != own.Number)
    return std::nullopt;
  own.TurnGranted = 0;
  return AttackPayload(npc, id, npc.ActionKind, true);
}
