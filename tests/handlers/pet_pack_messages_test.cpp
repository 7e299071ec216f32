// Message 183's pet pack sub-codes against the pack, the own bag and the recorded pet windows: the whole
// pack, items put on the pet and taken back, the errand results with their texts and moods, the found
// player's place, and the money moved; bodies cut short or negative.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/place_name_tables.h"
#include "common/timers.h"
#include "features/companions/pet_pack.h"
#include "handlers/companion_fixture.h"
#include "handlers/companion_routines.h"
#include "scene/scene_ctrl.h"
#include "support/item_table_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// Drives the handlers of sub-codes 35 to 39 with hand-built bodies and checks what they leave in
// the global PetPack, in the own role's bag and money, in the scene controller's track fields and
// in the recorded calls and notices. An item record in these bodies is five bytes: the id as a
// word, the variant as a word and the grade as a byte. PetPack and the role outlive a single
// message, so later sends in a test start from what earlier ones left. TakeCalls and TakeNotices
// empty their lists, so an exact comparison covers what came since the last take.
constexpr uint16_t kPackSword = 30001;
constexpr uint16_t kPackHerb = 30002;
constexpr uint16_t kPackBackpack = 58205;

// Gives the tests three known items and one current pet. The weights 7, 2 and 1 differ, so a load
// tells which items were counted.
class PetPackMessagesTest : public CompanionTest {
 public:
  void SetUp() override {
    CompanionTest::SetUp();
    items.Add({.id = kPackSword, .kind = 1, .maxUses = 9, .weight = 7});
    items.Add({.id = kPackHerb, .kind = 1, .maxUses = 9, .weight = 2});
    items.Add({.id = kPackBackpack, .kind = 1, .maxUses = 9, .weight = 1});
    qo_Role->Pets[0].inUse = 1;
    qo_Role->Pets[0].name = "Mimi";
    // Pet numbers count from 1 while Pets counts from 0: 1 selects Pets[0], whose money the tests
    // check.
    qo_Role->CurrentPet = 1;
  }
  // The items of the bank pages, slot by slot and page by page.
  static std::vector<uint16_t> BankItems() {
    std::vector<uint16_t> found;
    // The slot loop is outside because items are laid into slot 0 of each page first, then into
    // slot 1. Walking the same way returns them in the order they were put in, as long as none was
    // taken from the middle.
    for (size_t slot = 0; slot < TPetPackState::kBankSlots; ++slot) {
      for (const auto& page : PetPack.bankPages) {
        if (page[slot].item != 0) found.push_back(page[slot].item);
      }
    }
    return found;
  }
  ItemTableFixture items;
};

TEST_F(PetPackMessagesTest, TheWholePackFillsBothPageSetsSlotByPageAndWeighsTheLoad) {
  // Leaves an old item and an errand value behind, so the checks show that the message replaces
  // the pack: item 999 would otherwise still hold page 0, slot 0.
  PutInPetPack(PetPack, {999, 0, 0});
  PetPack.errandValue = 4;
  ASSERT_TRUE(Send183(TFamilyBody(35)
                          .Word(kPackSword)
                          .Word(1)
                          .Byte(5)
                          .Word(kPackHerb)
                          .Word(0)
                          .Byte(3)
                          .Word(kPackBackpack)
                          .Word(0)
                          .Byte(1)));
  // Slot 0 of every page first: the second item lies on page 2, the third on page 3.
  EXPECT_EQ(PetPack.bankPages[0][0].item, kPackSword);
  EXPECT_EQ(PetPack.bankPages[0][0].grade, 5);
  EXPECT_EQ(PetPack.bankPages[1][0].item, kPackHerb);
  EXPECT_EQ(PetPack.bankPages[2][0].item, kPackBackpack);
  EXPECT_EQ(PetPack.errandPages[1][0].item, kPackHerb);
  EXPECT_EQ(PetPack.errandPages[0][1].item, 0);
  // 7 + 2 + 1 from the item table; a record counts once although it lies in both page sets.
  EXPECT_EQ(PetPack.load, 10);
  EXPECT_EQ(PetPack.errandValue, 0);
  EXPECT_EQ(TakeCalls(), Calls{"backpack mark"});
  // A record cut short keeps the records before it.
  EXPECT_FALSE(Send183(TFamilyBody(35).Word(kPackHerb).Word(0).Byte(3).Word(kPackSword)));
  // The herb alone remains, so the three items of the first message were cleared before the new
  // records were read. The sword record ends after its id and adds nothing.
  EXPECT_EQ(BankItems(), std::vector<uint16_t>{kPackHerb});
}

TEST_F(PetPackMessagesTest, AFullPageSetIsPassedOverAndTheOtherStillTakesTheItem) {
  // Blocks the errand set with item 1 while the bank set stays empty, so the next put can succeed
  // through the bank set alone.
  for (auto& page : PetPack.errandPages) {
    for (TPetPackSlot& slot : page) slot.item = 1;
  }
  EXPECT_TRUE(PutInPetPack(PetPack, {kPackHerb, 0, 1}));
  EXPECT_EQ(PetPack.bankPages[0][0].item, kPackHerb);
  // Starts at 1 because the herb already holds the first place; after the loop both sets are full
  // and a further put returns false.
  for (int32_t i = 1; i < TPetPackState::kBankPages * TPetPackState::kBankSlots; ++i)
    PutInPetPack(PetPack, {kPackSword, 0, 1});
  EXPECT_FALSE(PutInPetPack(PetPack, {kPackSword, 0, 2}));
  // Take and regrade find the first slot of the variant in each set; a missing item changes nothing.
  EXPECT_FALSE(TakeFromPetPack(PetPack, {kPackSword, 0, 9}));
  // Regrading matches id and variant but not the grade: the herb went in with grade 1, and the 8
  // given here becomes its new grade. Taking does compare the grade, so a sword of grade 9 was not
  // found among those of grade 1.
  RegradePetPackItem(PetPack, {kPackHerb, 0, 8});
  EXPECT_EQ(PetPack.bankPages[0][0].grade, 8);
  // One set holding the item is enough for true: the errand pages still hold nothing but item 1.
  EXPECT_TRUE(TakeFromPetPack(PetPack, {kPackHerb, 0, 8}));
  EXPECT_EQ(PetPack.bankPages[0][0].item, 0);
}

TEST_F(PetPackMessagesTest, PutAndTakeConfirmTheRequestAndMoveItemsBetweenBagAndPack) {
  qo_Role->AddItem(kPackSword, 1, 5, 0);
  // The put request took the herb out of the bag; the reply gives it back, then moves the sword.
  PetPack.putList = TFamilyBody::Plain().Word(kPackHerb).Word(0).Byte(3).Bytes();
  // The record in the reply names what really moved, and putList holds what the request had
  // already taken out. With the list given back first, the bag ends as the reply says: herb 1,
  // sword 0.
  ASSERT_TRUE(Send183(TFamilyBody(36).Word(kPackSword).Word(1).Byte(5)));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"2 " + GB("已成功将物品放于宠物身上")});
  EXPECT_TRUE(PetPack.putList.empty());
  EXPECT_EQ(qo_Role->CountItemVariant(kPackHerb, 0, 3), 1);
  EXPECT_EQ(qo_Role->CountItemVariant(kPackSword, 1, 5), 0);
  EXPECT_EQ(BankItems(), std::vector<uint16_t>{kPackSword});
  EXPECT_EQ(PetPack.load, 7);

  // A refused put leaves the saved list and the bag alone.
  PetPack.putList = "kept";
  ASSERT_TRUE(Send183(TFamilyBody(36).Empty()));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"2 " + GB("将物品放于宠物身上失败")});
  // "kept" is no valid record list, so an attempt to unpack or clear it would show here.
  EXPECT_EQ(PetPack.putList, "kept");

  // The take direction mirrors the put: the listed herb leaves the bag, then the sword moves from
  // the pack into it. The herb is in the bag because the put reply gave it back.
  PetPack.takeList = TFamilyBody::Plain().Word(kPackHerb).Word(0).Byte(3).Bytes();
  ASSERT_TRUE(Send183(TFamilyBody(37).Word(kPackSword).Word(1).Byte(5)));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"2 " + GB("已成功从宠物身上取回物品")});
  EXPECT_EQ(qo_Role->CountItemVariant(kPackHerb, 0, 3), 0);
  EXPECT_EQ(qo_Role->CountItemVariant(kPackSword, 1, 5), 1);
  EXPECT_TRUE(BankItems().empty());
  EXPECT_EQ(PetPack.load, 0);
  ASSERT_TRUE(Send183(TFamilyBody(37).Empty()));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"2 " + GB("将宠物身上物品取回失败")});
  EXPECT_FALSE(Send183(TFamilyBody(37).Word(kPackSword).Word(1)));
}

TEST_F(PetPackMessagesTest, ErrandResultsTellTheirTextsSetTheMoodAndBringThePetBack) {
  // One errand result, sent against the same starting pack and a pet money of 100.
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> notices;
    // Number expected in the "return mood" call: 0 for the failures, 1 for the successes, for a
    // search that ends in the same scene and for kind 99.
    uint8_t mood;
    // Stays 100 where the body carries no money.
    int32_t petMoney;
    std::vector<uint16_t> bank;
  };
  // Equal in id, variant and grade to the sword put into the pack before each case, so a sale, a
  // storing or a delivery finds and removes it. The purchase adds it as a second sword.
  const std::string sword = TFamilyBody::Plain().Word(kPackSword).Word(0).Byte(4).Bytes();
  // Successful sales, purchases, storings and repairs carry the pet's new money before the items;
  // a delivery has its items right after the result. The sale text tells the difference from the
  // old money: 250 - 100 = 150, and 40 - 100 = -60.
  const Case cases[] = {
      {"sold",
       TFamilyBody(38).Byte(1).Byte(1).Long(250).Raw(sword).Bytes(),
       {"2 " + GB("Q宝卖掉物品带回来") + "150" + GB("元。")},
       1,
       250,
       {kPackHerb}},
      {"sold at a loss",
       TFamilyBody(38).Byte(1).Byte(1).Long(40).Bytes(),
       {"2 " + GB("Q宝卖掉物品带回来") + "-60" + GB("元。")},
       1,
       40,
       {kPackSword, kPackHerb}},
      {"not sold",
       TFamilyBody(38).Byte(1).Byte(2).Bytes(),
       {"2 " + GB("Q宝没将物品卖掉！")},
       0,
       100,
       {kPackSword, kPackHerb}},
      {"bought",
       TFamilyBody(38).Byte(2).Byte(1).Long(90).Raw(sword).Bytes(),
       {"2 " + GB("Q宝购买物品回来了。")},
       1,
       90,
       {kPackSword, kPackHerb, kPackSword}},
      {"not bought",
       TFamilyBody(38).Byte(2).Byte(0).Bytes(),
       {"2 " + GB("Q宝没买到你要的物品！")},
       0,
       100,
       {kPackSword, kPackHerb}},
      {"stored",
       TFamilyBody(38).Byte(3).Byte(1).Long(80).Raw(sword).Bytes(),
       {"2 " + GB("Q宝帮你把物品寄放好了。")},
       1,
       80,
       {kPackHerb}},
      {"not stored",
       TFamilyBody(38).Byte(3).Byte(2).Bytes(),
       {"2 " + GB("Q宝没帮你寄放物品！")},
       0,
       100,
       {kPackSword, kPackHerb}},
      {"repaired",
       TFamilyBody(38).Byte(4).Byte(1).Long(70).Word(kPackSword).Word(0).Byte(9).Bytes(),
       {"2 " + GB("Q宝帮你把物品修好了。")},
       1,
       70,
       {kPackSword, kPackHerb}},
      {"not repaired",
       TFamilyBody(38).Byte(4).Byte(2).Bytes(),
       {"2 " + GB("Q宝没修理物品！")},
       0,
       100,
       {kPackSword, kPackHerb}},
      {"delivered",
       TFamilyBody(38).Byte(5).Byte(1).Raw(sword).Bytes(),
       {"2 " + GB("Q宝帮你把物品送出去了。")},
       1,
       100,
       {kPackHerb}},
      {"not delivered",
       TFamilyBody(38).Byte(5).Byte(2).Bytes(),
       {"2 " + GB("Q宝送东西失败！")},
       0,
       100,
       {kPackSword, kPackHerb}},
      {"nobody found",
       TFamilyBody(38).Byte(6).Byte(2).Bytes(),
       {"2 " + GB("Q宝找不到你想找的人！")},
       0,
       100,
       {kPackSword, kPackHerb}},
      {"in the same scene",
       TFamilyBody(38).Byte(6).Byte(3).Bytes(),
       {"2 " + GB("你要找的人跟你同场景")},
       1,
       100,
       {kPackSword, kPackHerb}},
      {"came back", TFamilyBody(38).Byte(99).Bytes(), {}, 1, 100, {kPackSword, kPackHerb}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pack outlives a case; without emptying it, a sword sold in one case would be missing
    // from the next.
    ClearPetPack(PetPack);
    PutInPetPack(PetPack, {kPackSword, 0, 4});
    PutInPetPack(PetPack, {kPackHerb, 0, 1});
    qo_Role->Pets[0].money = 100;
    ASSERT_TRUE(Send183(c.body));
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(qo_Role->Pets[0].money, c.petMoney);
    EXPECT_EQ(BankItems(), c.bank);
    const Calls calls = TakeCalls();
    // Guards the index below: with fewer than two calls, size() - 2 would wrap around, being
    // unsigned.
    ASSERT_GE(calls.size(), 2u);
    // The mood has to be reported before the outing ends. Other calls may come earlier, so the
    // check counts from the back.
    EXPECT_EQ(calls[calls.size() - 2], Format("return mood %u", c.mood));
    EXPECT_EQ(calls.back(), "outing ended");
  }
  // The repair regraded the sword in both sets.
  ClearPetPack(PetPack);
  PutInPetPack(PetPack, {kPackSword, 0, 4});
  // Sent once more because the loop compares ids, where the change from grade 4 to 9 cannot be
  // seen.
  ASSERT_TRUE(Send183(TFamilyBody(38).Byte(4).Byte(1).Long(70).Word(kPackSword).Word(0).Byte(9)));
  EXPECT_EQ(PetPack.bankPages[0][0].grade, 9);
  EXPECT_EQ(PetPack.errandPages[0][0].grade, 9);
  // An unlisted kind still brings the pet back; a negative pet money ends the message before it.
  TakeCalls();
  TakeNotices();
  qo_Role->Pets[0].money = 100;
  ASSERT_TRUE(Send183(TFamilyBody(38).Byte(42).Byte(1)));
  // An exact list: unlike kind 99, kind 42 reports no mood.
  EXPECT_EQ(TakeCalls(), Calls{"outing ended"});
  EXPECT_FALSE(Send183(TFamilyBody(38).Byte(1).Byte(1).Long(-1)));
  EXPECT_EQ(qo_Role->Pets[0].money, 100);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(PetPackMessagesTest, AFoundPlayerIsMarkedOrNamedByTheMap) {
  struct Case {
    const char* name;
    uint16_t map;
    std::string tail;
    // Expected TrackX. The point sent is 320, 40; at sea both coordinates become -2000.
    int32_t x;
  };
  const Case cases[] = {
      {"on a map", 1001, GB("行踪  位置将显示于地图(用绿点表示)"), 320},
      {"at sea", 10305, GB("行踪  但此人正在海外 位置将不会显示于地图"), -2000},
      {"farm of a place", 9504, GB("行踪  此人正在") + WorldRegionNames[5] + GB("的耕种区"), 320},
      {"farm of a village", 9520, GB("行踪  此人正在") + VillageTownNames[11] + GB("的耕种区"), 320},
  };
  FrameTick = 4242;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(
        Send183(TFamilyBody(38).Byte(6).Byte(1).Long(kCompanionFriendId).Word(c.map).Long(320).Long(40)));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"2 " + GB("你的宠物已成功找到") + "friend" + c.tail});
    EXPECT_EQ(qo_SceneCtrl->TrackAt, 4242u);
    EXPECT_EQ(qo_SceneCtrl->TrackScene, c.map);
    EXPECT_EQ(qo_SceneCtrl->TrackX, c.x);
    EXPECT_EQ(qo_SceneCtrl->TrackY, c.x == -2000 ? -2000 : 40);
  }
  // Maps 9503..9505 name the same place; a negative point ends the message before anything is kept.
  bool atSea = false;
  EXPECT_EQ(PetSearchPlace(9503, atSea), PetSearchPlace(9505, atSea));
  EXPECT_EQ(PetSearchPlace(9518, atSea), WorldRegionNames[32]);
  // Neighbouring farm maps need not have neighbouring names: 9520 gives entry 11, 9521 entry 7.
  EXPECT_EQ(PetSearchPlace(9521, atSea), VillageTownNames[7]);
  EXPECT_TRUE(PetSearchPlace(9522, atSea).empty());
  EXPECT_FALSE(Send183(TFamilyBody(38).Byte(6).Byte(1).Long(kCompanionFriendId).Word(77).Long(-3).Long(40)));
  // Still the map of the last case: the refused message for map 77 left the track alone.
  EXPECT_EQ(qo_SceneCtrl->TrackScene, 9520);
}

TEST_F(PetPackMessagesTest, MoneyMovedBetweenRoleAndPet) {
  // The role's new money comes first, then the pet's; both are whole amounts, not differences.
  ASSERT_TRUE(Send183(TFamilyBody(39).Long(800).Long(200)));
  EXPECT_EQ(qo_Role->Money, 800u);
  EXPECT_EQ(qo_Role->Pets[0].money, 200);
  EXPECT_TRUE(TakeNotices().empty());
  // The notice depends on this flag: the transfer before it was stored silently.
  companions.petBank = true;
  ASSERT_TRUE(Send183(TFamilyBody(39).Long(700).Long(300)));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"2 " + GB("宠物金额存取成功")});
  EXPECT_EQ(TakeCalls().back(), "own pet Mimi: learning 0 strength 0 mood 0 emotion 0 money 300");
  EXPECT_FALSE(Send183(TFamilyBody(39).Long(-1).Long(5)));
  EXPECT_FALSE(Send183(TFamilyBody(39).Long(600).Word(5)));
  // In the last message the role's 600 arrived whole and the pet's amount was cut, yet neither was
  // stored: both must be read before either is written.
  EXPECT_EQ(qo_Role->Money, 700u);
  EXPECT_EQ(qo_Role->Pets[0].money, 300);
}

// A Chinese character takes two bytes in GB, so 4 bytes are two characters and 6 are three.
TEST(PlaceNameTablesTest, EveryNameIsAGbTextAndTheFarmMapsPointIntoTheTables) {
  for (int32_t i = WorldRegionNames.Low(); i <= WorldRegionNames.High(); ++i)
    EXPECT_GE(WorldRegionNames[i].size(), 4u) << i;
  for (int32_t i = VillageTownNames.Low(); i <= VillageTownNames.High(); ++i)
    EXPECT_EQ(VillageTownNames[i].size(), 6u) << i;
  // Runs past both ends of the farm range, so the maps just outside it are checked too.
  for (int32_t map = 9490; map <= 9530; ++map) {
    int32_t index = -1;
    bool village = false;
    const bool farm = FarmAreaOfMap(map, index, village);
    EXPECT_EQ(farm, map >= 9501 && map <= 9521) << map;
    if (farm) {
      // The village flag chooses the table that the index belongs to: up to 15 for villages, up to
      // 35 for regions.
      EXPECT_LT(index, village ? 16 : 36) << map;
    }
  }
  EXPECT_TRUE(IsOverseasMap(9122));
  EXPECT_TRUE(IsOverseasMap(10404));
  // Lies between the two overseas numbers above, so the overseas maps are not one unbroken range.
  EXPECT_FALSE(IsOverseasMap(10202));
}

}  // namespace
