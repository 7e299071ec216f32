// Tqo_Role's bag counts, load and capacity, compaction of the bags with the quick-bar links that follow
// moved slots, and the server's updates of uses bytes and value words.
#include <algorithm>

#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "common/errors.h"
#include "media/item_table_view.h"
#include "services/shell_services.h"
#include "ui/cursor.h"

namespace {

// The saved pages whose links decide whether the live quick bar follows a moved slot.
constexpr size_t kLiveDecidingPages = 9;

// Compares the three fields that together name a variant; the slot's state and timed value play no
// part, so callers add their own state test.
bool SameVariant(const BagSlot& slot, uint16_t item, uint16_t valueWord, uint8_t uses) {
  return slot.item == item && slot.valueWord == valueWord && slot.uses == uses;
}

// A normal slot, or in bag 3 a slot whose whole state byte is 4 (a tool in use).
bool IsFreeState(int32_t bag, const BagSlot& slot) {
  // The bag 3 test reads the raw state byte, so a tool in use with any further bit set is not free
  // here. CountUsablePieces tests the same state through SlotState instead.
  return SlotState(slot) == kSlotNormal || (bag == 3 && slot.state == kSlotToolInUse);
}

int32_t CountFilledEquipment(const std::array<EquipSlot, kEquipSlots>& equipment) {
  return static_cast<int32_t>(std::count_if(equipment.begin(), equipment.end(),
                                            [](const EquipSlot& slot) { return slot.item != 0; }));
}

int32_t WeightOf(uint16_t item) {
  return ItemWeightOfRecord(ItemRecordOfNumber(item));
}

// Returns null when no hook is installed, so callers must test the result before they touch a
// page.
TSavedShortcutPages* SavedPages() {
  return SavedShortcutPagesHook != nullptr ? SavedShortcutPagesHook() : nullptr;
}

// The page the quick bar shows, 1..50; 0 without settings.
int32_t ShownPage() {
  return ShellServices != nullptr ? ShellServices->ShortcutPage() : 0;
}

}  // namespace

// The codes are 0 for at least, 1 for less than, 2 for equal and 3 for different. Any other code
// fails the comparison, so an unknown condition counts as not met.
bool Tqo_Role::CompareValues(int64_t value, int32_t comparison, int64_t operand) {
  switch (comparison) {
    case 0:
      return value >= operand;
    case 1:
      return value < operand;
    case 2:
      return value == operand;
    case 3:
      return value != operand;
    default:
      return false;
  }
}

// Widening keeps the sign: -1 with code 0 and operand 0 compares -1 >= 0 and gives false.
bool Tqo_Role::CompareSigned(int32_t value, int32_t comparison, int64_t operand) {
  return CompareValues(value, comparison, operand);
}

// Widening from unsigned keeps the value positive: 0xFFFFFFFF with code 0 and operand 0 compares
// 4294967295 >= 0 and gives true.
bool Tqo_Role::CompareUnsigned(uint32_t value, int32_t comparison, int64_t operand) {
  return CompareValues(value, comparison, operand);
}

// Counts slots in whatever state they are, bag 5 included. The four counts that follow this one
// leave bag 5 out and accept only free slots.
int32_t Tqo_Role::CountItemSlots(uint16_t item) const {
  const int32_t bag = BagOfItem(item);
  if (bag == 0) return 0;
  const Bag& slots = BagAt(bag);
  return static_cast<int32_t>(std::count_if(slots.begin(),
                                            slots.begin() + BagLength[static_cast<size_t>(bag - 1)],
                                            [item](const BagSlot& slot) { return slot.item == item; }));
}

// A slot linked to the quick bar or waiting for a confirmation is not counted, so the result can
// be lower than CountItemSlots for the same item.
int32_t Tqo_Role::CountFreeItem(uint16_t item) const {
  const int32_t bag = BagOfItem(item);
  if (bag == 0 || bag == 5) return 0;
  const Bag& slots = BagAt(bag);
  return static_cast<int32_t>(
      std::count_if(slots.begin(), slots.begin() + BagLength[static_cast<size_t>(bag - 1)],
                    [&](const BagSlot& slot) { return slot.item == item && IsFreeState(bag, slot); }));
}

// The grade is compared with the slot's uses byte, the same byte that GetBagFiveGrade returns for
// bag 5.
int32_t Tqo_Role::CountFreeItemWithFlag(uint16_t item, uint8_t grade) const {
  const int32_t bag = BagOfItem(item);
  if (bag == 0 || bag == 5) return 0;
  const Bag& slots = BagAt(bag);
  return static_cast<int32_t>(std::count_if(
      slots.begin(), slots.begin() + BagLength[static_cast<size_t>(bag - 1)], [&](const BagSlot& slot) {
        return slot.item == item && slot.uses == grade && IsFreeState(bag, slot);
      }));
}

int32_t Tqo_Role::CountItemVariant(uint16_t item, uint16_t valueWord, uint8_t uses) const {
  const int32_t bag = BagOfItem(item);
  if (bag == 0 || bag == 5) return 0;
  const Bag& slots = BagAt(bag);
  return static_cast<int32_t>(std::count_if(
      slots.begin(), slots.begin() + BagLength[static_cast<size_t>(bag - 1)], [&](const BagSlot& slot) {
        return SameVariant(slot, item, valueWord, uses) && IsFreeState(bag, slot);
      }));
}

// Ignores the value word, so pieces that differ only there are counted together; CountItemVariant
// keeps them apart.
int32_t Tqo_Role::CountItemUses(uint16_t item, uint8_t uses) const {
  const int32_t bag = BagOfItem(item);
  if (bag == 0 || bag == 5) return 0;
  const Bag& slots = BagAt(bag);
  return static_cast<int32_t>(std::count_if(
      slots.begin(), slots.begin() + BagLength[static_cast<size_t>(bag - 1)],
      [&](const BagSlot& slot) { return slot.item == item && slot.uses == uses && IsFreeState(bag, slot); }));
}

// Adds the matching bag slots to the matching worn pieces. An item without a bag skips the bag
// part but is still looked for in the equipment, and fullOnly filters the bag slots alone.
int32_t Tqo_Role::CountUsablePieces(uint16_t item, bool fullOnly) const {
  int32_t count = 0;
  const int32_t bag = BagOfItem(item);
  if (bag != 0) {
    const uint8_t maxUses = ItemMaxUsesOfRecord(ItemRecordOfNumber(item));
    const Bag& slots = BagAt(bag);
    for (int32_t i = 0; i < BagLength[static_cast<size_t>(bag - 1)]; ++i) {
      const BagSlot& slot = slots[static_cast<size_t>(i)];
      if (slot.item != item) continue;
      const uint8_t state = SlotState(slot);
      // Wider than IsFreeState: linked slots count too, and in bags 1 and 2 so do pieces just
      // taken off that still wait for the server.
      const bool usable = state == kSlotNormal || state == kSlotLinked ||
                          (bag <= 2 && state == kSlotFromEquipment) || (bag == 3 && state == kSlotToolInUse);
      if (!usable || (fullOnly && slot.uses != maxUses)) continue;
      ++count;
    }
  }
  count += static_cast<int32_t>(std::count_if(Equipment.begin(), Equipment.end(),
                                              [item](const EquipSlot& slot) { return slot.item == item; }));
  return count;
}

// Returns the uses byte of the first matching slot. A result of 0 can mean another bag's item, an
// item not held, or a held item whose byte is 0.
uint8_t Tqo_Role::GetBagFiveGrade(uint16_t item) const {
  if (BagOfItem(item) != 5) return 0;
  for (int32_t i = 0; i < BagLength[4]; ++i) {
    if (Bags[4][static_cast<size_t>(i)].item == item) return Bags[4][static_cast<size_t>(i)].uses;
  }
  return 0;
}

// Rates the first matching piece, looking through bag 3 before bag 5: 0 above 0.66 of the maximum
// uses, 1 above 0.33, 2 for the rest, and -1 when neither bag holds the item.
int32_t Tqo_Role::GetWearLevel(uint16_t item) const {
  const BagSlot* found = nullptr;
  for (int32_t bag : {3, 5}) {
    const size_t b = static_cast<size_t>(bag - 1);
    for (int32_t i = 0; i < BagLength[b] && found == nullptr; ++i) {
      if (Bags[b][static_cast<size_t>(i)].item == item) found = &Bags[b][static_cast<size_t>(i)];
    }
    if (found != nullptr) break;
  }
  if (found == nullptr) return -1;
  const uint8_t maxUses = ItemMaxUsesOfRecord(ItemRecordOfNumber(item));
  // The ratio is taken in single precision and compared with the thresholds as decimals: 33 of 50
  // gives 0.66000002, above 0.66. A definition without maximum uses is a division by zero.
  if (maxUses == 0) throw EDivByZero();
  const float ratio = static_cast<float>(found->uses) / static_cast<float>(maxUses);
  if (static_cast<double>(ratio) > 0.66) return 0;
  // The same rounding applies here: 33 of 100 becomes 0.33000001 in single precision, which is
  // above 0.33 and gives level 1.
  if (static_cast<double>(ratio) > 0.33) return 1;
  return 2;
}

// Relies on the stored BagFilled counts rather than walking the slots, so code that fills or
// empties a slot must keep those counts in step.
int32_t Tqo_Role::CountUsedSpace() const {
  return CountUsedSpaceBagsOneToFour() + BagFilled[4];
}

int32_t Tqo_Role::CountUsedSpaceBagsOneToFour() const {
  return BagFilled[0] + BagFilled[1] + BagFilled[2] + BagFilled[3] + CountFilledEquipment(Equipment);
}

// Walks the slots instead of using BagFilled because the state matters: a filled slot whose state
// is not a carried one is left out. Worn pieces count whatever their state.
int32_t Tqo_Role::CountCarriedSlots(bool skipBagFive) const {
  int32_t count = CountFilledEquipment(Equipment);
  for (size_t b = 0; b < (skipBagFive ? 4u : 5u); ++b) {
    for (int32_t i = 0; i < BagLength[b]; ++i) {
      const BagSlot& slot = Bags[b][static_cast<size_t>(i)];
      if (slot.item != 0 && IsCarriedState(SlotState(slot))) ++count;
    }
  }
  return count;
}

// Each filled slot adds its item's weight once, whatever its uses byte says. Bag slots must be in
// a carried state, the same test as in CountCarriedSlots; worn pieces have no such condition.
int32_t Tqo_Role::CurrentLoad() const {
  int32_t load = 0;
  for (size_t b = 0; b < Bags.size(); ++b) {
    for (int32_t i = 0; i < BagLength[b]; ++i) {
      const BagSlot& slot = Bags[b][static_cast<size_t>(i)];
      if (slot.item != 0 && IsCarriedState(SlotState(slot))) load += WeightOf(slot.item);
    }
  }
  for (const EquipSlot& slot : Equipment) {
    if (slot.item != 0) load += WeightOf(slot.item);
  }
  return load;
}

// Builds the limit from attributes, carrying items in bag 3, school skill, pet and BaseLoad.
// Strength 20 and Constitution 10 give 100 + 30 = 130, and one carrying item raises that to 230.
uint16_t Tqo_Role::MaxLoad() const {
  int32_t capacity = Strength * 5 + Constitution * 3;
  // Each of the three carrying items counts once, from its first slot in a counting state.
  static constexpr uint16_t kCarriers[] = {40331, 40515, 37387};
  bool counted[3] = {false, false, false};
  int32_t found = 0;
  for (int32_t i = 0; i < BagLength[2] && found < 3; ++i) {
    const BagSlot& slot = Bags[2][static_cast<size_t>(i)];
    const uint8_t state = SlotState(slot);
    // Normal slots and states from 16 up count; the other states below 16 are passed over, so a
    // carrier in such a slot adds nothing.
    if (state != kSlotNormal && state < 16) continue;
    for (size_t k = 0; k < 3; ++k) {
      if (!counted[k] && slot.item == kCarriers[k]) {
        counted[k] = true;
        ++found;
        capacity += 100;
      }
    }
  }
  // Integer division makes this a staircase: levels 13 to 24 add 2, level 25 gives 12 / 12 * 2 + 2
  // = 4, and level 37 adds 6.
  if (GetFactionId() == 15 && SchoolSkillLevel >= 13) capacity += (SchoolSkillLevel - 13) / 12 * 2 + 2;
  // CurrentPet is counted from 1, so the range test must come before PetKinds is indexed with
  // CurrentPet - 1.
  if (CurrentPet >= 1 && CurrentPet <= 5) capacity += PetKinds[CurrentPet - 1] == 52008 ? 20 : 10;
  capacity += BaseLoad;
  return static_cast<uint16_t>(capacity);
}

// Expects the slot as it stands at its new place, because its item, value word and uses are what
// the links are matched against. Slots outside bags 1 and 3, or not exactly in the linked state,
// need no relinking.
void Tqo_Role::RelinkSavedPages(int32_t bag, const BagSlot& slot, int32_t oldIndex, int32_t newIndex) {
  if ((bag != 1 && bag != 3) || slot.state != kSlotLinked) return;
  TSavedShortcutPages* pages = SavedPages();
  if (pages == nullptr) return;
  // The old index is part of the match, so a link to an identical piece in another slot is not
  // redirected.
  auto follows = [&](const QuickBarEntry& entry) {
    return entry.item == slot.item && entry.valueWord == slot.valueWord && entry.uses == slot.uses &&
           entry.bagSlot == oldIndex;
  };
  // Every one of the 50 saved pages follows the slot, but only pages 1 to 9 decide the live quick bar:
  // it takes the new index when the last of those that held the link is the page it shows.
  int32_t lastPage = 0;
  for (size_t p = 0; p < pages->size(); ++p) {
    for (QuickBarEntry& entry : (*pages)[p]) {
      if (!follows(entry)) continue;
      entry.bagSlot = static_cast<uint16_t>(newIndex);
      // Stored as a page number from 1: index 8 is page 9 and still decides, while index 9 is page
      // 10, whose links are rewritten without any say over the live bar.
      if (p < kLiveDecidingPages) lastPage = static_cast<int32_t>(p) + 1;
    }
  }
  // The zero test is needed on its own: without settings ShownPage also gives 0, and the two zeros
  // would otherwise pass as a matching page.
  if (lastPage == 0 || lastPage != ShownPage()) return;
  for (QuickBarEntry& entry : QuickBar) {
    if (follows(entry)) {
      entry.bagSlot = static_cast<uint16_t>(newIndex);
      return;
    }
  }
}

// Closes the gaps in each bag while keeping the order of its items. With A, empty, B, empty, C and
// length 5, target starts at 1, B moves to 1, C moves to 2, and the length becomes 3.
void Tqo_Role::CompactBags() {
  for (int32_t bag = 1; bag <= kBagCount; ++bag) {
    const size_t b = static_cast<size_t>(bag - 1);
    Bag& slots = Bags[b];
    int32_t target = 0;
    while (target < BagLength[b] && slots[static_cast<size_t>(target)].item != 0) ++target;
    // A bag without gaps, or one of length 0, needs no move and keeps its length.
    if (target == BagLength[b]) continue;
    for (int32_t i = target + 1; i < BagLength[b]; ++i) {
      BagSlot& from = slots[static_cast<size_t>(i)];
      if (from.item == 0) continue;
      BagSlot& to = slots[static_cast<size_t>(target)];
      // The whole slot is copied before the source is emptied, so state and timed value travel
      // along. Clearing the item number is enough, since item 0 marks an empty slot, and BagFilled
      // stays right because nothing is gained or lost.
      to = from;
      from.item = 0;
      // Slots are handled in rising order and target stays below i, so a link rewritten to target
      // can't match the old index of a later move and be moved twice.
      RelinkSavedPages(bag, to, i, target);
      ++target;
    }
    BagLength[b] = target;
  }
}

// Drops the top bit of each state byte and keeps the lower seven, so 0x84 becomes 0x04. The slot's
// timedValue is left as it was.
void Tqo_Role::ClearMarkBits() {
  for (size_t b = 0; b < Bags.size(); ++b) {
    for (int32_t i = 0; i < BagLength[b]; ++i) Bags[b][static_cast<size_t>(i)].state &= 0x7F;
  }
}

// Marks every slot of the variant in all bags, whatever its state, and stores the price in
// timedValue. The other state bits survive because the bit is added with an or.
void Tqo_Role::MarkShopOffer(uint16_t item, uint16_t valueWord, uint8_t uses, int32_t price) {
  for (size_t b = 0; b < Bags.size(); ++b) {
    for (int32_t i = 0; i < BagLength[b]; ++i) {
      BagSlot& slot = Bags[b][static_cast<size_t>(i)];
      // The test for item 0 keeps empty slots out even when the caller passes item 0.
      if (slot.item == 0 || !SameVariant(slot, item, valueWord, uses)) continue;
      slot.state |= kSlotTimedBit;
      slot.timedValue = price;
    }
  }
}

// Changes at most one bag 3 slot, picked by state: a tool in use first, then a linked one, then a
// normal one. The aimed item is a separate copy and is updated on its own, even if no slot
// matches.
void Tqo_Role::UpdateUsesByte(uint16_t item, uint16_t valueWord, uint8_t oldUses, uint8_t newUses) {
  if (AimedItemId == item && AimedItemValueWord == valueWord && AimedItemUses == oldUses)
    AimedItemUses = newUses;
  auto first = [&](auto accept) -> BagSlot* {
    for (int32_t i = 0; i < BagLength[2]; ++i) {
      BagSlot& slot = Bags[2][static_cast<size_t>(i)];
      if (SameVariant(slot, item, valueWord, oldUses) && accept(slot)) return &slot;
    }
    return nullptr;
  };
  // Replaces the state but carries the timed bit over, so a slot marked by MarkShopOffer stays
  // marked.
  auto keepTimedBit = [](BagSlot& slot, uint8_t state) {
    slot.state = static_cast<uint8_t>((slot.state & kSlotTimedBit) | state);
  };
  // The answer also ends the use: the tool goes back to the normal state, which makes it free
  // again for the counts above.
  if (BagSlot* slot = first([](const BagSlot& s) { return SlotState(s) == kSlotToolInUse; })) {
    slot->uses = newUses;
    keepTimedBit(*slot, kSlotNormal);
    return;
  }
  if (BagSlot* slot = first([](const BagSlot& s) { return SlotState(s) == kSlotLinked; })) {
    slot->uses = newUses;
    // The old uses value must be passed along, because the quick-bar entry still holds it and is
    // recognised by it.
    UpdateQuickBarUses(item, valueWord, oldUses, newUses);
    return;
  }
  if (BagSlot* slot = first([](const BagSlot& s) { return SlotState(s) == kSlotNormal; }))
    slot->uses = newUses;
}

// Touches the single entry at the cursor's quick-bar index, and only if that entry still shows the
// old variant. An index past the bar or a missing cursor changes nothing.
void Tqo_Role::UpdateQuickBarUses(uint16_t item, uint16_t valueWord, uint8_t oldUses, uint8_t newUses) {
  if (qo_Cursor == nullptr || qo_Cursor->quickBarIndex >= kQuickBarEntries) return;
  const uint8_t index = qo_Cursor->quickBarIndex;
  QuickBarEntry& entry = QuickBar[index];
  if (entry.item == 0 || entry.item != item || entry.valueWord != valueWord || entry.uses != oldUses) return;
  entry.uses = newUses;
  const int32_t page = ShownPage();
  TSavedShortcutPages* pages = SavedPages();
  // The saved copy sits at the same index on the shown page. Page 0, which stands for missing
  // settings, must be kept out because page - 1 is used as the index.
  if (pages != nullptr && page >= 1 && page <= kShortcutPages)
    (*pages)[static_cast<size_t>(page - 1)][index].uses = newUses;
}

// The weapon slot has precedence: if the worn piece matches, the bags stay untouched. Otherwise
// the first matching slot of the item's bag changes, so of several identical pieces one gets the
// new word.
void Tqo_Role::SetValueWord(uint16_t item, uint16_t valueWord, uint8_t uses, uint16_t newValueWord) {
  EquipSlot& weapon = EquipAt(6);
  if (weapon.item == item && weapon.valueWord == valueWord && weapon.uses == uses) {
    weapon.valueWord = newValueWord;
    return;
  }
  const int32_t bag = BagOfItem(item);
  if (bag == 0) return;
  const size_t b = static_cast<size_t>(bag - 1);
  for (int32_t i = 0; i < BagLength[b]; ++i) {
    BagSlot& slot = Bags[b][static_cast<size_t>(i)];
    if (SameVariant(slot, item, valueWord, uses)) {
      slot.valueWord = newValueWord;
      return;
    }
  }
}

// Works on the live quick bar alone and on each entry that matches. An entry with 3 uses goes to
// 2; one with a single use left is emptied through its item number.
void Tqo_Role::SpendQuickBarUse(uint16_t item, uint16_t valueWord, uint8_t uses) {
  for (QuickBarEntry& entry : QuickBar) {
    if (entry.item != item || entry.valueWord != valueWord || entry.uses != uses) continue;
    if (entry.uses == 1) {
      entry.item = 0;
    } else {
      --entry.uses;
    }
  }
}

// Fills a quick-bar entry from the bag 3 slot it points to, so the bag decides what is shown and
// not the values stored with the link. Entries without a link stay as they are.
void Tqo_Role::RelinkQuickBarEntry(uint8_t index) {
  if (index >= kQuickBarEntries) return;
  QuickBarEntry& entry = QuickBar[index];
  if (entry.link == 0) return;
  // The slot number comes from the saved settings: only a slot inside bag 3's used range is taken.
  if (entry.bagSlot >= BagLength[2]) return;
  BagSlot& slot = Bags[2][entry.bagSlot];
  entry.item = slot.item;
  entry.valueWord = slot.valueWord;
  entry.uses = slot.uses;
  entry.present = 1;
  // Marking the slot as linked is what later lets RelinkSavedPages follow it and UpdateUsesByte
  // pass its uses on to the quick bar.
  slot.state = kSlotLinked;
}
