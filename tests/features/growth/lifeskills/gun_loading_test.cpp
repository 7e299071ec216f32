// The gun loading window: the refusal when there is nothing to move, the column built for the gun's
// capacity, loads and unloads by right-click (at most one per 500 ms) and by drag and drop (no swaps),
// the full gun's refusal, the carried count that moves at once, the texts (the record's name and range)
// and the 163/7 and 163/8 requests.
#include "features/growth/lifeskills/gun_loading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/growth/growth_live.h"
#include "features/lists/command_menu_lists.h"
#include "hud/dialog_buttons.h"
#include "support/catalogue_test.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "ui/picture_scroll_bar.h"
#include "ui/tabbed_grid.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kGunItem = 37001;

class GunHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  bool CurrentGunEntry(TGunEntry& entry) override {
    if (!hasGun) return false;
    entry = gun;
    return true;
  }
  void SetCurrentGunEntry(const TGunEntry& entry) override {
    gun = entry;
    hasGun = true;
  }
  std::vector<std::string> notices;
  TGunEntry gun;
  bool hasGun = false;
};

class GunLoadingTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    hudSlot_.emplace(HudServices, &hud);
    FrameTick = 10000;
  }
  void TearDown() override {
    if (mav_GunBulletLoaded != nullptr) mav_GunBulletLoaded->CloseForm();
    manager.FlushQueues();
    CommandListState.guns.clear();
    hudSlot_.reset();
    qo_MsgSender = nullptr;
    FrameTick = 0;
    CatalogueTest::TearDown();
  }
  void CarryBullets(int32_t count) {
    for (int32_t i = 0; i < count; ++i) role.SetBagSlot(3, i, Tmav_GunBulletLoaded::kBullet, 0, 100);
  }
  // The gun of the list's row 1, chosen.
  Tmav_GunBulletLoaded* Choose(uint8_t loaded, uint8_t free) {
    CommandListState.guns = {TGunEntry{kGunItem, 0x0102, 3, 5, loaded, free, GB("火铳"), GB("三格")}};
    GrowthLive().OpenGunLoading(1);
    return mav_GunBulletLoaded;
  }
  // The carried grid's cell that shows slot `slot` (cells are made column by column).
  static TDox_GridImage* CarriedCell(const Tmav_GunBulletLoaded& form, int32_t slot) {
    const TDox_Grid& grid = *form.carriedGrid;
    return grid.cells[static_cast<size_t>((slot % grid.columns) * grid.rows + slot / grid.columns)];
  }
  static int32_t Bullets(const TDox_Grid& grid) {
    int32_t n = 0;
    for (const GridSlot& slot : grid.CurrentTabSlots().slots)
      n += slot.itemId == Tmav_GunBulletLoaded::kBullet;
    return n;
  }

  GunHud hud;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  std::optional<ScopedGlobal<THudServices>> hudSlot_;
};

TEST_F(GunLoadingTest, NothingToMoveOpensNothing) {
  EXPECT_EQ(Choose(0, 4), nullptr);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("你身上没有子弹可装填, 这把枪也没有子弹可取出")});
  GrowthLive().OpenGunLoading(2);
  EXPECT_EQ(mav_GunBulletLoaded, nullptr) << "a row outside the list";
}

TEST_F(GunLoadingTest, TheColumnFollowsTheCapacityAndRightClicksMoveOnePerHalfSecond) {
  CarryBullets(3);
  Tmav_GunBulletLoaded* form = Choose(2, 3);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(manager.IsRegistered(form));
  EXPECT_TRUE(manager.modal && manager.modalWindow == form);
  EXPECT_TRUE(hud.hasGun) << "the chosen gun is the current one";
  EXPECT_EQ(form->capacity, 5);
  EXPECT_EQ(form->carriedCount, 3);
  ASSERT_NE(form->loadedColumn, nullptr);
  EXPECT_EQ(form->loadedColumn->rows, 4);
  EXPECT_NE(form->loadedColumn->scrollBar, nullptr);
  EXPECT_EQ(Bullets(*form->loadedColumn), 2);
  EXPECT_EQ(Bullets(*form->carriedGrid), 3);
  form->PaintAndHitTest(manager);
  // The record's name and range head the texts; the counts follow the gun and the carried grid.
  const std::vector<Tmav_GunBulletLoaded::TInfoText> texts = form->InfoTexts();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, GB("枪枝名称: ") + GB("火铳"));
  EXPECT_EQ(texts[1].text, GB("攻击范围: ") + GB("三格"));
  EXPECT_EQ(texts[2].text, GB("目前弹量: ") + "2");
  EXPECT_EQ(texts[3].text, GB("剩余空间: ") + "3");
  EXPECT_EQ(texts[4].text, GB("剩余弹量: ") + "3");
  EXPECT_EQ(std::make_pair(texts[1].x, texts[1].y), std::make_pair(271, 258));

  // Within 500 ms of the opening nothing moves; then one load, and the next click waits again.
  form->carriedGrid->cells[0]->RightMouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
  FrameTick += 500;
  form->PaintAndHitTest(manager);
  form->carriedGrid->cells[0]->RightMouseDown({}, 0, 0);
  form->PaintAndHitTest(manager);
  CarriedCell(*form, 1)->RightMouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "A3 07 89 90 02 01 03");
  EXPECT_EQ(form->carriedCount, 2);
  EXPECT_EQ(Bullets(*form->loadedColumn), 3);
  EXPECT_EQ(Bullets(*form->carriedGrid), 2);

  FrameTick += 600;
  form->PaintAndHitTest(manager);
  form->loadedColumn->cells[0]->RightMouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "A3 08 89 90 02 01 03");
  EXPECT_EQ(form->carriedCount, 3);
}

TEST_F(GunLoadingTest, DropsMoveWithoutWaitingButAFullGunRefusesAndNothingSwaps) {
  CarryBullets(2);
  Tmav_GunBulletLoaded* form = Choose(1, 1);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->loadedColumn->rows, 2);
  EXPECT_EQ(form->loadedColumn->scrollBar, nullptr);
  form->PaintAndHitTest(manager);
  TDox_GridImage* carried = form->carriedGrid->cells[0];
  TDox_GridImage* loadedFree = form->loadedColumn->cells[1];
  TDox_GridImage* loadedFull = form->loadedColumn->cells[0];
  // Onto an occupied cell: nothing.
  carried->onDrop(carried, loadedFull);
  EXPECT_EQ(SentHex(), "");
  carried->onDrop(carried, loadedFree);
  EXPECT_EQ(SentHex(), "A3 07 89 90 02 01 03");
  EXPECT_EQ(form->carriedCount, 1);
  EXPECT_EQ(Bullets(*form->loadedColumn), 2);

  // The server says the gun is full: the next load is refused with its notice, right-click or drop.
  hud.gun.freeBullets = 0;
  form->PaintAndHitTest(manager);
  FrameTick += 600;
  TDox_GridImage* next = CarriedCell(*form, 1);
  next->RightMouseDown({}, 0, 0);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("你的枪枝已无法再装填子弹了")});
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(form->carriedCount, 1);
  // Unloading still works by drop.
  loadedFull->onDrop(loadedFull, CarriedCell(*form, 7));
  EXPECT_EQ(SentHex(), "A3 08 89 90 02 01 03");
  EXPECT_EQ(form->carriedCount, 2);
  form->closeBox->onClick(nullptr, 0);
  EXPECT_EQ(mav_GunBulletLoaded, nullptr);
}

}  // namespace
