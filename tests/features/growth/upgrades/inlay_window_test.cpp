// The inlay and strengthening window: the target and material checks of each kind (drags through the
// grids' own drop), the requests OK sends, the suit-stone level display read from Dat\SuitStone.dat (a cap
// byte above 15 read as 15), the strengthening answers of 169/210 and the extra-material records of
// 169/209 that kind 3 checks.
#include "features/growth/upgrades/inlay_window.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "features/growth/growth_live.h"
#include "items/item_table.h"
#include "items/item_use_checks.h"
#include "media/resource_root.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/family_body.h"
#include "support/item_file_writer.h"
#include "upgrade_fixture.h"

namespace {

constexpr uint16_t kLowCapStone = 61811;   // cap 5, attribute 1 (攻加), tier 1
constexpr uint16_t kHighCapStone = 61812;  // cap byte 16, attribute 3 (闪避加), tier 2

class InlayWindowTest : public UpgradeWindowTest {
 protected:
  void SetUp() override {
    UpgradeWindowTest::SetUp();
    savedRoot_ = ResourceRoot;
    ResourceRoot = dir.Path();
    dir.Write("dat/SuitStone.dat", SuitStoneFileBytes({{kLowCapStone, 5, 1, 1}, {kHighCapStone, 16, 2, 3}}));
    LoadSuitStoneTable();
    items.gear = {{kLowCapStone, 4}, {kHighCapStone, 4}, {61831, 4}, {44119, 5},
                  {44120, 5},        {44121, 5},         {11178, 1}};
  }
  void TearDown() override {
    if (Mox_Inlay != nullptr) Mox_Inlay->CloseForm();
    ExtraItemRecords().clear();
    ClearHammerFlags();
    ResourceRoot = savedRoot_;
    LoadSuitStoneTable();
    UpgradeWindowTest::TearDown();
  }
  TMox_Inlay& Open(int32_t kind) {
    OpenInlayWindow(kind);
    EXPECT_NE(Mox_Inlay, nullptr);
    return *Mox_Inlay;
  }
  // The list shows bag 4 and the item of its slot `index` goes into the cell.
  void FromBagFour(TMox_Inlay& window, int32_t index, TDox_Grid& cell) {
    window.list->tag = 3;
    Drag(*window.list, index, cell);
  }

  ScratchDir dir;
  std::string savedRoot_;
};

TEST_F(InlayWindowTest, StoneStrengtheningShowsLevelsAsksForTheRightStoneAndFollowsTheAnswers) {
  bags.bags[3] = {{kLowCapStone, 0, 7, 0}, {44120, 0, 1, 0}, {44119, 0, 1, 0}};
  TMox_Inlay& window = Open(TMox_Inlay::kStoneStrengthen);
  EXPECT_EQ(window.ShownCap(), 0) << "no pips while the target cell is empty";
  FromBagFour(window, 0, *window.targetCell);
  ASSERT_EQ(window.TargetSlot().itemId, kLowCapStone);
  EXPECT_EQ(window.ShownCap(), 5);
  EXPECT_EQ(window.pipOffset, (402 - 5 * 21) / 2);
  EXPECT_EQ(window.currentText.text, "0" + GB("级:") + GB("效果无"));
  EXPECT_EQ(window.nextText.text, "1" + GB("级:") + GB("攻加") + "10");
  const int32_t centre = window.left + 201;
  EXPECT_EQ(window.currentText.x, centre - static_cast<int32_t>(window.currentText.text.size()) * 8 - 16);
  EXPECT_EQ(window.nextText.x, centre + 16);
  EXPECT_EQ(window.currentText.y, window.top + 320);

  // Level 0 takes stone 44119 only.
  Drag(*window.list, 1, *window.materialCell);
  EXPECT_EQ(window.MaterialSlot().itemId, 0);
  EXPECT_EQ(hud.TakeNotices(), GB("请放入强化石") + "|");
  Drag(*window.list, 2, *window.materialCell);
  EXPECT_EQ(window.MaterialSlot().itemId, 44119);
  window.Confirm();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9F 38 73 F1 00 00 07 57 AC 00 00 01"});
  EXPECT_EQ(Mox_Inlay, &window) << "open for the answer";

  // Success to level 1: the stone is used up, the target goes up a level.
  ASSERT_TRUE(Send(169, TFamilyBody(210).Byte(1).Byte(1).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), GB("强化成功") + "|" + GB("物品升级") + "|");
  EXPECT_EQ(window.MaterialSlot().itemId, 0);
  EXPECT_EQ(window.TargetSlot().secondValue, 1);
  EXPECT_EQ(window.currentText.text, "1" + GB("级:") + GB("攻加") + "10");
  EXPECT_EQ(window.nextText.text, "2" + GB("级:") + GB("攻加") + "20");
  // A failure that keeps the level posts no rise; one that breaks the stone empties both cells.
  ASSERT_TRUE(Send(169, TFamilyBody(210).Byte(0).Byte(1).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), GB("强化失败") + "|");
  ASSERT_TRUE(Send(169, TFamilyBody(210).Byte(0).Byte(0).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), GB("强化失败") + "|" + GB("物品损毁") + "|");
  EXPECT_EQ(window.TargetSlot().itemId, 0);
  EXPECT_EQ(window.ShownCap(), 0);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(InlayWindowTest, ACapByteAboveFifteenIsReadAsFifteenAndTheTopLevelSendsNothing) {
  bags.bags[3] = {{kHighCapStone, 15, 0, 0}, {kHighCapStone, 14, 0, 0}, {44121, 0, 0, 0}, {61831, 0, 0, 0}};
  TMox_Inlay& window = Open(TMox_Inlay::kStoneStrengthen);
  FromBagFour(window, 0, *window.targetCell);
  EXPECT_EQ(window.ShownCap(), 15);
  EXPECT_EQ(window.pipOffset, (402 - 15 * 21) / 2);
  EXPECT_EQ(window.currentText.text, "15" + GB("级:") + GB("闪避加") + "150");
  EXPECT_EQ(window.nextText.text, GB("已达上限"));
  window.Confirm();
  EXPECT_EQ(hud.TakeNotices(), GB("已达强化上限") + "|");
  EXPECT_TRUE(h.TakeQueued().empty());

  // From level 11 on any material goes in; a stone without a record is taken with no level display.
  TMox_Inlay& second = Open(TMox_Inlay::kStoneStrengthen);
  EXPECT_EQ(Mox_Inlay, &second);
  FromBagFour(second, 1, *second.targetCell);
  EXPECT_EQ(second.nextText.text, "15" + GB("级:") + GB("闪避加") + "150");
  FromBagFour(second, 2, *second.materialCell);
  EXPECT_EQ(second.MaterialSlot().itemId, 44121);
  EXPECT_TRUE(second.AcceptTarget(61831, 0, 0));
  EXPECT_EQ(second.stoneRecord, -1);
  EXPECT_FALSE(second.AcceptTarget(44119, 0, 0)) << "a strengthening stone is no target";
  EXPECT_EQ(hud.TakeNotices(), "");
}

TEST_F(InlayWindowTest, AttributeInlayRefusesFullItemsAndSendsTheTargetAndMaterial) {
  items.kinds = {{61901, 34}};
  struct Case {
    uint16_t item;
    uint16_t second;
    bool accepted;
    std::string notices;
  };
  const Case cases[] = {
      {11178, 0x1020, false, GB("镶嵌格数已满") + "|"},  // both places used
      {11178, 0x1000, true, ""},                         // the high nibble only
      {11178, 0x01E0, true, ""},                         // bits 5-8 only
      {11178, 0x0010, true, ""},                         // bit 4 is no inlay place
      {61901, 0, false, ""},                             // a fourth-bag item is no target
  };
  TMox_Inlay& window = Open(TMox_Inlay::kAttributeInlay);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    EXPECT_EQ(window.AcceptTarget(c.item, c.second, 0), c.accepted);
    EXPECT_EQ(hud.TakeNotices(), c.notices);
  }
  EXPECT_TRUE(window.AcceptMaterial(61901, 0, 0));
  EXPECT_FALSE(window.AcceptMaterial(11178, 0, 0));

  bags.bags[0] = {{11178, 0x1000, 3, 0}};
  bags.bags[3] = {{61901, 9, 2, 0}};
  TMox_Inlay& filled = Open(TMox_Inlay::kAttributeInlay);
  Drag(*filled.list, 0, *filled.targetCell);
  FromBagFour(filled, 0, *filled.materialCell);
  filled.Confirm();
  // The material's second value and grade are not part of kind 1's request.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9F 34 AA 2B 00 10 03 CD F1"});
  EXPECT_EQ(Mox_Inlay, nullptr) << "closed after sending";
}

TEST_F(InlayWindowTest, TianqinStrengtheningSendsEmptyCellsAsZerosAndEndsBothHammers) {
  HammerActive = {1, 1};
  TMox_Inlay& window = Open(TMox_Inlay::kTianqinStrengthen);
  items.kinds = {{11186, 5}, {37297, 20}};
  EXPECT_TRUE(window.AcceptTarget(11186, 0, 0));
  EXPECT_FALSE(window.AcceptTarget(37297, 0, 0));
  EXPECT_TRUE(window.AcceptMaterial(37297, 0, 0));
  EXPECT_FALSE(window.AcceptMaterial(11186, 0, 0));
  window.Confirm();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9F 35 00 00 00 00 00 00 00"});
  EXPECT_EQ(HammerActive, (std::array<uint8_t, 2>{0, 0}));
  EXPECT_EQ(Mox_Inlay, nullptr);
}

TEST_F(InlayWindowTest, GearInlayChecksTheStoneTierAgainstTheExtraMaterialRecord) {
  // Key 0x0102: two usable tiers, tier 1 free, tier 2 taken.
  TFamilyBody records(209);
  records.Word(0x0102).Zeros(3).Byte(2).Zeros(4).Byte(0).Zeros(3).Byte(1).Zeros(3).Byte(0).Zeros(28);
  records.Word(0x0200).Zeros(20);  // a partial record is left out
  ASSERT_TRUE(Send(169, records.Bytes()));
  ASSERT_EQ(ExtraItemRecords().size(), 1u);

  TMox_Inlay& window = Open(TMox_Inlay::kGearInlay);
  // Without an upgrade class no item is a target.
  EXPECT_FALSE(window.AcceptTarget(11178, 0x0102, 0));
  EXPECT_FALSE(window.AcceptMaterial(kLowCapStone, 0, 0));
  EXPECT_EQ(hud.TakeNotices(), GB("未放入武器防具,或武器防具不符") + "|");

  items.upgrade = {{11178, 3}, {12179, 3}};
  bags.bags[0] = {{11178, 0x0102, 4, 0}, {12179, 0x0999, 0, 0}};
  bags.bags[3] = {{kLowCapStone, 0, 1, 0}};
  TMox_Inlay& filled = Open(TMox_Inlay::kGearInlay);
  Drag(*filled.list, 0, *filled.targetCell);
  ASSERT_EQ(filled.TargetSlot().itemId, 11178);
  EXPECT_FALSE(filled.AcceptMaterial(kHighCapStone, 0, 0)) << "tier 2 is taken";
  EXPECT_FALSE(filled.AcceptMaterial(44119, 0, 0)) << "not a suit stone";
  EXPECT_EQ(hud.TakeNotices(), GB("请放入相对应之原料") + "|" + GB("未放入武器防具,或武器防具不符") + "|");
  FromBagFour(filled, 0, *filled.materialCell);
  ASSERT_EQ(filled.MaterialSlot().itemId, kLowCapStone);
  filled.Confirm();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9F 37 AA 2B 02 01 04 73 F1 00 00 01"});

  // A target whose key has no record refuses every stone.
  TMox_Inlay& other = Open(TMox_Inlay::kGearInlay);
  EXPECT_TRUE(other.AcceptTarget(12179, 0x0999, 0));
  Drag(*other.list, 1, *other.targetCell);
  EXPECT_FALSE(other.AcceptMaterial(kLowCapStone, 0, 0));
  EXPECT_EQ(hud.TakeNotices(), GB("未放入武器防具,或武器防具不符") + "|");
}

TEST_F(InlayWindowTest, OneWindowAtATimeHoldsOffATradeAndTheListTakesItemsOnlyIntoFreeSlots) {
  TGrowthLive& growth = GrowthLive();
  EXPECT_FALSE(growth.InlayWindowPresent());
  // Scene effect 150 names no kind (1); the inlay list names its kind.
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::Inlay, {});
  ASSERT_NE(Mox_Inlay, nullptr);
  EXPECT_EQ(Mox_Inlay->kind, TMox_Inlay::kAttributeInlay);
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::Inlay, {4});
  EXPECT_EQ(Mox_Inlay->kind, TMox_Inlay::kStoneStrengthen);
  TMox_Inlay& first = Open(TMox_Inlay::kAttributeInlay);
  EXPECT_TRUE(growth.InlayWindowPresent());
  EXPECT_TRUE(first.AcceptListDrop(0)) << "an empty tab takes anything";
  TMox_Inlay& second = Open(TMox_Inlay::kStoneStrengthen);
  EXPECT_EQ(Mox_Inlay, &second);
  manager.FlushQueues();
  second.cancelButton->onClick(second.cancelButton, 0);
  EXPECT_EQ(Mox_Inlay, nullptr);
  EXPECT_FALSE(growth.InlayWindowPresent());

  bags.bags[3] = {{kLowCapStone, 0, 0, 0}};
  TMox_Inlay& third = Open(TMox_Inlay::kStoneStrengthen);
  third.list->tag = 3;
  EXPECT_FALSE(third.AcceptListDrop(0)) << "the slot holds a stone";
  EXPECT_TRUE(third.AcceptListDrop(7));
}

}  // namespace
