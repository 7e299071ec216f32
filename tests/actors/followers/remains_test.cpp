// Remains of the dead: their names, the slots with their high-water mark and the full table, removal of
// twins, refused pick-ups, the draw list's rectangle, taking remains by dragging them onto the own person,
// and references that must not outlive freed remains.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/followers/remains.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "actors/persons_fixture.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "media/mouse_hover.h"
#include "support/hex_bytes.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"

namespace {

// The fixture joins a table of remains to the three places that can point at a pile: the cursor
// that carries it, the map control's draw list and the mouse hover record. Piles enter through Add
// and are found again by their values and position. A pick-up runs from Click through Drop to a
// message, after which the pile stays pending until a removal or a refusal settles it. The cursor,
// the map control and the hover record are globals, so their state has to be undone between tests.
constexpr int32_t kRemainsOwnId = 4321;

class RemainsNotices : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class RemainsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qo_Role->SetOwnId(kRemainsOwnId);
    own_ = world_.persons->EnterScene(100, 100);
    own_->PersonId = kRemainsOwnId;
    qo_MapCtrl = &view_;
  }
  // The piles go first, while the cursor and the hover record they may be referenced from still
  // exist. qo_MapCtrl is set by hand, so it must be cleared here before view_ is destroyed.
  void TearDown() override {
    manager_.Clear();
    qo_MapCtrl = nullptr;
    MouseHover = TMouseHover{};
  }

  PersonsWorld world_;
  RemainsNotices hud_;
  ScopedGlobal<THudServices> hudSlot_{HudServices, &hud_};
  Tqo_Cursor cursor_;
  ScopedGlobal<Tqo_Cursor> cursorSlot_{qo_Cursor, &cursor_};
  own_role_test::QueuedMessages sent_;
  Tqo_MapCtrl view_;
  Tqo_BodyManager manager_;
  Tqo_Man* own_ = nullptr;
};

// Three cases by owner id: 500 is a known player and gives its name, 501 is unknown and gives the
// wording for somebody, and 0 gives the nameless one.
TEST_F(RemainsTest, RemainsAreNamedAfterTheirOwner) {
  const int32_t slot = world_.players->AddPlayer(500);
  world_.players->GetPlayer(slot)->SetName(GB("张三"));
  manager_.Add(500, 1, 1, 0, 0);
  manager_.Add(501, 1, 1, 0, 0);
  manager_.Add(0, 1, 1, 0, 0);
  EXPECT_EQ(manager_.BodyAt(0)->name, GB("张三的遗物"));
  EXPECT_EQ(manager_.BodyAt(1)->name, GB("某人的遗物"));
  EXPECT_EQ(manager_.BodyAt(2)->name, GB("无名遗物"));
}

// Slots are handed out in ascending order and -1 reports a full table. A deleted slot is used
// again, so after Delete(7) the next pile lands in 7.
TEST_F(RemainsTest, AFullTableRefusesRemainsInsteadOfWritingPastIt) {
  for (int32_t i = 0; i < Tqo_BodyManager::kCapacity; ++i) ASSERT_EQ(manager_.Add(1, 1, 1, i, 0), i);
  EXPECT_EQ(manager_.Add(1, 1, 1, 0, 0), -1);
  EXPECT_EQ(manager_.Count(), Tqo_BodyManager::kCapacity);
  manager_.Delete(7);
  EXPECT_EQ(manager_.Add(1, 2, 1, 0, 0), 7);
}

// The mark is one past the highest used slot. With 1 and 2 already empty, deleting 3 lowers it
// from 4 straight to 1, since only slot 0 is left.
TEST_F(RemainsTest, DeletingTheTopSlotLowersTheMarkOverEveryEmptySlotBeneathIt) {
  for (int32_t i = 0; i < 4; ++i) manager_.Add(1, 1, 1, i, 0);
  manager_.Delete(1);
  manager_.Delete(2);
  EXPECT_EQ(manager_.HighWaterMark(), 4) << "a middle slot leaves the mark";
  manager_.Delete(3);
  EXPECT_EQ(manager_.HighWaterMark(), 1);
  EXPECT_EQ(manager_.Count(), 1);
}

TEST_F(RemainsTest, ARemovalTakesTheFirstTwinThatIsNotPending) {
  manager_.Add(1, 9, 1, 40, 50);
  manager_.Add(1, 9, 1, 40, 50);
  manager_.MarkPending(manager_.BodyAt(0));
  manager_.Remove(9, 1, 40, 50);
  EXPECT_NE(manager_.BodyAt(0), nullptr);
  EXPECT_EQ(manager_.BodyAt(1), nullptr);
  manager_.Remove(9, 1, 40, 50);
  EXPECT_EQ(manager_.Count(), 0) << "then the pending one";
  // With the table empty, a removal that matches nothing must pass without effect.
  manager_.Remove(9, 1, 40, 50);
}

// The notice depends on the owner: the own pile 9 reports too much weight, pile 8 of person 77
// reports no right to it. Number 7 matches no pile and adds no notice, so two remain from three
// refusals.
TEST_F(RemainsTest, ARefusedPickUpShowsThePileAgainWithTheNoticeOfWhoseItIs) {
  manager_.Add(kRemainsOwnId, 9, 1, 0, 0);
  manager_.Add(77, 8, 1, 0, 0);
  manager_.MarkPending(manager_.BodyAt(0));
  manager_.PickUpRefused(9, 1);
  EXPECT_EQ(manager_.BodyAt(0)->pending, 0);
  manager_.PickUpRefused(8, 1);
  manager_.PickUpRefused(7, 1);
  EXPECT_EQ(hud_.notices, (std::vector<std::string>{GB("负重不足无法捡取"), GB("你无权捡取此遗物")}));
}

// Offsets count from the view's corner at (1000, 2000). On the tile map x is listed from -39 to
// 838 and y up to 554; the scene map reaches further, to -53 and 559. In the dice scene even a
// pile inside the view is left out.
TEST_F(RemainsTest, TheDrawListTakesPilesSlightlyOutsideTheView) {
  struct Case {
    int32_t mode;
    int32_t x, y;
    bool listed;
  };
  const Case cases[] = {
      {smTileMap, 1000 - 39, 2000 - 15, true},
      {smTileMap, 1000 + 838, 2000 + 554, true},
      {smTileMap, 1000 - 40, 2000, false},
      {smTileMap, 1000, 2000 + 555, false},
      {smSceneMap, 1000 - 53, 2000 + 559, true},
      {smHall, 1000 + 853, 2000, false},
      {smDice, 1000, 2000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << ": " << c.x << "," << c.y);
    world_.scene.mode = c.mode;
    manager_.Clear();
    // The list is appended to, so the count must start from 0 for each case.
    view_.DrawCount = 0;
    manager_.Add(1, 1, 1, c.x, c.y);
    manager_.AddVisibleToDrawList(1000, 2000);
    EXPECT_EQ(view_.DrawCount, c.listed ? 1 : 0);
  }
}

TEST_F(RemainsTest, RemainsDroppedOnTheOwnPersonAreAskedForAndHiddenUntilTheAnswer) {
  // The two bytes of each coordinate differ, so the message shows their order: 0x0110 is sent low
  // byte first, as 10 01.
  manager_.Add(77, 0x0909, 1, 0x0110, 0x0220);
  Tqo_Body* pile = manager_.BodyAt(0);
  pile->Click(0, 0, 0);
  ASSERT_TRUE(cursor_.carrying);
  EXPECT_EQ(cursor_.carriedObject, pile);
  pile->Drop(&world_.Person(77), 0, 0, 0);
  EXPECT_FALSE(cursor_.carrying);
  EXPECT_TRUE(sent_.Sent().empty());

  pile->Click(0, 0, 0);
  pile->Drop(own_, 0, 0, 0);
  EXPECT_EQ(pile->pending, 1);
  const std::vector<std::string> sent = sent_.Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 29 characters are ten hex pairs and nine spaces; what follows in the message is not compared.
  EXPECT_EQ(ToHex(sent[0]).substr(0, 29), "0F 10 01 20 02 00 09 09 01 00");
  pile->Click(0, 0, 0);
  EXPECT_FALSE(cursor_.carrying) << "a pending pile cannot be dragged";
  view_.DrawCount = 0;
  manager_.AddVisibleToDrawList(0, 0);
  EXPECT_EQ(view_.DrawCount, 0);
}

// Both ways of freeing a pile must drop it from the cursor and from both hover fields, or these
// would point at freed memory. Clear does so silently, while Remove also posts one notice.
TEST_F(RemainsTest, FreedRemainsLeaveNoReferenceAndOnlyATakenPileIsAnnounced) {
  for (const bool cleared : {true, false}) {
    SCOPED_TRACE(cleared ? "cleared" : "taken");
    hud_.notices.clear();
    manager_.Add(77, 9, 1, 5, 5);
    Tqo_Body* pile = manager_.BodyAt(0);
    pile->BeginCarry();
    MouseHover.widgetUnderMouse = AsHoverOwner(pile);
    MouseHover.widgetUnderMouseLastFrame = AsHoverOwner(pile);
    if (cleared) {
      manager_.Clear();
    } else {
      manager_.Remove(9, 1, 5, 5);
    }
    EXPECT_FALSE(cursor_.carrying);
    EXPECT_EQ(cursor_.carriedObject, nullptr);
    EXPECT_EQ(MouseHover.widgetUnderMouse, nullptr);
    EXPECT_EQ(MouseHover.widgetUnderMouseLastFrame, nullptr);
    EXPECT_EQ(hud_.notices.size(), cleared ? 0u : 1u);
  }
}

}  // namespace
