// The feature items whose use asks a question or opens a choice, over the live item-use world: the
// school copy studies only for the own school, the doll cart asks and sends the recorded item on OK, the
// castration art's question hands OK to the castration command, the disguise items open the disguise
// list that sends the choice with the used item's grade, and the spar card arms its target click.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_inventory_role.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "common/format.h"
#include "features/growth/disguise_forms.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "items/inventory_role.h"
#include "items/item_form.h"
#include "items/item_use.h"
#include "items/item_use_world.h"
#include "shell/item_use_live.h"
#include "support/command_family_world.h"
#include "support/item_table_fixture.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kStandInDoll = 40270;
constexpr uint16_t kDollCartItem = 58526;

class ItemFeatureQuestionsTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    InstallItemUseWorld();
    h.TakeQueued();
  }
  void TearDown() override {
    OwnPersonLink->SetSchoolId(0);
    RemoveItemUseWorld();
    WorldHandlerTest::TearDown();
  }
  // Gives the own character `count` pieces of the item, each in a slot of the third bag.
  void Give(uint16_t item, int32_t count, uint8_t grade = 1) {
    table.Add({.id = item, .kind = 18});
    for (int32_t i = 0; i < count; ++i) ASSERT_TRUE(qo_Role->AddItem(item, 0, grade, kSlotNormal));
  }
  // Right-clicks the first cell that holds the item.
  void UseFromBag(uint16_t item) {
    const int32_t bag = Tqo_Role::BagOfItem(item);
    int32_t slot = 0;
    while (slot < kBagSlots && qo_Role->BagAt(bag)[static_cast<size_t>(slot)].item != item) ++slot;
    ASSERT_LT(slot, kBagSlots);
    hud.notices.clear();
    UseItemFromBagCell(nullptr, bag, slot);
  }
  NoticeRecordingHud hud;
  ItemTableFixture table;
  Tqo_MenuHandler manager;
  Tqo_CommandForm commands;
  Tqo_OKCancelForm& box = question;  // the shared OK/Cancel box the world lends
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_CommandForm> commandSlot{qo_CommandForm, &commands};
};

TEST_F(ItemFeatureQuestionsTest, TheSchoolCopyStudiesOnlyForTheOwnSchool) {
  Tqo_ItemForm form;
  ScopedGlobal<Tqo_ItemForm> formSlot{qo_ItemForm, &form};
  ScopedGlobal<TInventoryRole> roleSlot{InventoryRole, &OwnInventoryRole()};
  struct Case {
    uint16_t item;
    uint16_t school;
    bool studies;
  };
  // 33542 belongs to school 27, 64807 to school 22.
  for (const Case& c : {Case{33542, 27, true}, Case{33542, 22, false}, Case{64807, 22, true}}) {
    SCOPED_TRACE(c.item * 1000 + c.school);
    OwnPersonLink->SetSchoolId(c.school);
    Give(c.item, 1);
    UseFromBag(c.item);
    const std::vector<std::string> sent = h.TakeQueued();
    if (c.studies) {
      EXPECT_EQ(sent, std::vector<std::string>{"A3 01"});
      EXPECT_TRUE(hud.notices.empty());
    } else {
      EXPECT_TRUE(sent.empty()) << ::testing::PrintToString(sent);
      EXPECT_EQ(hud.notices, std::vector<std::string>{GB("此抄本非所属门派的物品")});
    }
    qo_Role->RemoveItem(c.item, 0, 1, 0);
  }
}

TEST_F(ItemFeatureQuestionsTest, TheDollCartAsksAndOkSendsTheRecordedItem) {
  Give(kDollCartItem, 1);
  Give(kStandInDoll, 19);
  UseFromBag(kDollCartItem);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("身上需有20只替身娃娃")});
  EXPECT_FALSE(box.visible);

  Give(kStandInDoll, 1);
  UseFromBag(kDollCartItem);
  EXPECT_TRUE(hud.notices.empty());
  EXPECT_EQ(box.text, GB("确定要将替身娃娃集合为娃娃车吗?"));
  EXPECT_EQ(box.integerTag, 0);
  box.Cancel();
  EXPECT_TRUE(h.TakeQueued().empty()) << "Cancel sends nothing";

  UseFromBag(kDollCartItem);
  box.Confirm();
  // Message 158/82 with the cart item's id, second value and grade.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9E 52 9E E4 00 00 01"});
}

TEST_F(ItemFeatureQuestionsTest, TheCastrationQuestionHandsOkToTheCastrationCommand) {
  TRecordingCommandWorld commandWorld;
  ItemUseWorld()->OpenFeature(TItemFeature::CastrationQuestion, 58005);
  ASSERT_FALSE(box.text.empty());
  EXPECT_EQ(box.integerTag, 0);
  box.Cancel();
  EXPECT_TRUE(commandWorld.TakeJournal().empty());
  ItemUseWorld()->OpenFeature(TItemFeature::CastrationQuestion, 58005);
  box.Confirm();
  EXPECT_EQ(commandWorld.TakeJournal(), std::vector<std::string>{"run 3011"});
}

TEST_F(ItemFeatureQuestionsTest, TheDisguiseItemsOpenTheirListAndPayWithTheUsedGrade) {
  struct Case {
    uint16_t item;
    uint8_t sex;
    uint8_t grade;
    uint8_t list;
    std::string sent;  // the choice of the list's second entry
  };
  // The figure items leave the bag as grade 200, the body item with its own grade.
  const std::vector<Case> cases = {
      {48018, 1, 3, 7, "98 96 07 09 03"},  // a man sees the women's bodies, numbered on from 8
      {48018, 2, 3, 6, "98 96 07 02 03"},
      {58014, 1, 200, 3, "98 96 04 02 C8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item * 10 + c.sex);
    qo_Role->Sex = c.sex;
    Give(c.item, 1, c.grade);
    UseFromBag(c.item);
    ASSERT_NE(mav_CutBBInfoForm, nullptr);
    EXPECT_EQ(mav_CutBBInfoForm->list, c.list);
    EXPECT_EQ(mav_CutBBInfoForm->mode, Tmav_CutBBInfoForm::kOwnItemMode);
    EXPECT_EQ(mav_CutBBInfoForm->itemGrade, c.grade);
    mav_CutBBInfoForm->selectedEntry = 2;
    mav_CutBBInfoForm->Confirm();
    EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{c.sent});
    EXPECT_EQ(qo_Role->CountFreeItem(c.item), 0) << "the used item leaves the bag";
    manager.FlushQueues();
    EXPECT_EQ(mav_CutBBInfoForm, nullptr);
  }
  qo_Role->Sex = 1;
}

// The spar card (33780) in the duel scene aims the pointer (kind 105) with the command window's spar
// target routine armed for the click.
TEST_F(ItemFeatureQuestionsTest, TheSparCardArmsTheSparTargetClick) {
  struct DuelScene : TNullSceneServices {
    int32_t SceneId() override { return 2807; }
  } duelScene;
  ScopedGlobal<TSceneServices> sceneSlot{SceneServices, &duelScene};
  Give(33780, 1);
  UseFromBag(33780);
  EXPECT_EQ(cursor.cursorKind, 105);
  EXPECT_TRUE(cursor.armed);
  EXPECT_TRUE(cursor.clickCallback);
}

}  // namespace
