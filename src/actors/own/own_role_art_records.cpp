// Tqo_Role's martial-art records as the server reports learning and training, the range tests of the
// learning rules, the scaling of all arts when the character leaves its school, and the school rules for
// equipped arts.
#include <algorithm>
#include <vector>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "services/battle_services.h"
#include "services/item_services.h"

namespace {

// The ids of the school table.
constexpr uint16_t kTableSchools[] = {10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36};
// Arts of other schools that schools 12, 15, 26 and 32 may not keep equipped.
constexpr uint16_t kSharedForeignArts[] = {3831, 3832, 3833, 3839, 3868};
// The highest level mode 3 of the range test accepts.
constexpr int32_t kHighestTestedLevel = 200;
// SchoolOfArt gives 100 or more for ids from here on, so none of them belongs to a school of the
// table.
constexpr uint16_t kFirstHigherArt = 10000;

template <typename List>
bool Among(const List& list, uint16_t value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

bool IsTableSchool(uint16_t school) {
  return Among(kTableSchools, school);
}

bool IsSharedForeignArt(uint16_t art) {
  return Among(kSharedForeignArts, art);
}

// Schools whose members may equip arts of unlisted schools but no shared foreign art.
bool IsStrictSchool(uint16_t school) {
  return school == 12 || school == 15 || school == 26 || school == 32;
}

// The id without its last two digits: 3831 gives 38 and 1007 gives 10. An empty slot's 0 gives 0,
// which is not in the school table.
uint16_t SchoolOfArt(uint16_t art) {
  return static_cast<uint16_t>(art / 100);
}

}  // namespace

// Stores absolute values, where AddToArtRecord applies differences. Level and experience both 0
// mean the art is gone, and removal also clears it from the equipped arts; level 0 with some
// experience stays a record.
void Tqo_Role::SetArtRecord(uint16_t artId, int32_t level, int32_t experience) {
  if (level == 0 && experience == 0) {
    RemoveArtRecord(artId);
    return;
  }
  // Converted ahead of the first write, so a level that RangeChecked rejects changes no record.
  const uint16_t newLevel = RangeChecked<uint16_t>(level);
  bool held = false;
  for (int32_t i = 0; i < ArtsInUse(); ++i) {
    ArtRecord& art = Arts[static_cast<size_t>(i)];
    if (art.artId != artId) continue;
    art.level = newLevel;
    art.experience = experience;
    held = true;
  }
  // With a full table a new art is dropped without notice.
  if (held || ArtCount >= kArtRecords) return;
  // ArtCount is the next free place only while the used records lie packed at the front, which
  // RemoveArtRecord keeps up by moving the rest down.
  ArtRecord& added = Arts[ArtCount];
  added.artId = artId;
  added.level = newLevel;
  added.experience = experience;
  ++ArtCount;
}

// Both changes are signed and stop at 0: level 3 with a change of -5 becomes 0. A record that
// reaches 0 in both values stays in the table, unlike in SetArtRecord.
void Tqo_Role::AddToArtRecord(uint16_t artId, int32_t levelChange, int32_t experienceChange) {
  auto change = [&](ArtRecord& art) {
    // The sum is formed in 64 bits so that it cannot overflow before the floor and the range check
    // see it.
    art.level = RangeChecked<uint16_t>(std::max<int64_t>(0, int64_t{art.level} + levelChange));
    art.experience = std::max(0, CheckedAdd(art.experience, experienceChange));
  };
  bool held = false;
  for (int32_t i = 0; i < ArtsInUse(); ++i) {
    ArtRecord& art = Arts[static_cast<size_t>(i)];
    if (art.artId != artId) continue;
    change(art);
    held = true;
  }
  if (held || ArtCount >= kArtRecords) return;
  ArtRecord& added = Arts[ArtCount];
  added.artId = artId;
  // A free place can still hold old values, since ScaleArts clears just the id there, and change
  // adds to what it finds.
  added.level = 0;
  added.experience = 0;
  change(added);
  ++ArtCount;
}

// Removes the first record of the id. The equipped slots and the worn equipment are gone through
// even when no record was found.
void Tqo_Role::RemoveArtRecord(uint16_t artId) {
  const int32_t count = ArtsInUse();
  for (int32_t i = 0; i < count; ++i) {
    if (Arts[static_cast<size_t>(i)].artId != artId) continue;
    // The records behind move down whole; the one that became free at the end is cleared (its leading
    // byte stays).
    std::copy(Arts.begin() + i + 1, Arts.begin() + count, Arts.begin() + i);
    // With five records and the second removed, indexes 2 to 4 have moved to 1 to 3; index 4 is
    // now a stale copy and must be emptied before the count drops to 4.
    ArtRecord& last = Arts[static_cast<size_t>(count - 1)];
    last.artId = 0;
    last.level = 0;
    last.experience = 0;
    ArtCount = static_cast<uint8_t>(count - 1);
    break;
  }
  for (uint16_t& equipped : EquippedArts) {
    if (equipped == artId) equipped = 0;
  }
  TakeOffUnmetEquipment();
}

// Equipment slots count from 1, and item 0 is an empty slot. Call this after art levels have
// changed, as the test reads the current records.
void Tqo_Role::TakeOffUnmetEquipment() {
  for (int32_t slot = 1; slot <= kEquipSlots; ++slot) {
    const uint16_t item = EquipAt(slot).item;
    if (item != 0 && !MeetsRequirements(item)) TakeOffEquipment(slot);
  }
}

// For level 100, a held level of 201 passes mode 2 but fails mode 3, and a held level of 99 passes
// mode 1 alone. An unknown mode fails.
bool Tqo_Role::TestSkillRange(uint16_t artId, int32_t level, int32_t mode) const {
  auto any = [&](auto accept) {
    return std::any_of(Arts.begin(), Arts.end(), [&](const ArtRecord& art) {
      return art.artId == artId && accept(int32_t{art.level});
    });
  };
  switch (mode) {
    case 1:
      // An art without a record counts as below any level.
      return any([level](int32_t held) { return held < level; }) || !HasArt(artId);
    case 2:
      return any([level](int32_t held) { return held >= level; });
    case 3:
      return any([level](int32_t held) { return held >= level && held <= kHighestTestedLevel; });
    default:
      return false;
  }
}

int32_t Tqo_Role::CountHighArts(int32_t level) const {
  return static_cast<int32_t>(std::count_if(Arts.begin(), Arts.end(), [level](const ArtRecord& art) {
    return art.artId >= kFirstHigherArt && art.level >= level;
  }));
}

// Looks through the whole table, not just the used part, so id 0 is found while any place is
// empty.
bool Tqo_Role::HasArt(uint16_t artId) const {
  return std::any_of(Arts.begin(), Arts.end(), [artId](const ArtRecord& art) { return art.artId == artId; });
}

// ScaleArts removes these arts instead of scaling them. The list is unsorted, so it needs the
// plain search of Among.
bool Tqo_Role::IsUnscalableArt(uint16_t artId) {
  static constexpr uint16_t kUnscalable[] = {
      1050, 1051, 1503, 1125, 1127, 1128, 1214, 1215, 1216, 1523, 1524, 1525, 1912, 1913, 2130, 2131, 2132,
      2225, 2226, 2227, 2311, 2312, 2313, 2514, 2515, 2516, 2623, 2624, 2625, 3207, 3208, 3209, 3311, 3312,
      3613, 3614, 3615, 2728, 1424, 1425, 1426, 3314, 1915, 1314, 1315, 1325, 1334, 1335, 1336, 5529};
  return Among(kUnscalable, artId);
}

// Levels become level * numerator / denominator, rounded toward zero: a half of 5 is 2, and a half
// of 1 is 0, which removes the art.
void Tqo_Role::ScaleArts(int32_t numerator, int32_t denominator) {
  if (denominator == 0) throw EDivByZero();
  auto scaled = [&](int32_t level) {
    return RangeChecked<uint16_t>(int64_t{numerator} * level / denominator);
  };
  for (BasicSkillRecord& skill : BasicSkills) {
    skill.level = scaled(skill.level);
    skill.proficiency = 0;
  }
  // Fifty steps: a removed record lets the next one move into its place, which the next step examines.
  std::vector<ArtRecord> kept;
  // Advances only past a kept record, so it never runs ahead of step.
  size_t at = 0;
  for (int32_t step = 0; step < kArtRecords; ++step) {
    ArtRecord& art = Arts[at];
    if ((art.artId >= 5500 && art.artId <= 5529) || IsUnscalableArt(art.artId)) {
      // The id is passed by value; art refers to a table place that the removal overwrites.
      RemoveArtRecord(art.artId);
      continue;
    }
    art.level = scaled(art.level);
    if (art.level == 0) {
      RemoveArtRecord(art.artId);
      continue;
    }
    art.experience = 0;
    if (art.artId != 0) kept.push_back(art);
    ++at;
  }
  for (size_t i = 0; i < Arts.size(); ++i) {
    if (i < kept.size()) {
      // Written field by field, so the leading byte of each place stays as it is.
      Arts[i].artId = kept[i].artId;
      Arts[i].level = kept[i].level;
      Arts[i].experience = kept[i].experience;
    } else {
      Arts[i].artId = 0;
    }
  }
  ArtCount = static_cast<uint8_t>(kept.size());
  // Runs after the new count is set, because the requirement test finds arts through the used part
  // of the table.
  TakeOffUnmetEquipment();
  if (ItemServices != nullptr) ItemServices->RebuildArtLists();
}

// Art 0, the emptying of a slot, is allowed in every school. Schools without a rule here, such as
// 25 and 36, may equip anything.
bool Tqo_Role::MayEquipArt(uint16_t artId) const {
  const uint16_t school = GetFactionId();
  const bool openSchool = school == 10 || school == 11 || school == 23;
  if (openSchool && BattleInProgress() && BattleServices != nullptr && BattleServices->BattleKind() == 10)
    return true;
  const bool ownOrNone = artId == 0 || SchoolOfArt(artId) == school;
  if (school == 10 || school == 11 || school == 19) return ownOrNone;
  if (IsStrictSchool(school)) {
    if (ownOrNone) return true;
    // School 12 is refused 3831 as a shared art and 1007 as an art of table school 10, but may
    // equip 3800: 38 is not a table school.
    return !IsSharedForeignArt(artId) && !IsTableSchool(SchoolOfArt(artId));
  }
  if (school == 23) return ownOrNone || artId == 3800;
  return true;
}

// Goes over the equipped slots and asks the server to empty those that break the school's rule;
// schools other than 19 and the strict ones are left alone.
void Tqo_Role::DropForeignArts() {
  const uint16_t school = GetFactionId();
  // The local equipped art changes when the server answers.
  auto drop = [](size_t slot) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendSelectMartialArt(static_cast<uint8_t>(slot), 0);
  };
  if (school == 19) {
    for (size_t i = 0; i < EquippedArts.size(); ++i) {
      const uint16_t art = EquippedArts[i];
      if (art != 0 && SchoolOfArt(art) != school) drop(i);
    }
    return;
  }
  if (!IsStrictSchool(school)) return;
  for (size_t i = 0; i < EquippedArts.size(); ++i) {
    const uint16_t art = EquippedArts[i];
    // An empty slot gives school 0 and passes both tests below, so no message is sent for it.
    if (SchoolOfArt(art) == school) continue;
    if (IsSharedForeignArt(art)) {
      drop(i);
      return;
    }
    if (IsTableSchool(SchoolOfArt(art))) drop(i);
  }
}
