// Tqo_Role's equipment: putting items on and taking them off with their local checks, the server's
// answers, the equipment codes that clear slots, and the school and contest item rules.
#include <algorithm>
#include <initializer_list>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_use_hooks.h"
#include "common/common_data.h"
#include "common/contest_tables.h"
#include "common/format.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "items/item_id_ranges.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/ticker.h"

namespace {

constexpr uint32_t kChangeIntervalMs = 500;
constexpr int32_t kWeaponSlot = 6;
// The headquarters-equipment rows that hold the school items of the contests.
constexpr int32_t kSchoolItemRows = 17;

// The 13 school items; the first six are the school weapons.
constexpr uint16_t kSchoolItems[] = {11128, 12122, 13062, 14050, 15073, 18057, 20047,
                                     22055, 23032, 24026, 25045, 26062, 27123};
// Depends on the order of kSchoolItems: 11128 to 18057 are the weapons, and an item inserted among
// them would change what IsSchoolWeapon accepts.
constexpr size_t kSchoolWeapons = 6;

struct IdRange {
  uint16_t first;
  uint16_t last;
};
constexpr IdRange kRestrictedItems[] = {
    {11023, 11023}, {11176, 11176}, {12176, 12177}, {13017, 13017}, {13101, 13101}, {14091, 14091},
    {14909, 14911}, {15115, 15115}, {18070, 18071}, {18112, 18116}, {20048, 20048}, {20085, 20085},
    {20827, 20827}, {22056, 22056}, {22093, 22093}, {23020, 23020}, {23033, 23033}, {24027, 24028},
    {25046, 25046}, {25082, 25082}, {26827, 26827}, {27124, 27125}, {27173, 27173}, {58404, 58406}};

bool IsSchoolWeapon(uint16_t item) {
  return std::find(kSchoolItems, kSchoolItems + kSchoolWeapons, item) != kSchoolItems + kSchoolWeapons;
}

// The schools whose contest members may wear only their school items.
bool IsContestSchool(int32_t school) {
  return school == 10 || school == 15 || school == 19 || school == 23 || school == 32 || school == 36;
}

// Missing battle services count as no battle, and the helpers below ask here first, so they never
// reach a null service.
bool InBattle() {
  return BattleServices != nullptr && BattleServices->InBattle();
}
// The battle kind of the running battle; 0 outside battles.
int32_t BattleKindNow() {
  return InBattle() ? BattleServices->BattleKind() : 0;
}
bool AttributeWeaponEffect() {
  return InBattle() && BattleServices->AttributeWeaponEffectActive();
}
bool MartialDollEffect() {
  return InBattle() && BattleServices->MartialDollEffectActive();
}
void RefreshWeaponCommands(int32_t slot) {
  if (slot == kWeaponSlot && InBattle()) BattleServices->RefreshCommandList();
}
int32_t SelfMadeArtWeaponClass() {
  return HudServices != nullptr ? HudServices->SelfMadeArtWeaponClass() : 0;
}

bool SameVariant(const EquipSlot& slot, uint16_t item, uint16_t valueWord, uint8_t uses) {
  return slot.item == item && slot.valueWord == valueWord && slot.uses == uses;
}

// The gear-class-1 tools whose figures the server fills in carry 1000 in the value word, or in the
// ten-bit figure of the value word's low two bits and the uses byte.
bool CarriesServerFigure(uint16_t valueWord, uint8_t uses) {
  // 1000 is 3 * 256 + 232, so value word 7 with uses 232 matches through its low two bits. A value
  // word of exactly 3 is excluded from that reading.
  return valueWord == 1000 || (valueWord != 3 && (valueWord & 3) * 256 + uses == 1000);
}

bool ValidEquipSlot(int32_t slot) {
  return slot >= 1 && slot <= kEquipSlots;
}

}  // namespace

// Gives -1 for an item without a record, which ValidEquipSlot rejects and which can't equal a
// valid slot.
int32_t Tqo_Role::EquipSlotOfItem(uint16_t item) {
  const int32_t record = ItemRecordOfNumber(item);
  if (record == 0) return -1;
  return ItemEquipSlotOfRecord(record);
}

bool Tqo_Role::IsSchoolItem(uint16_t item) {
  return std::find(std::begin(kSchoolItems), std::end(kSchoolItems), item) != std::end(kSchoolItems);
}

// An item is restricted if it is a contest prize, is listed in one of the first 17 headquarters
// rows, or falls in the fixed ranges. Item 0, an empty slot, never is.
bool Tqo_Role::IsContestRestrictedItem(uint16_t item) {
  if (item == 0) return false;
  if (IsContestPrizeItem(item)) return true;
  for (int32_t row = 1; row <= kSchoolItemRows; ++row) {
    const std::vector<int32_t>& ids = HeadquartersEquipmentOfRow(row).itemIds;
    if (std::find(ids.begin(), ids.end(), static_cast<int32_t>(item)) != ids.end()) return true;
  }
  return InAnyRange(item, kRestrictedItems);
}

// For a member of a contest school this holds for everything but the 13 school items; it doesn't
// look at the battle kind, so the caller must.
bool Tqo_Role::IsSchoolContestRestricted(uint16_t item) const {
  return IsContestSchool(GetFactionId()) && !IsSchoolItem(item);
}

// Swaps the pieces locally without waiting for the server. The new piece is worn as marked until
// UpdateWornItem confirms it, and the old one lies in the bag as from equipment until
// ConfirmTakeOff does.
void Tqo_Role::PutOnEquipment(int32_t slot, int32_t bag, int32_t bagSlot) {
  if (FrameTick - ChangeClock < kChangeIntervalMs) return;
  // Set before the checks, so a refused attempt also starts the half-second wait.
  ChangeClock = FrameTick;
  if ((bag != 1 && bag != 2) || !ValidEquipSlot(slot) || bagSlot < 0 || bagSlot >= kBagSlots) return;
  BagSlot& from = BagAt(bag)[static_cast<size_t>(bagSlot)];
  const uint16_t item = from.item;
  const uint16_t valueWord = from.valueWord;
  const uint8_t uses = from.uses;
  // Bits 2 to 7 of the value word must not all be zero for these items: a value word of 3 gives 0
  // and is refused, while 4 gives 1 and passes.
  if (item >= 14901 && item <= 14908 && ((valueWord & 0xFF) >> 2) == 0) {
    PostTicker(GB("这把枪尚未装填子弹 无法装备"));
    return;
  }
  if (bag == 1 && AttributeWeaponEffect()) {
    PostTicker(GB("属性武器效果尚未结束,无法卸下此装备"));
    return;
  }
  if (MartialDollEffect()) {
    PostTicker(GB("绝学泥偶效用仍在,不得使用此指令"));
    return;
  }
  // Linked slots and slots waiting for an answer are refused; the swap below overwrites the state
  // and would lose what it records.
  if (SlotState(from) != kSlotNormal) return;
  const int32_t battleKind = BattleKindNow();
  // The thousands of the item number serve as its weapon class, so 11128 belongs to class 11.
  if (slot == kWeaponSlot && battleKind == 9 && item / 1000 != SelfMadeArtWeaponClass()) {
    PostTicker(GB("自创武功时只能换同性质武器"));
    return;
  }
  const int32_t scene = ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
  if (IsContestRestrictedItem(item) &&
      (battleKind == 6 || battleKind == 18 || scene == 64 || scene == 1744)) {
    PostTicker(GB("武林大会中无法使用此装备"));
    return;
  }
  if (battleKind == 10 && (IsContestRestrictedItem(item) || IsSchoolContestRestricted(item))) {
    PostTicker(GB("门派竞技中无法使用此装备"));
    return;
  }
  if (EquipSlotOfItem(item) != slot) return;
  if (!MeetsRequirements(item)) {
    PostTicker(GB("条件不足，无法装备"));
    return;
  }
  EquipSlot& worn = EquipAt(slot);
  if (worn.item != 0) {
    // A piece still waiting for its own confirmation can't be replaced, so one slot never has two
    // changes open.
    if (worn.state == kSlotMarked) return;
    // The old piece is taken off before the new one is announced, so the messages follow the order
    // of the change.
    if (qo_MsgSender != nullptr) qo_MsgSender->SendTakeOffItem(static_cast<uint8_t>(slot));
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendEquipItem(static_cast<uint8_t>(slot), item, valueWord, uses);
  // A copy is needed because worn is overwritten next and the bag slot is filled from the old
  // values.
  const EquipSlot old = worn;
  worn = EquipSlot{item, valueWord, uses, kSlotMarked};
  // The item that was worn takes the bag slot and waits for the server's confirmation.
  from.item = old.item;
  from.valueWord = old.valueWord;
  from.uses = old.uses;
  from.present = 1;
  if (old.item != 0) {
    from.state = kSlotFromEquipment;
  } else {
    from.state = kSlotNormal;
    // With nothing worn before, the bag slot received item 0 and is now empty, so the counts drop.
    // A real swap leaves them alone. The bag's length is unchanged either way, and CompactBags
    // closes such a gap.
    --BagFilled[static_cast<size_t>(bag - 1)];
    --TotalCount;
  }
  RefreshWeaponCommands(slot);
}

// Like PutOnEquipment, this acts before the server answers: the piece goes to the bags in the
// from-equipment state, which ConfirmTakeOff later clears.
void Tqo_Role::TakeOffEquipment(int32_t slot) {
  if (!ValidEquipSlot(slot)) return;
  EquipSlot& worn = EquipAt(slot);
  if ((IsAncientWeapon(worn.item) || IsGrownWeapon(worn.item)) && AttributeWeaponEffect()) {
    PostTicker(GB("属性武器效果尚未结束,无法卸下此装备"));
    return;
  }
  if (MartialDollEffect()) {
    PostTicker(GB("绝学泥偶效用仍在,不得使用此指令"));
    return;
  }
  if (worn.item == 0 || worn.state == kSlotMarked) return;
  const int32_t battleKind = BattleKindNow();
  // In battle kind 10, members of the contest schools may take off their weapon but no other
  // piece.
  if (battleKind == 10 && IsContestSchool(GetFactionId()) && slot != kWeaponSlot) {
    PostTicker(GB("门派竞技中无法卸下此装备"));
    return;
  }
  if (slot == kWeaponSlot && battleKind == 9 && SelfMadeArtWeaponClass() != 18) {
    PostTicker(GB("自创武功时不能卸下武器"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendTakeOffItem(static_cast<uint8_t>(slot));
  const uint16_t item = worn.item;
  // The slot is emptied by its item number alone, so the value word and uses can still be read
  // from it for AddItem.
  worn.item = 0;
  AddItem(item, worn.valueWord, worn.uses, kSlotFromEquipment);
  RefreshWeaponCommands(slot);
}

// Unlike TakeOffEquipment it puts nothing into the bags; the caller has to account for the piece.
// False means that the slot holds another variant or still waits for confirmation, and nothing was
// sent.
bool Tqo_Role::RemoveWornItem(uint16_t item, uint16_t valueWord, uint8_t uses) {
  const int32_t slot = EquipSlotOfItem(item);
  if (!ValidEquipSlot(slot)) return false;
  EquipSlot& worn = EquipAt(slot);
  if (!SameVariant(worn, item, valueWord, uses) || worn.state == kSlotMarked) return false;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendTakeOffItem(static_cast<uint8_t>(slot));
  worn.item = 0;
  return true;
}

// Undoes a put-on that is still open: the first marked piece of the variant leaves its slot and
// returns to the bags as normal. Confirmed pieces are skipped.
void Tqo_Role::ReturnMarkedEquipment(uint16_t item, uint16_t valueWord, uint8_t uses) {
  for (EquipSlot& worn : Equipment) {
    if (worn.state != kSlotMarked || !SameVariant(worn, item, valueWord, uses)) continue;
    worn = EquipSlot{};
    AddItem(item, valueWord, uses, kSlotNormal);
    return;
  }
}

// Sets the slot directly as confirmed and sends nothing, then removes the same variant from the
// bags so that it isn't held twice.
void Tqo_Role::EquipSchoolItem(uint16_t item, uint16_t valueWord, uint8_t uses, int32_t slot) {
  if (item == 0 || !ValidEquipSlot(slot)) return;
  EquipAt(slot) = EquipSlot{item, valueWord, uses, kSlotNormal};
  RemoveItem(item, valueWord, uses, kSlotNormal);
}

// An exact match confirms the piece that PutOnEquipment marked and recalculates the bonuses.
void Tqo_Role::UpdateWornItem(int32_t slot, uint16_t item, uint8_t uses, uint16_t valueWord) {
  if (!ValidEquipSlot(slot)) return;
  EquipSlot& worn = EquipAt(slot);
  if (SameVariant(worn, item, valueWord, uses)) {
    worn.state = kSlotNormal;
    if (GrowthServices != nullptr) {
      GrowthServices->RecalcGearBonuses(0);
      GrowthServices->RecalcWorkBonuses(0);
    }
  }
  // These tools can't match exactly while they hold the 1000 placeholder, so the server's figures
  // are written over it and the piece is confirmed that way.
  if (ItemServices != nullptr && ItemServices->ItemGearClass(item) == 1 &&
      CarriesServerFigure(worn.valueWord, worn.uses)) {
    worn.valueWord = valueWord;
    worn.uses = uses;
    worn.state = kSlotNormal;
  }
}

void Tqo_Role::ConfirmTakeOff(int32_t slot) {
  ConfirmTakenOffItem(slot, kSlotFromEquipment);
  if (GrowthServices != nullptr) {
    GrowthServices->RecalcGearBonuses(1);
    GrowthServices->RecalcWorkBonuses(0);
  }
}

// The slot number is all there is to go by, so the first piece in bags 1 and 2 that has the given
// state and belongs to that equipment slot is taken as the one confirmed.
void Tqo_Role::ConfirmTakenOffItem(int32_t slot, uint8_t state) {
  for (int32_t bag = 1; bag <= 2; ++bag) {
    const size_t b = static_cast<size_t>(bag - 1);
    for (int32_t i = 0; i < BagLength[b]; ++i) {
      BagSlot& s = Bags[b][static_cast<size_t>(i)];
      if (s.item == 0 || SlotState(s) != state || EquipSlotOfItem(s.item) != slot) continue;
      s.state = 0;
      return;
    }
  }
}

// Code 10 clears all slots but 5 and 6, 11 removes the school items, 12 deals with the school
// weapons, and 13 clears the weapon. Codes 21 to 29 clear one slot: 23 gives slot 3, which also
// has a worn-item record to empty.
void Tqo_Role::ApplyEquipmentCode(int32_t code) {
  // A slot emptied with its item back in the bags.
  auto clearToBags = [this](int32_t slot) {
    EquipSlot& worn = EquipAt(slot);
    // The slot is copied and emptied before AddItem runs, so the piece is never in both places.
    const EquipSlot old = worn;
    worn = EquipSlot{};
    if (old.item != 0) AddItem(old.item, old.valueWord, old.uses, kSlotNormal);
  };
  // The own person's worn-item record of the equipment slot (1, 3 or 6) emptied.
  auto clearWorn = [](int32_t slot) {
    if (OwnPersonLink != nullptr) OwnPersonLink->SetWornItem(slot, 0, 0, 0);
  };
  if (code == 10) {
    for (int32_t slot = 1; slot <= kEquipSlots; ++slot) {
      if (slot != 5 && slot != kWeaponSlot) clearToBags(slot);
    }
    clearWorn(1);
    clearWorn(3);
  } else if (code == 11) {
    RemoveSchoolItems();
  } else if (code == 12) {
    // Only a school weapon is taken from the hand here; another weapon stays worn, unlike with
    // code 13. Because the weapon goes to the bags first, the bag 1 sweep below also meets it if
    // it landed there.
    if (IsSchoolWeapon(EquipAt(kWeaponSlot).item)) {
      clearToBags(kWeaponSlot);
      clearWorn(kWeaponSlot);
    }
    RemoveSchoolItemsOfBagOne();
  } else if (code == 13) {
    clearToBags(kWeaponSlot);
    clearWorn(kWeaponSlot);
  } else if (code >= 21 && code <= 29) {
    const int32_t slot = code - 20;
    clearToBags(slot);
    if (slot == 1 || slot == 3 || slot == kWeaponSlot) clearWorn(slot);
  }
}

// Removes the six school weapons alone; the other seven school items stay in bag 1.
void Tqo_Role::RemoveSchoolItemsOfBagOne() {
  int32_t emptied = 0;
  for (int32_t i = 0; i < BagLength[0]; ++i) {
    BagSlot& s = Bags[0][static_cast<size_t>(i)];
    if (s.item == 0 || !IsSchoolWeapon(s.item)) continue;
    // Must come before the slot is cleared, since the quick-bar link is found by the slot's item,
    // value word, index and uses.
    if (SlotState(s) == kSlotLinked) UnlinkQuickBarItem(s.item, s.valueWord, i, s.uses);
    s.item = 0;
    s.valueWord = 0;
    s.uses = 0;
    s.state = 0;
    ++emptied;
  }
  // The counts fall by the number of slots emptied, while BagLength stays, so gaps remain inside
  // the used range.
  BagFilled[0] -= emptied;
  TotalCount -= emptied;
}

// Deletes all 13 school items from bags 2 and 1 and from the equipment. Nothing moves back to the
// bags, unlike the slots cleared by code 10 or 13.
void Tqo_Role::RemoveSchoolItems() {
  for (int32_t bag : {2, 1}) {
    const size_t b = static_cast<size_t>(bag - 1);
    for (int32_t i = 0; i < BagLength[b]; ++i) {
      BagSlot& s = Bags[b][static_cast<size_t>(i)];
      if (s.item == 0 || !IsSchoolItem(s.item)) continue;
      s.item = 0;
      s.valueWord = 0;
      s.uses = 0;
      s.state = 0;
      --BagFilled[b];
      --TotalCount;
    }
  }
  for (EquipSlot& worn : Equipment) {
    if (IsSchoolItem(worn.item)) worn = EquipSlot{};
  }
}
