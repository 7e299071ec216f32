// Bag counts, capacity and load, wear levels, compaction with the quick-bar links that follow moved
// slots, and the server's uses-byte updates.
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "platform/exceptions.h"
#include "ui/cursor.h"

namespace own_role_test {

namespace {

// The tests fill the bags, the worn equipment and the quick bar by hand, call one role method and
// read the slots back. The fixture adds what compaction and the uses updates reach outside the
// role: a shell that says which shortcut page is shown, and the saved pages, handed out through
// SavedShortcutPagesHook. Bags and pages are numbered from 1 in calls but from 0 in the arrays, so
// bag 3 is BagLength[2] and page 30 is Pages()[29].
class CountsTest : public OwnRoleTest {
 protected:
  CountsTest() {
    ShellServices = &shell;
    // The lambda captures nothing, so the pages it returns have to be static. They therefore
    // outlive one test, and the next line clears them so that no test sees the links of an earlier
    // one.
    SavedShortcutPagesHook = [] { return &Pages(); };
    Pages() = {};
  }
  static TSavedShortcutPages& Pages() {
    static TSavedShortcutPages pages{};
    return pages;
  }
  ShownPageShell shell;
};

}  // namespace

// Each step changes one source of capacity, so the differences can be read off: the carrier adds
// 100 (87 to 187), school 15 adds 2, 4 and 6 from skill levels 13, 25 and 37, and the current pet
// adds 20 for kind 52008 or 10 for 52001.
TEST_F(CountsTest, CapacityFromAttributesCarriersSchoolAndPet) {
  items.Add({40331, 20, 1, 1, 0, 0});
  role.Strength = 10;
  role.Constitution = 10;
  role.BaseLoad = 7;
  EXPECT_EQ(role.MaxLoad(), 87);
  // Two slots of one carrier: counted once, from the slot in a counting state.
  Fill(3, {{40331, kSlotUseRequested}, {40331, 0}});
  EXPECT_EQ(role.MaxLoad(), 187);
  role.BagAt(3)[1].state = kSlotToolInUse;
  EXPECT_EQ(role.MaxLoad(), 187);  // state 17 counts (16 and above), 4 does not
  role.BagAt(3)[0].state = kSlotToolInUse;
  EXPECT_EQ(role.MaxLoad(), 87);
  role.BagAt(3)[0].state = 0;
  const std::pair<uint8_t, int32_t> levels[] = {{12, 0}, {13, 2}, {25, 4}, {37, 6}};
  person.school = 15;
  for (auto [level, bonus] : levels) {
    role.SchoolSkillLevel = level;
    EXPECT_EQ(role.MaxLoad(), 187 + bonus) << int(level);
  }
  role.SchoolSkillLevel = 0;
  // CurrentPet counts from 1 while PetKinds is indexed from 0, so pet 2 has its kind in
  // PetKinds[1].
  role.CurrentPet = 2;
  role.PetKinds[1] = 52008;
  EXPECT_EQ(role.MaxLoad(), 207);
  role.PetKinds[1] = 52001;
  EXPECT_EQ(role.MaxLoad(), 197);
}

TEST_F(CountsTest, WearLevelByUsesInSinglePrecision) {
  // The pairs stand on both sides of each border: 33 uses are still level 0 and 32 are level 1, 17
  // are level 1 and 16 are level 2. A change in rounding or in the precision of the quotient would
  // move one of them.
  const std::pair<uint8_t, int32_t> cases[] = {{50, 0}, {33, 0}, {32, 1}, {17, 1}, {16, 2}, {0, 2}};
  Fill(3, {{kBagThreeItem, 0}});
  for (auto [uses, level] : cases) {
    role.BagAt(3)[0].uses = uses;
    EXPECT_EQ(role.GetWearLevel(kBagThreeItem), level) << int(uses);
  }
  EXPECT_EQ(role.GetWearLevel(kBagTwoItem), -1);
  // The third figure is the item's maximum uses. With 0 there, the wear quotient has no divisor,
  // and the method reports EDivByZero instead of returning a level.
  items.Add({31002, 20, 0, 0, 0, 0});
  Fill(3, {{31002, 0}});
  EXPECT_THROW(role.GetWearLevel(31002), EDivByZero);
}

TEST_F(CountsTest, FreeCountsTakeWholeStateFourOnlyInBagThree) {
  // The two free slots of bag 3 are those with state 0 and with exactly 4. 0x84 is 4 with the top
  // bit set and does not count, because the test for 4 looks at the whole byte; 17 does not count
  // either.
  Fill(3, {{kBagThreeItem, 0}, {kBagThreeItem, kSlotToolInUse}, {kBagThreeItem, 0x84}, {kBagThreeItem, 17}});
  Fill(1, {{kBagOneItem, kSlotToolInUse}, {kBagOneItem, 0x80}});
  Fill(5, {{kBagFiveItem, 0}});
  EXPECT_EQ(role.CountFreeItem(kBagThreeItem), 2);
  EXPECT_EQ(role.CountFreeItem(kBagOneItem), 1);  // the top bit is ignored, state 4 outside bag 3 is not free
  EXPECT_EQ(role.CountFreeItem(kBagFiveItem), 0);
  EXPECT_EQ(role.CountItemSlots(kBagThreeItem), 4);
  EXPECT_EQ(role.CountItemSlots(kBagFiveItem), 1);
  EXPECT_EQ(role.CountItemVariant(kBagThreeItem, 0, 1), 2);
  EXPECT_EQ(role.CountItemUses(kBagThreeItem, 2), 0);
  EXPECT_EQ(role.GetBagFiveGrade(kBagFiveItem), 1);
  EXPECT_EQ(role.GetBagFiveGrade(kBagThreeItem), 0);
}

TEST_F(CountsTest, UsableCountsIncludeEquipmentAndCompareByCode) {
  // Five places hold the item once slot 3 of the equipment is set, and four of them count as
  // usable. Codes 0 and 2 accept a count of 4 against the number 4, while codes 1, 3 and 4 refuse
  // it; code 0 also refuses 5.
  Fill(1,
       {{kBagOneItem, 0}, {kBagOneItem, kSlotFromEquipment}, {kBagOneItem, kSlotLinked}, {kBagOneItem, 17}});
  role.BagAt(1)[0].uses = 10;  // full
  role.EquipAt(3).item = kBagOneItem;
  struct Case {
    int32_t comparison;
    int64_t number;
    bool fullOnly;
    bool expected;
  };
  const Case cases[] = {{0, 4, false, true},  {0, 5, false, false}, {2, 4, false, true}, {1, 4, false, false},
                        {3, 4, false, false}, {2, 2, true, true},   {4, 4, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(role.CountUsableItems(kBagOneItem, c.comparison, c.number, c.fullOnly), c.expected)
        << c.comparison << " " << c.number;
  }
  EXPECT_TRUE(role.TestItemCount(kNoBagItem, 2, 0));
}

TEST_F(CountsTest, SpaceAndLoadCountCarriedSlotsAndEquipment) {
  Fill(1, {{kBagOneItem, 0}, {kBagOneItem, kSlotChosen}, {kBagOneItem, kSlotUseRequested}});
  Fill(2, {{kBagTwoItem, kSlotLinked}});
  Fill(5, {{kBagFiveItem, 0}});
  role.EquipAt(1).item = kBagThreeItem;
  // Five bag slots and one worn item make 6. Without the slot of bag 5 it is 5, so the worn item
  // is part of both counts.
  EXPECT_EQ(role.CountUsedSpace(), 6);
  EXPECT_EQ(role.CountUsedSpaceBagsOneToFour(), 5);
  EXPECT_EQ(role.CountCarriedSlots(false), 5);
  EXPECT_EQ(role.CountCarriedSlots(true), 4);
  // The terms are two slots of bag 1, then bag 2, bag 5 and the worn item, 12 together. Bag 1 has
  // three slots filled but gives only two terms, so a slot can take up space without adding to the
  // load.
  EXPECT_EQ(role.CurrentLoad(), 2 + 2 + 3 + 0 + 5);
}

TEST_F(CountsTest, CompactionClosesHolesAndShortensTheUsedRange) {
  // BagLength is the used range with its holes, here 5, and BagFilled is the number of items, here
  // 2. After compaction both are 2: the item of index 2 moves to index 1 and its old slot is
  // emptied.
  Fill(1, {{kBagOneItem, 0}, {0, 0}, {kBagOneItem, 0}, {0, 0}, {0, 0}});
  Fill(2, {{kBagTwoItem, 0}, {kBagTwoItem, 0}});
  role.CompactBags();
  EXPECT_EQ(role.BagLength[0], 2);
  EXPECT_EQ(+role.BagAt(1)[1].item, kBagOneItem);
  EXPECT_EQ(+role.BagAt(1)[2].item, 0);
  EXPECT_EQ(role.BagFilled[0], 2);
  EXPECT_EQ(role.BagLength[1], 2);
}

TEST_F(CountsTest, CompactionRelinksEverySavedPageAndTheShownQuickBar) {
  Fill(3, {{0, 0}, {0, 0}, {kBagThreeItem, kSlotLinked}});
  Fill(2, {{0, 0}, {kBagTwoItem, kSlotLinked}});
  // The fifth figure is the bag slot the entry points at. The item of bag 3 moves from index 2 to
  // 0, so each entry that links it has to change from 2 to 0 or it would point at an empty slot.
  const QuickBarEntry linked{kBagThreeItem, 0, 1, 1, 2, 1, 0};
  Pages()[0][1] = linked;
  Pages()[29][4] = linked;  // page 30: beyond the first nine
  Pages()[49][7] = linked;
  Pages()[10][0] = QuickBarEntry{kBagTwoItem, 0, 1, 1, 1, 0, 0};
  role.QuickBar[5] = linked;
  shell.page = 1;  // the last of pages 1 to 9 holding the link
  role.CompactBags();
  EXPECT_EQ(+role.BagAt(3)[0].item, kBagThreeItem);
  EXPECT_EQ(+Pages()[0][1].bagSlot, 0);
  EXPECT_EQ(+Pages()[29][4].bagSlot, 0);
  EXPECT_EQ(+Pages()[49][7].bagSlot, 0);
  EXPECT_EQ(+role.QuickBar[5].bagSlot, 0);
  EXPECT_EQ(+Pages()[10][0].bagSlot, 1);  // bag 2 keeps no link
}

TEST_F(CountsTest, TheLiveQuickBarFollowsWhenTheLastOfTheFirstNinePagesWithTheLinkIsShown) {
  struct Case {
    const char* name;
    std::vector<size_t> pages;  // 1-based pages holding the link
    int32_t shown;
    bool follows;
  };
  // The deciding page is the highest one from 1 to 9 that holds the link. With the link on pages 2
  // and 5 that is page 5, so while page 2 is shown the live entry keeps bag slot 1, although both
  // saved pages are corrected to 0.
  const Case cases[] = {
      {"shown page 3, a later page 12 beyond the first nine", {3, 12}, 3, true},
      {"shown page 50 holds the link but only pages 1 to 9 decide", {1, 30, 50}, 50, false},
      {"an earlier page is shown", {3}, 1, false},
      {"a later page of the first nine holds it too", {2, 5}, 2, false},
      {"only pages beyond the first nine", {12}, 12, false},
  };
  const QuickBarEntry linked{kBagThreeItem, 0, 1, 1, 1, 1, 0};
  for (const Case& c : cases) {
    Pages() = {};
    // The round before left the item in slot 0 with a shortened range. Slots and length are both
    // reset, so that Fill puts the item at index 1 again, where the links point.
    role.Bags[2] = {};
    role.BagLength[2] = 0;
    Fill(3, {{0, 0}, {kBagThreeItem, kSlotLinked}});
    for (size_t page : c.pages) Pages()[page - 1][0] = linked;
    role.QuickBar[0] = linked;
    shell.page = c.shown;
    role.CompactBags();
    for (size_t page : c.pages) EXPECT_EQ(+Pages()[page - 1][0].bagSlot, 0) << c.name << " page " << page;
    EXPECT_EQ(+role.QuickBar[0].bagSlot, c.follows ? 0 : 1) << c.name;
  }
}

TEST_F(CountsTest, RelinkTakesOnlyASlotInsideBagThreesUsedRange) {
  // One item makes a used range of 1, so only bag slot 0 can be relinked. Entry 1 takes the item's
  // id from that slot and marks it as linked; bag slots 1 and 600 lie outside the range, and their
  // entries stay empty.
  Fill(3, {{kBagThreeItem, 0}});
  role.QuickBar[1] = QuickBarEntry{0, 0, 0, 0, 0, 1, 3};
  role.QuickBar[2] = QuickBarEntry{0, 0, 0, 0, 1, 1, 3};  // from the settings: beyond the used range
  role.QuickBar[3] = QuickBarEntry{0, 0, 0, 0, 600, 1, 3};
  role.RelinkQuickBarEntry(1);
  role.RelinkQuickBarEntry(2);
  role.RelinkQuickBarEntry(3);
  role.RelinkQuickBarEntry(255);
  EXPECT_EQ(+role.QuickBar[1].item, kBagThreeItem);
  EXPECT_EQ(+role.BagAt(3)[0].state, kSlotLinked);
  EXPECT_EQ(+role.QuickBar[2].item, 0);
  EXPECT_EQ(+role.QuickBar[3].item, 0);
  EXPECT_EQ(+role.BagAt(3)[1].state, 0);
}

TEST_F(CountsTest, UsesByteUpdatesPreferToolThenLinkedThenNormal) {
  Fill(3, {{kBagThreeItem, 0}, {kBagThreeItem, kSlotLinked}, {kBagThreeItem, 0x84}});
  role.AimedItemId = kBagThreeItem;
  role.AimedItemUses = 1;
  // The arguments are item, value word, old uses and new uses. A slot that was updated no longer
  // has the old uses of 1, so repeating the call reaches the next slot in the order: index 2, then
  // 1, then 0.
  role.UpdateUsesByte(kBagThreeItem, 0, 1, 9);
  EXPECT_EQ(role.AimedItemUses, 9);
  EXPECT_EQ(+role.BagAt(3)[2].uses, 9);
  // Only the tool state is taken away: 0x84 becomes 0x80, and the top bit stays for whoever set
  // it.
  EXPECT_EQ(+role.BagAt(3)[2].state, 0x80);
  role.UpdateUsesByte(kBagThreeItem, 0, 1, 8);
  EXPECT_EQ(+role.BagAt(3)[1].uses, 8);
  role.UpdateUsesByte(kBagThreeItem, 0, 1, 7);
  EXPECT_EQ(+role.BagAt(3)[0].uses, 7);
}

TEST_F(CountsTest, QuickBarUsesFollowThePointersEntryAndTheShownPage) {
  Tqo_Cursor cursor;
  Tqo_Cursor* keptCursor = qo_Cursor;
  qo_Cursor = &cursor;
  role.QuickBar[2] = QuickBarEntry{kBagOneItem, 0, 3, 1, 0, 0, 4};
  shell.page = 4;
  role.UpdateQuickBarUses(kBagOneItem, 0, 3, 2);  // no chosen entry: nothing
  EXPECT_EQ(+role.QuickBar[2].uses, 3);
  cursor.quickBarIndex = 2;
  role.UpdateQuickBarUses(kBagOneItem, 0, 3, 2);
  EXPECT_EQ(+role.QuickBar[2].uses, 2);
  // The saved entry of page 4 was all zeros and still receives the 2, so the saved page is
  // addressed by page and index alone, without comparing its item.
  EXPECT_EQ(+Pages()[3][2].uses, 2);
  // The global must not keep pointing at the local cursor, which ends with this test. The EXPECT
  // checks above do not leave the function, so a failed one still reaches this line.
  qo_Cursor = keptCursor;
}

TEST_F(CountsTest, SpendQuickBarUseAndSetValueWord) {
  role.QuickBar[0] = QuickBarEntry{kBagOneItem, 0, 1, 1, 0, 0, 1};
  role.QuickBar[1] = QuickBarEntry{kBagOneItem, 0, 1, 1, 0, 0, 1};
  role.QuickBar[2] = QuickBarEntry{kBagTwoItem, 0, 5, 1, 0, 0, 1};
  // One call reaches both matching entries, and each is emptied because its single use is spent.
  // The entry with 5 uses only drops to 4.
  role.SpendQuickBarUse(kBagOneItem, 0, 1);
  role.SpendQuickBarUse(kBagTwoItem, 0, 5);
  EXPECT_EQ(+role.QuickBar[0].item, 0);
  EXPECT_EQ(+role.QuickBar[1].item, 0);
  EXPECT_EQ(+role.QuickBar[2].uses, 4);
  role.EquipAt(6) = EquipSlot{kBagThreeItem, 1, 2, 0};
  Fill(3, {{kBagThreeItem, 0}});
  // The old value word and the uses pick the target: word 1 with 2 uses is the worn item, and in
  // the second call word 0 with 1 use is the slot in bag 3. The last argument is the new word.
  role.SetValueWord(kBagThreeItem, 1, 2, 9);
  EXPECT_EQ(+role.EquipAt(6).valueWord, 9);
  role.SetValueWord(kBagThreeItem, 0, 1, 8);
  EXPECT_EQ(+role.BagAt(3)[0].valueWord, 8);
}

TEST_F(CountsTest, ClearMarkBitsOnlyInTheUsedRanges) {
  // 0x91 is 0x80 + 17, so clearing the top bit leaves 17 and the state below it is kept.
  Fill(1, {{kBagOneItem, 0x91}});
  role.BagAt(1)[1].state = 0x80;  // beyond the used range
  role.ClearMarkBits();
  EXPECT_EQ(+role.BagAt(1)[0].state, 17);
  EXPECT_EQ(+role.BagAt(1)[1].state, 0x80);
}

}  // namespace own_role_test
