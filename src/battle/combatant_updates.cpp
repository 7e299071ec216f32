// Combatant update messages of the battle: single fields of fighters already in the battle (stance,
// the own fighter's gauge, the value, status values, the combined-skill art, facing).
#include "battle/combatant_updates.h"
#include "battle/battle_numbers.h"

#include <string>

#include "actors/own/own_role.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/life_messages.h"
#include "battle/receiver_shared.h"
#include "common/errors.h"

namespace {

// The gauge value at which a fighter may act.
constexpr uint8_t kReadyGauge = 43;
// The proxy fighter that stands in for a person in its automatic mode.
constexpr int32_t kStatusKinds = 28;

// Status values travel with 30000 added.
constexpr int32_t kStatusValueBias = 30000;

}  // namespace

void SetFighterStance(TQM_Fight& fight, const std::string& body) {
  const BattleBody bytes(body);
  int32_t camp = 0, slot = 0;
  if (Human* fighter = CombatantOfId(fight, bytes.Int(0), camp, slot)) fighter->Stance = bytes.Byte(4);
}

void MarkOwnFighterReady(TQM_Fight& fight) {
  fight.CampOne[0].ActionGauge = kReadyGauge;
}

void SetFighterValue(TQM_Fight& fight, const std::string& body) {
  const BattleBody bytes(body);
  for (size_t k = 0; k < bytes.Size() / 8; ++k) {
    int32_t camp = 0, slot = 0;
    if (Human* fighter = CombatantOfId(fight, bytes.Int(8 * k), camp, slot))
      fighter->Score = bytes.Int(8 * k + 4);
  }
}

void SetFighterStatus(TQM_Fight& fight, const std::string& body) {
  const BattleBody bytes(body);
  Human& own = fight.CampOne[0];
  for (size_t k = 0; k < bytes.Size() / 7; ++k) {
    const size_t at = 7 * k;
    const int32_t id = bytes.Int(at);
    int32_t camp = 0, slot = 0;
    Human* fighter = CombatantOfId(fight, id, camp, slot);
    if (fighter == nullptr) continue;
    const uint8_t kind = bytes.Byte(at + 4);
    // A raw value above 62767 does not fit a status value and ends the message, as does a kind past 27.
    const int16_t value = RangeChecked<int16_t>(static_cast<int32_t>(bytes.Word(at + 5)) - kStatusValueBias);
    CheckRange(kind, 0, kStatusKinds - 1);
    if (camp == 2) {
      const int32_t number = id % 100000;
      if (fight.WarKind == kWarKindStartLines || (number >= 57000 && number <= 57038)) continue;
      fighter->Status[kind] = value;
      continue;
    }
    fighter->Status[kind] = value;
    // The own fighter's proxy ends its automatic mode when a kind-10 value returns to 0 (whichever
    // person's it was): the own fighter goes back to its home side and tells the server.
    if (kind == 10 && value == 0 && fight.AutoMode && own.PartnerSlot >= 0 &&
        own.PartnerSlot < TQM_Fight::kCampSize &&
        fight.CampTwo[static_cast<size_t>(own.PartnerSlot)].Number == TQM_Fight::kProxyFighterNumber) {
      own.Side = own.HomeSide;
      SendBattleCommand(214, 0, 0);
      fight.AutoMode = 0;
    }
    if (fighter->Id == own.Id && qo_Role) qo_Role->Status[kind] = value;
    fight.SyncVitalsRequest = 1;
  }
}

void SetCooperateArt(TQM_Fight& fight, const std::string& body) {
  const BattleBody bytes(body);
  const int32_t id = bytes.Int(0);
  if (id >= kNpcIdBase) return;
  const int32_t i = CampOneIndexOfId(fight, id);
  if (i < 0) return;
  BattleSurroundings().ShowCooperateLight();
  Human& person = fight.CampOne[static_cast<size_t>(i)];
  // The catalogue id of the art at level 1.
  person.CooperateArtId = bytes.Word(4) * 100 + 1;
  person.CooperateArtName = BattleSurroundings().ArtName(person.CooperateArtId);
  person.CooperateArg1 = bytes.Byte(6);
  person.CooperateArg2 = bytes.Byte(7);
}

void SetFacing(TQM_Fight& fight, const std::string& body) {
  const BattleBody bytes(body);
  for (size_t k = 0; k < bytes.Size() / 5; ++k) {
    int32_t camp = 0, slot = 0;
    if (Human* fighter = CombatantOfId(fight, bytes.Int(5 * k), camp, slot))
      fighter->Facing = bytes.Byte(5 * k + 4);
  }
}
