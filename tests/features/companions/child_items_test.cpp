// The own child's carried items and equipment: pages chosen by the item kind, the removal modes and the
// tools' lowest grade, equipping into an occupied slot, the counts and the weight, and the medicine run
// with the bytes it sends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "features/companions/child_manager.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"

namespace {

constexpr uint16_t kItemsTool = 45010;     // a tool: removed by its lowest grade
constexpr uint16_t kItemsCloth = 41001;    // page 1 (kind 2)
constexpr uint16_t kItemsBook = 12001;     // page 2 (kind 12)
constexpr uint16_t kItemsPill = 20001;     // page 3 (kind 20): internal force + 100
constexpr uint16_t kItemsBigPill = 20002;  // page 3: internal force + 500 (second effect)
constexpr uint16_t kItemsOther = 20003;    // page 3: another attribute
constexpr uint16_t kItemsStone = 34001;    // page 4 (kind 34)
constexpr uint16_t kItemsNoPage = 48001;   // kind 48: no page
constexpr int32_t kItemsInnerForce = 27;

// Writes an effect pair (attribute code, amount) into the fixture's record of the item.
void SetItemEffect(uint16_t item, int32_t pair, int32_t code, int32_t amount) {
  const int32_t record = ItemRecordOfNumber(item);
  auto* bytes =
      const_cast<uint8_t*>(ItemTableView.records) + static_cast<size_t>(record) * kItemDefinitionBytes;
  std::memcpy(bytes + 134 + pair * 8, &code, 4);
  std::memcpy(bytes + 138 + pair * 8, &amount, 4);
}

class ChildItemsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    items.Add({.id = kItemsTool, .kind = 20, .maxUses = 9, .weight = 3});
    items.Add({.id = kItemsCloth, .kind = 2, .maxUses = 4, .weight = 5});
    items.Add({.id = kItemsBook, .kind = 12, .weight = 1});
    items.Add({.id = kItemsPill, .kind = 20, .weight = 1});
    items.Add({.id = kItemsBigPill, .kind = 20, .weight = 1});
    items.Add({.id = kItemsOther, .kind = 20, .weight = 1});
    items.Add({.id = kItemsStone, .kind = 34, .weight = 7});
    items.Add({.id = kItemsNoPage, .kind = 48, .weight = 2});
    SetItemEffect(kItemsPill, 0, kItemsInnerForce, 100);
    SetItemEffect(kItemsBigPill, 0, 26, 9);
    SetItemEffect(kItemsBigPill, 1, kItemsInnerForce, 500);
    SetItemEffect(kItemsOther, 0, 26, 100);
    Sent();
  }

  const TChildItemEntry& Slot(int32_t page, int32_t index) const {
    return children.CarriedPages[static_cast<size_t>(page)][static_cast<size_t>(index)];
  }
  std::vector<uint16_t> PageItems(int32_t page) const {
    std::vector<uint16_t> ids;
    for (const TChildItemEntry& s : children.CarriedPages[static_cast<size_t>(page)])
      if (s.item != 0) ids.push_back(s.item);
    return ids;
  }

  ItemTableFixture items;
  TDox_ChildManager children;
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
};

TEST_F(ChildItemsTest, ItemsGoToThePageOfTheirKindAndOthersAreIgnored) {
  const struct {
    uint16_t item;
    int32_t page;
  } cases[] = {{kItemsCloth, 0}, {kItemsBook, 1}, {kItemsPill, 2}, {kItemsStone, 3}, {kItemsNoPage, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(TDox_ChildManager::CarriedPageOf(c.item), c.page) << c.item;
    children.AddCarriedItem(c.item, 7, 2);
  }
  EXPECT_EQ(PageItems(0), std::vector<uint16_t>{kItemsCloth});
  EXPECT_EQ(PageItems(3), std::vector<uint16_t>{kItemsStone});
  EXPECT_EQ(children.CountCarriedItems(), 4);
  // An item without a page is neither counted nor removed from anywhere.
  children.FindCarriedItemSlot(1, kItemsNoPage, 2, 7);
  EXPECT_EQ(children.CountCarriedItemOf(1, kItemsNoPage, 2, 7), 0);
}

TEST_F(ChildItemsTest, AFullPageKeepsTheItemOut) {
  for (int32_t i = 0; i < kChildItemPageEntries + 1; ++i)
    children.AddCarriedItem(kItemsBook, static_cast<uint16_t>(i), 1);
  EXPECT_EQ(children.CountCarriedItemOf(1, kItemsBook, 0, 0), kChildItemPageEntries);
  EXPECT_EQ(Slot(1, kChildItemPageEntries - 1).secondValue, kChildItemPageEntries - 1);
}

TEST_F(ChildItemsTest, RemovalTakesToolsByLowestGradeAndOthersByMode) {
  children.AddCarriedItem(kItemsTool, 0, 3);
  children.AddCarriedItem(kItemsTool, 0, 1);
  children.AddCarriedItem(kItemsTool, 0, 1);
  // Whatever the message names, a tool leaves from its lowest grade, ties to the lowest slot.
  children.FindCarriedItemSlot(1, kItemsTool, 3, 0);
  EXPECT_EQ(Slot(2, 0).grade, 3);
  EXPECT_EQ(Slot(2, 1).item, 0);
  EXPECT_EQ(Slot(2, 2).grade, 1);

  children.AddCarriedItem(kItemsCloth, 5, 2);  // page 1, slot 0
  children.AddCarriedItem(kItemsCloth, 6, 4);  // slot 1
  children.SetCarriedItemState(kItemsCloth, 6, 16, 4);
  // Mode 1 wants item, value and grade; mode 3 also state 18: neither matches here.
  children.FindCarriedItemSlot(1, kItemsCloth, 2, 6);
  children.FindCarriedItemSlot(3, kItemsCloth, 2, 5);
  EXPECT_EQ(PageItems(0).size(), 2u);
  // Mode 2 ignores value and grade but wants the errand state.
  children.FindCarriedItemSlot(2, kItemsCloth, 0, 0);
  EXPECT_EQ(Slot(0, 0).item, kItemsCloth);
  EXPECT_EQ(Slot(0, 1).item, 0);
  children.FindCarriedItemSlot(1, kItemsCloth, 2, 5);
  EXPECT_TRUE(PageItems(0).empty());
}

TEST_F(ChildItemsTest, CountedItemsTakeTheirDefaultGradeAndErrandGoodsLeaveByTheirMark) {
  children.AddCarriedItemCounts({{kItemsCloth, 2}, {kItemsNoPage, 3}, {kItemsBook, 0}});
  EXPECT_EQ(children.CountCarriedItem(kItemsCloth, 4), 2);
  EXPECT_EQ(children.CountCarriedItems(), 2);
  // Goods taken along on an errand are marked 16; the server's list removes marked ones only.
  children.SetCarriedItemState(kItemsCloth, 0, 16, 4);
  children.RemoveErrandItems({{kItemsCloth, 0, 4, 0}, {kItemsCloth, 0, 4, 0}});
  EXPECT_EQ(children.CountCarriedItems(), 1);
  EXPECT_EQ(Slot(0, 1).item, kItemsCloth);
  EXPECT_EQ(Slot(0, 1).state, 0);
}

TEST_F(ChildItemsTest, CountsAndGradesFollowTheSlots) {
  children.AddCarriedItem(kItemsCloth, 1, 4);
  children.AddCarriedItem(kItemsCloth, 2, 4);
  children.AddCarriedItem(kItemsCloth, 2, 3);
  children.AddCarriedItem(kItemsStone, 0, 4);
  EXPECT_EQ(children.CountCarriedItem(kItemsCloth, 4), 2);
  EXPECT_EQ(children.CountCarriedItemOf(1, kItemsCloth, 0, 0), 3);
  EXPECT_EQ(children.CountCarriedItemOf(2, kItemsCloth, 4, 2), 1);
  EXPECT_EQ(children.CountCarriedItemOf(5, kItemsCloth, 4, 2), 0);
  // One weight per slot, whatever the second value says.
  EXPECT_EQ(children.CarriedWeight(), 5 + 5 + 5 + 7);
  children.ChangeCarriedItemGrade(kItemsCloth, 2, 9, 3);
  EXPECT_EQ(Slot(0, 2).grade, 9);
  // Equipment slots 1-8 count, slot 9 does not.
  children.Equipment[7] = {kItemsCloth, 0, 1};
  children.Equipment[8] = {kItemsCloth, 0, 1};
  EXPECT_EQ(children.CountCarriedItems(), 5);
}

TEST_F(ChildItemsTest, LoadingAndCompactingKeepTheOrder) {
  std::string entries(5 * 308, '\0');
  const auto put = [&entries](int32_t at, uint16_t item, uint16_t value, uint8_t grade) {
    std::memcpy(entries.data() + at * 5, &item, 2);
    std::memcpy(entries.data() + at * 5 + 2, &value, 2);
    entries[static_cast<size_t>(at * 5 + 4)] = static_cast<char>(grade);
  };
  put(3, kItemsCloth, 11, 1);
  put(100, kItemsBook, 0, 2);
  put(307, kItemsCloth, 12, 1);
  children.AddCarriedItem(kItemsStone, 0, 0);  // cleared by the load
  children.LoadCarriedItems(reinterpret_cast<const uint8_t*>(entries.data()), 308);
  EXPECT_EQ(PageItems(0), (std::vector<uint16_t>{kItemsCloth, kItemsCloth}));
  EXPECT_EQ(Slot(0, 1).secondValue, 12);
  EXPECT_TRUE(PageItems(3).empty());

  children.CarriedPages[0][5] = {kItemsCloth, 20, 1, 0};
  children.CarriedPages[0][1] = {};
  children.CompactCarriedItems();
  EXPECT_EQ(Slot(0, 0).secondValue, 11);
  EXPECT_EQ(Slot(0, 1).secondValue, 20);
  EXPECT_EQ(Slot(0, 2).item, 0);
}

TEST_F(ChildItemsTest, EquippingReturnsTheWornPieceBeforeTakingTheNewOne) {
  constexpr int32_t kChild = 30000001;
  children.Equipment[0] = {kItemsCloth, 1, 4};
  children.AddCarriedItem(kItemsCloth, 2, 5);
  children.SetCarriedItemState(kItemsCloth, 2, 18, 5);
  children.EquipOwnChild(kChild, kItemsCloth, 1, 5, 2);
  EXPECT_EQ(+children.Equipment[0].value, 2);
  // The old piece took the first empty slot, the marked one was removed.
  EXPECT_EQ(Slot(0, 0).secondValue, 0);
  EXPECT_EQ(Slot(0, 1).secondValue, 1);
  EXPECT_EQ(PageItems(0).size(), 1u);

  children.UnequipOwnChild(kChild, kItemsCloth, 1, 5, 2);
  EXPECT_EQ(+children.Equipment[0].item, 0);
  EXPECT_EQ(PageItems(0).size(), 2u);
  // Slots outside 1-9 change nothing.
  children.EquipOwnChild(kChild, kItemsCloth, 10, 5, 2);
  children.UnequipOwnChild(kChild, kItemsCloth, 0, 5, 2);
  EXPECT_EQ(PageItems(0).size(), 2u);
}

TEST_F(ChildItemsTest, LooksFollowEquipmentSlotsOneThreeAndSix) {
  const int32_t slot = children.CreateChild(30000002);
  ASSERT_GE(slot, 0);
  TDox_ChildMan& child = *children.ChildAt(slot);
  children.SetChildLook(30000002, 41001, 1, 3, 7);
  children.SetChildLook(30000002, 41002, 3, 0, 0);
  children.SetChildLook(30000002, 41003, 6, 0, 0);
  children.SetChildLook(30000002, 41004, 2, 0, 0);
  EXPECT_EQ(child.Looks[0].item, 41001);
  EXPECT_EQ(child.Looks[0].value, 7);
  EXPECT_EQ(child.Looks[0].flag, 3);
  EXPECT_EQ(child.Looks[1].item, 41002);
  EXPECT_EQ(child.Looks[2].item, 41003);
  children.UnequipOwnChild(30000002, 41002, 3, 0, 0);
  EXPECT_EQ(child.Looks[1].item, 0);
}

TEST_F(ChildItemsTest, MedicineIsUsedUntilTheValueIsLiftedAndOnlySentSlotsAreEmptied) {
  struct Case {
    const char* name;
    std::vector<TChildItemEntry> page;
    int32_t current, threshold;
    bool used;
    std::string sent;
    std::vector<uint16_t> left;
  };
  const std::string pill = "A4 1B 21 4E 00 00 02";     // 164/27: 20001, value 0, grade 2
  const std::string bigPill = "A4 1B 22 4E 03 00 01";  // 20002, value 3, grade 1
  const Case cases[] = {
      {"one medicine lifts the value alone",
       {{kItemsBigPill, 3, 1, 0}, {kItemsPill, 0, 2, 0}},
       0,
       300,
       true,
       bigPill,
       {kItemsPill}},
      {"small ones are used, the one that ends the run stays",
       {{kItemsOther, 0, 1, 0}, {kItemsPill, 0, 2, 0}, {kItemsPill, 0, 2, 0}, {kItemsBigPill, 3, 1, 0}},
       50,
       260,
       true,
       pill + " | " + pill,
       {kItemsOther, kItemsBigPill}},
      {"nothing for the attribute", {{kItemsOther, 0, 1, 0}}, 0, 300, false, "", {kItemsOther}},
  };
  for (const Case& c : cases) {
    children.ClearCarriedItems();
    for (size_t i = 0; i < c.page.size(); ++i) children.CarriedPages[2][i] = c.page[i];
    EXPECT_EQ(children.UseMedicine(kItemsInnerForce, c.current, c.threshold), c.used) << c.name;
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(PageItems(2), c.left) << c.name;
  }
}

}  // namespace
