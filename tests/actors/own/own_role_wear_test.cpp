// Item wear of message 138 by slot state, the wear of an equipped item (message 147) and the periodic
// ageing of perishables, job items and the horse.
#include "actors/own/gear_fixture.h"
#include "actors/own/own_role_use_hooks.h"
#include "common/format.h"

namespace own_role_test {

namespace {

constexpr uint16_t kAxe = 30100;       // kind 21, wears
constexpr uint16_t kKeptItem = 11179;  // kind 21, on the list that never wears
constexpr uint16_t kParcel = 47001;    // kind 21, an escort parcel
constexpr uint16_t kContract = 51019;  // bag 5, notice by chat line
constexpr uint16_t kPass = 50100;      // bag 5, notice by ticker
constexpr uint16_t kSword = 11500;     // bag 1, worn in slot 6

// Adds items with known kinds, uses and notice modes to the gear fixture, and records each call of
// the pending-drop hook in drops, so a test can check which drop requests a wear message ended.
class WearTest : public GearTest {
 protected:
  WearTest() {
    items.Add({.id = kAxe, .kind = 21, .maxUses = 50, .weight = 1, .name = "Axe"});
    items.Add({.id = kKeptItem, .kind = 21, .maxUses = 50, .weight = 1, .name = "Kept"});
    items.Add({.id = kParcel, .kind = 21, .maxUses = 1, .weight = 1, .name = "Parcel"});
    // For this item and the pass, the description is the text told when the last use is gone, and
    // noticeMode picks the place: 2 sends it to the chat log, 1 to the ticker.
    items.Add({.id = kContract,
               .kind = 40,
               .maxUses = 9,
               .name = "Contract",
               .noticeMode = 2,
               .description = "contract over"});
    items.Add({.id = kPass,
               .kind = 40,
               .maxUses = 9,
               .name = "Pass",
               .noticeMode = 1,
               .description = "pass expired"});
    items.Add({.id = kSword, .kind = 1, .maxUses = 80, .weight = 3, .equipSlot = 6, .name = "Sword"});
    // The hook is global and the lambda holds this, so the destructor has to reset it; otherwise a
    // later test would call into a destroyed fixture.
    OwnRoleUseHooks.endPendingDrop = [this](uint16_t item, uint16_t valueWord, uint8_t uses) {
      drops.push_back({item, valueWord, uses});
    };
  }
  ~WearTest() override { OwnRoleUseHooks.endPendingDrop = nullptr; }
  std::vector<ListedItem> drops;
};

}  // namespace

TEST_F(WearTest, MessageOneThreeEightWearsBagThreeByState) {
  // Each row gives a slot's state and uses before the message and after it. A wearing slot loses
  // one use, and its request or shop mark is dropped while the timed bit and the chosen state
  // stay.
  const struct {
    uint16_t item;
    uint8_t state;
    uint8_t uses;
    uint8_t stateAfter;
    uint8_t usesAfter;
  } cases[] = {
      {kAxe, 0, 3, 0, 2},
      {kAxe, kSlotUseRequested, 3, 0, 2},
      {kAxe, kSlotTimedBit | kSlotShopMark, 3, kSlotTimedBit, 2},  // the timed bit stays
      {kAxe, kSlotChosen, 3, kSlotChosen, 2},
      {kAxe, kSlotToolInUse, 3, kSlotToolInUse, 3},  // a tool in use is left alone
      {kAxe, kSlotMarked, 3, kSlotMarked, 3},
      {kAxe, 0, 200, 0, 200},               // never ages
      {kKeptItem, 0, 3, 0, 3},              // on the exclusion list
      {kBagThreeItem, 0, 3, 0, 3},          // kind 20
      {kAxe, kSlotDropRequested, 3, 0, 2},  // the drop is over
  };
  // The slots are filled in row order and no row runs down to 0 uses, so row i can be checked at
  // slot i. The value word 7 is there for the drop check below.
  for (const auto& c : cases) Put(3, c.item, c.uses, c.state, 7);
  role.WearCarriedItems();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const BagSlot& slot = role.BagAt(3)[i];
    EXPECT_EQ(+slot.state, +cases[i].stateAfter) << i;
    EXPECT_EQ(+slot.uses, +cases[i].usesAfter) << i;
  }
  // Only the drop-requested row reaches the hook. It is told the count from before the wear, 3,
  // although the slot itself ends at 2.
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].item, kAxe);
  EXPECT_EQ(drops[0].valueWord, 7);
  EXPECT_EQ(+drops[0].uses, 3);
  EXPECT_TRUE(hud.notices.empty());
}

TEST_F(WearTest, LinkedSlotSpendsItsQuickBarUseToo) {
  Put(3, kAxe, 4, kSlotLinked);
  // The quick-bar entry names the same item with the same 4 uses as the bag slot. One message must
  // take both to 3, or the bar would show a count the bag no longer has.
  role.QuickBar[2] = QuickBarEntry{kAxe, 0, 4, 1, 0, 1, 1};
  role.WearCarriedItems();
  EXPECT_EQ(+role.BagAt(3)[0].uses, 3);
  EXPECT_EQ(+role.BagAt(3)[0].state, +kSlotLinked);
  EXPECT_EQ(+role.QuickBar[2].uses, 3);
}

TEST_F(WearTest, UsedUpItemsLeaveWithTheirNotices) {
  Put(3, kParcel, 1);
  Put(3, kAxe, 1);
  Put(4, kBagFourItem, 1, kSlotUseRequested);
  Put(5, kContract, 1, kSlotUseRequested);  // bag 5 wears in any state
  Put(5, kPass, 1);
  // The second pass is the control: it goes from 2 uses to 1 and must stay, while the five items
  // with a single use leave.
  Put(5, kPass, 2);
  role.WearCarriedItems();
  EXPECT_EQ(+role.BagAt(3)[0].item, 0);
  EXPECT_EQ(+role.BagAt(3)[1].item, 0);
  EXPECT_EQ(+role.BagAt(4)[0].item, 0);
  EXPECT_EQ(+role.BagAt(5)[0].item, 0);
  EXPECT_EQ(+role.BagAt(5)[1].item, 0);
  // This message leaves the emptied slots in place, so the surviving pass is still at index 2. The
  // periodic ageing, by contrast, closes the gaps.
  EXPECT_EQ(+role.BagAt(5)[2].uses, 1);
  EXPECT_EQ(role.TotalCount, 1);
  // BagFilled is indexed by bag number less one: index 2 is bag 3, now empty, and index 4 is bag 5
  // with its one remaining pass.
  EXPECT_EQ(role.BagFilled[2], 0);
  EXPECT_EQ(role.BagFilled[4], 1);
  // The parcel tells its failure only; the pass tells its own text on the ticker, the contract in the
  // chat log.
  const std::vector<std::pair<std::string, int32_t>> expected = {{GB("代送镖局包裹失败！"), 2},
                                                                 {"Axe" + GB("损坏"), 2},
                                                                 {GB("损坏"), 2},
                                                                 {GB("保护雇主失败！"), 2},
                                                                 {"pass expired", 0}};
  EXPECT_EQ(hud.notices, expected);
  ASSERT_EQ(chat().size(), 1u);
  EXPECT_EQ(chat()[0], std::make_pair(std::string("contract over"), 11));
}

TEST_F(WearTest, WornItemNearlyWornOutWarns) {
  role.EquipAt(6) = EquipSlot{kSword, 1, 9, 0};
  // The arguments are the item, its value word, the uses it has now and the uses it is left with.
  // Falling from 9 to 5 is enough for the warning, which goes to both the notices and the chat.
  role.WearEquipment(kSword, 1, 9, 5);
  EXPECT_EQ(+role.EquipAt(6).uses, 5);
  ASSERT_EQ(hud.notices.size(), 1u);
  EXPECT_EQ(hud.notices[0], std::make_pair("Sword" + GB(" 快要损坏"), 1));
  EXPECT_EQ(chat().size(), 1u);
  role.WearEquipment(kSword, 1, 5, 6);  // no warning above 5
  EXPECT_EQ(hud.notices.size(), 1u);
}

TEST_F(WearTest, WeaponBrokenInBattleIsClearedAndTheCommandsRecounted) {
  role.EquipAt(6) = EquipSlot{kSword, 1, 1, 0};
  // The body keeps its own record of the worn sword beside the equipment slot, and a break has to
  // clear both.
  body.man.WornItems[2] = TWornItem{kSword, 1, 1};
  // The battle must be running before the wear arrives: it brings the command refresh and the chat
  // text that says the item broke in battle.
  StartBattle(1);
  role.WearEquipment(kSword, 1, 1, 0);
  EXPECT_EQ(+role.EquipAt(6).item, 0);
  EXPECT_EQ(body.man.WornItems[2].item, 0);
  EXPECT_EQ(battle.calls, std::vector<std::string>{"refresh"});
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("!$*!") + "Sword" + GB("损坏")});
  ASSERT_EQ(chat().size(), 1u);
  EXPECT_EQ(chat()[0].first, "Sword" + GB(" 在战斗中损坏"));
}

TEST_F(WearTest, MarkedEquipmentIsLeftAndTheCopyFromEquipmentWears) {
  role.EquipAt(6) = EquipSlot{kSword, 1, 9, kSlotMarked};
  // Two identical copies show that one message wears one item: the first goes to 8 and the second
  // keeps 9.
  Put(1, kSword, 9, kSlotFromEquipment, 1);
  Put(1, kSword, 9, kSlotFromEquipment, 1);
  role.WearEquipment(kSword, 1, 9, 8);
  EXPECT_EQ(+role.EquipAt(6).uses, 9);
  EXPECT_EQ(+role.BagAt(1)[0].uses, 8);
  EXPECT_EQ(+role.BagAt(1)[1].uses, 9);
  // The current count, 9, picks the copy. The first one now has 8 and is passed over, and the
  // equipped sword has 9 but is marked, so the second copy is the one that breaks.
  role.WearEquipment(kSword, 1, 9, 0);  // outside a battle
  EXPECT_EQ(+role.BagAt(1)[1].item, 0);
  EXPECT_EQ(+role.BagAt(1)[1].state, 0);
  EXPECT_EQ(role.BagFilled[0], 1);
  EXPECT_EQ(role.TotalCount, 1);
  EXPECT_EQ(chat().back().first, "Sword" + GB("损坏"));
  EXPECT_TRUE(battle.calls.empty());
  // A variant that is nowhere changes nothing and tells nothing.
  hud.notices.clear();
  role.WearEquipment(kSword, 2, 9, 0);
  EXPECT_TRUE(hud.notices.empty());
}

TEST_F(WearTest, TickAgesBagsFourAndFiveAndCompactsThem) {
  Put(4, kBagFourItem, 5);
  Put(4, kBagFourItem, 6);
  Put(4, kBagFourItem, 200);
  Put(5, kPass, 3);
  // The argument is the number of uses taken from each item: 5 leaves nothing, 6 leaves 1, and 200
  // does not age. The pass with only 3 uses leaves as well, instead of its count wrapping round.
  role.AgeCarriedItems(5);
  EXPECT_EQ(role.BagLength[3], 2);
  // The item that had 6 uses has moved from index 1 to index 0, because the first slot ran out and
  // the bag was closed up.
  EXPECT_EQ(+role.BagAt(4)[0].uses, 1);
  EXPECT_EQ(+role.BagAt(4)[1].uses, 200);
  EXPECT_EQ(role.BagLength[4], 0);
  EXPECT_EQ(role.TotalCount, 2);
  const std::vector<std::string> expected = {GB("腐坏"), "pass expired"};
  EXPECT_EQ(Notices(), expected);
}

TEST_F(WearTest, TickRunsTheHorseDownBetweenItsMarks) {
  // Each pair is the horse's life before and after one tick. A tick takes 4 while the life is
  // above 4 and below 10000000, so 5 becomes 1, but 4 and 10000000 stay as they are.
  const std::pair<uint32_t, uint32_t> cases[] = {
      {100, 96}, {5, 1}, {4, 4}, {9999999, 9999995}, {10000000, 10000000}};
  person.horse = true;
  body.horse = true;
  for (auto [life, after] : cases) {
    role.HorseLife = life;
    role.AgeCarriedItems(1);
    EXPECT_EQ(role.HorseLife, after) << life;
  }
  // Only the body's flag is cleared here, while the person's stays set. That alone stops the
  // horse's ageing, so 100 stays 100.
  body.horse = false;
  role.HorseLife = 100;
  role.AgeCarriedItems(1);
  EXPECT_EQ(role.HorseLife, 100u);
}

}  // namespace own_role_test
