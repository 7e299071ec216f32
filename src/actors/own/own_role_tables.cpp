// Tqo_Role's item count table (65 pairs of item id and count, filled by the server's family handler)
// and practised-skill table (16 entries, deleted on request), and the count of advanced skills in use.
#include <algorithm>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "services/ticker.h"

// Returns the index of the first match. Item id 0 marks a free entry, so searching for 0 finds a
// place for a new item; -1 then means the table is full.
int32_t Tqo_Role::FindCountEntry(uint16_t item) const {
  for (size_t i = 0; i < ItemCounts.size(); ++i) {
    if (ItemCounts[i].item == item) return static_cast<int32_t>(i);
  }
  return -1;
}

// Adds to an existing entry before taking a free one, which keeps one entry per item. A new item
// is dropped silently when the table is full.
void Tqo_Role::AddItemCount(uint16_t item, int32_t amount) {
  const int32_t entry = FindCountEntry(item);
  if (entry >= 0) {
    ItemCountEntry& held = ItemCounts[static_cast<size_t>(entry)];
    // The sum is formed in 64 bits so that the range check sees the true total and not a wrapped
    // one.
    held.count = RangeChecked<uint16_t>(int64_t{held.count} + amount);
    return;
  }
  const int32_t free = FindCountEntry(0);
  if (free < 0) return;
  ItemCounts[static_cast<size_t>(free)] = ItemCountEntry{item, RangeChecked<uint16_t>(amount)};
}

void Tqo_Role::SubtractItemCount(uint16_t item, int32_t amount) {
  const int32_t entry = FindCountEntry(item);
  if (entry < 0) return;
  ItemCountEntry& held = ItemCounts[static_cast<size_t>(entry)];
  // An entry that would reach 0 or less is freed whole: from a count of 5, taking 3 leaves 2,
  // while taking 5 or 8 releases the entry for another item.
  if (amount < held.count) {
    held.count = static_cast<uint16_t>(held.count - amount);
  } else {
    held = ItemCountEntry{0, 0};
  }
}

bool Tqo_Role::IsItemCountTableEmpty() const {
  return std::all_of(ItemCounts.begin(), ItemCounts.end(),
                     [](const ItemCountEntry& e) { return e.item == 0; });
}

// The -1 tells an item without an entry from one held with a count of 0.
int32_t Tqo_Role::GetItemCount(uint16_t item) const {
  const int32_t entry = FindCountEntry(item);
  return entry < 0 ? -1 : ItemCounts[static_cast<size_t>(entry)].count;
}

void Tqo_Role::ClearItemCountTable() {
  ItemCounts.fill(ItemCountEntry{0, 0});
}

int32_t Tqo_Role::CountPractisedSkills() const {
  return static_cast<int32_t>(std::count_if(PractisedSkills.begin(), PractisedSkills.end(),
                                            [](const PractisedSkillEntry& e) { return e.skillKind != 0; }));
}

// Tier and kind must both match, and the loop ends at the first such entry. The message appears
// just when one was deleted.
void Tqo_Role::DeletePractisedSkill(uint8_t tier, uint8_t kind) {
  for (PractisedSkillEntry& entry : PractisedSkills) {
    if (entry.tier != tier || entry.skillKind != kind) continue;
    entry = PractisedSkillEntry{};
    PostTicker(GB("删除成功"));
    break;
  }
  // The used entries move to the front in their order, whether or not one was deleted.
  auto end = std::stable_partition(PractisedSkills.begin(), PractisedSkills.end(),
                                   [](const PractisedSkillEntry& e) { return e.skillKind != 0; });
  // The partition sorts by the kind alone, so the tail may still carry other fields; the fill
  // resets them.
  std::fill(end, PractisedSkills.end(), PractisedSkillEntry{});
}

int32_t Tqo_Role::CountAdvancedSkills() const {
  int32_t count = 0;
  for (const AdvancedSkillRecord& skill : AdvancedSkills) count += skill.kind != 0 ? 1 : 0;
  return count;
}
