// The running client's roads to the repair, stove and refining windows: the refining item and the stove
// tool open their windows through the live item use, and the special repair tools and the merchant tool
// leave their flags in the advanced-skill model.
#include <gtest/gtest.h>

#include "features/growth/lifeskills/gold_stove.h"
#include "features/growth/lifeskills/stone_maker.h"
#include "features/kit/high_level_skill.h"
#include "items/item_use_world.h"
#include "repair_world.h"
#include "shell/item_use_live.h"

namespace {

class RepairOpenersTest : public RepairWorldTest {
 public:
  void SetUp() override {
    RepairWorldTest::SetUp();
    InstallItemUseWorld();
    Sent();
  }
  void TearDown() override {
    RemoveItemUseWorld();
    RepairWorldTest::TearDown();
  }
};

TEST_F(RepairOpenersTest, ItemsOpenTheRefiningAndExplanationWindowsAndSetTheToolFlags) {
  ItemUseWorld()->OpenFeature(TItemFeature::StoneMaker, 45032);
  ASSERT_NE(mav_StoneMaker, nullptr);
  EXPECT_TRUE(manager.IsRegistered(mav_StoneMaker));
  EXPECT_TRUE(manager.modal && manager.modalWindow == mav_StoneMaker);
  mav_StoneMaker->CloseForm();
  ItemUseWorld()->OpenFeature(TItemFeature::ExplainWindow, 58256);
  ASSERT_NE(mav_ExplainForm, nullptr);
  EXPECT_TRUE(manager.IsRegistered(mav_ExplainForm));

  ItemUseWorld()->SetSecondToolFlag();
  ItemUseWorld()->SetMerchantInUse();
  EXPECT_EQ(Tmav_HighLevelSkill::RepairSpecialTool, 1);
  EXPECT_EQ(Tmav_HighLevelSkill::MerchantToolInUse, 1);
  EXPECT_EQ(Sent(), "");
}

}  // namespace
