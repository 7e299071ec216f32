// What the player's commands ask of the own character and the item table, answered from them: vigour,
// spirit and inner force, skill values, the mercenary, and the bags, reached only through the own
// character's checked operations and slot counts kept within the bag.
#include <algorithm>

#include "actors/own/own_role.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "items/item_table.h"

namespace {

// The slots of a bag that are in use, never more than the bag holds.
int32_t UsedSlots(const Tqo_Role& role, int32_t bag) {
  return std::clamp(role.BagLength[static_cast<size_t>(bag - 1)], 0, kBagSlots);
}

// The first slot of `item` in a normal state.
const BagSlot* FirstSlotOf(const Tqo_Role& role, uint16_t item) {
  const int32_t bag = Tqo_Role::BagOfItem(item);
  if (bag < 1 || bag > kBagCount) return nullptr;
  const Bag& slots = role.BagAt(bag);
  for (int32_t i = 0; i < UsedSlots(role, bag); ++i) {
    const BagSlot& slot = slots[static_cast<size_t>(i)];
    if (slot.item == item && SlotState(slot) == kSlotNormal) return &slot;
  }
  return nullptr;
}

}  // namespace

TFightSurroundings::OwnVitality TFightSurroundings::OwnVigourAndSpirit() {
  if (!qo_Role) return {};
  return {.Vigour = qo_Role->Energy,
          .MaxVigour = qo_Role->MaxEnergy,
          .Spirit = qo_Role->Spirit,
          .MaxSpirit = qo_Role->MaxSpirit};
}

int32_t TFightSurroundings::OwnMaxInnerForce() {
  return qo_Role ? qo_Role->MaxInnerForce : 0;
}

int32_t TFightSurroundings::OwnSkillLevelOf(int32_t art) {
  if (!qo_Role || art < 1 || art > 65535) return 0;
  return qo_Role->GetSkillValue(static_cast<uint16_t>(art));
}

bool TFightSurroundings::OwnHasMercenary() {
  return qo_Role && qo_Role->CurrentMercenary != 0;
}

std::optional<TFightSurroundings::BagPiece> TFightSurroundings::OwnBagPiece(uint16_t item) {
  if (!qo_Role) return {};
  const BagSlot* slot = FirstSlotOf(*qo_Role, item);
  if (slot == nullptr) return {};
  return BagPiece{.Item = item, .Serial = slot->valueWord, .Count = slot->uses};
}

int32_t TFightSurroundings::FindOwnHiddenWeapon(uint16_t item, BagPiece& piece) {
  if (!qo_Role) return 2;
  const Tqo_Role& role = *qo_Role;
  const BagSlot* slot = FirstSlotOf(role, item);
  if (slot == nullptr) return 2;
  const ItemDefinition& definition = ItemDefinitionOfId(item);
  // The item's art must be one the character has learnt (art 1331 is also served by 1337), at the
  // level the item asks for.
  const uint16_t art = definition.RequiredArt;
  const bool artFits = art == 0 || role.HasArt(art) || (art == 1331 && role.HasArt(1337));
  if (!artFits || !role.MeetsRequirements(item)) return 1;
  piece = {.Item = item, .Serial = slot->valueWord, .Count = definition.MaxUses};
  return 0;
}

bool TFightSurroundings::GiveOwnItemBack(uint16_t item, uint16_t serial, uint8_t count) {
  return qo_Role && qo_Role->AddItem(item, serial, count, kSlotNormal);
}

bool TFightSurroundings::TakeOwnItemSlot(uint16_t item) {
  if (!qo_Role) return false;
  const BagSlot* slot = FirstSlotOf(*qo_Role, item);
  return slot != nullptr && qo_Role->RemoveItem(item, slot->valueWord, slot->uses, kSlotNormal);
}

void TFightSurroundings::CompactOwnBags() {
  if (qo_Role) qo_Role->CompactBags();
}

std::optional<TFightSurroundings::ItemFacts> TFightSurroundings::BattleItemFacts(uint16_t item) {
  const uint16_t index = ItemIndexOfId(item);
  if (index == 0 || index > 30000) return {};
  const ItemDefinition& definition = ItemRecord(index);
  return ItemFacts{.Index = index, .Kind = definition.ItemKind, .Area = definition.BattleUseByte};
}
