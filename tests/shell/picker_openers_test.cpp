// The roads of the running client to the pickers: item 40759 opens the own appearance picker in mode 1
// with the own person's face and figure, items 63026 and 63027 the stance box with the stance saved, and
// the scene's special function the appearance picker with the face, figure and mode it passes.
#include <gtest/gtest.h>

#include "features/character/face_off_forms.h"
#include "features/lists/confirm_form.h"
#include "hud/control_form.h"
#include "items/item_use_world.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "shell/item_use_live.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

class PickerOpenersTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    InstallItemUseWorld();
    h.TakeQueued();
  }
  void TearDown() override {
    if (fy_FaceOffForm != nullptr) fy_FaceOffForm->CloseAndFree();
    if (zeb_OkCancelForm != nullptr) zeb_OkCancelForm->CloseBox();
    manager.FlushQueues();
    RemoveItemUseWorld();
    WorldHandlerTest::TearDown();
  }
  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(PickerOpenersTest, ItemsOpenTheAppearancePickerAndTheStanceBox) {
  ASSERT_NE(own, nullptr);
  own->SetFactionRank(130);
  own->SetProfession(133);
  ItemUseWorld()->OpenFeature(TItemFeature::FaceOff, 40759);
  ASSERT_NE(fy_FaceOffForm, nullptr);
  EXPECT_EQ(fy_FaceOffForm->face, 130);
  EXPECT_EQ(fy_FaceOffForm->figure, 133);
  EXPECT_EQ(fy_FaceOffForm->mode, 1);
  EXPECT_TRUE(manager.IsRegistered(fy_FaceOffForm) && manager.modal);

  Tqo_ControlForm control;
  ScopedGlobal<Tqo_ControlForm> controlScope{qo_ControlForm, &control};
  control.ReinforcementFlag() = true;
  ItemUseWorld()->OpenFeature(TItemFeature::OrgOkBox, 1);
  ASSERT_NE(zeb_OkCancelForm, nullptr);
  EXPECT_EQ(zeb_OkCancelForm->kind, Tzeb_OkCancelForm::kStanceKind);
  EXPECT_EQ(zeb_OkCancelForm->savedReinforcement, 1);
  EXPECT_EQ(zeb_OkCancelForm->savedActionState, 0);
  zeb_OkCancelForm->CloseBox();
}

TEST_F(PickerOpenersTest, SceneEventOpensTheAppearancePickerInMode0) {
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::FaceOff, {3, 6, 0});
  ASSERT_NE(fy_FaceOffForm, nullptr);
  EXPECT_EQ(fy_FaceOffForm->face, 3);
  EXPECT_EQ(fy_FaceOffForm->figure, 6);
  EXPECT_EQ(fy_FaceOffForm->mode, 0);
}

}  // namespace
