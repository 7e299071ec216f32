// The live item-use world opens the composition windows and asks the violet-oil question: a tool opens the
// composition window or the kind chooser; the violet-oil answer uses the study item of the main bag with
// the oil, sets the OK/Cancel box's oil flag and fills the command window's pending-use fields.
#include <gtest/gtest.h>

#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/composition_form.h"
#include "features/commerce/composition_kind_chooser.h"
#include "features/commerce/recipe_catalogue.h"
#include "hud/command_menu.h"
#include "items/item_use_world.h"
#include "shell/item_use_live.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kStudyBook = 57620;

class LiveComposeUseTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    InstallItemUseWorld();
    h.TakeQueued();
  }
  void TearDown() override {
    FreeCompositionKindChooser();
    FreeCompositionForm();
    manager.FlushQueues();
    FreeRecipeCatalogue();
    RemoveItemUseWorld();
    WorldHandlerTest::TearDown();
  }
  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(LiveComposeUseTest, ToolsOpenTheCompositionWindowsOfTheirCodes) {
  ItemUseWorld()->OpenFeature(TItemFeature::ComposeToolSelect, 41011);
  ASSERT_NE(Lir_ComChooseForm2, nullptr);
  EXPECT_EQ(Lir_ComChooseForm2->toolCode, 41011);
  EXPECT_EQ(Lir_ComChooseForm2->RowText(0), GB("棉布"));
  ItemUseWorld()->OpenFeature(TItemFeature::ComposeChooserFor, 45338);
  ASSERT_NE(Lir_ComChooseForm1, nullptr);
  EXPECT_EQ(Lir_ComChooseForm1->kindCode, 25);
  FreeCompositionKindChooser();
  ItemUseWorld()->OpenFeature(TItemFeature::ComposeChooserKinds, 45236);
  ASSERT_NE(Lir_ComChooseForm1, nullptr);
  EXPECT_EQ(Lir_ComChooseForm1->kindCode, 11);
}

TEST_F(LiveComposeUseTest, VioletOilAnswerUsesTheBookWithTheOil) {
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  qo_Role->SetBagSlot(3, 0, kStudyBook, 0x0102, 7);
  qo_Role->BagLength[2] = 1;
  ItemUseWorld()->OpenFeature(TItemFeature::VioletOil, kStudyBook);
  EXPECT_EQ(question.text, GB("你身上有紫罗兰精油要使用它吗?"));
  EXPECT_EQ(question.itemId, kStudyBook);
  question.Confirm();
  EXPECT_TRUE(question.oilAccepted);
  EXPECT_EQ(h.TakeQueued().size(), 1u);
  EXPECT_EQ(commands.pendingItemId, kStudyBook);
  EXPECT_EQ(commands.pendingItemValue, 0x0102);
  EXPECT_EQ(commands.pendingItemGrade, 7);
}

}  // namespace
