// The two roads to the equipment picker: item use with the tool's number as the kind, and the scene's
// repair offer (special function key) with kind 1.
#include <gtest/gtest.h>

#include <string>

#include "common/format.h"
#include "hud/list_form.h"
#include "items/item_use_world.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "shell/item_use_live.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

class EquipmentPickerRoadsTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    InstallItemUseWorld();
  }
  void TearDown() override {
    if (form.Showing) form.CloseList();
    RemoveItemUseWorld();
    WorldHandlerTest::TearDown();
  }
  TDox_Form form;
  ScopedGlobal<TDox_Form> formSlot{Dox_Form, &form};
};

TEST_F(EquipmentPickerRoadsTest, ItemUseAndTheSceneOpenThePickerOfTheirKind) {
  ASSERT_NE(ItemUseWorld(), nullptr);
  ItemUseWorld()->OpenFeature(TItemFeature::EquipmentPicker, 37513);
  EXPECT_TRUE(form.Showing);
  EXPECT_EQ(form.Value2, 37513);
  EXPECT_EQ(form.Title, GB("请选择武器装备"));
  form.CloseList();
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::EquipmentPicker, {1});
  EXPECT_TRUE(form.Showing);
  EXPECT_EQ(form.Value2, 1);
}

}  // namespace
