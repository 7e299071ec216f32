// Tqo_Role's bag slots and item placement: adding, removing and counting changes of items, and the
// slot states that wait for the server's answer.
#include <algorithm>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "common/counted_acts.h"
#include "common/ranges.h"
#include "media/item_table_view.h"
#include "services/item_services.h"

namespace {

// Keeps the own role's items in numbered bags, with BagLength as the used extent of a bag and
// BagFilled and TotalCount as running counts of filled slots. An item number of 0 marks an empty
// slot; slots are emptied in place, so holes remain until AddItem reuses them and other pieces
// keep their positions. A slot's state can record a request under way, which the Answer and
// Confirm methods settle later. Searches mostly compare item, value word and uses together, since
// one item number can occur in several variants.
int32_t GearClassOf(uint16_t item) {
  return ItemServices != nullptr ? ItemServices->ItemGearClass(item) : 0;
}

// The state is left out of the comparison so that callers can test it separately or ignore it, as
// SetTimedValue does.
bool SameVariant(const BagSlot& slot, uint16_t item, uint16_t valueWord, uint8_t uses) {
  return slot.item == item && slot.valueWord == valueWord && slot.uses == uses;
}

bool IsRestrictedBagFiveItem(uint16_t item) {
  return Within(item, 51019, 51054) || Within(item, 51204, 51209) || Within(item, 51283, 51320) ||
         item == 51501;
}

// The items whose linked slot takes its quick-bar entry along when it is removed; the single removal
// also unlinks 48036.
bool UnlinksOnRemoval(int32_t bag, uint16_t item, bool withBankKey) {
  if (bag == 1) return item == 16013 || item == 16016 || item == 16017 || item == 16020;
  if (bag == 3)
    return Within(item, 45001, 45999) || Within(item, 54001, 54010) || (withBankKey && item == 48036);
  return false;
}

// One marked equipment slot is enough to change how class 1 gear is handled: AddItem refuses it,
// and RemoveItem may look for a marked piece instead.
bool AnyEquipmentMarked(const std::array<EquipSlot, kEquipSlots>& equipment) {
  return std::any_of(equipment.begin(), equipment.end(),
                     [](const EquipSlot& slot) { return slot.state == kSlotMarked; });
}

// Bags count from 1 and slots from 0. Bag 5 is not accepted, so methods that rely on this test
// reach bags 1 to 4 only.
bool ValidBagSlot(int32_t bag, int32_t slot) {
  return bag >= 1 && bag <= 4 && slot >= 0 && slot < kBagSlots;
}

}  // namespace

bool IsEscortJobItem(uint16_t item) {
  return Within(item, 47037, 47072) || Within(item, 47085, 47090) || Within(item, 47115, 47138) ||
         Within(item, 47147, 47160);
}

// The item's kind in the item table decides the bag. Callers take 0 as having no bag and must test
// for it before using bag - 1 as an index.
int32_t Tqo_Role::BagOfItem(uint16_t item) {
  return BagOfKind(ItemKindOfRecord(ItemRecordOfNumber(item)));
}

// Only the item number is cleared; value word, uses and state stay readable, which
// EmptyMatchingSlots depends on. Call it for a filled slot only, as both counts are lowered
// without a test.
void Tqo_Role::EmptySlot(int32_t bag, BagSlot& slot) {
  slot.item = 0;
  --BagFilled[static_cast<size_t>(bag - 1)];
  --TotalCount;
}

// The refusals all come before the first change, so false leaves bags and counts as they were. The
// state is stored whole, so a timed bit left in a reused slot goes unless the new state carries
// it.
bool Tqo_Role::AddItem(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t state) {
  if (GearClassOf(item) == 1 && AnyEquipmentMarked(Equipment)) return false;
  // TotalCount runs over the bags together, so the size of one bag is also the limit for
  // everything carried.
  if (TotalCount >= kBagSlots) return false;
  const int32_t bag = BagOfItem(item);
  if (bag == 0) return false;
  const size_t b = static_cast<size_t>(bag - 1);
  Bag& slots = Bags[b];
  int32_t index = 0;
  while (index < BagLength[b] && slots[static_cast<size_t>(index)].item != 0) ++index;
  // The first hole inside the used extent is taken, and only without one does the extent grow.
  // With BagLength 5 and slot 2 empty, the piece goes to slot 2 and the length stays 5.
  const bool reused = index < BagLength[b];
  if (!reused) {
    if (BagLength[b] >= kBagSlots) return false;
    ++BagLength[b];
  }
  BagSlot& slot = slots[static_cast<size_t>(index)];
  slot.item = item;
  slot.valueWord = valueWord;
  slot.uses = uses;
  slot.present = 1;
  slot.state = state;
  // A portable-bank item that went into a reused bag-3 slot tells the own person its slot.
  if (reused && bag == 3 && (item == 48012 || item == 48015)) {
    PortableBankSlot = index;
    if (OwnPersonLink != nullptr) OwnPersonLink->SetBankItemSlot(index);
  }
  ++TotalCount;
  ++BagFilled[b];
  if (bag <= 4) LastFilledBag = static_cast<uint8_t>(bag);
  return true;
}

int64_t Tqo_Role::AddItems(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t state, int64_t count) {
  return RepeatWhileDone(count, [&] { return AddItem(item, valueWord, uses, state); });
}

// Empties the first slot that matches both variant and state. False means that the item has no bag
// or no slot matched.
bool Tqo_Role::RemoveItem(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t state) {
  const int32_t bag = BagOfItem(item);
  if (bag == 0) return false;
  // The low two bits of the value word and the uses byte are joined into one number: value word 7
  // with uses 232 gives 3 * 256 + 232 = 1000 and passes, while value word 3 itself is excluded.
  // While some equipment is marked, the state asked for is then replaced, so the search finds a
  // marked piece only.
  if (GearClassOf(item) == 1 &&
      ((valueWord != 3 && (valueWord & 3) * 256 + uses == 1000) || valueWord == 1000) &&
      AnyEquipmentMarked(Equipment)) {
    state = kSlotMarked;
  }
  const size_t b = static_cast<size_t>(bag - 1);
  for (int32_t i = 0; i < BagLength[b]; ++i) {
    BagSlot& slot = Bags[b][static_cast<size_t>(i)];
    if (!SameVariant(slot, item, valueWord, uses) || SlotState(slot) != state) continue;
    EmptySlot(bag, slot);
    if (state == kSlotLinked && UnlinksOnRemoval(bag, item, true))
      UnlinkQuickBarItem(item, valueWord, i, uses);
    return true;
  }
  return false;
}

template <typename Match>
int32_t Tqo_Role::EmptyMatchingSlots(uint16_t item, int32_t count, bool unlink, Match match) {
  // Common scan of RemoveItems and RemoveSlotsInState: match selects the slots and count caps
  // them. The result is lower than count when fewer slots match.
  const int32_t bag = BagOfItem(item);
  if (bag == 0 || count <= 0) return 0;
  const size_t b = static_cast<size_t>(bag - 1);
  int32_t emptied = 0;
  for (int32_t i = 0; i < BagLength[b] && emptied < count; ++i) {
    BagSlot& slot = Bags[b][static_cast<size_t>(i)];
    if (!match(slot)) continue;
    EmptySlot(bag, slot);
    ++emptied;
    // The slot is read after being emptied, which works because EmptySlot clears only the item
    // number; that number therefore comes from the parameter.
    if (unlink && SlotState(slot) == kSlotLinked && UnlinksOnRemoval(bag, item, false)) {
      UnlinkQuickBarItem(item, slot.valueWord, i, slot.uses);
    }
  }
  return emptied;
}

void Tqo_Role::RemoveItems(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t state, int32_t count) {
  EmptyMatchingSlots(item, count, true, [&](const BagSlot& slot) {
    return SameVariant(slot, item, valueWord, uses) && SlotState(slot) == state;
  });
}

// Passes unlink as false, so unlike RemoveItems it leaves the quick bar as it is.
void Tqo_Role::RemoveSlotsInState(uint16_t item, uint8_t state, int32_t count) {
  // Any value word and uses byte.
  EmptyMatchingSlots(item, count, false,
                     [&](const BagSlot& slot) { return slot.item == item && SlotState(slot) == state; });
}

// The value word matters only when adding; a removal takes pieces of any value word and uses.
// Normal and linked slots go first in slot order, then chosen ones. Asking for more than is
// carried removes what is there.
void Tqo_Role::ChangeItemCount(uint16_t item, int32_t change, uint16_t valueWord) {
  if (change >= 0) {
    // Each piece takes a slot; the first piece that finds no room ends the adding (the rest could not
    // find room either), so a huge change cannot keep the client busy.
    AddItems(item, valueWord, ItemMaxUsesOfRecord(ItemRecordOfNumber(item)), kSlotNormal, change);
    return;
  }
  const int32_t bag = BagOfItem(item);
  if (bag == 0) return;
  const size_t b = static_cast<size_t>(bag - 1);
  // Widened before the sign change, since negating the smallest int32_t would overflow.
  const int64_t wanted = -static_cast<int64_t>(change);
  int64_t remaining = wanted;
  for (int32_t i = 0; i < BagLength[b] && remaining > 0; ++i) {
    BagSlot& slot = Bags[b][static_cast<size_t>(i)];
    if (slot.item == item && SlotState(slot) == kSlotNormal) {
      slot.item = 0;
      if (--remaining == 0) break;
    }
    if (slot.item == item && SlotState(slot) == kSlotLinked) {
      slot.item = 0;
      --remaining;
      // For each linked slot emptied, one quick-bar entry of the same variant is cleared, so a
      // second equal entry stays.
      for (QuickBarEntry& entry : QuickBar) {
        if (entry.item == item && entry.valueWord == slot.valueWord && entry.uses == slot.uses) {
          entry.item = 0;
          break;
        }
      }
    }
  }
  // Chosen slots are taken only when the first pass did not find enough, and their state is reset
  // along with the item.
  if (bag <= 4) {
    for (int32_t i = 0; i < BagLength[b] && remaining > 0; ++i) {
      BagSlot& slot = Bags[b][static_cast<size_t>(i)];
      if (slot.item == item && SlotState(slot) == kSlotChosen) {
        slot.item = 0;
        slot.state = 0;
        --remaining;
      }
    }
  }
  // Each emptied slot lowered remaining by one: 5 wanted with 3 found leaves 2, and 5 - 2 = 3
  // comes off both counts. They are settled here in one step because the loops above do not use
  // EmptySlot.
  const int32_t emptied = static_cast<int32_t>(wanted - remaining);
  TotalCount -= emptied;
  BagFilled[b] -= emptied;
}

bool Tqo_Role::ReleaseSlotState(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t state) {
  const int32_t bag = BagOfItem(item);
  if (bag == 0) return false;
  const size_t b = static_cast<size_t>(bag - 1);
  for (int32_t i = 0; i < BagLength[b]; ++i) {
    BagSlot& slot = Bags[b][static_cast<size_t>(i)];
    if (SameVariant(slot, item, valueWord, uses) && SlotState(slot) == state) {
      // Subtracting the state instead of writing 0 keeps the rest of the byte, such as a timed
      // bit.
      slot.state = static_cast<uint8_t>(slot.state - state);
      return true;
    }
  }
  return false;
}

// Finds linked pieces only. bag and slot keep their old values when the result is false.
bool Tqo_Role::FindItemSlot(uint16_t item, uint16_t valueWord, uint8_t uses, int32_t& bag,
                            int32_t& slot) const {
  const int32_t itemBag = BagOfItem(item);
  if (itemBag < 1 || itemBag > 4) return false;
  const size_t b = static_cast<size_t>(itemBag - 1);
  for (int32_t i = 0; i < BagLength[b]; ++i) {
    const BagSlot& s = Bags[b][static_cast<size_t>(i)];
    if (SameVariant(s, item, valueWord, uses) && SlotState(s) == kSlotLinked) {
      bag = itemBag;
      slot = i;
      return true;
    }
  }
  return false;
}

// A linked piece or one waiting for an answer is left alone; only a slot in the normal state is
// emptied.
void Tqo_Role::ClearBagSlot(int32_t bag, int32_t slot) {
  if (!ValidBagSlot(bag, slot)) return;
  BagSlot& s = BagAt(bag)[static_cast<size_t>(slot)];
  if (s.item != 0 && SlotState(s) == kSlotNormal) EmptySlot(bag, s);
}

// The clearing goes through ClearBagSlot, so pieces in a state other than normal survive.
void Tqo_Role::ClearItemFromUsedSlots(int32_t bag, uint16_t item) {
  if (bag < 1 || bag > kBagCount) return;
  for (int32_t slot = 0; slot < BagLength[static_cast<size_t>(bag - 1)]; ++slot) {
    if (ValidBagSlot(bag, slot) && BagAt(bag)[static_cast<size_t>(slot)].item == item)
      ClearBagSlot(bag, slot);
  }
}

bool Tqo_Role::IsSlotUsable(int32_t bag, int32_t slot) const {
  if (!ValidBagSlot(bag, slot)) return false;
  const BagSlot& s = BagAt(bag)[static_cast<size_t>(slot)];
  if (s.item == 0 || SlotState(s) >= 16) return false;
  return !(bag == 3 && IsEscortJobItem(s.item));
}

// Indexes 2 and 4 are bags 3 and 5. Emptied slots hold 0, which lies outside the tested number
// ranges, so they need no test of their own.
bool Tqo_Role::CarriesRestrictedItem() const {
  for (int32_t i = 0; i < BagLength[2]; ++i) {
    if (IsEscortJobItem(Bags[2][static_cast<size_t>(i)].item)) return true;
  }
  for (int32_t i = 0; i < BagLength[4]; ++i) {
    if (IsRestrictedBagFiveItem(Bags[4][static_cast<size_t>(i)].item)) return true;
  }
  return false;
}

// Asks for the timed bit on top of a state below 16. In bag 3 the item's kind decides here, with
// 40 and above refused, not the number ranges IsSlotUsable looks at.
bool Tqo_Role::IsTimedSlotUsable(int32_t bag, int32_t slot) const {
  if (!ValidBagSlot(bag, slot)) return false;
  const BagSlot& s = BagAt(bag)[static_cast<size_t>(slot)];
  if (s.item == 0 || (s.state & kSlotTimedBit) == 0 || SlotState(s) >= 16) return false;
  return !(bag == 3 && ItemKindOfRecord(ItemRecordOfNumber(s.item)) > 39);
}

// There is no stop at the first match: every slot of the variant gets the value, whatever its
// state.
void Tqo_Role::SetTimedValue(uint16_t item, uint16_t valueWord, uint8_t uses, int32_t timedValue) {
  const int32_t bag = BagOfItem(item);
  if (bag == 0) return;
  const size_t b = static_cast<size_t>(bag - 1);
  for (int32_t i = 0; i < BagLength[b]; ++i) {
    BagSlot& slot = Bags[b][static_cast<size_t>(i)];
    if (!SameVariant(slot, item, valueWord, uses)) continue;
    slot.state |= kSlotTimedBit;
    slot.timedValue = timedValue;
  }
}

void Tqo_Role::SetBagSlot(int32_t bag, int32_t slot, uint16_t item, uint16_t valueWord, uint8_t uses) {
  if (!ValidBagSlot(bag, slot)) return;
  BagSlot& s = BagAt(bag)[static_cast<size_t>(slot)];
  s.item = item;
  s.valueWord = valueWord;
  s.uses = uses;
  s.present = 1;
  if (item != 0) {
    // The placed item waits in this state until ConfirmReturnedItem finds it under the same item,
    // value word and uses.
    s.state = kSlotFromWaistPack;
  } else {
    s.state = kSlotNormal;
    --BagFilled[static_cast<size_t>(bag - 1)];
    --TotalCount;
  }
}

// One call confirms one slot, so two equal pieces waiting need two calls. Bag 5 is not searched.
void Tqo_Role::ConfirmReturnedItem(uint16_t item, uint16_t valueWord, uint8_t uses) {
  const int32_t bag = BagOfItem(item);
  if (bag < 1 || bag > 4) return;
  const size_t b = static_cast<size_t>(bag - 1);
  for (int32_t i = 0; i < BagLength[b]; ++i) {
    BagSlot& slot = Bags[b][static_cast<size_t>(i)];
    if (SameVariant(slot, item, valueWord, uses) && SlotState(slot) == kSlotFromWaistPack) {
      slot.state = 0;
      return;
    }
  }
}

// places is a set of bits: 1, 2, 4 and 8 for bags 1 to 4, 32 for bag 5, 16 for the waist pack, 64
// for the equipment and 128 for the quick bar. 37 = 1 + 4 + 32 thus clears bags 1, 3 and 5. The
// value 2 in flags limits the removal to items of the own school.
void Tqo_Role::RemoveItemsOfGroup(uint8_t places, uint8_t groupCode, uint8_t flags) {
  const uint16_t ownSchool = GetFactionId();
  auto matches = [&](uint16_t item) {
    // Empty slots must be refused here, or one that matched through the record of number 0 would
    // lower the counts again.
    if (item == 0) return false;
    const int32_t record = ItemRecordOfNumber(item);
    if (ItemGroupOfRecord(record) != groupCode) return false;
    return (flags & 2) == 0 || ItemSchoolOfRecord(record) == ownSchool;
  };
  static constexpr uint8_t kBagBits[kBagCount] = {1, 2, 4, 8, 32};
  for (int32_t bag = 1; bag <= kBagCount; ++bag) {
    const size_t b = static_cast<size_t>(bag - 1);
    if ((places & kBagBits[b]) == 0) continue;
    for (int32_t i = 0; i < BagLength[b]; ++i) {
      BagSlot& slot = Bags[b][static_cast<size_t>(i)];
      if (!matches(slot.item)) continue;
      slot = BagSlot{};
      --BagFilled[b];
      --TotalCount;
    }
  }
  if (places & 16) {
    for (WaistPackEntry& entry : WaistPack) {
      if (matches(entry.item)) entry = WaistPackEntry{};
    }
  }
  if (places & 128) {
    for (QuickBarEntry& entry : QuickBar) {
      if (matches(entry.item)) entry = QuickBarEntry{};
    }
  }
  if (places & 64) {
    for (EquipSlot& slot : Equipment) {
      if (matches(slot.item)) slot = EquipSlot{};
    }
  }
}

// The piece already lies in the bag while the answer is awaited: success only lifts the waiting
// state, failure takes the piece out again.
void Tqo_Role::AnswerPickUp(uint16_t item, uint16_t valueWord, uint8_t uses, bool success) {
  if (success) {
    ReleaseSlotState(item, valueWord, uses, kSlotPickedUp);
  } else {
    RemoveItem(item, valueWord, uses, kSlotPickedUp);
  }
}

// A refused drop keeps the piece and lifts the request, so the slot leaves the waiting state.
void Tqo_Role::AnswerDrop(uint16_t item, uint16_t valueWord, uint8_t uses, bool success) {
  if (!success) {
    ReleaseSlotState(item, valueWord, uses, kSlotDropRequested);
    return;
  }
  // When no slot carries the request, a normal piece of the same variant is removed instead, so a
  // confirmed drop still takes one piece out.
  if (!RemoveItem(item, valueWord, uses, kSlotDropRequested)) RemoveItem(item, valueWord, uses, kSlotNormal);
}
