// Tests of the own character's quick bar and short-cut pages: filling across pages, removing and
// swapping entries, and the links between entries, saved pages and bag slots.
#include <cstring>
#include <vector>

#include "actors/own/own_role_fixture.h"
#include "ui/cursor.h"

namespace own_role_test {
namespace {

constexpr uint16_t kCharm = 45010;    // bag 3, kind 35: an entry stands for its slot
constexpr uint16_t kFlag = 45005;     // bag 3, kind 35 but never linked to a slot
constexpr uint16_t kScroll = 16016;   // bag 1, saved entries match it by variant
constexpr uint16_t kBankKey = 48036;  // bag 3, linked when set on a cell

using PagedPanel = SavedPagesPanel;

PagedPanel* shownPanel = nullptr;

class QuickBarTest : public OwnRoleTest {
 protected:
  QuickBarTest() : panel(role) {
    items.Add({kCharm, 35, 10, 1, 0, 0, 0, 0});
    items.Add({kFlag, 35, 10, 1, 0, 0, 0, 0});
    items.Add({kScroll, 2, 10, 1, 0, 0, 0, 0});
    items.Add({kBankKey, 20, 10, 1, 0, 0, 0, 0});
    shownPanel = &panel;
    SavedShortcutPagesHook = [] { return &shownPanel->pages; };
    HudServices = &panel;
    ShellServices = &panel;
  }
  ~QuickBarTest() override { shownPanel = nullptr; }

  // Every entry of the page taken by some other item.
  void FillPage(int32_t page) {
    for (QuickBarEntry& entry : panel.pages[static_cast<size_t>(page - 1)])
      entry = QuickBarEntry{kBagOneItem, 0, 1, 1, 0, 0, 1};
  }

  PagedPanel panel;
};

TEST_F(QuickBarTest, PutOnLinksTheSlotAndSavesTheEntry) {
  Fill(3, {{kBagThreeItem, 0}, {kCharm, kSlotTimedBit}, {kFlag, 0}});
  panel.page = 2;
  role.QuickBar[0].item = kBagOneItem;
  EXPECT_EQ(+role.PutOnQuickBar(3, 1), 1);
  const QuickBarEntry& entry = role.QuickBar[1];
  EXPECT_EQ(+entry.item, kCharm);
  EXPECT_EQ(+entry.bagSlot, 1);
  EXPECT_EQ(+entry.link, 1);
  EXPECT_EQ(+entry.page, 2);
  EXPECT_EQ(+role.BagAt(3)[1].state, kSlotLinked);  // the whole state byte
  EXPECT_EQ(+panel.pages[1][1].item, kCharm);
  EXPECT_EQ(+panel.pages[1][1].bagSlot, 1);
  EXPECT_EQ(+panel.pages[1][1].link, 0);  // the saved entry keeps its own link byte

  EXPECT_EQ(+role.PutOnQuickBar(3, 2), 2);
  EXPECT_EQ(+role.QuickBar[2].link, 0);
  // Bags and slots outside the used ranges put nothing on.
  EXPECT_EQ(+role.PutOnQuickBar(3, 3), 0);
  EXPECT_EQ(+role.PutOnQuickBar(5, 0), 0);
  EXPECT_EQ(+role.QuickBar[3].item, 0);
}

TEST_F(QuickBarTest, AFullPageMovesOnToTheNextFreeEntry) {
  Fill(1, {{kBagOneItem, 0}});
  FillPage(3);
  panel.page = 3;
  panel.LoadShortcutPage();
  EXPECT_EQ(+role.PutOnQuickBar(1, 0), 0);
  EXPECT_EQ(panel.page, 4);
  EXPECT_EQ(+role.QuickBar[0].item, kBagOneItem);
  EXPECT_EQ(+panel.pages[3][0].item, kBagOneItem);

  // On the last page the first free saved entry of any page is taken.
  for (int32_t page = 1; page <= kShortcutPages; ++page) FillPage(page);
  panel.pages[6][5] = QuickBarEntry{};
  panel.page = kShortcutPages;
  panel.LoadShortcutPage();
  EXPECT_EQ(+role.PutOnQuickBar(1, 0), 5);
  EXPECT_EQ(panel.page, 7);

  // Every page full: nothing changes.
  const TSavedShortcutPages before = panel.pages;
  panel.page = kShortcutPages;
  panel.LoadShortcutPage();
  role.BagAt(1)[0].state = 0;
  EXPECT_EQ(+role.PutOnQuickBar(1, 0), 0);
  EXPECT_EQ(panel.page, kShortcutPages);
  EXPECT_EQ(+role.BagAt(1)[0].state, 0);
  EXPECT_EQ(std::memcmp(&before, &panel.pages, sizeof before), 0);
}

TEST_F(QuickBarTest, WithoutAControlPanelAFullBarPutsNothingOn) {
  HudServices = nullptr;
  Fill(1, {{kBagOneItem, 0}});
  for (QuickBarEntry& entry : role.QuickBar) entry.item = kBagOneItem;
  EXPECT_EQ(+role.PutOnQuickBar(1, 0), 0);
  EXPECT_EQ(+role.BagAt(1)[0].state, 0);
}

TEST_F(QuickBarTest, RemovingReleasesTheLinkAndTheLastEntryTurnsThePage) {
  Fill(1, {{kBagOneItem, 0}, {kBagOneLinked, 0}});
  role.PutOnQuickBar(1, 0);
  role.PutOnQuickBar(1, 1);
  role.RemoveFromQuickBar(0);
  EXPECT_EQ(+role.BagAt(1)[0].state, 0);
  EXPECT_EQ(+role.BagAt(1)[1].state, kSlotLinked);
  EXPECT_EQ(panel.page, 1);
  role.RemoveFromQuickBar(1);
  EXPECT_EQ(+role.BagAt(1)[1].state, 0);
  EXPECT_EQ(panel.page, 2);
  role.RemoveFromQuickBar(8);  // outside the bar: nothing
  role.RemoveFromQuickBar(-1);
  EXPECT_EQ(panel.page, 2);
}

TEST_F(QuickBarTest, RemovingALinkedEntryTrustsItsSlotOnlyInsideBagThree) {
  struct Case {
    const char* what;
    uint16_t entrySlot;
    uint8_t stateOfThatSlot;
  };
  // Slot 0 holds the charm linked through another entry, slot 1 the charm of this entry.
  const Case cases[] = {{"slot still linked", 1, kSlotLinked},
                        {"slot changed", 1, 0},
                        {"slot beyond the used range", 500, 0},
                        {"slot beyond the bag", 65535, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role.ClearBags();
    Fill(3, {{kCharm, kSlotLinked}, {kCharm, c.stateOfThatSlot}});
    role.QuickBar[0] = QuickBarEntry{kCharm, 0, 1, 1, c.entrySlot, 1, 1};
    role.QuickBar[1].item = kBagOneItem;
    role.RemoveFromQuickBar(0);
    // Its own slot goes back to normal; when that slot is no longer linked, the first linked slot of
    // the variant is released instead.
    const bool ownSlot = c.stateOfThatSlot == kSlotLinked;
    EXPECT_EQ(+role.BagAt(3)[1].state, 0);
    EXPECT_EQ(+role.BagAt(3)[0].state, ownSlot ? kSlotLinked : 0);
    EXPECT_EQ(+role.QuickBar[0].bagSlot, 0);
    EXPECT_EQ(+role.QuickBar[0].link, 0);
  }
}

TEST_F(QuickBarTest, UnlinkingFindsSavedEntriesByVariantOrBySlot) {
  // A scroll saved on page 5 with another bag slot: found by its variant, on a page not shown.
  panel.pages[4][3] = QuickBarEntry{kScroll, 0, 1, 1, 9, 0, 5};
  panel.pages[4][0] = QuickBarEntry{kBagOneItem, 0, 1, 1, 0, 0, 5};
  Fill(1, {{kScroll, kSlotLinked}, {kScroll, kSlotLinked}});
  ASSERT_TRUE(role.RemoveItem(kScroll, 0, 1, kSlotLinked));
  EXPECT_EQ(+panel.pages[4][3].item, 0);
  EXPECT_EQ(panel.page, 5);
  // The page was loaded and its entry removed, which released the other linked slot of the variant.
  EXPECT_EQ(+role.BagAt(1)[1].state, 0);

  // A charm needs its bag slot and a linked entry on the shown page.
  panel.page = 1;
  panel.pages = {};
  role.QuickBar = {};
  Fill(3, {{kCharm, kSlotLinked}, {kCharm, kSlotLinked}});
  role.QuickBar[2] = QuickBarEntry{kCharm, 0, 1, 1, 1, 1, 1};
  role.QuickBar[4] = QuickBarEntry{kBagOneItem, 0, 1, 1, 0, 0, 1};
  panel.pages[0] = role.QuickBar;
  ASSERT_TRUE(role.RemoveItem(kCharm, 0, 1, kSlotLinked));  // slot 0: no saved entry of that slot
  EXPECT_EQ(+role.QuickBar[2].item, kCharm);
  role.BagAt(3)[1].item = 0;  // slot 1 leaves the bag
  role.UnlinkQuickBarItem(kCharm, 0, 1, 1);
  EXPECT_EQ(+panel.pages[0][2].item, 0);
  EXPECT_EQ(+role.QuickBar[2].item, 0);
  EXPECT_EQ(+role.QuickBar[4].item, kBagOneItem);
}

TEST_F(QuickBarTest, SetEntryReplacesTheEntryAndItsLink) {
  Fill(1, {{kBagOneItem, 0}});
  Fill(3, {{kBagThreeItem, 0}, {kBankKey, 0}});
  role.SetQuickBarEntry(3, 1, 0);
  EXPECT_EQ(+role.BagAt(1)[0].state, kSlotLinked);
  EXPECT_EQ(+panel.pages[0][3].item, kBagOneItem);
  role.SetQuickBarEntry(3, 3, 1);
  EXPECT_EQ(+role.BagAt(1)[0].state, 0);
  EXPECT_EQ(+role.BagAt(3)[1].state, kSlotLinked);
  EXPECT_EQ(+role.QuickBar[3].link, 1);
  EXPECT_EQ(+role.QuickBar[3].bagSlot, 1);
  EXPECT_EQ(+panel.pages[0][3].link, 1);
  EXPECT_EQ(+panel.pages[0][3].bagSlot, 1);
  // A bag-3 item that does not stand for its slot drops the link.
  role.SetQuickBarEntry(3, 3, 0);
  EXPECT_EQ(+role.QuickBar[3].link, 0);
  EXPECT_EQ(+role.BagAt(3)[1].state, 0);
  role.SetQuickBarEntry(8, 3, 0);
  role.SetQuickBarEntry(0, 3, 2);
  EXPECT_EQ(+role.QuickBar[0].item, 0);
}

TEST_F(QuickBarTest, SwappingADraggedLinkedEntryCancelsTheDrag) {
  Tqo_Cursor cursor;
  Tqo_Cursor* keptCursor = qo_Cursor;
  qo_Cursor = &cursor;
  panel.page = 4;
  role.QuickBar[0] = QuickBarEntry{kCharm, 0, 1, 1, 1, 1, 3};
  role.QuickBar[5] = QuickBarEntry{kBagOneItem, 0, 1, 1, 0, 0, 3};
  cursor.carrying = true;
  cursor.quickBarIndex = 5;
  role.SwapQuickBarEntries(5, 0);  // the first is not linked: the drag goes on
  EXPECT_TRUE(cursor.carrying);
  EXPECT_EQ(+role.QuickBar[5].item, kCharm);
  role.SwapQuickBarEntries(5, 0);  // now it is
  EXPECT_FALSE(cursor.carrying);
  EXPECT_EQ(+role.QuickBar[0].item, kCharm);
  EXPECT_EQ(+role.QuickBar[0].page, 4);
  EXPECT_EQ(+role.QuickBar[5].page, 4);
  qo_Cursor = keptCursor;
}

TEST_F(QuickBarTest, RemovingAnItemFromThePagesClearsUpToTheCount) {
  Fill(1, {{kBagOneItem, kSlotLinked}, {kBagOneItem, kSlotLinked}, {kBagOneItem, kSlotLinked}});
  panel.pages[1][0] = QuickBarEntry{kBagTwoItem, 0, 1, 1, 0, 0, 2};
  panel.pages[1][2] = QuickBarEntry{kBagOneItem, 0, 1, 1, 0, 0, 2};
  panel.pages[1][6] = QuickBarEntry{kBagOneItem, 0, 1, 1, 1, 0, 2};
  panel.pages[9][0] = QuickBarEntry{kBagOneItem, 0, 1, 1, 2, 0, 10};
  panel.pages[9][1] = QuickBarEntry{kBagTwoItem, 0, 1, 1, 0, 0, 10};
  panel.page = 3;
  role.RemoveFromBagPages(kBagOneItem, 2);
  EXPECT_EQ(+panel.pages[1][2].item, 0);
  EXPECT_EQ(+panel.pages[1][6].item, 0);
  EXPECT_EQ(+panel.pages[9][0].item, kBagOneItem);
  EXPECT_EQ(panel.page, 2);

  role.RemoveFromBagPages(kBagOneItem, 5);
  EXPECT_EQ(+panel.pages[9][0].item, 0);
  EXPECT_EQ(+panel.pages[9][1].item, kBagTwoItem);
  EXPECT_EQ(panel.page, kShortcutPages);
  int32_t page = 0;
  int32_t entry = 0;
  ASSERT_TRUE(role.FindFreePageEntry(page, entry));
  EXPECT_EQ(page, 1);
  EXPECT_EQ(entry, 0);
}

TEST_F(QuickBarTest, TheEventRulesAddRemoveAndClearPageEntries) {
  FillPage(1);
  panel.pages[2][3].item = kBagOneItem;
  EXPECT_TRUE(role.AddShortcutItem(kCharm, 77, 4));
  const QuickBarEntry& added = panel.pages[1][0];
  EXPECT_EQ(+added.item, kCharm);
  EXPECT_EQ(+added.valueWord, 77);
  EXPECT_EQ(+added.uses, 4);
  panel.pages[1][0].link = 1;
  panel.page = 2;
  EXPECT_TRUE(role.RemoveShortcutItem(kCharm));
  EXPECT_EQ(+panel.pages[1][0].link, 0) << "the entry is cleared whole";
  EXPECT_EQ(+role.QuickBar[0].item, 0) << "the current page is reloaded";
  EXPECT_FALSE(role.RemoveShortcutItem(kCharm));

  role.ClearShortcutItems();
  for (const auto& page : panel.pages)
    for (const QuickBarEntry& entry : page) EXPECT_EQ(+entry.item, 0);

  for (int32_t page = 1; page <= kShortcutPages; ++page) FillPage(page);
  EXPECT_FALSE(role.AddShortcutItem(kCharm, 1, 1)) << "every entry taken";
  EXPECT_EQ(+panel.pages[49][7].item, kBagOneItem);
}

}  // namespace
}  // namespace own_role_test
