// Hero-battle actions, the roster message and turn operations: the target checks and minimap reports of
// battle kind 19, the roster of the non-player fighters (client code 218), the turn of a struck fighter
// towards its attacker, and the end of a continuous action.
#include <string>

#include "battle/battle_fields.h"
#include "battle/battle_message_builders.h"
#include "battle/battle_numbers.h"
#include "battle/battle_sender.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/hero_actions.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "services/ticker.h"

namespace {

constexpr int32_t kTurnEffect = 11;
constexpr uint8_t kTimedSkill = 2;

// The minimap zone of a click `my` pixels below the minimap's top edge; the right half (mx above 30)
// is the next zone up.
int32_t MinimapZone(int32_t mx, int32_t my) {
  struct Band {
    int32_t last;
    int32_t zone;
  };
  static constexpr Band kBands[] = {{13, 23}, {25, 21}, {37, 19}, {50, 17}, {63, 15}, {75, 13},
                                    {87, 11}, {100, 9}, {113, 7}, {125, 5}, {137, 3}, {190, 1}};
  int32_t zone = 0;
  if (my >= 1) {
    for (const Band& band : kBands) {
      if (my <= band.last) {
        zone = band.zone;
        break;
      }
    }
  }
  return mx > 30 ? zone + 1 : zone;
}

}  // namespace

bool Kind19TargetAllowed(TQM_Fight& fight, int32_t y, int32_t x) {
  const std::optional<TFightSurroundings::Kind19PanelChoice> panel = BattleSurroundings().Kind19Panel();
  if (!panel) return true;
  // A timed skill still cooling down may not be used on any cell.
  if (panel->SkillKind == kTimedSkill &&
      FrameTick - panel->LastUsedTick < static_cast<uint32_t>(panel->CoolDownSeconds) * 1000u)
    return false;
  const Human& own = fight.CampOne[0];
  const bool ownCell = y == own.CellY && x == own.CellX;
  switch (panel->HeroClass) {
    case 1:
      if (panel->SkillSlot == 2 && ownCell) {
        PostTicker(GB("不能对自己施展"));
        return false;
      }
      return true;
    case 3:
    case 4: {
      const int32_t minimapArt = panel->HeroClass == 3 ? 408901 : 409101;
      if (ownCell && own.ArtId == minimapArt) {
        PostTicker(GB("请点选「小地图」"));
        return false;
      }
      return true;
    }
    case 13:
      return !(ownCell && (own.ArtId == 413101 || own.ArtId == 413301));
    case 14:
      return !(ownCell && (own.ArtId == 413501 || own.ArtId == 413601));
    case 15:
      return !(ownCell && own.ArtId == 413901);
    default:
      return true;
  }
}

void ReportKind19Action(TQM_Fight& fight, int32_t mx, int32_t my) {
  if (fight.WarKind != kWarKindHeroBattle) return;
  TFightSurroundings& around = BattleSurroundings();
  const int32_t zone = MinimapZone(mx, my);
  if (const uint8_t skill = around.Kind19PendingSkill(); skill != 0) {
    around.QueueMessage(HeroSkillMessage(skill, static_cast<uint16_t>(around.Kind19HeroTableValue(skill)),
                                         around.OwnPersonId()));
    around.ClearKind19PendingSkill();
  }
  const Human& own = fight.CampOne[0];
  around.QueueMessage(HeroArtMessage(own.Id, static_cast<uint16_t>(own.ArtId / 100), own.CellY, own.CellX,
                                     own.CellY, own.CellX));
  // The zone travels as 4 x zone less a random 0..3, so that repeated reports differ.
  const int32_t jittered = 4 * zone - static_cast<int32_t>(Random(4));
  around.QueueMessage(HeroZoneMessage(static_cast<uint8_t>(jittered)));
}

void BuildRosterDigest(TQM_Fight& fight, uint8_t type, int32_t modulus) {
  const BattleWireMasks masks = CurrentBattleWireMasks();
  const int32_t listed = std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
  uint8_t count = 0;
  std::string entries;
  for (int32_t i = 0; i < listed; ++i) {
    const Human& npc = fight.CampTwo[static_cast<size_t>(i)];
    if (!npc.InUse) continue;
    ++count;
    entries += BattleIntToBytes(npc.Id) + BattleByteToBytes(npc.Side) +
               BattleByteToBytes(MaskBattleRow(npc.MoveCellY, masks)) +
               BattleByteToBytes(MaskBattleColumn(npc.MoveCellX, masks)) + BattleByteToBytes(Random(128)) +
               BattleWordToBytes(npc.NameIndex);
  }
  const uint8_t check = BattleCheckValue(type, {count, static_cast<uint32_t>(modulus)});
  const std::string body = BattleByteToBytes(count) + BattleByteToBytes(check) + entries;
  uint32_t sum = 0;
  for (char c : body) sum += static_cast<uint8_t>(c);
  Tqo_MsgSender::SendBattleMessage(type, BattleIntToBytes(static_cast<int32_t>(sum)) + body);
}

void TurnTowardsAttacker(TQM_Fight& fight, int32_t camp, int32_t code, int32_t slot,
                         const std::string& message) {
  if (code != kTurnEffect || slot < 0 || slot >= TQM_Fight::kCampSize) return;
  // The attacker is the fighter of the message's second record; a message too short for it names id 0.
  const int32_t attackerId = message.size() > 5 ? BattleBytesToInt(std::string_view(message).substr(5)) : 0;
  std::array<Human, TQM_Fight::kCampSize>& fighters = camp == 0 ? fight.CampOne : fight.CampTwo;
  const int32_t listed =
      std::min<int32_t>(camp == 0 ? fight.CampOneCount : fight.CampTwoCount, TQM_Fight::kCampSize);
  const Human* attacker = nullptr;
  for (int32_t i = 0; i < listed && attacker == nullptr; ++i) {
    const Human& h = fighters[static_cast<size_t>(i)];
    if (h.InUse && h.Id == attackerId) attacker = &h;
  }
  // No attacker in the camp: nobody to turn to, and nothing to report.
  if (attacker == nullptr) return;
  Human& turning = fighters[static_cast<size_t>(slot)];
  turning.Facing =
      FacingTowards(attacker->ScreenX, attacker->ScreenY, turning.ScreenX, turning.ScreenY, turning.Facing);
  if (camp == 0) {
    if (slot == 0) SendBattleCommand(231, 0, 0);
  } else if (fight.NpcHost != 0) {
    SendBattleCommand(231, 1, slot);
  }
}

void CancelContinuousAction(TQM_Fight& fight) {
  if (fight.ContinuousAction == 0) return;
  fight.ContinuousAction = 0;
  fight.ContinuousArmed = 0;
  PostTicker(GB("取消连续动作"));
}
