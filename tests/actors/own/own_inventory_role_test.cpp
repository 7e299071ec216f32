// The inventory window on the own character: a right click on a bag-3 cell sends the use request
// through the character, and a stunned character is refused with the item use's notice.
#include <gtest/gtest.h>

#include "actors/own/own_inventory_role.h"
#include "actors/own/own_role_fixture.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "items/item_cells.h"
#include "items/item_form.h"
#include "services/commerce_services.h"
#include "services/event_battle_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/input_router.h"
#include "services/item_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "services/sea_services.h"
#include "services/world_object_services.h"
#include "shell/item_use_live.h"
#include "support/null_growth_services.h"
#include "support/null_list_window_services.h"
#include "support/null_world_object_services.h"
#include "support/scoped_global.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace own_role_test {
namespace {

class InventoryOnRoleTest : public OwnRoleTest {
 protected:
  InventoryOnRoleTest() : roleScope(qo_Role, &role), inventoryScope(InventoryRole, &OwnInventoryRole()) {
    qo_MenuHandler = &manager;
    InstallItemUseWorld();
  }
  ~InventoryOnRoleTest() override {
    RemoveItemUseWorld();
    qo_MenuHandler = nullptr;
  }

  // The form open on bag 3 with its cells painted once, as the frame before the click does.
  void OpenOnBagThree() {
    form.OpenFromHud();
    form.currentTab = 3;
    form.TabClick();
    for (Tqo_ItemImage* cell : form.cells) cell->Paint();
  }

  ScopedGlobal<Tqo_Role> roleScope;
  ScopedGlobal<TInventoryRole> inventoryScope;
  QueuedMessages queued;
  Tqo_MenuHandler manager;
  Tqo_ItemForm form;
};

// Item 58589's row is the plain use request and hiding.
constexpr uint16_t kPlainUseItem = 58589;

TEST_F(InventoryOnRoleTest, RightClickOnAPlainUseItemSendsTheUseRequestAndHidesTheWindow) {
  Fill(3, {{kBagOneItem, 0}, {kPlainUseItem, 0}});
  role.BagAt(3)[1].valueWord = 0x0A0B;
  role.BagAt(3)[1].uses = 7;
  OpenOnBagThree();
  ASSERT_FALSE(form.cells[1]->empty);

  form.cells[1]->RightMouseDown(0, 0, 0);
  const std::vector<std::string> sent = queued.Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 11, item, second value, grade, count 1; no target.
  EXPECT_EQ(sent[0].substr(0, 7),
            ByteString({11, kPlainUseItem & 0xFF, kPlainUseItem >> 8, 0x0B, 0x0A, 7, 1}));
  EXPECT_EQ(sent[0].substr(12), std::string(4, '\0'));
  EXPECT_EQ(manager.hideQueue, std::vector<Tqo_GrBasic*>{&form});
}

// The item use refuses a stunned character before its request is made.
TEST_F(InventoryOnRoleTest, AStunnedCharacterPostsTheNoticeAndSendsNothing) {
  Fill(3, {{kBagThreeItem, 0}});
  role.Status[9] = 31;
  OpenOnBagThree();
  form.cells[0]->RightMouseDown(0, 0, 0);
  EXPECT_TRUE(queued.Sent().empty());
  ASSERT_EQ(hud.notices.size(), 1u);
  EXPECT_EQ(hud.notices[0].first, GB("昏迷状态下无法使用"));
}

// The general list window as the owl's list meets it: the look, title and lines it was given and the
// pick routine.
class OwlListWindow : public TNullListWindowServices {
 public:
  void ShowChoiceLines(const TListLook& look, const std::string& title, const std::vector<std::string>& lines,
                       std::function<void(int32_t)> choose) override {
    frame = look.frame;
    shownTitle = title;
    shownLines = lines;
    pick = std::move(choose);
  }
  std::string frame;
  std::string shownTitle;
  std::vector<std::string> shownLines;
  std::function<void(int32_t)> pick;
};

class OwlGrowth : public TNullGrowthServices {
 public:
  THighSkillState* HighSkill() override { return &skill; }
  THighSkillState skill;
};

// The owl item opens its four lines in the list window; recalling the owl that is out sends 158/51
// with row 4 and the advanced-skill record has it home again.
TEST_F(InventoryOnRoleTest, TheOwlListShowsInTheListWindowAndARecallSendsItsRow) {
  constexpr uint16_t kOwlItem = 58384;
  items.Add({kOwlItem, 20, 1, 1, 0, 0});
  OwlListWindow list;
  OwlGrowth growth;
  growth.skill.owlOut = true;
  ScopedGlobal<TListWindowServices> listSlot(ListWindowServices, &list);
  ScopedGlobal<TGrowthServices> growthSlot(GrowthServices, &growth);
  Fill(3, {{kOwlItem, 0}});
  OpenOnBagThree();
  form.cells[0]->RightMouseDown(0, 0, 0);
  EXPECT_EQ(list.frame, "add001");
  EXPECT_EQ(list.shownTitle, GB("寻找资源"));
  ASSERT_EQ(list.shownLines.size(), 4u);
  ASSERT_TRUE(list.pick);
  list.pick(4);
  EXPECT_EQ(queued.Sent(), std::vector<std::string>{ByteString({158, 51, 4})});
  EXPECT_FALSE(growth.skill.owlOut);
  EXPECT_EQ(growth.skill.owlState, 4);
}

TEST_F(InventoryOnRoleTest, CellsReadTheRoleThroughTheScrollRow) {
  for (int32_t i = 0; i < 12; ++i) Fill(3, {{kBagThreeItem, 0}});
  role.BagAt(3)[11].valueWord = 99;
  OpenOnBagThree();
  EXPECT_EQ(form.lastRow[3], 2);
  form.scrollBar->SetPosition(2);
  form.ScrollChange();
  // Row 2 begins at slot 10: cell 1 reads slot 11, cell 2 lies past the items.
  EXPECT_EQ(form.cells[1]->ReadSlot().secondValue, 99);
  form.cells[2]->Paint();
  EXPECT_TRUE(form.cells[2]->empty);
}

TEST_F(InventoryOnRoleTest, TheSortButtonSortsBagOneOnlyAndADropOnAShortcutCellLinksTheSlot) {
  Fill(1, {{kBagOneLinked, 0}, {0, 0}, {kBagOneItem, 0}});
  Fill(2, {{kBagTwoItem + 1, 0}, {kBagTwoItem, 0}});
  form.sortButton->MouseDown(0, 0, 0);
  const auto id = [this](int32_t bag, size_t slot) -> uint16_t { return role.BagAt(bag)[slot].item; };
  EXPECT_EQ(id(1, 0), kBagOneItem);
  EXPECT_EQ(id(1, 1), kBagOneLinked);
  EXPECT_EQ(id(1, 2), 0);
  EXPECT_EQ(id(2, 0), kBagTwoItem + 1);  // the other bags keep their order

  OwnInventoryRole().PutOnShortcut(5, 1, 1);
  const uint16_t linked = role.QuickBar[5].item;  // a packed field: by value
  EXPECT_EQ(linked, kBagOneLinked);
}

class PlacedAt : public TNullWorldObjectServices {
 public:
  bool PlacedObjectsExist() override { return true; }
  bool IsPointBlocked(int32_t x, int32_t y) override { return x == 100 && y == 120; }
};

TEST_F(InventoryOnRoleTest, TheOwnPersonTellsAFollowingChildAndAPlacedObjectUnderIt) {
  PlacedAt placed;
  ScopedGlobal<TWorldObjectServices> placedScope(WorldObjectServices, &placed);
  Tqo_ManManager persons;
  ScopedGlobal<Tqo_ManManager> personsScope(qo_ManManager, &persons);
  EXPECT_FALSE(OwnInventoryRole().CoveredByMapObject());  // no own person
  role.SetOwnId(7);
  Tqo_Man* own = persons.EnterScene(100, 120);
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(OwnInventoryRole().CoveredByMapObject());
  EXPECT_FALSE(OwnInventoryRole().ChildFollows());
  own->ChildFollows = 1;
  EXPECT_TRUE(OwnInventoryRole().ChildFollows());
  own->X = 101;
  EXPECT_FALSE(OwnInventoryRole().CoveredByMapObject());
}

}  // namespace
}  // namespace own_role_test
