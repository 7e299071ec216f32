// The own child's carried items and equipment: four pages of 310 slots chosen by the item's kind as the
// own character's bags choose them, nine equipment slots (1, 3 and 6 show on the body), and the
// medicine the child gives its owner in battle.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "actors/followers/actor_operations.h"
#include "common/counted_acts.h"
#include "common/message_fields.h"
#include "features/companions/child_actor.h"
#include "features/companions/child_manager.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"

namespace {

// Holds what the own child carries, in pages of fixed slots, and what it wears, in Equipment. An
// item's kind decides its page, so adding and finding search that page alone, and an item that
// fits no page is refused. Item 0 marks a free slot, and the state byte marks pieces set aside for
// an errand or about to be worn, which are later found and emptied by that mark. Equipping and
// unequipping move pieces between the two stores, while UseMedicine empties slots and sends one
// command for each piece.
constexpr uint8_t kCarriedErrand = 16;
constexpr uint8_t kCarriedEquipPending = 18;
constexpr int32_t kMedicinePage = 2;  // page 3
constexpr uint8_t kMedicineSubCode = 27;

constexpr uint16_t kCarriedToolIds[] = {45001, 45002, 45007, 45010, 45014, 45018, 45021, 45023, 45026};

// A 32-bit field of the item's definition record, 0 without a record.
int32_t CarriedItemLong(uint16_t item, size_t offset) {
  // The caller's offset must leave four bytes within the record; only the record number is
  // checked. Joining single bytes, low one first, needs no alignment and does not depend on the
  // machine's byte order.
  const int32_t record = ItemRecordOfNumber(item);
  if (ItemTableView.records == nullptr || record < 0 || record >= ItemTableView.recordCount) return 0;
  const uint8_t* p = ItemTableView.records + static_cast<size_t>(record) * kItemDefinitionBytes + offset;
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// The amount a medicine gives the attribute: its first effect when that one names the code, else its
// second; false when neither does. Codes compare as 16 bits.
bool MedicineAmount(uint16_t item, int32_t code, int32_t& amount) {
  const auto matches = [code](int32_t effect) {
    return static_cast<uint16_t>(effect) == static_cast<uint16_t>(code);
  };
  // The record holds two pairs of code and amount, at 134 and 138 and at 142 and 146. When neither
  // code matches, `amount` is left as it was.
  if (matches(CarriedItemLong(item, 134))) {
    amount = CarriedItemLong(item, 138);
    return true;
  }
  if (matches(CarriedItemLong(item, 142))) {
    amount = CarriedItemLong(item, 146);
    return true;
  }
  return false;
}

// One kind of medicine used in a run: sent once per piece.
struct TMedicineGroup {
  // A copy, because the slot it came from is emptied straight after.
  TChildItemEntry item;
  int32_t count = 0;
};

}  // namespace

// The tests run in order and the first match wins; -1 means the item belongs to no page, and
// callers take it as a refusal.
int32_t TDox_ChildManager::CarriedPageOf(uint16_t item) {
  const int32_t kind = ItemKindOfRecord(ItemRecordOfNumber(item));
  if (IsFirstBagKind(kind)) return 0;
  if (IsSecondBagKind(kind)) return 1;
  if (IsThirdBagKind(kind)) return 2;
  if (IsFourthBagKind(kind)) return 3;
  return -1;
}

bool TDox_ChildManager::IsToolOrSeed(uint16_t item) {
  // Both ends of the range count.
  if (item >= 45033 && item <= 45040) return true;
  return std::find(std::begin(kCarriedToolIds), std::end(kCarriedToolIds), item) != std::end(kCarriedToolIds);
}

void TDox_ChildManager::ClearCarriedItems() {
  for (auto& page : CarriedPages) page.fill(TChildItemEntry{});
}

void TDox_ChildManager::LoadCarriedItems(const uint8_t* entries, int32_t count) {
  // The list replaces everything carried before, so null entries or a count of zero leave the
  // pages empty.
  ClearCarriedItems();
  for (int32_t i = 0; entries != nullptr && i < count; ++i) {
    // Five bytes to an entry: item and second value, low byte first, then grade. C9 AF at the
    // start is item 0xAFC9, or 45001.
    const uint8_t* e = entries + static_cast<size_t>(i) * 5;
    const auto item = static_cast<uint16_t>(e[0] | e[1] << 8);
    if (item != 0) AddCarriedItem(item, static_cast<uint16_t>(e[2] | e[3] << 8), e[4]);
  }
}

// Takes the first free slot of the item's page with state 0, and returns false when the page is
// full or the item has none.
bool TDox_ChildManager::AddCarriedItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  const int32_t page = CarriedPageOf(item);
  if (page < 0 || item == 0) return false;
  for (TChildItemEntry& slot : CarriedPages[static_cast<size_t>(page)]) {
    if (slot.item == 0) {
      slot = TChildItemEntry{item, secondValue, grade, 0};
      return true;
    }
  }
  return false;
}

int32_t TDox_ChildManager::FirstSlotOfItem(int32_t page, uint16_t item) const {
  if (page < 0 || page >= kChildItemPages) return -1;
  // The lowest grade wins, ties to the lowest slot: the order of the "%.3d%.3d" keys of grade and slot.
  int32_t best = -1;
  const auto& slots = CarriedPages[static_cast<size_t>(page)];
  for (int32_t i = 0; i < kChildItemPageEntries; ++i) {
    if (slots[static_cast<size_t>(i)].item != item) continue;
    // The strict comparison keeps the lower slot on equal grades: grades 5, 3, 3 in slots 0 to 2
    // give slot 1.
    if (best < 0 || slots[static_cast<size_t>(i)].grade < slots[static_cast<size_t>(best)].grade) best = i;
  }
  return best;
}

// Empties the slot it finds, at most one per call. Mode 1 wants an equal second value and grade,
// mode 2 only the errand state, and mode 3 equal values together with the pending equip state.
void TDox_ChildManager::FindCarriedItemSlot(int32_t mode, uint16_t item, uint8_t grade,
                                            uint16_t secondValue) {
  const int32_t page = CarriedPageOf(item);
  if (page < 0 || item == 0) return;
  auto& slots = CarriedPages[static_cast<size_t>(page)];
  int32_t found = -1;
  // Tools and seeds skip the mode, values and state: the piece of the lowest grade goes.
  if (IsToolOrSeed(item)) {
    found = FirstSlotOfItem(page, item);
  } else {
    for (int32_t i = 0; i < kChildItemPageEntries && found < 0; ++i) {
      const TChildItemEntry& s = slots[static_cast<size_t>(i)];
      if (s.item != item) continue;
      const bool exact = s.secondValue == secondValue && s.grade == grade;
      if ((mode == 1 && exact) || (mode == 2 && s.state == kCarriedErrand) ||
          (mode == 3 && exact && s.state == kCarriedEquipPending))
        found = i;
    }
  }
  if (found >= 0) slots[static_cast<size_t>(found)] = TChildItemEntry{};
}

void TDox_ChildManager::AddCarriedItemCounts(
    const std::vector<std::pair<uint16_t, uint16_t>>& itemsAndCounts) {
  for (const auto& [piece, count] : itemsAndCounts) {
    // A plain copy, because C++17 lambdas cannot capture a structured binding.
    const uint16_t item = piece;
    // The grade of new pieces is the item's greatest number of uses.
    const uint8_t grade = ItemMaxUsesOfRecord(ItemRecordOfNumber(item));
    // The page full ends the pieces of this item.
    RepeatWhileDone(count, [&] { return AddCarriedItem(item, 0, grade); });
  }
}

void TDox_ChildManager::RemoveErrandItems(const std::vector<TChildItemEntry>& items) {
  // Mode 2 goes by item and errand mark, so the pieces must have been marked beforehand; grade and
  // second value are passed but not compared.
  for (const TChildItemEntry& e : items) FindCarriedItemSlot(2, e.item, e.grade, e.secondValue);
}

void TDox_ChildManager::SetCarriedItemState(uint16_t item, uint16_t secondValue, uint8_t state,
                                            uint8_t grade) {
  const int32_t page = CarriedPageOf(item);
  if (page < 0 || item == 0) return;
  for (TChildItemEntry& s : CarriedPages[static_cast<size_t>(page)]) {
    // Only an unmarked piece is taken, so with two equal pieces a second call marks the other one.
    if (s.item == item && s.secondValue == secondValue && s.grade == grade && s.state == 0) {
      s.state = state;
      return;
    }
  }
}

void TDox_ChildManager::ChangeCarriedItemGrade(uint16_t item, uint16_t secondValue, uint8_t newGrade,
                                               uint8_t oldGrade) {
  const int32_t page = CarriedPageOf(item);
  if (page < 0 || item == 0) return;
  for (TChildItemEntry& s : CarriedPages[static_cast<size_t>(page)]) {
    // The state is not looked at, so a marked piece can change grade too; only the first match
    // does.
    if (s.item == item && s.secondValue == secondValue && s.grade == oldGrade) {
      s.grade = newGrade;
      return;
    }
  }
}

int32_t TDox_ChildManager::CountCarriedItem(uint16_t item, uint8_t grade) const {
  int32_t n = 0;
  for (const auto& page : CarriedPages) {
    // The test for item 0 keeps free slots from being counted as pieces.
    for (const TChildItemEntry& s : page) n += s.item == item && item != 0 && s.grade == grade ? 1 : 0;
  }
  return n;
}

int32_t TDox_ChildManager::CountCarriedItemOf(int32_t mode, uint16_t item, uint8_t grade,
                                              uint16_t secondValue) const {
  const int32_t page = CarriedPageOf(item);
  if (page < 0 || item == 0 || (mode != 1 && mode != 2)) return 0;
  int32_t n = 0;
  for (const TChildItemEntry& s : CarriedPages[static_cast<size_t>(page)]) {
    if (s.item != item) continue;
    // Mode 1 counts every piece of the item, mode 2 only those with equal second value and grade;
    // other modes were answered with 0 above.
    if (mode == 1 || (s.secondValue == secondValue && s.grade == grade)) ++n;
  }
  return n;
}

int32_t TDox_ChildManager::CountCarriedItems() const {
  int32_t n = 0;
  for (const auto& page : CarriedPages) {
    for (const TChildItemEntry& s : page) n += s.item != 0 ? 1 : 0;
  }
  // Equipment slot 9 is not counted.
  for (size_t i = 0; i < 8; ++i) n += Equipment[i].item != 0 ? 1 : 0;
  return n;
}

// Adds up the pages only; worn equipment adds nothing.
int32_t TDox_ChildManager::CarriedWeight() const {
  int32_t weight = 0;
  for (const auto& page : CarriedPages) {
    for (const TChildItemEntry& s : page) {
      if (s.item != 0) weight += ItemWeightOfRecord(ItemRecordOfNumber(s.item));
    }
  }
  return weight;
}

void TDox_ChildManager::CompactCarriedItems() {
  for (auto& page : CarriedPages) {
    // The stable form keeps the order of the pieces: A, free, B becomes A, B, free. The fill then
    // resets whatever other fields the free slots still held.
    const auto end =
        std::stable_partition(page.begin(), page.end(), [](const TChildItemEntry& s) { return s.item != 0; });
    std::fill(end, page.end(), TChildItemEntry{});
  }
}

void TDox_ChildManager::SetChildLook(int32_t childId, uint16_t item, uint8_t slot, uint8_t grade,
                                     uint16_t secondValue) {
  int32_t look = -1;
  if (slot == 1) look = 0;
  if (slot == 3) look = 1;
  if (slot == 6) look = 2;
  TDox_ChildMan* child = ChildAt(IndexOfChild(childId));
  // Slots other than 1, 3 and 6 do not show on the body and end here, as does a child that is not
  // found.
  if (look < 0 || child == nullptr) return;
  child->Looks[static_cast<size_t>(look)] = TChildLook{item, secondValue, grade};
}

void TDox_ChildManager::EquipOwnChild(int32_t childId, uint16_t item, uint8_t slot, uint8_t grade,
                                      uint16_t secondValue) {
  SetChildLook(childId, item, slot, grade, secondValue);
  if (slot < 1 || slot > 9) return;
  TChildEquipSlot& worn = Equipment[static_cast<size_t>(slot - 1)];
  // The old piece goes back to the pages before the next line overwrites its values.
  if (worn.item != 0) AddCarriedItem(worn.item, worn.value, worn.grade);
  worn = TChildEquipSlot{item, secondValue, grade};
  // The child window marked the piece (state 18) before asking.
  FindCarriedItemSlot(3, item, grade, secondValue);
}

void TDox_ChildManager::UnequipOwnChild(int32_t childId, uint16_t item, uint8_t slot, uint8_t grade,
                                        uint16_t secondValue) {
  if (slot < 1 || slot > 9) return;
  // Item 0 takes the piece off the body; the other slots have no look to clear.
  if (slot == 1 || slot == 3 || slot == 6) SetChildLook(childId, 0, slot, 0, 0);
  // The piece put back is the one named by the arguments, not the one read from Equipment.
  AddCarriedItem(item, secondValue, grade);
  Equipment[static_cast<size_t>(slot - 1)] = TChildEquipSlot{};
}

// Uses medicine slot by slot while the value stays within the threshold. With current 40,
// threshold 100 and pieces of 25, the values are 65, 90 and 115, so two are used. From 90 the
// first piece already gives 115 but is used, as nothing came before it. Returns whether any piece
// was used.
bool TDox_ChildManager::UseMedicine(int32_t code, int32_t current, int32_t threshold) {
  std::vector<TMedicineGroup> groups;
  const auto use = [&groups](TChildItemEntry& slot) {
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&slot](const TMedicineGroup& g) { return g.item.item == slot.item; });
    // The search finds the first group of the item, so a piece of another grade opens a new group.
    // Groups may repeat, but their counts still add up to the slots emptied.
    if (group != groups.end() && group->item.grade == slot.grade) {
      ++group->count;
    } else {
      groups.push_back({slot, 1});
    }
    // Emptied only after its values were copied into the group above, from which the message is
    // built.
    slot = TChildItemEntry{};
  };
  // Held in 64 bits so that adding up a whole page cannot overflow before the comparison.
  int64_t sum = 0;
  for (TChildItemEntry& slot : CarriedPages[kMedicinePage]) {
    int32_t amount = 0;
    if (slot.item == 0 || !MedicineAmount(slot.item, code, amount)) continue;
    sum += amount;
    if (int64_t{current} + sum <= threshold) {
      use(slot);
      continue;
    }
    // The item that lifts the value above the threshold ends the run; it is used only when nothing was
    // used before it. Only slots that are sent are emptied, so the client's copy matches the server's.
    if (groups.empty()) use(slot);
    break;
  }
  if (qo_MsgSender != nullptr) {
    for (const TMedicineGroup& g : groups) {
      const std::string text = Int16ToLeBytes(g.item.item) + Int16ToLeBytes(g.item.secondValue) +
                               std::string(1, static_cast<char>(g.item.grade));
      for (int32_t i = 0; i < g.count; ++i) qo_MsgSender->SendChildCmd(kMedicineSubCode, text);
    }
  }
  return !groups.empty();
}
