// The ground item messages: items put on cells and the item of a cell picked up, with its notice.
#include <vector>

#include "common/format.h"
#include "media/item_table_view.h"
#include "support/item_table_fixture.h"
#include "update_messages_fixture.h"

namespace {

// Sends messages 228 (items laid on cells) and 232 (an item picked up) through Receive, then
// checks the grid cells, the CellItemsChanged flag and the notices the HUD collected. The item
// table filled in SetUp supplies the names for the notices and the maxUses byte that a cell keeps
// as ItemKind.
constexpr uint16_t kGroundSword = 1201;
constexpr uint16_t kGroundGuardian = 40425;
// One above the guardian id, so the pair pins where the guardian notice stops applying.
constexpr uint16_t kGroundNotGuardian = 40426;

std::string GroundItemRecord(uint8_t row, uint8_t column, uint16_t item) {
  return BattleBytes().Byte(row).Byte(column).Word(item).Str();
}

std::string GroundPickUp(int32_t id, uint8_t row, uint8_t column) {
  return BattleBytes().Int(id).Byte(row).Byte(column).Str();
}

class GroundItemMessagesTest : public UpdateMessagesTest {
 protected:
  void SetUp() override {
    UpdateMessagesTest::SetUp();
    // The three maxUses values differ, so a cell's ItemKind shows which definition it came from.
    items_.Add({.id = kGroundSword, .maxUses = 6, .name = GB("长剑")});
    items_.Add({.id = kGroundGuardian, .maxUses = 2, .name = GB("神像")});
    items_.Add({.id = kGroundNotGuardian, .maxUses = 3, .name = GB("木牌")});
  }
  ItemTableFixture items_;
};

TEST_F(GroundItemMessagesTest, CellItemsTakeTheIdAndTheDefinitionsByte) {
  // Row 250 is the last one accepted; the next test has 251 refused.
  Receive(228, GroundItemRecord(3, 4, kGroundSword) + GroundItemRecord(250, 0, kGroundGuardian));
  EXPECT_EQ(fight_->CellAt(3, 4).ItemId, kGroundSword);
  EXPECT_EQ(fight_->CellAt(3, 4).ItemKind, 6);
  EXPECT_EQ(fight_->CellAt(250, 0).ItemKind, 2);
  EXPECT_EQ(fight_->CellItemsChanged, 1);

  fight_->CellItemsChanged = 0;
  // Even a message without records raises the flag.
  Receive(228, "");
  EXPECT_EQ(fight_->CellItemsChanged, 1);
}

TEST_F(GroundItemMessagesTest, CellsPastTheGridAndItemsPastTheTableEndTheMessage) {
  // Row 251, then column 255: the records before stay, the ones after are not read.
  Receive(228, GroundItemRecord(1, 1, kGroundSword) + GroundItemRecord(251, 1, kGroundSword) +
                   GroundItemRecord(2, 2, kGroundSword));
  EXPECT_EQ(fight_->CellAt(1, 1).ItemId, kGroundSword);
  EXPECT_EQ(fight_->CellAt(2, 2).ItemId, 0);
  Receive(228, GroundItemRecord(1, 255, kGroundSword));
  // Neither message that ended early raised the flag, although the first had already placed an
  // item on (1, 1).
  EXPECT_EQ(fight_->CellItemsChanged, 0);

  // An id whose record number lies past the table is refused before the cell changes.
  std::vector<uint16_t> map(kItemIdMapEntries);
  // Id 777 now leads to the first record number past the table.
  map[777] = kLastItemRecord + 1;
  // The view is global and is about to point into a local vector, so it must be put back before
  // the test returns.
  const TItemTableView saved = ItemTableView;
  ItemTableView.idMap = map.data();
  Receive(228, GroundItemRecord(5, 5, 777));
  EXPECT_EQ(fight_->CellAt(5, 5).ItemId, 0);
  // The item is placed directly, because message 228 refuses this id; the pick-up must leave it
  // there as well.
  fight_->CellAt(6, 6).ItemId = 777;
  Receive(232, GroundPickUp(kUpdOwnId, 6, 6));
  EXPECT_EQ(fight_->CellAt(6, 6).ItemId, 777);
  ItemTableView = saved;
}

TEST_F(GroundItemMessagesTest, PickUpRemovesTheItemAndTellsByBattleKind) {
  const std::string swordText = GB("捡到") + GB("长剑");
  // The guardian notice names the picker and uses one general word instead of the item's own name.
  const std::string guardianText = "Li " + GB("捡到") + " " + GB("守护神");
  Person(1).Name.assign("Li");
  struct Case {
    uint8_t warKind;
    int32_t slot;
    uint16_t item;
    std::string notice;  // empty: none
  };
  // In kind 3 only the own pick-up gives a notice; in kinds 11 and 13 another person's does too.
  // Item 33731 is not added to the table here, yet its notice is complete because it needs no item
  // name.
  const Case cases[] = {
      {3, 0, kGroundSword, swordText},
      {3, 1, kGroundSword, ""},  // another person's pick-up is silent
      {3, 1, kGroundGuardian, ""},
      {11, 1, kGroundSword, swordText},
      {11, 1, kGroundGuardian, guardianText},
      {13, 1, 33731, guardianText},
      {13, 1, kGroundNotGuardian, GB("捡到") + GB("木牌")},
  };
  for (const Case& c : cases) {
    hud_.notices.clear();
    fight_->WarKind = c.warKind;
    BattleCell& cell = fight_->CellAt(7, 8);
    // Each pick-up empties the cell, so it is filled again for every case.
    cell.ItemId = c.item;
    cell.ItemValue = 3;
    Receive(232, GroundPickUp(Person(c.slot).Id, 7, 8));
    EXPECT_EQ(cell.ItemId, 0) << int(c.warKind);
    EXPECT_EQ(cell.ItemValue, 0);
    // This has to be an ASSERT, as the lines below index the first notice.
    ASSERT_EQ(hud_.notices.size(), c.notice.empty() ? 0u : 1u) << int(c.warKind) << " " << c.item;
    if (!c.notice.empty()) {
      EXPECT_EQ(hud_.notices[0], c.notice);
      EXPECT_EQ(hud_.colours[0], 0);
    }
  }
}

TEST_F(GroundItemMessagesTest, PickUpByNpcsOrStrangersChangesNothing) {
  // Kind 11 announces other people's pick-ups, so the silence here comes from who picked up, not
  // from the battle kind.
  fight_->WarKind = 11;
  Human& npc = AddNpc(0, 50050);
  fight_->CellAt(7, 8).ItemId = kGroundSword;
  Receive(232, GroundPickUp(npc.Id, 7, 8));
  Receive(232, GroundPickUp(9999, 7, 8));
  EXPECT_EQ(fight_->CellAt(7, 8).ItemId, kGroundSword);
  EXPECT_TRUE(hud_.notices.empty());
  // A cell past the grid ends the message.
  Receive(232, GroundPickUp(kUpdOwnId, 7, 251));
  EXPECT_TRUE(hud_.notices.empty());
}

}  // namespace
