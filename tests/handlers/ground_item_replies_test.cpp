// The ground items' and remains' messages through the stage controller's dispatch: the scene's lists
// (61, 66), remains added and refused (131, 132), drops (13) with the work-bonus items, items and remains
// gone (53) and taken (17), the own pick-up's answers (16, 168), a death with remains (29) and the
// permission to pick (41); bodies cut short.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/followers/remains.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/ground_items.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "scene/scene_ctrl.h"
#include "services/growth_services.h"
#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/null_growth_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/cursor.h"

namespace {

constexpr uint16_t kGroundReplyPotion = 100;  // kind 1
constexpr uint16_t kGroundReplyBonusA = 37147;
constexpr uint16_t kGroundReplyBonusB = 58397;
constexpr int32_t kGroundReplyOwnId = 4321;

class BonusRecorder : public TNullGrowthServices {
 public:
  void AdjustWorkItemBonus(uint16_t item, int32_t change) override { changes.emplace_back(item, change); }
  std::vector<std::pair<uint16_t, int32_t>> changes;
};

class GroundItemRepliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    items.SetUnknown({.id = 0, .kind = 48});
    items.Add({.id = kGroundReplyPotion, .kind = 1, .maxUses = 10, .weight = 2});
    items.Add({.id = kGroundReplyBonusA, .kind = 1, .maxUses = 10, .weight = 1});
    items.Add({.id = kGroundReplyBonusB, .kind = 1, .maxUses = 10, .weight = 1});
    h.stage->LoginId = kGroundReplyOwnId;
    CreateSceneController();
    ASSERT_NE(qo_GdItemManager, nullptr);
    ASSERT_NE(qo_BodyManager, nullptr);
    own = qo_ManManager->EnterScene(10, 20);
    h.TakeJournal();
  }
  void TearDown() override { FreeSceneController(); }
  bool Send(uint8_t type, const std::string& hex) {
    try {
      h.stage->Dispatch(type, HexBytes(hex));
      return true;
    } catch (const Exception&) {
      return false;
    }
  }
  std::vector<std::string> Tickers() {
    std::vector<std::string> tickers;
    for (const std::string& entry : h.TakeJournal()) {
      if (entry.rfind("ticker ", 0) == 0) tickers.push_back(entry.substr(7));
    }
    return tickers;
  }
  int32_t InState(uint16_t item, uint8_t state) const {
    int32_t n = 0;
    for (const Bag& bag : qo_Role->Bags) {
      for (const BagSlot& slot : bag) n += slot.item == item && SlotState(slot) == state ? 1 : 0;
    }
    return n;
  }
  Tqo_GdItemManager& ground() { return *qo_GdItemManager; }
  Tqo_BodyManager& remains() { return *qo_BodyManager; }

  StageHarness h;
  ItemTableFixture items;
  BonusRecorder bonuses;
  ScopedGlobal<TGrowthServices> growthSlot{GrowthServices, &bonuses};
  Tqo_Man* own = nullptr;
};

TEST_F(GroundItemRepliesTest, TheScenesListReplacesTheGroundItems) {
  // Item 100 at (0x20, 0x30), a record with item 0 (skipped), item 102 at (1, 2).
  Send(61, "64 00 02 00 01 20 00 30 00  00 00 05 00 01 20 00 30 00  66 00 00 00 03 01 00 02 00");
  ASSERT_EQ(ground().Count(), 2);
  const Tqo_GroundItem* first = ground().ItemAt(0);
  EXPECT_EQ(first->itemId, 100);
  EXPECT_EQ(first->valueWord, 2);
  EXPECT_EQ(first->uses, 1);
  EXPECT_EQ(first->x, 0x20);
  EXPECT_EQ(first->y, 0x30);
  // A list cut inside its second record keeps the first.
  EXPECT_FALSE(Send(61, "67 00 00 00 01 01 00 01 00  68 00"));
  EXPECT_EQ(ground().Count(), 1);
  Send(61, "");
  EXPECT_EQ(ground().Count(), 0);
}

TEST_F(GroundItemRepliesTest, RemainsListsAddedAndRefused) {
  const int32_t slot = qo_PlayerManager->AddPlayer(0x1234);
  qo_PlayerManager->GetPlayer(slot)->SetName("Bob");
  // 66: a pile of player 0x1234, one with key 0 (skipped).
  Send(66, "34 12 00 00 09 00 02 00 40 00 50 00  01 00 00 00 00 00 02 00 40 00 50 00");
  ASSERT_EQ(remains().Count(), 1);
  EXPECT_EQ(remains().BodyAt(0)->name, "Bob" + GB("的遗物"));
  // 131 adds without clearing; 66 clears first.
  Send(131, "00 00 00 00 0A 00 02 00 41 00 51 00");
  EXPECT_EQ(remains().Count(), 2);
  Send(66, "E1 10 00 00 0B 00 03 00 41 00 51 00");
  ASSERT_EQ(remains().Count(), 1);
  // 132 for the own character's pile.
  remains().MarkPending(remains().BodyAt(0));
  Send(132, "0B 00 03 00");
  EXPECT_EQ(remains().BodyAt(0)->pending, 0);
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("负重不足无法捡取")});
  EXPECT_FALSE(Send(132, "0B 00"));
}

TEST_F(GroundItemRepliesTest, DropsOfItemsAndRemainsAndTheLastBonusPiece) {
  // Another person's drop lies on the ground; a drop with value word 1 is remains.
  Send(13, "09 00 00 00 64 00 00 00 01 01 00 02 00  09 00 00 00 65 00 01 00 00 03 00 04 00");
  EXPECT_EQ(ground().Count(), 1);
  EXPECT_EQ(remains().Count(), 1);
  // The own drop of the only bonus piece: the placeholder lies, the slot goes, the bonus falls.
  ASSERT_TRUE(qo_Role->AddItem(kGroundReplyBonusA, 0, 1, kSlotDropRequested));
  ground().AddItemWithKey(kGroundReplyBonusA, 0, 5, 6, 1, -1, 0);
  Send(13, "E1 10 00 00 1B 91 00 00 01 05 00 06 00");
  EXPECT_EQ(ground().ItemAt(1)->state, Tqo_GroundItem::kLying);
  EXPECT_EQ(ground().Count(), 2);
  EXPECT_EQ(InState(kGroundReplyBonusA, kSlotDropRequested), 0);
  EXPECT_EQ(bonuses.changes, (std::vector<std::pair<uint16_t, int32_t>>{{kGroundReplyBonusA, -100}}));
  // With a second piece left, the bonus stays.
  ASSERT_TRUE(qo_Role->AddItem(kGroundReplyBonusA, 0, 1, kSlotNormal));
  ASSERT_TRUE(qo_Role->AddItem(kGroundReplyBonusA, 0, 1, kSlotDropRequested));
  Send(13, "E1 10 00 00 1B 91 00 00 01 05 00 06 00");
  EXPECT_EQ(bonuses.changes.size(), 1u);
  // The own remains touch no bag slot.
  ASSERT_TRUE(qo_Role->AddItem(kGroundReplyPotion, 1, 1, kSlotDropRequested));
  Send(13, "E1 10 00 00 64 00 01 00 01 05 00 06 00");
  EXPECT_EQ(InState(kGroundReplyPotion, kSlotDropRequested), 1);
}

TEST_F(GroundItemRepliesTest, TheOwnPickUpIsConfirmedOrRefusedAndTheFirstBonusPieceCounts) {
  Send(61, "1D E4 00 00 01 05 00 06 00  64 00 00 00 01 07 00 08 00");
  ground().RequestPickUp(ground().ItemAt(0));
  ground().RequestPickUp(ground().ItemAt(1));
  Send(16, "1D E4 00 00 01 05 00 06 00");
  EXPECT_EQ(ground().Count(), 1);
  EXPECT_EQ(InState(kGroundReplyBonusB, kSlotNormal), 1);
  EXPECT_EQ(bonuses.changes, (std::vector<std::pair<uint16_t, int32_t>>{{kGroundReplyBonusB, 100}}));
  Send(168, "64 00 00 00 01 07 00 08 00");
  EXPECT_EQ(ground().ItemAt(1)->state, Tqo_GroundItem::kLying);
  EXPECT_EQ(InState(kGroundReplyPotion, kSlotPickedUp), 0);
}

TEST_F(GroundItemRepliesTest, GoneAndTakenTellItemsFromRemainsByTheValueWord) {
  Send(61, "64 00 02 00 01 20 00 30 00  64 00 04 00 01 20 00 30 00");
  Send(131, "00 00 00 00 64 00 03 00 20 00 30 00  00 00 00 00 64 00 01 00 20 00 30 00");
  // 53: value word 3 (odd) is the pile, value word 2 the item.
  Send(53, "64 00 03 00 00 20 00 30 00  64 00 02 00 01 20 00 30 00");
  EXPECT_EQ(remains().Count(), 1);
  EXPECT_EQ(ground().Count(), 1);
  // 17: value word 1 is the pile; the carried item taken by someone ends the drag with a notice.
  ground().ItemAt(1)->BeginCarry();
  ASSERT_TRUE(qo_Cursor == nullptr || qo_Cursor->carrying);
  Send(17, "09 00 00 00 64 00 01 00 00 20 00 30 00");
  Send(17, "09 00 00 00 64 00 04 00 01 20 00 30 00");
  EXPECT_EQ(remains().Count(), 0);
  EXPECT_EQ(ground().Count(), 0);
  if (qo_Cursor != nullptr) {
    EXPECT_FALSE(qo_Cursor->carrying);
    EXPECT_EQ(Tickers(), std::vector<std::string>{GB("物品已被别人捡走")});
  }
  EXPECT_FALSE(Send(17, "09 00 00 00 64 00 04 00"));
}

TEST_F(GroundItemRepliesTest, ADeathLeavesRemainsAndThePermissionToPickIsAnnounced) {
  ASSERT_GE(qo_ManManager->FindOrAddMan(777), 0);
  std::string body = HexBytes("09 03 00 00 0C 00 02 00 40 00 50 00 00 00") + std::string(50, '\0') +
                     own_role_test::AttributeBlock(false);
  h.stage->Dispatch(29, body);
  EXPECT_LT(qo_ManManager->IndexOfId(777), 0);
  ASSERT_EQ(remains().Count(), 1);
  EXPECT_EQ(remains().BodyAt(0)->ownerId, 777);
  // A body too short for its skipped block ends after the pile is added; the person stays.
  ASSERT_GE(qo_ManManager->FindOrAddMan(778), 0);
  EXPECT_FALSE(Send(29, "0A 03 00 00 0D 00 02 00 40 00 50 00 00 00"));
  EXPECT_EQ(remains().Count(), 2);
  EXPECT_GE(qo_ManManager->IndexOfId(778), 0);

  const int32_t slot = qo_PlayerManager->AddPlayer(0x55);
  qo_PlayerManager->GetPlayer(slot)->SetName("Ann");
  Send(41, "55 00 00 00 01");
  Send(41, "55 00 00 00 02");
  Send(41, "55 00 00 00 03");
  Send(41, "56 00 00 00 01");
  EXPECT_EQ(Tickers(), (std::vector<std::string>{"Ann" + GB("授权你捡取他遗物上的物品"),
                                                 "Ann" + GB("取消授权你捡取他遗物上的物品")}));
}

}  // namespace
