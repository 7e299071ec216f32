// The item count table and the practised-skill table.
#include "actors/own/gear_fixture.h"
#include "common/format.h"
#include "platform/exceptions.h"

namespace own_role_test {

namespace {

using TablesTest = GearTest;

}  // namespace

TEST_F(TablesTest, CountsAddUpAndFreeTheirEntry) {
  EXPECT_TRUE(role.IsItemCountTableEmpty());
  role.AddItemCount(58099, 5);
  // A second amount for the same id is added to its entry, 5 + 5 = 10, instead of taking another
  // entry.
  role.AddItemCount(58099, 5);
  EXPECT_EQ(role.GetItemCount(58099), 10);
  EXPECT_EQ(role.FindCountEntry(58099), 0);
  role.SubtractItemCount(58099, 3);
  EXPECT_EQ(role.GetItemCount(58099), 7);
  // Taking 10 from 7 does not store a negative count: the entry is freed. From then on -1 means
  // "no entry" in both lookups, so callers must not treat it as an amount.
  role.SubtractItemCount(58099, 10);
  EXPECT_EQ(role.GetItemCount(58099), -1);
  EXPECT_EQ(role.FindCountEntry(58099), -1);
  EXPECT_TRUE(role.IsItemCountTableEmpty());
  role.SubtractItemCount(58099, 1);  // no entry: nothing
  EXPECT_TRUE(role.IsItemCountTableEmpty());
}

TEST_F(TablesTest, FreeEntriesAnywhereAreReusedAndAFullTableTakesNoMore) {
  // Ids 1000 to 1064 fill all 65 entries in order, so id 1030 sits at index 30. Id 2000 is dropped
  // without an error while the table is full, and takes index 30 once 1030 is freed.
  for (uint16_t i = 0; i < 65; ++i) role.AddItemCount(static_cast<uint16_t>(1000 + i), 1);
  role.AddItemCount(2000, 1);
  EXPECT_EQ(role.GetItemCount(2000), -1);
  role.SubtractItemCount(1030, 1);
  role.AddItemCount(2000, 4);
  EXPECT_EQ(role.FindCountEntry(2000), 30);
  EXPECT_EQ(role.GetItemCount(2000), 4);
  role.ClearItemCountTable();
  EXPECT_TRUE(role.IsItemCountTableEmpty());
}

TEST_F(TablesTest, CountAboveSixteenBitsIsAnError) {
  role.AddItemCount(58099, 65535);
  // The check comes before the store, so the failed addition leaves 65535 in place instead of
  // wrapping to 0.
  EXPECT_THROW(role.AddItemCount(58099, 1), ERangeError);
  EXPECT_EQ(role.GetItemCount(58099), 65535);
}

TEST_F(TablesTest, DeletingAPractisedSkillCompactsTheTable) {
  role.PractisedSkills[1] = PractisedSkillEntry{1, 3, 10, {1, 2, 3, 4}};
  role.PractisedSkills[4] = PractisedSkillEntry{2, 5, 20, {}};
  role.PractisedSkills[9] = PractisedSkillEntry{3, 7, 30, {}};
  EXPECT_EQ(role.CountPractisedSkills(), 3);
  role.DeletePractisedSkill(2, 5);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("删除成功")});
  EXPECT_EQ(role.CountPractisedSkills(), 2);
  // The entries left at 1 and 9 move to 0 and 1, keeping their order and their extra bytes.
  EXPECT_EQ(+role.PractisedSkills[0].skillKind, 3);
  EXPECT_EQ(+role.PractisedSkills[0].extra[3], 4);
  EXPECT_EQ(+role.PractisedSkills[1].skillKind, 7);
  // A skill that is not there: no notice, but the table is compacted all the same.
  role.PractisedSkills[1] = PractisedSkillEntry{};
  role.PractisedSkills[6] = PractisedSkillEntry{4, 9, 40, {}};
  role.DeletePractisedSkill(3, 5);
  // Still the one notice of the first deletion; the list is not emptied between calls.
  EXPECT_EQ(Notices().size(), 1u);
  EXPECT_EQ(+role.PractisedSkills[1].skillKind, 9);
  // The entry a skill moved out of must be zeroed, or the skill would stand in the table twice.
  EXPECT_EQ(+role.PractisedSkills[6].skillKind, 0);
  EXPECT_EQ(+role.PractisedSkills[6].value, 0);
}

}  // namespace own_role_test
