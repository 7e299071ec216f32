// Bag slots and item placement: adding into holes, the 515-item limit, the server's count changes, the
// waiting states and their answers.
#include <climits>

#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"

namespace own_role_test {

using BagSlotsTest = OwnRoleTest;

TEST_F(BagSlotsTest, AddItemReusesTheLowestHoleBeforeTheBagGrows) {
  // Slots 1 and 3 are holes. The first two additions fill them in that order, and only the third
  // makes the bag longer.
  Fill(1, {{kBagOneItem, 0}, {0, 0}, {kBagOneItem, 0}, {0, 0}});
  ASSERT_TRUE(role.AddItem(kBagOneItem, 5, 6, 17));
  EXPECT_EQ(+role.BagAt(1)[1].item, kBagOneItem);
  EXPECT_EQ(+role.BagAt(1)[1].state, 17);
  EXPECT_EQ(+role.BagAt(1)[1].present, 1);
  EXPECT_EQ(role.LastFilledBag, 1);
  ASSERT_TRUE(role.AddItem(kBagOneItem, 0, 1, 0));
  ASSERT_TRUE(role.AddItem(kBagOneItem, 0, 1, 0));
  // The length counts slots up to the last one used, holes included, while BagFilled counts
  // occupied slots. They agree here because no hole is left.
  EXPECT_EQ(role.BagLength[0], 5);
  EXPECT_EQ(role.BagFilled[0], 5);
  EXPECT_EQ(role.TotalCount, 5);
  // Bag 5 does not change the last bag filled.
  ASSERT_TRUE(role.AddItem(kBagFiveItem, 0, 1, 0));
  EXPECT_EQ(role.LastFilledBag, 1);
}

TEST_F(BagSlotsTest, AddItemRefusals) {
  EXPECT_FALSE(role.AddItem(kNoBagItem, 0, 1, 0));
  // 515 items over all bags: no more, even in a bag with room.
  role.TotalCount = kBagSlots;
  EXPECT_FALSE(role.AddItem(kBagTwoItem, 0, 1, 0));
  // The server's count change obeys the same limit: nothing is stored and the bag does not grow.
  role.ChangeItemCount(kBagTwoItem, 3, 0);
  EXPECT_EQ(role.BagLength[1], 0);
  // Lifts the total limit again, so that the refusal below can only come from the marked equipment
  // slot.
  role.TotalCount = 0;
  // A single tool waits while an equipment slot is marked.
  GearClassItems gear;
  ItemServices = &gear;
  role.EquipAt(2).state = kSlotMarked;
  EXPECT_FALSE(role.AddItem(kGearTool, 0, 1, 0));
  EXPECT_TRUE(role.AddItem(kBagThreeItem, 0, 1, 0));
}

TEST_F(BagSlotsTest, PortableBankItemInAReusedBagThreeSlotTellsThePerson) {
  items.Add({48012, 20, 1, 1, 0, 0});
  role.AddItem(48012, 0, 1, 0);  // appended: no slot told
  Fill(3, {{0, 0}});
  Fill(3, {{kBagThreeItem, 0}});
  // Emptying a slot by hand means lowering both counters as well, or they would no longer match
  // the bag. The next AddItem reuses this slot and reports its index.
  role.BagAt(3)[0].item = 0;
  --role.BagFilled[2];
  --role.TotalCount;
  role.AddItem(48012, 0, 1, 0);
  EXPECT_EQ(person.calls, std::vector<std::string>{"bank slot 0"});
}

TEST_F(BagSlotsTest, PositiveChangeStopsAtTheFirstPieceWithoutRoom) {
  // Of the INT32_MAX pieces asked for, 515 are placed. The loop ends at the first refusal and does
  // not try the rest.
  role.ChangeItemCount(kBagOneItem, INT32_MAX, 4);
  EXPECT_EQ(role.TotalCount, kBagSlots);
  EXPECT_EQ(+role.BagAt(1)[0].uses, 10);  // the definition's maximum uses
  EXPECT_EQ(+role.BagAt(1)[0].valueWord, 4);
}

TEST_F(BagSlotsTest, NegativeChangeTakesNormalAndLinkedSlotsThenChosenOnes) {
  Fill(1, {{kBagOneItem, kSlotChosen},
           {kBagOneItem, kSlotUseRequested},
           {kBagOneItem, kSlotLinked},
           {kBagOneItem, kSlotNormal}});
  role.QuickBar[3] = QuickBarEntry{kBagOneItem, 0, 1, 1, 2, 0, 1};
  // The first pass takes the linked slot 2 and the normal slot 3, and the second takes the chosen
  // slot 0 to reach three. Freeing the linked slot also empties its quick bar entry.
  role.ChangeItemCount(kBagOneItem, -3, 0);
  EXPECT_EQ(+role.BagAt(1)[0].item, 0);  // chosen, second pass
  EXPECT_EQ(+role.BagAt(1)[0].state, 0);
  EXPECT_EQ(+role.BagAt(1)[1].item, kBagOneItem);  // use requested: never
  EXPECT_EQ(+role.BagAt(1)[2].item, 0);
  EXPECT_EQ(+role.BagAt(1)[3].item, 0);
  EXPECT_EQ(+role.QuickBar[3].item, 0);
  EXPECT_EQ(role.BagFilled[0], 1);
  EXPECT_EQ(role.TotalCount, 1);
}

TEST_F(BagSlotsTest, TheLeastChangeRemovesWhatItCanWithoutOverflow) {
  Fill(2, {{kBagTwoItem, 0}, {kBagTwoItem, kSlotDropRequested}, {kBagTwoItem, 0}});
  // The magnitude of INT32_MIN does not fit in 32 bits, so the count cannot simply be negated. The
  // two normal slots go and the one waiting for a drop stays.
  role.ChangeItemCount(kBagTwoItem, INT32_MIN, 0);
  EXPECT_EQ(role.BagFilled[1], 1);
  EXPECT_EQ(role.TotalCount, 1);
  EXPECT_EQ(+role.BagAt(2)[1].item, kBagTwoItem);
}

TEST_F(BagSlotsTest, ReleaseSlotStateKeepsTheTimedBit) {
  // 0x91 is the timed bit 0x80 together with state 0x11. The state asked for is compared without
  // the timed bit, and a release clears only the state part, leaving 0x80.
  Fill(1, {{kBagOneItem, 0x91}});
  EXPECT_FALSE(role.ReleaseSlotState(kBagOneItem, 0, 1, kSlotDropRequested));
  EXPECT_TRUE(role.ReleaseSlotState(kBagOneItem, 0, 1, kSlotUseRequested));
  EXPECT_EQ(+role.BagAt(1)[0].state, 0x80);
}

TEST_F(BagSlotsTest, AnswersOfDropAndPickUp) {
  Fill(1, {{kBagOneItem, kSlotNormal}, {kBagOneItem, kSlotDropRequested}, {kBagOneItem, kSlotPickedUp}});
  role.AnswerDrop(kBagOneItem, 0, 1, false);  // refused: back to normal
  EXPECT_EQ(+role.BagAt(1)[1].state, 0);
  role.AnswerDrop(kBagOneItem, 0, 1, true);  // none waiting: a normal slot goes
  EXPECT_EQ(+role.BagAt(1)[0].item, 0);
  // The item was put into the bag ahead of the server's answer, so a refusal takes it out again.
  // Slots 0 and 2 are now empty and only slot 1 is left.
  role.AnswerPickUp(kBagOneItem, 0, 1, false);
  EXPECT_EQ(+role.BagAt(1)[2].item, 0);
  EXPECT_EQ(role.TotalCount, 1);
  // Goes into the hole at slot 0 and waits there; the positive answer turns it into a normal slot.
  role.AddPickedUpItem(kBagOneItem, 0, 1);
  role.AnswerPickUp(kBagOneItem, 0, 1, true);
  EXPECT_EQ(+role.BagAt(1)[0].state, 0);
}

TEST_F(BagSlotsTest, RemovingAMarkedToolLooksForTheMarkedSlot) {
  GearClassItems gear;
  ItemServices = &gear;
  Fill(3, {{kGearTool, 0}, {kGearTool, kSlotMarked}});
  // Equal value words make the two tools alike except for the mark on slot 1.
  role.BagAt(3)[0].valueWord = 1000;
  role.BagAt(3)[1].valueWord = 1000;
  role.EquipAt(6).state = kSlotMarked;
  // The call asks for a normal slot, but because an equipment slot is marked the search goes for
  // the marked bag slot, and the normal one at index 0 stays.
  ASSERT_TRUE(role.RemoveItem(kGearTool, 1000, 1, kSlotNormal));
  EXPECT_EQ(+role.BagAt(3)[0].item, kGearTool);
  EXPECT_EQ(+role.BagAt(3)[1].item, 0);
}

TEST_F(BagSlotsTest, RemovingALinkedSlotUnlinksItsQuickBarEntry) {
  // Static, so that the hook's lambda can return its address without a capture. It keeps its
  // contents between runs and is therefore cleared on the next line.
  static TSavedShortcutPages pages;
  pages = {};
  SavedShortcutPagesHook = [] { return &pages; };
  ShownPageShell shell;
  ShellServices = &shell;
  Fill(1, {{kBagOneLinked, kSlotLinked}});
  role.QuickBar[0] = QuickBarEntry{kBagOneLinked, 0, 1, 1, 0, 0, 1};
  role.QuickBar[1] = QuickBarEntry{kBagOneItem, 0, 1, 1, 0, 0, 1};
  // The saved page holds its own copy of the entry. Both copies have to be emptied, or the saved
  // one would still name an item that is gone.
  pages[0][0] = role.QuickBar[0];
  ASSERT_TRUE(role.RemoveItem(kBagOneLinked, 0, 1, kSlotLinked));
  EXPECT_EQ(+role.QuickBar[0].item, 0);
  EXPECT_EQ(+pages[0][0].item, 0);
  EXPECT_EQ(+role.QuickBar[1].item, kBagOneItem);
}

TEST_F(BagSlotsTest, RemoveItemsAndSlotsInStateStopAtTheCount) {
  Fill(1, {{kBagOneItem, 0}, {kBagOneItem, 0}, {kBagOneItem, 0}, {kBagOneItem, 17}});
  role.BagAt(1)[3].valueWord = 9;
  // The two lowest matching slots go and slot 2 stays. With a count of 0, as in the last call of
  // this test, nothing is removed.
  role.RemoveItems(kBagOneItem, 0, 1, 0, 2);
  EXPECT_EQ(role.BagFilled[0], 2);
  EXPECT_EQ(+role.BagAt(1)[2].item, kBagOneItem);
  // Five are asked for and one is in state 17. The search ends with the bag, without an error.
  role.RemoveSlotsInState(kBagOneItem, 17, 5);  // any value word
  EXPECT_EQ(role.BagFilled[0], 1);
  role.RemoveItems(kBagOneItem, 0, 1, 0, 0);
  EXPECT_EQ(role.BagFilled[0], 1);
}

TEST_F(BagSlotsTest, SlotQueriesRejectBagsAndSlotsOutOfRange) {
  Fill(3, {{kBagThreeItem, 0}, {kTransportGood, 0}, {kBagThreeItem, 16}});
  Fill(1, {{kBagOneItem, 0x83}});
  role.BagAt(1)[0].timedValue = 5;
  EXPECT_TRUE(role.IsSlotUsable(3, 0));
  EXPECT_FALSE(role.IsSlotUsable(3, 1));  // transport good
  EXPECT_FALSE(role.IsSlotUsable(3, 2));
  EXPECT_FALSE(role.IsSlotUsable(5, 0));
  EXPECT_FALSE(role.IsSlotUsable(3, -1));
  // kBagSlots is one past the last valid index.
  EXPECT_FALSE(role.IsSlotUsable(3, kBagSlots));
  EXPECT_TRUE(role.IsTimedSlotUsable(1, 0));
  EXPECT_FALSE(role.IsTimedSlotUsable(3, 0));
  EXPECT_TRUE(role.CarriesRestrictedItem());
  role.ClearBagSlot(3, kBagSlots);
  role.ClearBagSlot(3, 2);  // not normal: stays
  EXPECT_EQ(+role.BagAt(3)[2].item, kBagThreeItem);
  role.ClearBagSlot(3, 1);
  EXPECT_FALSE(role.CarriesRestrictedItem());
  // A slot past the end and a bag number of 0 are both ignored, since bags count from 1.
  role.SetBagSlot(2, kBagSlots, kBagTwoItem, 0, 1);
  role.SetBagSlot(0, 0, kBagTwoItem, 0, 1);
  for (const BagSlot& slot : role.BagAt(2)) EXPECT_EQ(+slot.item, 0);
}

TEST_F(BagSlotsTest, SwappedSlotWaitsAndIsConfirmed) {
  Fill(1, {{kBagOneItem, 0}});
  // Replacing the item in an occupied slot leaves the total at 1. The slot waits until
  // ConfirmReturnedItem names the same item with the same two values.
  role.SetBagSlot(1, 0, kBagOneItem, 3, 4);
  EXPECT_EQ(+role.BagAt(1)[0].state, kSlotFromWaistPack);
  EXPECT_EQ(role.TotalCount, 1);
  role.ConfirmReturnedItem(kBagOneItem, 3, 4);
  EXPECT_EQ(+role.BagAt(1)[0].state, 0);
  // Item 0 empties the slot and lowers both counters.
  role.SetBagSlot(1, 0, 0, 0, 0);
  EXPECT_EQ(role.TotalCount, 0);
  EXPECT_EQ(role.BagFilled[0], 0);
}

TEST_F(BagSlotsTest, FindItemSlotAndTimedValues) {
  Fill(3, {{kBagThreeItem, 0}, {kBagThreeItem, kSlotLinked}});
  int32_t bag = 0;
  int32_t slot = 0;
  // Slot 0 holds the same item in the normal state, yet the linked slot 1 is the one returned.
  ASSERT_TRUE(role.FindItemSlot(kBagThreeItem, 0, 1, bag, slot));
  EXPECT_EQ(bag, 3);
  EXPECT_EQ(slot, 1);
  // Applies to every matching slot, not just the first: both get the value and the timed bit, and
  // the lower state bits are not replaced by it.
  role.SetTimedValue(kBagThreeItem, 0, 1, 77);
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(+role.BagAt(3)[static_cast<size_t>(i)].state & kSlotTimedBit, kSlotTimedBit);
    EXPECT_EQ(+role.BagAt(3)[static_cast<size_t>(i)].timedValue, 77);
  }
}

TEST_F(BagSlotsTest, RemoveItemsOfGroupByPlaceAndSchool) {
  // All three share group 7. Items 31000 and 1000 carry school 15 and 31001 carries 16, so school
  // and place can be told apart as reasons for staying.
  items.Add({31000, 20, 1, 1, 15, 7});
  items.Add({31001, 20, 1, 1, 16, 7});
  items.Add({1000, 1, 1, 1, 15, 7});
  Fill(3, {{31000, 0}, {31001, 0}, {kBagThreeItem, 0}});
  Fill(1, {{1000, 0}});
  role.WaistPack[0].item = 31000;
  role.QuickBar[0].item = 31001;
  role.EquipAt(1).item = 31000;
  person.school = 15;
  role.RemoveItemsOfGroup(4 | 16 | 64 | 128, 7, 2);
  EXPECT_EQ(+role.BagAt(3)[0].item, 0);
  EXPECT_EQ(+role.BagAt(3)[1].item, 31001);  // another school
  EXPECT_EQ(+role.BagAt(1)[0].item, 1000);   // bag 1 not chosen
  EXPECT_EQ(+role.WaistPack[0].item, 0);
  EXPECT_EQ(+role.QuickBar[0].item, 31001);
  EXPECT_EQ(+role.EquipAt(1).item, 0);
  EXPECT_EQ(role.BagFilled[2], 2);
  // Only bag slots count towards the total: four were filled and one was removed. The waist pack
  // and the equipment slot were emptied without lowering it.
  EXPECT_EQ(role.TotalCount, 3);
}

}  // namespace own_role_test
