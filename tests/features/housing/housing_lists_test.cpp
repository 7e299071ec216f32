// The lists of the headquarters and house arrangement windows.
#include "features/housing/housing_lists.h"

#include <gtest/gtest.h>

#include "support/list_variant_fixture.h"

namespace {

using namespace list_variant_fixture;

TEST_F(ListVariantTest, CataloguesPickTheSelectedEntryWhileNotPlacing) {
  // Page 2 starts at entry 20, so there are five entries to a page, and row 1 stands for entry 2 *
  // 5 + 1 = 21.
  auto* list = MakeList<TLir_ListBox5>(25);
  housing_.page = 2;  // items 20..24
  housing_.mode = 3;
  list->MouseDown(0, 140, 95);  // row 1's press rectangle: x 110..(130 + 32)
  EXPECT_EQ(log_, (Log{"mode 0", "selection 1"}));
  log_.clear();
  Frame(list);
  housing_.mode = 2;
  Frame(list);
  // Two frames were drawn but only one pick is logged, so drawing a selected row does not by
  // itself mean a pick.
  EXPECT_EQ(log_, (Log{"hq pick 21"}));
  EXPECT_EQ(PointsOf(0xFFE0, 100, 50, 200, 300), (Points{{110, 95}, {118, 95}, {126, 95}, {134, 95}}));

  // The house catalogue shows entries from 22 on empty and never picks them.
  auto* house = MakeList<TZEB_ListBox5>(25);
  housing_.mode = 0;
  log_.clear();
  // The page is still 2 from above: row 1 is entry 21, the last one that can be picked, and row 3
  // is entry 23, which is shown empty.
  house->selected = 1;
  Frame(house);
  house->selected = 3;
  Frame(house);
  EXPECT_EQ(log_, (Log{"house pick 21"}));
  EXPECT_TRUE(PointsOf(0xFFE0, 100, 50, 200, 300).empty());
}

TEST_F(ListVariantTest, StockListsAreDisplayOnly) {
  auto* list = MakeList<TLir_ListBox6>(12, "D");
  housing_.page = 1;
  // The pointer has to be placed before the frame, because the hovered row gets its colour while
  // it is drawn. Row 0 is then green, which leaves row 1 as the only white one.
  MouseAt(110, 80);
  Frame(list);
  EXPECT_EQ(PointsOf(0xFFFF, 100, 50, 200, 300), (Points{{110, 95}}));
  EXPECT_EQ(Pixel(110, 80), 0x07E0) << "the hovered row";
  EXPECT_EQ(manager_.Hover(), nullptr);
  auto* house = MakeList<TZEB_ListBox6>(3, "D");
  Frame(house);
  EXPECT_EQ(manager_.Hover(), nullptr);
}

TEST_F(ListVariantTest, ActionMenuRowsOpenTheBankOrSendAndEveryPressClosesTheMenu) {
  Tqo_Form menu;
  Tqo_Form bank;
  auto* empty = MakeList<TLir_ListBox7>(0);
  housing_.menu = &menu;
  // With no entries a press selects -1 and opens nothing, yet the menu is still taken and queued
  // for freeing.
  empty->MouseDown(0, 110, 80);
  EXPECT_EQ(log_, (Log{"selection -1", "menu taken"}));
  EXPECT_EQ(manager_.freeQueue, (std::vector<Tqo_GrBasic*>{&menu}));

  log_.clear();
  auto* list = MakeList<TLir_ListBox7>(3);
  housing_.drawerOpen = true;
  // Row 1 sends its message before the selection is stored and the menu is taken; the log fixes
  // this order.
  list->MouseDown(0, 161, 95);
  commerce_.bank = &bank;
  list->MouseDown(0, 110, 80);
  EXPECT_EQ(log_, (Log{"send 147/10 0 byte 1", "selection 1", "menu taken", "selection 0", "menu taken"}));
  EXPECT_TRUE(bank.visible);
  EXPECT_TRUE(manager_.IsRegistered(&bank));
  // The bank and menu forms are locals of this test, so the manager must drop its pointers to both
  // before they go out of scope.
  manager_.RemoveWindow(&bank);
  manager_.freeQueue.clear();
}

}  // namespace
