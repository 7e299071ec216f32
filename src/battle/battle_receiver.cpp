// The battle message receiver: the frame every server battle message goes through, the own turn
// grant (198), and the pace, side and attack messages (213, 214, 215).
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "battle/battle_fields.h"
#include "battle/battle_moves.h"
#include "battle/battle_numbers.h"
#include "battle/battle_receiver.h"
#include "battle/battle_roster.h"
#include "battle/battlefield_messages.h"
#include "battle/camp_rules.h"
#include "battle/closing_messages.h"
#include "battle/combat_effects.h"
#include "battle/combatant_updates.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai.h"
#include "battle/ground_item_messages.h"
#include "battle/life_messages.h"
#include "battle/npc_host_messages.h"
#include "battle/npc_messages.h"
#include "battle/receiver_shared.h"
#include "battle/role_tables.h"
#include "battle/siege_messages.h"
#include "common/errors.h"
#include "common/ranges.h"
#include "platform/clock.h"

namespace {

// The role-table entries of battle kinds 11 and 13; a role outside its table ends the message.
const Kind11Role& KindElevenRole(int32_t role) {
  // A role without an entry gives a null pointer. The throw passes up through PacePerson and
  // FighterPace to the catch in ReceiveBattleMessage, so later records of the same message are not
  // read.
  const Kind11Role* entry = Kind11RoleOf(role);
  if (entry == nullptr) throw ERangeError();
  return *entry;
}
const Kind13Role& KindThirteenRole(int32_t role) {
  const Kind13Role* entry = Kind13RoleOf(role);
  if (entry == nullptr) throw ERangeError();
  return *entry;
}

// The pace message's maximum life of a kind-13 role: 1500 for the last two roles (22, 23), 2000 for
// the others. It is not the role table's life, which the roster (220) gives.
int32_t KindThirteenPaceMaxLife(int32_t role) {
  // There is no upper bound here. PacePerson looks the role up with KindThirteenRole first, which
  // throws for a role outside the table.
  return role >= 22 ? 1500 : 2000;
}

// Takes the message's interval and range first, then lets the battle kind and the fighter's number
// override them. The order matters: a fixed value written before the message's own would be lost.
void PaceNpc(TQM_Fight& fight, int32_t slot, int32_t id, uint8_t interval, uint8_t range) {
  Human& npc = fight.CampTwo[static_cast<size_t>(slot)];
  // The rules below go by the last five decimal digits of the id, so 360718 and 60718 are treated
  // alike.
  const int32_t number = id % 100000;
  npc.GaugeInterval = interval;
  npc.MoveRange = range;
  if (fight.WarKind == 14 && Within(number, 60718, 60723)) npc.GaugeInterval = 1;
  if (fight.WarKind == 24 && Within(number, 60681, 60695)) npc.GaugeInterval = 1;
  if (fight.WarKind == kWarKindSiegeEngine &&
      (Within(number, 41391, 41393) || Within(number, 44003, 44007) || Within(number, 44016, 44018)))
    npc.MaxLife = 100000;
  if (fight.WarKind == 29 && number == 60991) npc.GaugeInterval = 24;
  if ((number == 60236 || number == 60237) && npc.OwnerId != 0) {
    // When no life is known for the owner, MaxLife keeps the value it had.
    if (auto life = BattleSurroundings().ControlPanelLifeFor(npc.OwnerId)) npc.MaxLife = *life;
  }
  // These roles ignore the message's range byte. ArtRange is changed too, and RangeOf returns it
  // for art kinds, so this also decides how far CanAim lets the fighter strike.
  if (fight.WarKind == kWarKindRoleCampaign) {
    if (number == 58058 || number == 58059 || Within(number, 58128, 58135)) {
      npc.MoveRange = 6;
      npc.ArtRange = 6;
    } else if (Within(number, 58066, 58072)) {
      npc.MoveRange = 5;
      npc.ArtRange = 6;
    } else if (Within(number, 58088, 58097)) {
      npc.MoveRange = 5;
      npc.ArtRange = 5;
    }
  }
  // This runs again for every pace record of such a fighter, not just for the first one.
  if (fight.WarKind == kWarKindScripted && BattleSurroundings().DirectorScriptedOpening() == 0 &&
      (fight.BattleId == 19002 || fight.BattleId == 19003))
    InitAndCopyFighterAI(fight, slot);
  if (npc.GaugeTimer != nullptr) npc.GaugeTimer->Restart();
}

// Sets a camp-1 fighter's pace in three steps: the message's interval, then the effect picture and
// clocks, then the interval, life and range that the battle kind dictates. Slot 0 is the own
// fighter, so for i == 0 the names person and own mean the same record.
void PacePerson(TQM_Fight& fight, int32_t i, int32_t id, uint8_t interval, uint8_t range) {
  TFightSurroundings& around = BattleSurroundings();
  Human& person = fight.CampOne[static_cast<size_t>(i)];
  Human& own = fight.CampOne[0];
  if (auto role = around.SceneRolePair(id)) person.RoleNo = RangeChecked<uint8_t>(*role);
  person.GaugeInterval = interval;
  person.GaugeCarry = 0;
  // Saved before any override below, so it keeps the message's interval. With 30 in a headquarters
  // battle and KindFiveRole 1, this stays 30 while GaugeInterval and GaugeIntervalCopy become 45.
  person.SavedGaugeInterval = person.GaugeInterval;
  if (person.Number == around.OwnPersonId() && around.OwnAutoGauge()) {
    // The interval has to be parked before the next line overwrites it with 1. For slot 0 it is
    // the one just taken from the message.
    around.ParkOwnGaugeInterval(own.GaugeInterval);
    own.GaugeInterval = 1;
  }
  // The effect picture is made once and reused; the clocks are replaced, never piled up.
  TKImage* image = person.EffectImage;
  if (image == nullptr) image = fight.ReplaceEffectImage(i, around.LoadArtPicture("014"));
  // The rectangle is emptied for a reused picture as well as for a new one. The test is repeated
  // because the replacement may also give no picture.
  if (image != nullptr) image->Rect = {};
  fight.ReplaceExtraClockB(i);
  KTime* clock = fight.ReplaceExtraClockA(i);
  clock->StartPeriod();
  clock->Stamp = MillisecondsSinceStart64();
  clock->Count = 5;

  // A kind handled in this chain sets its own range and ignores the message's range byte. A
  // headquarters fighter whose KindFiveRole is neither 1 nor 2 falls through to the last branch
  // and takes the byte.
  if (fight.WarKind == kWarKindHeadquarters && (person.KindFiveRole == 1 || person.KindFiveRole == 2)) {
    person.GaugeInterval = 45;
    person.GaugeIntervalCopy = 45;
    person.MoveRange = 6;
  } else if (fight.WarKind == kWarKindNpcTournament) {
    person.GaugeInterval = 20;
    person.GaugeIntervalCopy = 20;
    // The look-up throws for a role outside the table. By then both intervals are already 20, but
    // MoveRange keeps its old value.
    person.MoveRange = KindElevenRole(person.RoleNo).MoveRange;
  } else if (fight.WarKind == kWarKindSiegeEngine) {
    person.MaxLife = 1000;
    person.GaugeInterval = 20;
    person.GaugeIntervalCopy = 20;
    person.MoveRange = 4;
  } else if (fight.WarKind == kWarKindRoleCampaign) {
    // Without a list entry the fighter keeps the message's interval, and its life and move range
    // stay unchanged.
    if (auto entry = around.SceneRoleListEntry(id)) {
      person.RoleNo = RangeChecked<uint8_t>(entry->RoleNo);
      person.KillsLeft = entry->KillsLeft;
      // RoleNo and KillsLeft are already stored when this look-up can throw; life, interval and
      // range are set only after it succeeds.
      const Kind13Role& role = KindThirteenRole(person.RoleNo);
      person.MaxLife = KindThirteenPaceMaxLife(person.RoleNo);
      person.GaugeInterval = 20;
      person.GaugeIntervalCopy = 20;
      person.MoveRange = role.MoveRange;
    }
  } else {
    person.MoveRange = range;
    // While the move-halving item is held the full range waits in the stage controller.
    if (around.MoveHalvingItemHeld() && i == 0 && own.Id == around.OwnPersonId() &&
        around.OwnSpecialItemWord() == 27173) {
      // Here own.MoveRange already holds this message's range, so 7 is saved and then halved to 3,
      // while 0 and 1 stay as they are. Each pace message starts again from the full range, so the
      // halving never adds up.
      around.SaveFullMoveRange(own.MoveRange);
      if (own.MoveRange > 1) own.MoveRange = static_cast<uint8_t>(own.MoveRange / 2);
    }
  }
  if (i == 0 && own.GaugeTimer != nullptr) own.GaugeTimer->Restart();
}

// 213: w count, then records of d id, b gauge interval, b move range.
void FighterPace(TQM_Fight& fight, const BattleBody& body) {
  const uint16_t count = body.Word(0);
  for (size_t k = 0; k < count; ++k) {
    // Records are six bytes long and follow the two-byte count: record 1 starts at byte 8, with
    // its id at 8 to 11, its interval at 12 and its range at 13.
    const size_t at = 2 + 6 * k;
    const int32_t id = body.Int(at);
    const uint8_t interval = body.Byte(at + 4);
    const uint8_t range = body.Byte(at + 5);
    const FighterRef ref = ResolveFighter(fight, id);
    if (ref.camp == 2) PaceNpc(fight, ref.slot, id, interval, range);
    if (ref.camp == 1) PacePerson(fight, ref.slot, id, interval, range);
  }
}

// 214: records of d id, b side. Every side byte is taken, 255 too: the side weights never index a side
// past their table.
void SetSide(TQM_Fight& fight, const BattleBody& body) {
  // This message has no count word; the body's length gives the number of records. The division
  // drops an incomplete tail, so 13 bytes are read as two records.
  for (size_t k = 0; k < body.Size() / 5; ++k) {
    const int32_t id = body.Int(5 * k);
    const uint8_t side = body.Byte(5 * k + 4);
    const FighterRef ref = ResolveFighter(fight, id);
    if (ref.camp == 0) continue;
    (ref.camp == 1 ? fight.CampOne : fight.CampTwo)[static_cast<size_t>(ref.slot)].Side = side;
    RaiseMaxSide(fight, side);
  }
  // Counted once after the loop, so that the count sees every new side. ReceiveBattleMessage
  // cleared both flags below before the call, and they are raised even when no id was found.
  CountCampOneSides(fight);
  fight.JudgeRequest = 1;
  fight.CellFlagsDirty = 1;
}

// 215: one fighter starts an action.
void Attack(TQM_Fight& fight, const BattleBody& body) {
  const int32_t id = body.Int(0);
  const FighterRef ref = ResolveFighter(fight, id);
  if (ref.camp == 0) return;
  Human& fighter = (ref.camp == 1 ? fight.CampOne : fight.CampTwo)[static_cast<size_t>(ref.slot)];
  // Starting an action drops the stance of every fighter except the own one in slot 0, which keeps
  // it.
  if (ref.camp == 2) {
    fighter.Stance = kStanceNone;
  } else {
    // The division groups battles by hundreds: 380200 to 380299 all give 3802.
    const int32_t battleGroup = fight.BattleId / 100;
    if (fight.WarKind == 14 && (battleGroup == 3802 || battleGroup == 3803 || battleGroup == 3809))
      fighter.KindFourteenCount = CheckedAdd(fighter.KindFourteenCount, 1);
    if (fighter.DirectorByte1 != 0) fighter.DirectorByte2 = 1;
    if (ref.slot != 0) fighter.Stance = kStanceNone;
  }
  const uint8_t kind = body.Byte(4);
  // A person's kind 16 is shown as 3; a non-player fighter keeps it.
  fighter.ActionKind = (ref.camp == 1 && kind == 16) ? 3 : kind;
  fighter.ActionPhase = body.Byte(5);
  fighter.ArtId = body.Int(6);
  // For kinds 3 and 27 this pattern selects the shape that CanAim and InArea test.
  fighter.AttackPattern = body.Byte(10);
  // The bytes do not fill the array in index order, and index 2 is left alone. InArea reads index
  // 4 as the row and index 3 as the column of the targeted cell, so swapping these two would move
  // the strike.
  fighter.ActionDetail[1] = body.Byte(11);
  fighter.ActionDetail[0] = body.Byte(12);
  fighter.ActionDetail[4] = body.Byte(13);
  fighter.ActionDetail[3] = body.Byte(14);
  fighter.Facing = body.Byte(15);
  if (ref.camp == 2) fighter.ActionGauge = 0;
}

// 198: the server grants the own fighter its turn now.
void OwnTurnNow(TQM_Fight& fight) {
  Human& own = fight.CampOne[0];
  // The grant counts only when slot 0 holds the player's own fighter.
  if (own.Id != BattleSurroundings().OwnPersonId()) return;
  if (BattleSurroundings().IsSpecialBattleMode()) own.TurnGranted = 1;
  own.GaugeInterval = 1;
  // MarkAimCell leaves the aim marks alone while ActionKind is not 0, so clearing it lets them be
  // drawn afresh for the new turn.
  if (fight.WarKind == kWarKindSiegeEngine) own.ActionKind = 0;
}

}  // namespace

// Runs one server message: resets the per-message flags, wraps the body in a reader and passes it
// to the handler for its type. Some handlers take the reader, others the raw string.
void ReceiveBattleMessage(TQM_Fight& fight, uint8_t type, const std::string& body) {
  fight.RebuildFighters = 1;
  // Both flags must be cleared before the dispatch, because handlers such as SetSide raise them;
  // clearing them afterwards would lose the request.
  fight.CellFlagsDirty = 0;
  fight.JudgeRequest = 0;
  const BattleBody bytes(body);
  // One try covers every handler, so a throw ends only the current message and never reaches the
  // caller as an Exception.
  try {
    switch (type) {
      case 198:
        OwnTurnNow(fight);
        break;
      case 210:
        CellMarks(fight, bytes);
        break;
      case 211:
        MovePerson(fight, bytes);
        break;
      case 212:
        MoveNpc(fight, bytes);
        break;
      case 213:
        FighterPace(fight, bytes);
        break;
      case 214:
        SetSide(fight, bytes);
        break;
      case 215:
        Attack(fight, bytes);
        break;
      case 220:
        AddFighters(fight, bytes);
        break;
      case 221:
        AddFightersOfSide(fight, bytes);
        break;
      case 230:
        RemoveFighter(fight, bytes);
        break;
      case 234:
        EscortJoin(fight, body);
        break;
      case 233:
        NpcJoin(fight, body);
        break;
      case 235:
        SetNpcHost(fight, body);
        break;
      case 236:
        ArraySet(fight, body);
        break;
      case 237:
        FrameQuery(fight);
        break;
      case 238:
        ArraySlotArts(fight, body);
        break;
      case 247:
        NpcAiClass(fight, body);
        break;
      case 248:
        NpcUpdate(fight, body);
        break;
      case 226:
        FormationState(fight, bytes);
        break;
      case 227:
        MoveFighter(fight, bytes);
        break;
      case 216:
        LifeUpdates(fight, body);
        break;
      case 219:
        PersonsJoin(fight, body);
        break;
      case 222:
        SetFighterStance(fight, body);
        break;
      case 223:
        MarkOwnFighterReady(fight);
        break;
      case 224:
        SetFighterValue(fight, body);
        break;
      case 225:
        SetFighterStatus(fight, body);
        break;
      case 228:
        SetCellItems(fight, body);
        break;
      case 229:
        SetCooperateArt(fight, body);
        break;
      case 231:
        SetFacing(fight, body);
        break;
      case 232:
        PickUpItem(fight, body);
        break;
      case 239:
        CombatEffects(fight, body);
        break;
      case 240:
        SiegeObjectsInit(fight, body);
        break;
      case 241:
        SiegeCoreSlot(fight, body);
        break;
      case 242:
        ObjectHits(fight, body);
        break;
      case 243:
        ObjectTarget(fight, body);
        break;
      case 244:
        CloseCountdown(fight, body);
        break;
      case 245:
        TallyHolder(fight, body);
        break;
      case 246:
        UseRefused(fight, body);
        break;
      case 249:
        EscapeAnswer(fight, body);
        break;
      case 250:
        BattlefieldObjectsSet(fight, body);
        break;
      case 251:
        BattlefieldObjectHits(fight, body);
        break;
      default:
        // An unknown type changes no fighter, yet RebuildFighters stays set and the two other
        // flags stay cleared.
        break;
    }
  } catch (const Exception&) {
    // A failure ends this message quietly; what it changed so far stays.
  }
}
