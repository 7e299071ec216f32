// Tests of the own character's rules and queries: where scene and transport items may be used, the
// memorisable scenes, the practised-skill table, the worn sets, linked slots, the 64-bit combat experience,
// special equipment and the bag sort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons_fixture.h"
#include "common/format.h"
#include "support/item_table_fixture.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"

namespace {

// Keeps what the rules post to the ticker so that a test can compare it. Take empties only the
// texts; the colours pile up for the whole test, so the last colour can still be read after a
// Take.
class RulesTicker : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text);
    colours.push_back(colour);
  }
  // Gives the newest text and forgets the earlier ones. With nothing posted it gives an empty
  // string, which is how a permitted use is written in the case tables.
  std::string Take() {
    std::string last = notices.empty() ? std::string() : notices.back();
    notices.clear();
    return last;
  }
  std::vector<std::string> notices;
  std::vector<int32_t> colours;
};

class OwnRoleRulesTest : public ::testing::Test {
 protected:
  OwnRoleRulesTest() {
    // An id that was not added is answered with kind 48, a kind for which BagOfKind gives 0, no
    // bag.
    items.SetUnknown({.id = 0, .kind = 48});
    items.Add({.id = 47163, .kind = 34});  // an escort job item, bag 4
    items.Add({.id = 30001, .kind = 20});  // bag 3
    own = world.persons->EnterScene(100, 100);
  }
  // Runs before the members are destroyed, so the world never tears down a person whose Team still
  // points at the one-byte token.
  ~OwnRoleRulesTest() override {
    if (own != nullptr) own->Team = nullptr;
  }
  Tqo_Role& Role() { return *qo_Role; }
  // Writes a slot directly instead of going through AddItem. Bags count from 1 and BagLength from
  // 0. The length only grows: filling slot 3 of an empty bag makes it 4, with three empty slots
  // inside the used part. BagFilled is not touched.
  void Slot(int32_t bag, int32_t slot, uint16_t item, uint8_t state) {
    Role().BagAt(bag)[static_cast<size_t>(slot)] = BagSlot{item, 0, 1, 1, state, 0};
    int32_t& length = Role().BagLength[static_cast<size_t>(bag - 1)];
    length = std::max(length, slot + 1);
  }

  ItemTableFixture items;
  PersonsWorld world;
  RulesTicker ticker;
  ScopedGlobal<THudServices> hudSlot{HudServices, &ticker};
  Tqo_Man* own = nullptr;
  // Only its address is used, as a Team that is not null. There is no group behind it, so the
  // rules under test may compare the pointer but not read through it.
  char teamToken = 0;
};

TEST_F(OwnRoleRulesTest, SceneItemsFollowTheSceneListAndTheTeam) {
  struct TCase {
    int32_t scene;
    bool team;
    bool leader;
    bool ok;
    std::string refusal;
  };
  const TCase cases[] = {
      {1306, false, false, true, ""},
      {1307, false, false, false, GB("此场景无法使用此物品")},
      {17108, true, false, false, GB("队员无法使用此物品")},
      {17108, true, true, true, ""},
  };
  for (const TCase& c : cases) {
    world.scene.scene = c.scene;
    own->Team = c.team ? reinterpret_cast<Tqo_Group*>(&teamToken) : nullptr;
    own->IsLeader = c.leader ? 1 : 0;
    EXPECT_EQ(Role().CanUseSceneItem(), c.ok) << c.scene;
    EXPECT_EQ(ticker.Take(), c.refusal) << c.scene;
  }
  // Without a team the refusal can only come from the scene or the vehicle, and the notice text
  // shows that it is the vehicle.
  own->Team = nullptr;
  world.scene.scene = 1000;
  own->VehicleId = 5;
  EXPECT_FALSE(Role().CanUseSceneItem());
  EXPECT_EQ(ticker.Take(), GB("坐马车时无法使用此物品"));
}

TEST_F(OwnRoleRulesTest, TransportItemsAreRefusedInListedScenesAndWithJobItems) {
  world.scene.scene = 1000;
  EXPECT_TRUE(Role().MayUseTransportItem());
  world.scene.scene = 4810;
  EXPECT_FALSE(Role().MayUseTransportItem());
  EXPECT_EQ(ticker.Take(), GB("此场景无法使用此物品"));
  world.scene.scene = 1000;
  // Slots 0 to 2 stay empty, so the search for a job item has to go on past empty slots. The scene
  // is back at 1000, which was accepted above, so the item is the only reason left to refuse.
  Slot(4, 3, 47163, 0);
  EXPECT_FALSE(Role().MayUseTransportItem());
  EXPECT_EQ(ticker.Take(), GB("运镖时无法使用此物品"));
  EXPECT_EQ(ticker.colours.back(), 0);
}

TEST_F(OwnRoleRulesTest, MemorisableScenesAndTables) {
  EXPECT_TRUE(Tqo_Role::IsMemorisableScene(1868));
  EXPECT_FALSE(Tqo_Role::IsMemorisableScene(1869));
  EXPECT_TRUE(Tqo_Role::IsMemorisableScene(1870));
  EXPECT_TRUE(Tqo_Role::IsMemorisableScene(22006));
  EXPECT_FALSE(Tqo_Role::IsMemorisableScene(22007));

  // Tier 0: the value skips entries of the kind whose value is 0, the index does not.
  Role().PractisedSkills[2] = PractisedSkillEntry{3, 7, 0, {}};
  // Tier 0 matches both entries of kind 7. The value lookup passes over entry 2, whose value is 0,
  // and answers 55 from entry 5, while the index lookup stops at entry 2. The two answers may
  // therefore belong to different entries.
  Role().PractisedSkills[5] = PractisedSkillEntry{4, 7, 55, {}};
  EXPECT_EQ(Role().SkillTableValue(0, 7), 55);
  EXPECT_EQ(Role().SkillTableIndex(0, 7), 2);
  EXPECT_EQ(Role().SkillTableValue(4, 7), 55);
  EXPECT_EQ(Role().SkillTableIndex(4, 7), 5);
  // A missing skill has index 255, not -1, and value 0. A value of 0 alone does not tell a missing
  // skill from an entry that holds 0.
  EXPECT_EQ(Role().SkillTableIndex(5, 7), 255);
  EXPECT_EQ(Role().SkillTableValue(5, 7), 0);

  // Each overflow step stands for 2,000,000,000 points: 2 steps and 5 points make 4,000,000,005.
  // The largest case, 255 steps and a full 32-bit count, makes 514,294,967,295, so the sum has to
  // be formed in 64 bits.
  Role().CombatExperience = 5;
  Role().CombatExperienceOverflow = 2;
  EXPECT_EQ(Role().TotalCombatExperience(), 4000000005ull);
  Role().CombatExperience = 0xFFFFFFFFu;
  Role().CombatExperienceOverflow = 255;
  EXPECT_EQ(Role().TotalCombatExperience(), 0xFFFFFFFFull + 510000000000ull);

  // 3 * 250 + 1 + 2 = 753, more than a byte can hold.
  Role().UniqueSkillPoints = {250, 250, 250, 1, 2};
  EXPECT_EQ(Role().SpentUniqueSkillPoints(), 753);
}

TEST_F(OwnRoleRulesTest, SetsLinkedSlotsAndSpecialEquipment) {
  static constexpr uint16_t kSet[7] = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
  // The first six pieces go to places 0 to 5, but the seventh belongs at place 8. Until it is
  // there the set does not count as full.
  for (size_t i = 0; i < 6; ++i) Role().Equipment[i].item = kSet[i];
  EXPECT_FALSE(Role().WearsFullSet(1));
  Role().Equipment[8].item = kSet[6];
  EXPECT_TRUE(Role().WearsFullSet(1));
  EXPECT_FALSE(Role().WearsFullSet(2));
  EXPECT_FALSE(Role().WearsFullSet(3));

  // Three slots hold the item, one of them linked to the quick bar (its top state bit aside).
  Slot(3, 0, 30001, 0);
  Slot(3, 1, 30001, kSlotLinked | 0x80);
  Slot(3, 2, 30001, 4);
  // Three slots hold the id but the count is 1, so this is not a plain count of the slots with
  // that item.
  EXPECT_EQ(Role().CountItem(30001), 1);
  EXPECT_EQ(Role().CountLinkedSlots(30001, 0, 1), 1);
  EXPECT_EQ(Role().CountLinkedSlots(30001, 0, 2), 0);

  for (uint16_t id : {12847, 12020, 11070, 27125, 20827}) EXPECT_TRUE(Tqo_Role::IsSpecialEquipment(id)) << id;
  for (uint16_t id : {0, 11078, 27126, 20049}) EXPECT_FALSE(Tqo_Role::IsSpecialEquipment(id)) << id;
  // 11070 is special equipment although this lookup does not find it, so IsSpecialEquipment
  // decides by more than the lookup.
  EXPECT_FALSE(Tqo_Role::InSpecialEquipmentIds(11070));
}

TEST_F(OwnRoleRulesTest, SortBagsPutsIdsInOrderWithEmptyAndSetAsideSlotsBehind) {
  Slot(1, 0, 30, 0);
  Slot(1, 1, 0, 0);
  Slot(1, 2, 10, 0);
  // The lowest id of bag 2, but set aside by state 17, so it must end behind 20 and 40. Each bag
  // is sorted by itself; nothing moves from one to the other.
  Slot(2, 0, 5, 17);
  Slot(2, 1, 40, 0);
  Slot(2, 2, 20, 0);
  Role().SortBags();
  const auto ids = [this](int32_t bag) {
    std::vector<uint16_t> out;
    for (int32_t i = 0; i < 3; ++i) {
      const uint16_t id = Role().BagAt(bag)[static_cast<size_t>(i)].item;  // a packed field: by value
      out.push_back(id);
    }
    return out;
  };
  EXPECT_EQ(ids(1), (std::vector<uint16_t>{10, 30, 0}));
  EXPECT_EQ(ids(2), (std::vector<uint16_t>{20, 40, 5}));
  // Two empty slots still ask for a swap, so a sort that repeated until no pair asked would not
  // end on them.
  EXPECT_TRUE(Tqo_Role::MustSwapSlots(0, 0, 0, 0));
  EXPECT_FALSE(Tqo_Role::MustSwapSlots(3, 0, 0, 0));
  // A set-aside slot is the whole state byte 17; 17 with the top bit set is not.
  EXPECT_TRUE(Tqo_Role::MustSwapSlots(3, 0, 17, 0));
  EXPECT_FALSE(Tqo_Role::MustSwapSlots(3, 0, 0x80 | 17, 0));
}

TEST_F(OwnRoleRulesTest, ArtProgressAndCounts) {
  Role().Arts[3].artId = 1200;
  // The same art stands in two entries. Only the first one found, entry 3, takes the progress;
  // entry 7 keeps level 0.
  Role().Arts[7].artId = 1200;
  Role().SetArtProgress(1200, 77, 4000);
  EXPECT_EQ(+Role().Arts[3].level, 77);
  EXPECT_EQ(+Role().Arts[3].experience, 4000);
  EXPECT_EQ(+Role().Arts[7].level, 0);
  EXPECT_FALSE(Role().HasSelfMadeArt());
  Role().Arts[49].artId = 10000;
  EXPECT_TRUE(Role().HasSelfMadeArt());
  Role().Apprentices[0] = 5;
  // An entry counts when it is not 0, so a negative id counts as well.
  Role().Apprentices[99] = -1;
  EXPECT_EQ(Role().CountApprentices(), 2);
}

}  // namespace
