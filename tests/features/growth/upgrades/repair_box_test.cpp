// The repair box window: the box's repair kind and title colour, the list of the kind's items from bags 1
// and 2 with their rates and conditions, pages, the ticking limits, the request OK sends, and the
// opening from item use.
#include "features/growth/upgrades/repair_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "items/item_use_world.h"
#include "shell/item_use_live.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

// In each fixture item the kind is the bag number and the third effect pair carries the repair
// code. A box lists an item only when bag and code both match, so kRepairWrongBag has the right
// code in the wrong bag.
constexpr uint16_t kRepairSunSword = 30001;   // bag 1, code 2101
constexpr uint16_t kRepairIceCoat = 30002;    // bag 1, code 2501
constexpr uint16_t kRepairIceBoots = 30003;   // bag 2, code 2502
constexpr uint16_t kRepairWrongBag = 30004;   // bag 2, code 2501: not listed for the ice box
constexpr uint16_t kRepairNoMaximum = 30005;  // bag 1, code 2101, maximum uses 0

// The base class supplies the sender; the own role and the window manager are put in their globals
// by the scope members, so they are still in place while TearDown closes the window.
class RepairBoxTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    // maxUses is what the rate is measured against: 2 uses left of 5 would be 40 percent.
    items.Add({.id = kRepairSunSword,
               .kind = 1,
               .maxUses = 5,
               .name = "sword",
               .effects = {{{0, 0}, {0, 0}, {2101, 0}}}});
    items.Add({.id = kRepairIceCoat,
               .kind = 1,
               .maxUses = 10,
               .name = "coat",
               .effects = {{{0, 0}, {0, 0}, {2501, 0}}}});
    items.Add({.id = kRepairIceBoots,
               .kind = 2,
               .maxUses = 4,
               .name = "boots",
               .effects = {{{0, 0}, {0, 0}, {2502, 0}}}});
    items.Add({.id = kRepairWrongBag,
               .kind = 2,
               .maxUses = 4,
               .name = "wrong",
               .effects = {{{0, 0}, {0, 0}, {2501, 0}}}});
    items.Add({.id = kRepairNoMaximum,
               .kind = 1,
               .maxUses = 0,
               .name = "odd",
               .effects = {{{0, 0}, {0, 0}, {2101, 0}}}});
  }
  void TearDown() override {
    // A window left open by a test is closed first, while the manager and sender still exist; only
    // then are the manager's queues flushed and the sender cleared.
    if (zeb_RepairBox != nullptr) zeb_RepairBox->CloseForm();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Slot `slot` of bag `bag` holds the item with `uses` left and second value slot + 1.
  void Hold(int32_t bag, int32_t slot, uint16_t item, uint8_t uses) {
    // The slot-based second value tells equal items apart: slot 3 gives 4, and two swords in slots
    // 0 and 1 show up as 1 and 2 in the sent request.
    role.SetBagSlot(bag, slot, item, static_cast<uint16_t>(slot + 1), uses);
  }
  Tzeb_RepairBox& Open(uint16_t box, uint8_t uses) {
    OpenRepairBox(box, uses);
    // A fatal ASSERT cannot be used here because the function returns a value.
    EXPECT_NE(zeb_RepairBox, nullptr);
    return *zeb_RepairBox;
  }

  ItemTableFixture items;
  TickerNotices notices;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  // The scopes are declared after the objects they point to, so they are destroyed before them and
  // no global outlives its target.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
};

TEST(RepairBoxRulesTest, KindsTitleColoursAndConditions) {
  // Two families of boxes share the kinds 2101, 2201 and 2301; 40000 is no repair box and gives 0.
  const std::vector<std::pair<uint16_t, int32_t>> kinds = {{48030, 2101}, {48031, 2201}, {48032, 2301},
                                                           {48041, 2501}, {58536, 2101}, {58537, 2201},
                                                           {58538, 2301}, {40000, 0}};
  for (const auto& [box, kind] : kinds) EXPECT_EQ(Tzeb_RepairBox::RepairKindOf(box), kind) << box;
  // 0xFFFFFF and 0xFFFF00 both draw white; 0xFC00 stays.
  EXPECT_EQ(Tzeb_RepairBox::TitleColour(48030), 0xFC00);
  EXPECT_EQ(Tzeb_RepairBox::TitleColour(48031), 0xFFFF);
  EXPECT_EQ(Tzeb_RepairBox::TitleColour(58538), 0xFFFF);
  EXPECT_EQ(Tzeb_RepairBox::TitleColour(48041), 0xFFFF);
  const struct {
    uint8_t uses;
    const char* name;
    uint16_t colour;
  } conditions[] = {{5, "极佳", 0x07FF}, {4, "佳", 0x07FF},   {3, "良好", 0x07E0},
                    {2, "普通", 0xFFFF}, {1, "不佳", 0xFFE0}, {0, "快坏了", 0xF800}};
  // Against a maximum of 5 the samples stand at 100, 80, 60, 40, 20 and 0 percent, one for each
  // name. The two best conditions share a colour, so name and colour are checked separately.
  for (const auto& c : conditions) {
    EXPECT_EQ(Tzeb_RepairBox::ConditionName(c.uses, 5), Utf8ToGb(c.name)) << int{c.uses};
    EXPECT_EQ(Tzeb_RepairBox::ConditionColour(c.uses, 5), c.colour) << int{c.uses};
  }
}

TEST_F(RepairBoxTest, TheIceBoxListsBagOneOfItsKindAndBagTwoOfTheNext) {
  Hold(1, 0, kRepairIceCoat, 7);
  // The sword is in bag 1 but has code 2101, and the next item has 2501 in bag 2, where this box
  // looks for 2502. Neither may appear in the list.
  Hold(1, 1, kRepairSunSword, 2);
  Hold(2, 0, kRepairWrongBag, 1);
  Hold(2, 3, kRepairIceBoots, 4);
  Tzeb_RepairBox& box = Open(48041, 3);
  EXPECT_TRUE(manager.IsRegistered(&box));
  EXPECT_TRUE(manager.modal && manager.modalWindow == &box);
  EXPECT_EQ(box.repairKind, 2501);
  ASSERT_EQ(box.list.size(), 3u) << "the empty entry 0 and two items";
  EXPECT_EQ(box.list[1].item, kRepairIceCoat);
  // 7 uses left of 10 give 70. The sign is the full-width percent character in GB encoding.
  EXPECT_EQ(box.list[1].rate, "70" + GB("％"));
  EXPECT_EQ(box.list[2].item, kRepairIceBoots);
  EXPECT_EQ(box.list[2].secondValue, 4);
  EXPECT_EQ(box.list[2].rate, "100" + GB("％"));
  EXPECT_EQ(box.rowsShown, 2);
  box.PaintAndHitTest(manager);
}

TEST_F(RepairBoxTest, PagesHoldTenRows) {
  // 10 and 11 items lie on either side of the page limit: 10 fill one page, 11 leave a single row
  // on a second.
  for (int32_t n : {10, 11}) {
    // The role keeps its bags between rounds, so the second round rewrites slots 0 to 9 and adds
    // slot 10.
    for (int32_t i = 0; i < n; ++i) Hold(1, i, kRepairSunSword, 1);
    Tzeb_RepairBox& box = Open(48030, 5);
    EXPECT_EQ(box.pageCount, n == 10 ? 1 : 2) << n;
    EXPECT_EQ(box.rowsShown, 10) << n;
    box.PageDown();
    EXPECT_EQ(box.rowsShown, n == 10 ? 10 : 1) << n;
    box.PageDown();
    EXPECT_EQ(box.page, box.pageCount) << "not beyond the last page";
    box.PageUp();
    box.PageUp();
    EXPECT_EQ(box.page, 1);
    // The window must be gone before the next round, because opening while one is up keeps the old
    // window with its old list.
    box.CloseForm();
    manager.FlushQueues();
  }
}

TEST_F(RepairBoxTest, TickingStopsAtTheUsesLeftAndAtWholeItems) {
  Hold(1, 0, kRepairSunSword, 2);
  Hold(1, 1, kRepairSunSword, 5);  // whole: rate 100
  Hold(1, 2, kRepairSunSword, 1);
  Hold(1, 3, kRepairNoMaximum, 3);  // no maximum: rate 0, never ticked, no division
  Tzeb_RepairBox& box = Open(58536, 1);
  EXPECT_EQ(box.list[4].rate, "0" + GB("％"));
  // Row 2 is tried while nothing is ticked, so the refusal can only come from the item being whole
  // and not from the limit. ToggleRow still returns true, as the row does hold an item.
  EXPECT_TRUE(box.ToggleRow(2));
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("此物品良率完整,无须修复")});
  EXPECT_TRUE(box.ToggleRow(1));
  EXPECT_EQ(box.tickedCount, 1);
  // The box has 1 use left and row 1 has taken it, so this damaged item is refused for the limit
  // alone.
  EXPECT_TRUE(box.ToggleRow(3));
  EXPECT_EQ(notices.texts.back(), GB("修复数量已达上限"));
  EXPECT_EQ(box.tickedCount, 1) << "a pack repairs one item";
  EXPECT_TRUE(box.ToggleRow(1));
  EXPECT_EQ(box.tickedCount, 0) << "unticking is never refused";
  // Nothing is ticked at this point, so the limit cannot be what keeps row 4 unticked.
  EXPECT_TRUE(box.ToggleRow(4));
  EXPECT_EQ(box.tickedCount, 0);
  EXPECT_FALSE(box.ToggleRow(5)) << "a row without an item";
  // A press on the first row's rectangle ticks it.
  box.MouseDown({}, box.left + 150, box.top + 100 + 5);
  EXPECT_EQ(box.list[1].ticked, 1);
}

TEST_F(RepairBoxTest, OkSendsTheTickedItemsOnlyWhenThereAreAny) {
  Hold(1, 0, kRepairSunSword, 2);
  Hold(1, 1, kRepairSunSword, 3);
  Tzeb_RepairBox& box = Open(48030, 5);
  box.Confirm();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(zeb_RepairBox, &box) << "the window stays";
  // Ticked in reverse on purpose: the request must still list slot 0 before slot 1. Numbers go low
  // byte first, so 9E BB is 48030 and 31 75 is 30001; each entry is item, second value and uses
  // left, as in 31 75 01 00 02.
  box.ToggleRow(2);
  box.ToggleRow(1);
  box.Confirm();
  // 0x9B 0x1D, box 48030, 0, uses 5, then the entries in list order.
  EXPECT_EQ(SentHex(), "9B 1D 9E BB 00 00 05 31 75 01 00 02 31 75 02 00 03");
  EXPECT_EQ(zeb_RepairBox, nullptr);
}

TEST_F(RepairBoxTest, ItemUseOpensTheBoxWithItsUsesOnce) {
  Hold(1, 0, kRepairSunSword, 2);
  InstallItemUseWorld();
  // The argument packs the box id above its uses in the low byte: 48031 * 256 + 7 = 12295943
  // yields box 48031 with 7 uses. The held sword has code 2101 and this box repairs 2201, so
  // opening does not depend on a matching item.
  ItemUseWorld()->OpenFeature(TItemFeature::RepairBox, 48031 * 256 + 7);
  ASSERT_NE(zeb_RepairBox, nullptr);
  Tzeb_RepairBox* first = zeb_RepairBox;
  EXPECT_EQ(first->box, 48031);
  EXPECT_EQ(first->usesLeft, 7);
  EXPECT_EQ(first->repairKind, 2201);
  EXPECT_TRUE(ItemUseWorld()->FeatureOpen(TItemFeature::RepairBox));
  ItemUseWorld()->OpenFeature(TItemFeature::RepairBox, 58536 * 256 + 1);
  EXPECT_EQ(zeb_RepairBox, first) << "one window at a time";
  RemoveItemUseWorld();
}

}  // namespace
