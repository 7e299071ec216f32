// Ground items: slots and high-water mark, the own pick-ups and drops the manager settles with the bags,
// references that must not outlive a freed item (pointer, map view, hover), stall goods, the draw list's
// rectangle, and dragging an item onto the own person.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "actors/persons_fixture.h"
#include "actors/view/ground_items.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "media/mouse_hover.h"
#include "services/world_object_services.h"
#include "support/hex_bytes.h"
#include "support/null_hud_services.h"
#include "support/null_world_object_services.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"

namespace {

// Runs a real ground item manager against an own character, a pointer and a map view, with the HUD
// replaced by a recorder. The fixture points the program's globals at these objects, so an item
// that changes hands can be followed from the manager's slots into the bag slots, the pointer, the
// hover state and the outgoing messages. Own pick-ups and drops are two-step: a request marks both
// the item and a bag slot as pending, and a later call from the manager settles both. The tests
// drive each step by hand and then compare both sides.
constexpr uint16_t kGroundPotion = 100;  // kind 1, weight 2
constexpr uint16_t kGroundStone = 300;   // kind 1, weight 200
constexpr int32_t kGroundOwnId = 4321;

// Keeps the notice texts in order and ignores their colour. Tests compare the whole list, so an
// extra notice fails as surely as a missing one.
class GroundNotices : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class ShownStallGoods : public TNullWorldObjectServices {
 public:
  bool StallGoodsShown() override { return true; }
};

class GroundItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    items_.SetUnknown({.id = 0, .kind = 48});
    items_.Add({.id = kGroundPotion, .kind = 1, .maxUses = 10, .weight = 2});
    items_.Add({.id = kGroundStone, .kind = 1, .maxUses = 10, .weight = 200});
    CreateOwnRole(kGroundOwnId);
    qo_Role->Strength = 10;  // carries 50
    own_ = world_.persons->EnterScene(100, 100);
    // The person gets the same id as the own role, which is what lets a drop on it count as a drop
    // on the own character.
    own_->PersonId = kGroundOwnId;
    view_ = std::make_unique<Tqo_MapCtrl>();
    qo_MapCtrl = view_.get();
  }
  void TearDown() override {
    // The manager goes first, while the map view and the hover state are still in place, because
    // freeing its items also clears the references held there.
    manager_.reset();
    qo_MapCtrl = nullptr;
    FreeOwnRole();
    // The hover state is a global and not a member, so it is reset by hand to keep a pointer to
    // this test's item out of the next one.
    MouseHover = TMouseHover{};
  }
  // An item carried on the pointer and hovered, as a drag in progress leaves it.
  void Carry(Tqo_GroundItem* item) {
    item->BeginCarry();
    // Drawing a carried item is what normally sets this reference. Nothing is drawn here, so it is
    // set directly, as are both hover fields.
    view_->CarriedGroundItem = item;
    MouseHover.widgetUnderMouse = AsHoverOwner(item);
    MouseHover.widgetUnderMouseLastFrame = AsHoverOwner(item);
  }
  // Expects every reference that Carry set to be gone. The checks compare with null and never with
  // the item, which has already been freed.
  void ExpectForgotten() {
    EXPECT_FALSE(cursor_.carrying);
    EXPECT_EQ(cursor_.carriedObject, nullptr);
    EXPECT_EQ(view_->CarriedGroundItem, nullptr);
    EXPECT_EQ(MouseHover.widgetUnderMouse, nullptr);
    EXPECT_EQ(MouseHover.widgetUnderMouseLastFrame, nullptr);
  }
  int32_t BagSlotsInState(uint16_t item, uint8_t state) const {
    int32_t n = 0;
    for (const Bag& bag : qo_Role->Bags) {
      // The top bit of the state is masked off, so a slot counts whether or not that bit is set.
      for (const BagSlot& slot : bag) n += slot.item == item && (slot.state & 0x7F) == state ? 1 : 0;
    }
    return n;
  }

  PersonsWorld world_;
  GroundNotices hud_;
  ScopedGlobal<THudServices> hudSlot_{HudServices, &hud_};
  ItemTableFixture items_;
  Tqo_Cursor cursor_;
  ScopedGlobal<Tqo_Cursor> cursorSlot_{qo_Cursor, &cursor_};
  own_role_test::QueuedMessages sent_;
  std::unique_ptr<Tqo_MapCtrl> view_;
  std::unique_ptr<Tqo_GdItemManager> manager_ = std::make_unique<Tqo_GdItemManager>();
  // Must stay below manager_, since its initialiser reads manager_.get() and members are
  // initialised in declaration order. It is also destroyed before the manager for the same reason.
  ScopedGlobal<Tqo_GdItemManager> managerSlot_{qo_GdItemManager, manager_.get()};
  Tqo_Man* own_ = nullptr;
};

TEST_F(GroundItemsTest, SlotsFillHolesBelowTheMarkAndTheMarkFallsPastEmptyTopSlots) {
  Tqo_GdItemManager& m = *manager_;
  m.AddItem(1, 0, 10, 10, 1);
  EXPECT_EQ(m.HighWaterMark(), 1);
  m.RemoveAt(0);
  EXPECT_EQ(m.HighWaterMark(), 0);
  EXPECT_EQ(m.Count(), 0);

  m.AddItem(1, 0, 10, 10, 1);
  m.AddItem(2, 0, 10, 10, 1);
  m.AddItem(3, 0, 10, 10, 1);
  m.RemoveAt(1);
  EXPECT_EQ(m.HighWaterMark(), 3);
  m.AddItem(4, 0, 10, 10, 1);
  // The new item took the hole at slot 1 instead of slot 3, so the mark does not grow.
  EXPECT_EQ(m.ItemAt(1)->itemId, 4);
  EXPECT_EQ(m.HighWaterMark(), 3);
  EXPECT_EQ(m.Count(), 3);

  // The placeholder of an own drop leaves a hole when the drop ends; the mark stays.
  m.AddItemWithKey(5, 7, 10, 10, 1, -1, 0);
  // Key -1 makes the new item the placeholder of an own drop. Slots 0 to 2 are full, so it lands
  // in slot 3 and raises the mark to 4.
  EXPECT_EQ(m.ItemAt(3)->state, Tqo_GroundItem::kOwnDropPending);
  m.EndPendingDrop(5, 7, 1);
  EXPECT_EQ(m.ItemAt(3), nullptr);
  EXPECT_EQ(m.HighWaterMark(), 4);
  EXPECT_EQ(m.Count(), 3);
}

TEST_F(GroundItemsTest, AFullManagerRefusesFurtherItems) {
  for (int32_t i = 0; i < Tqo_GdItemManager::kCapacity; ++i)
    ASSERT_NE(manager_->AddItem(1, 0, i, 0, 1), nullptr);
  // With each slot in use the call returns null, so callers have to check the result before using
  // the item.
  EXPECT_EQ(manager_->AddItem(2, 0, 0, 0, 1), nullptr);
  EXPECT_EQ(manager_->Count(), Tqo_GdItemManager::kCapacity);
}

TEST_F(GroundItemsTest, ANewSceneListEndsTheOwnPendingPickUpsAndDropsAsFailed) {
  Tqo_GroundItem* asked = manager_->AddItem(kGroundPotion, 0, 10, 10, 1);
  manager_->RequestPickUp(asked);
  ASSERT_EQ(BagSlotsInState(kGroundPotion, kSlotPickedUp), 1);
  ASSERT_TRUE(qo_Role->AddItem(kGroundPotion, 5, 1, kSlotDropRequested));
  // The placeholder has the same item and second value (5) as the bag slot above; together they
  // form one pending drop.
  manager_->AddItemWithKey(kGroundPotion, 5, 20, 20, 1, -1, 0);
  manager_->AddItem(9, 0, 30, 30, 1);

  manager_->ReplaceAll();
  EXPECT_EQ(manager_->Count(), 0);
  EXPECT_EQ(manager_->HighWaterMark(), 0);
  EXPECT_EQ(BagSlotsInState(kGroundPotion, kSlotPickedUp), 0) << "the reserved place is given up";
  EXPECT_EQ(BagSlotsInState(kGroundPotion, kSlotDropRequested), 0);
  // Exactly one: the failed drop gives its potion back, while the failed pick-up must not leave a
  // second one in the bag.
  EXPECT_EQ(BagSlotsInState(kGroundPotion, kSlotNormal), 1) << "the dropped item is back in the bag";
}

TEST_F(GroundItemsTest, StallGoodsOutliveANewSceneListOnlyWhileTheStallsAreShown) {
  manager_->AddItemWithKey(1, 0, 10, 10, 1, 555, 21);
  manager_->AddItem(2, 0, 10, 10, 1);
  manager_->ReplaceAll();
  EXPECT_EQ(manager_->Count(), 0);

  ShownStallGoods stalls;
  ScopedGlobal<TWorldObjectServices> stallSlot(WorldObjectServices, &stalls);
  manager_->AddItemWithKey(1, 0, 10, 10, 1, 555, 21);
  manager_->AddItem(2, 0, 10, 10, 1);
  manager_->ReplaceAll();
  EXPECT_EQ(manager_->Count(), 1);
  // The stall item sits in slot 0 and survives; slot 1 is emptied, so the mark falls from 2 to 1.
  EXPECT_EQ(manager_->HighWaterMark(), 1);
}

// Every path that frees an item drops the pointer's, the map view's and the hover's references to it;
// only an item taken by someone else tells the player.
TEST_F(GroundItemsTest, FreeingACarriedItemLeavesNoReferenceToIt) {
  struct Case {
    const char* name;
    uint8_t state;
    std::function<void()> free;
    bool noticed;
  };
  const Case cases[] = {
      {"replace all", Tqo_GroundItem::kLying, [&] { manager_->ReplaceAll(); }, false},
      {"remove a stall", Tqo_GroundItem::kLying, [&] { manager_->RemoveItems(555, -1); }, false},
      {"end the own drop", Tqo_GroundItem::kOwnDropPending,
       [&] { manager_->EndPendingDrop(kGroundPotion, 0, 1); }, false},
      {"taken by someone", Tqo_GroundItem::kLying,
       [&] { manager_->RemoveTaken(kGroundPotion, 0, 10, 10, 1); }, true},
      {"the manager goes", Tqo_GroundItem::kLying, [&] { manager_ = std::make_unique<Tqo_GdItemManager>(); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hud_.notices.clear();
    // The last case replaces the manager, so the global is set from manager_ on each pass.
    qo_GdItemManager = manager_.get();
    // Key 555 lets the stall removal find the item, while state 0 keeps it draggable; stall goods
    // in state 23, for example, refuse to be carried.
    Tqo_GroundItem* item = manager_->AddItemWithKey(kGroundPotion, 0, 10, 10, 1, 555, 0);
    Carry(item);
    ASSERT_TRUE(cursor_.carrying);
    // A drop placeholder is carried only as a lying item; its state comes afterwards.
    item->state = c.state;
    c.free();
    // In the last case this counts the new, empty manager: the assignment builds it before the old
    // one is destroyed with its item. There ExpectForgotten is the check that matters.
    EXPECT_EQ(manager_->Count(), 0);
    ExpectForgotten();
    EXPECT_EQ(hud_.notices,
              c.noticed ? std::vector<std::string>{GB("物品已被别人捡走")} : std::vector<std::string>{});
  }
}

TEST_F(GroundItemsTest, RemovalsFindLyingItemsFirstAndFailTheOwnPendingPickUp) {
  Tqo_GroundItem* asked = manager_->AddItem(kGroundPotion, 0, 10, 10, 1);
  manager_->AddItem(kGroundPotion, 0, 10, 10, 1);
  manager_->RequestPickUp(asked);
  manager_->RemoveGone(kGroundPotion, 0, 10, 10, 1);
  // The pending item has the lower slot, so taking the first match by slot would have removed the
  // wrong one and cost the player the pick-up.
  EXPECT_EQ(manager_->ItemAt(0), asked) << "the lying twin goes first";
  EXPECT_EQ(BagSlotsInState(kGroundPotion, kSlotPickedUp), 1);
  manager_->RemoveGone(kGroundPotion, 0, 10, 10, 1);
  EXPECT_EQ(manager_->Count(), 0);
  EXPECT_EQ(BagSlotsInState(kGroundPotion, kSlotPickedUp), 0);
  manager_->RemoveTaken(kGroundPotion, 0, 10, 10, 1);  // nothing left: nothing happens
  EXPECT_EQ(manager_->Count(), 0);
}

TEST_F(GroundItemsTest, TheServersAnswersToThePickUpRemoveOrRestoreTheItem) {
  Tqo_GroundItem* item = manager_->AddItem(kGroundPotion, 3, 10, 10, 1);
  manager_->RequestPickUp(item);
  manager_->RefusePickUp(kGroundPotion, 3, 10, 10, 1);
  EXPECT_EQ(item->state, Tqo_GroundItem::kLying);
  // The refusal has just set the item back to lying, so this confirmation finds no pending match
  // and must leave it alone.
  manager_->ConfirmPickUp(kGroundPotion, 3, 10, 10, 1);
  EXPECT_EQ(manager_->Count(), 1) << "a lying item is no answer's";
  manager_->RequestPickUp(item);
  manager_->ConfirmPickUp(kGroundPotion, 3, 10, 10, 1);
  EXPECT_EQ(manager_->Count(), 0);
}

TEST_F(GroundItemsTest, TheOwnDropsPlaceholderBecomesTheRealItem) {
  Tqo_GroundItem* placeholder = manager_->AddItemWithKey(kGroundPotion, 0, 10, 10, 1, -1, 0);
  EXPECT_EQ(manager_->AddDroppedItem(kGroundOwnId, kGroundPotion, 0, 10, 10, 1), placeholder);
  EXPECT_EQ(placeholder->state, Tqo_GroundItem::kLying);
  // Item, place and count are the same, but the drop is another person's, so it gets an entry of
  // its own.
  EXPECT_NE(manager_->AddDroppedItem(77, kGroundPotion, 0, 10, 10, 1), placeholder);
  EXPECT_EQ(manager_->Count(), 2);
}

TEST_F(GroundItemsTest, RemovingAStallTakesAllItsGoodsAndLowersTheMark) {
  manager_->AddItem(1, 0, 0, 0, 1);
  manager_->AddItemWithKey(2, 0, 0, 0, 1, 555, 21);
  manager_->AddItemWithKey(3, 0, 0, 0, 1, 556, 21);
  manager_->AddItemWithKey(4, 0, 0, 0, 1, 555, 22);
  // The second argument is a stall slot, matched against state 20 + slot: 1 selects state 21 and
  // leaves 22. With -1, as below, all goods of the stall go.
  manager_->RemoveItems(555, 1);
  EXPECT_EQ(manager_->ItemAt(0)->itemId, 1);
  EXPECT_EQ(manager_->ItemAt(1), nullptr) << "slot 1 of stall 555 is state 21";
  manager_->RemoveItems(555, -1);
  EXPECT_EQ(manager_->Count(), 2);
  // Slot 3 is emptied, so the mark falls from 4 to 3. It stops there because slot 2 still holds
  // the goods of stall 556; the hole at slot 1 does not matter.
  EXPECT_EQ(manager_->HighWaterMark(), 3);
}

TEST_F(GroundItemsTest, StallGoodsAreAskedForUnlessTheStallIsTheOwn) {
  Tqo_GroundItem* own = manager_->AddItemWithKey(1, 0, 0, 0, 1, kGroundOwnId, 23);
  own->BeginCarry();
  EXPECT_TRUE(sent_.Sent().empty());
  Tqo_GroundItem* other = manager_->AddItemWithKey(1, 0, 0, 0, 1, 0x01020304, 23);
  other->BeginCarry();
  EXPECT_FALSE(cursor_.carrying) << "stall goods are not dragged";
  EXPECT_EQ(qo_Role->StallGoodKey, 0x01020304u);
  EXPECT_EQ(qo_Role->StallGoodSlot, 3);
  const std::vector<std::string> sent = sent_.Sent();
  ASSERT_EQ(sent.size(), 1u);
  // After two leading bytes comes the key, low byte first (0x01020304 as 04 03 02 01), then the
  // stall slot, 23 - 20 = 3.
  EXPECT_EQ(ToHex(sent[0]), "A0 2F 04 03 02 01 03");
}

TEST_F(GroundItemsTest, TheDrawListTakesTheItemsInsideTheViewRectangle) {
  struct Case {
    int32_t mode;
    int32_t x, y;
    bool listed;
  };
  // The rows probe the edges around a view at (1000, 2000). On tile maps x 986 is in and 985 is
  // out, y 2553 is in and 2554 is out. Scene maps draw a larger picture, so their margin is 18 and
  // x 982 is still in. Battle mode lists nothing, even at a point well within the edges.
  const Case cases[] = {
      {smTileMap, 1000 - 14, 2000 + 553, true},
      {smTileMap, 1000 - 15, 2000, false},
      {smTileMap, 1000, 2000 + 554, false},
      {smTileMap, 1000 + 813, 2000 - 14, true},
      {smSceneMap, 1000 - 18, 2000 + 557, true},
      {smHouse, 1000 + 818, 2000, false},
      {smBattle, 1000, 2000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << ": " << c.x << "," << c.y);
    world_.scene.mode = c.mode;
    manager_->ReplaceAll();
    // Manager and count both start empty, so the count below can come only from this row's item.
    view_->DrawCount = 0;
    manager_->AddItem(1, 0, c.x, c.y, 1);
    manager_->AddToDrawList(1000, 2000);
    EXPECT_EQ(view_->DrawCount, c.listed ? 1 : 0);
  }
  world_.scene.mode = smTileMap;
  view_->DrawCount = 0;
  manager_->ReplaceAll();
  Tqo_GroundItem* item = manager_->AddItem(kGroundPotion, 0, 1100, 2100, 1);
  manager_->RequestPickUp(item);
  manager_->AddToDrawList(1000, 2000);
  EXPECT_EQ(view_->DrawCount, 0) << "an item asked for disappears at once";
  manager_->RefusePickUp(kGroundPotion, 0, 1100, 2100, 1);
  manager_->AddToDrawList(1000, 2000);
  EXPECT_EQ(view_->DrawCount, 1);
}

TEST_F(GroundItemsTest, DroppingAnItemOnTheOwnPersonAsksTheServerForIt) {
  Tqo_GroundItem* item = manager_->AddItem(kGroundPotion, 0x0203, 0x0110, 0x0220, 4);
  Tqo_Man& other = world_.Person(77);
  item->Click(0, 0, 0);
  ASSERT_TRUE(cursor_.carrying);
  item->Drop(&other, 0, 0, 0);
  // The carry ends even when the target is no good; otherwise the item would stay stuck to the
  // pointer.
  EXPECT_FALSE(cursor_.carrying);
  EXPECT_EQ(item->carried, 0);
  EXPECT_TRUE(sent_.Sent().empty()) << "another person is no target";
  item->Drop(nullptr, 0, 0, 0);
  EXPECT_TRUE(sent_.Sent().empty());

  item->Click(0, 0, 0);
  item->Drop(own_, 0, 0, 0);
  EXPECT_EQ(item->state, Tqo_GroundItem::kPickUpPending);
  EXPECT_EQ(BagSlotsInState(kGroundPotion, kSlotPickedUp), 1);
  const std::vector<std::string> sent = sent_.Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Multi-byte values go low byte first: after 0F come x 0x0110, y 0x0220, count 4, item 100
  // (0x64) and 0x0203. Ten bytes in hex with spaces make 29 characters; anything after them is not
  // compared.
  EXPECT_EQ(ToHex(sent[0]).substr(0, 29), "0F 10 01 20 02 04 64 00 03 02");
  item->Click(0, 0, 0);
  EXPECT_FALSE(cursor_.carrying) << "an item asked for cannot be dragged again";
}

TEST_F(GroundItemsTest, AnItemTooHeavyForTheOwnCharacterIsRefusedLocally) {
  Tqo_GroundItem* item = manager_->AddItem(kGroundStone, 0, 10, 10, 1);
  // Guards the setup: the character carries 50 and the stone alone weighs 200. If the load formula
  // changed, the test would stop here instead of failing for an unclear reason.
  ASSERT_LT(qo_Role->MaxLoad(), qo_Role->CurrentLoad() + 200);
  item->BeginCarry();
  item->EndCarry(own_);
  EXPECT_EQ(hud_.notices, std::vector<std::string>{GB("负重不足")});
  EXPECT_TRUE(sent_.Sent().empty());
  // The item must not become pending, because no request was sent and so no answer would come to
  // set it back.
  EXPECT_EQ(item->state, Tqo_GroundItem::kLying);
}

}  // namespace
