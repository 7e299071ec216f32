// Battle-state updates from the server and the replacement of broken gear on the own character.
#include "battle/battle_state_updates.h"

#include <algorithm>
#include <iterator>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/fight_state.h"
#include "common/errors.h"
#include "common/format.h"
#include "services/ticker.h"

namespace {

constexpr uint32_t kNpcIds = 100000000;
constexpr int32_t kFirearmSlot = 6;
constexpr int32_t kKiteSlot = 3;

uint32_t UpdateFieldAt(std::string_view body, size_t pos, size_t width) {
  if (body.size() < pos + width) throw EReadError("body ended inside a record");
  uint32_t value = 0;
  for (size_t i = width; i-- > 0;) value = value << 8 | static_cast<uint8_t>(body[pos + i]);
  return value;
}

// The tournament-like battles take no marks from the server: their notice, true when refused.
bool RefusedInTournament(const TQM_Fight& fight) {
  switch (fight.WarKind) {
    case 6:
    case 18:
      PostTicker(GB("武林大会,无法使用"));
      return true;
    case 10:
      PostTicker(GB("门派比武,无法使用"));
      return true;
    case 32:
      PostTicker(GB("模拟比武,无法使用"));
      return true;
    default:
      return false;
  }
}

// The camp-1 records the updates walk: 0 .. CampOneCount - 1, within the camp.
int32_t WalkedCount(const TQM_Fight& fight) {
  return std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
}

Human* FirstPersonWithId(TQM_Fight& fight, uint32_t id) {
  for (int32_t i = 0; i < WalkedCount(fight); ++i) {
    Human& h = fight.CampOne[static_cast<size_t>(i)];
    if (h.InUse != 0 && static_cast<uint32_t>(h.Id) == id) return &h;
  }
  return nullptr;
}

// The slot a person's record fills by its kind (A..D for 1, 2, 3, 24), with the code it writes.
using SlotBlock = Human::EffectSlotBlock;
struct PersonSlotRule {
  uint8_t kind, code;
  uint8_t SlotBlock::*on;
  uint8_t SlotBlock::*kindByte;
  uint8_t SlotBlock::*codeByte;
};
constexpr PersonSlotRule kPersonSlots[4] = {
    {1, 33, &SlotBlock::OnA, &SlotBlock::KindA, &SlotBlock::CodeA},
    {2, 34, &SlotBlock::OnB, &SlotBlock::KindB, &SlotBlock::CodeB},
    {3, 35, &SlotBlock::OnC, &SlotBlock::KindC, &SlotBlock::CodeC},
    {24, 59, &SlotBlock::OnD, &SlotBlock::KindD, &SlotBlock::CodeD},
};

// Any other kind changes nothing.
void FillPersonSlot(SlotBlock& s, uint8_t kind, int32_t value) {
  for (size_t i = 0; i < std::size(kPersonSlots); ++i) {
    const PersonSlotRule& rule = kPersonSlots[i];
    if (rule.kind != kind) continue;
    s.*rule.on = 1;
    s.*rule.kindByte = kind;
    s.*rule.codeByte = rule.code;
    s.Amount[i] = value;
    s.AmountCopy[i] = value;
    return;
  }
}

struct GearPiece {
  uint16_t item = 0, second = 0;
  uint8_t grade = 0;
};

GearPiece ReadPiece(std::string_view body, size_t pos) {
  return {static_cast<uint16_t>(UpdateFieldAt(body, pos, 2)),
          static_cast<uint16_t>(UpdateFieldAt(body, pos + 2, 2)),
          static_cast<uint8_t>(UpdateFieldAt(body, pos + 4, 1))};
}

// The broken piece leaves the slot (marked, given back to the bags) and then the bags; the own person
// no longer draws it; the new piece is worn and drawn, or the notice tells that the gear broke.
void ReplaceWornPiece(Tqo_Role& role, int32_t slot, const GearPiece& broken, const GearPiece& fresh,
                      const std::string& brokenNotice) {
  role.EquipAt(slot).state = kSlotMarked;
  // Only what the return put into the bags is taken out again: with full bags the piece is simply gone,
  // and an intact copy of the same item stays.
  const int32_t before = role.CountItemVariant(broken.item, broken.second, broken.grade);
  role.ReturnMarkedEquipment(broken.item, broken.second, broken.grade);
  if (role.CountItemVariant(broken.item, broken.second, broken.grade) > before)
    role.RemoveItem(broken.item, broken.second, broken.grade, kSlotNormal);
  // A marked slot the return did not match (the server named another piece) is emptied all the same.
  if (role.EquipAt(slot).state == kSlotMarked) role.EquipAt(slot) = EquipSlot{};
  Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr) own->ClearWornItem(slot);
  if (fresh.item == 0) {
    PostTicker(brokenNotice);
    return;
  }
  role.EquipAt(slot) = EquipSlot{fresh.item, fresh.second, fresh.grade, kSlotNormal};
  if (own != nullptr) own->SetWornItem(slot, fresh.item, fresh.grade, fresh.second);
}

}  // namespace

void ApplyFighterMark(TQM_Fight& fight, uint32_t fighterId, uint8_t value) {
  if (RefusedInTournament(fight)) return;
  if (Human* h = FirstPersonWithId(fight, fighterId)) h->Mark = value == 2 ? 0 : value;
}

void ApplyFighterStateFlag(TQM_Fight& fight, uint32_t fighterId, int32_t value, int32_t flag) {
  CheckRange(flag, 0, 27);
  if (Human* h = FirstPersonWithId(fight, fighterId))
    h->Status[static_cast<size_t>(flag)] = value == 1 ? 1 : 0;
}

void DowngradeFighterMarks(TQM_Fight& fight) {
  if (RefusedInTournament(fight)) return;
  for (int32_t i = 0; i < WalkedCount(fight); ++i) {
    Human& h = fight.CampOne[static_cast<size_t>(i)];
    if (h.InUse != 0 && h.Mark == 1) h.Mark = 2;
  }
}

void ApplyBattleValueUpdates(TQM_Fight& fight, std::string_view body) {
  constexpr size_t kRecord = 9;
  for (size_t at = 0; at < body.size(); at += kRecord) {
    const auto kind = static_cast<uint8_t>(UpdateFieldAt(body, at, 1));
    const uint32_t id = UpdateFieldAt(body, at + 1, 4);
    const auto value = static_cast<int32_t>(UpdateFieldAt(body, at + 5, 4));
    if (id < kNpcIds) {
      if (Human* h = FirstPersonWithId(fight, id)) FillPersonSlot(h->EffectSlots, kind, value);
      continue;
    }
    // Ids above 4,199,999,999 lead to records past the camp's 250: they name no fighter.
    const uint32_t slot = id % kNpcIds / 100000;
    if (slot >= static_cast<uint32_t>(TQM_Fight::kCampSize)) continue;
    Human& npc = fight.CampTwo[slot];
    if (npc.InUse == 0 || static_cast<uint32_t>(npc.Id) != id) continue;
    npc.EffectSlots.OnA = 0;
    npc.EffectSlots.KindA = kind;
    npc.EffectSlots.CodeA = 33;
    npc.EffectSlots.Amount[0] = value;
  }
}

void ApplyFighterMark(uint32_t fighterId, uint8_t value) {
  if (QM_Fight != nullptr) ApplyFighterMark(*QM_Fight, fighterId, value);
}

void ApplyFighterStateFlag(uint32_t fighterId, int32_t value, int32_t flag) {
  if (QM_Fight != nullptr) ApplyFighterStateFlag(*QM_Fight, fighterId, value, flag);
}

void DowngradeFighterMarks() {
  if (QM_Fight != nullptr) DowngradeFighterMarks(*QM_Fight);
}

void ApplyBattleValueUpdates(std::string_view body) {
  if (QM_Fight != nullptr) ApplyBattleValueUpdates(*QM_Fight, body);
}

void ReplaceBrokenFirearm(Tqo_Role& role, std::string_view body) {
  const GearPiece broken = ReadPiece(body, 0);
  const GearPiece fresh = ReadPiece(body, 5);
  ReplaceWornPiece(role, kFirearmSlot, broken, fresh, GB("火枪已损坏"));
}

void ReplaceBrokenKite(Tqo_Role& role, std::string_view body) {
  const EquipSlot& worn = role.EquipAt(kKiteSlot);
  const GearPiece broken{worn.item, worn.valueWord, worn.uses};
  const bool none = body.size() == 1 && body[0] == '\0';
  const GearPiece fresh = none ? GearPiece{} : ReadPiece(body, 0);
  ReplaceWornPiece(role, kKiteSlot, broken, fresh, GB("风筝已损坏"));
}

void ReplaceBrokenFirearm(std::string_view body) {
  if (qo_Role != nullptr) ReplaceBrokenFirearm(*qo_Role, body);
}

void ReplaceBrokenKite(std::string_view body) {
  if (qo_Role != nullptr) ReplaceBrokenKite(*qo_Role, body);
}
