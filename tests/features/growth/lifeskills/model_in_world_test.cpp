// The advanced life-skill model in the world: made with the scene controller, reached by the work results
// (189/6) and the practice step results (189/19) through the stage controller's dispatch, and the
// live item use that starts a practice and checks the tools and seeds against the model.
#include <gtest/gtest.h>

#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/growth/growth_live.h"
#include "features/kit/high_level_skill.h"
#include "items/item_use_world.h"
#include "services/growth_services.h"
#include "shell/item_use_live.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/cursor.h"

namespace {

using Skill = Tmav_HighLevelSkill;

class LifeSkillModelWorldTest : public WorldHandlerTest {
 protected:
  void SetUp() override { StartWorld(hud, kWorldOwnId, 1001); }

  NoticeRecordingHud hud;
  ScopedGlobal<TGrowthServices> growthGlobal{GrowthServices, &GrowthLive()};
};

TEST_F(LifeSkillModelWorldTest, ResultsReachTheModelThatTheSceneControllerMade) {
  ASSERT_TRUE(GrowthServices->SkillModelPresent());
  ASSERT_NE(GrowthServices->HighSkill(), nullptr);
  EXPECT_EQ(GrowthServices->SkillWorkState(), 1);
  Tqo_Role& role = *qo_Role;
  role.AdvancedSkills[0] = {1, 6, 10, 0};
  role.AdvancedSkills[1] = {2, 3, 40, 500};
  Skill::CurrentWorkKind = 3;

  // A mining cycle that found nothing: its notice, and the entry takes the new values.
  ASSERT_TRUE(Send(189, HexBytes("06 00 00 00 01 06 0B 05 00 00 00")));
  EXPECT_EQ(hud.TakeNotices(), GB("好难挖,手都长水泡了...") + "|");
  EXPECT_EQ(+role.AdvancedSkills[0].level, 11);
  EXPECT_EQ(+role.AdvancedSkills[0].experience, 5);
  EXPECT_EQ(GrowthServices->HighSkill()->flashSkill, 1);

  // A practice step with no gain and no composition pending; one cut short reads only its item part.
  ASSERT_TRUE(Send(189, HexBytes("13 00 00 00 00 00 02 03 2A 58 02 00 00")));
  EXPECT_EQ(hud.TakeNotices(), GB("合成失败") + "|");
  ASSERT_TRUE(Send(189, HexBytes("13 00 00 00 00 00 02 03 2A 58 02 00")));
  EXPECT_EQ(hud.TakeNotices(), "");
  EXPECT_EQ(+role.AdvancedSkills[1].level, 40);
}

TEST_F(LifeSkillModelWorldTest, ItemUseStartsPracticeAndAsksTheModelOfToolsAndSeeds) {
  InstallItemUseWorld();
  TItemUseWorld& world = *ItemUseWorld();
  Tqo_Role& role = *qo_Role;
  role.Energy = 100;
  role.AdvancedSkills[0] = {2, 9, 30, 0};  // farming, grade 2, level 7
  h.TakeQueued();

  world.SetStudyStartTick();
  EXPECT_NE(Skill::State.actionStart, 0u);
  world.OpenFeature(TItemFeature::StudyBook, 58874);  // farming grade 1: no such skill
  EXPECT_EQ(hud.TakeNotices(), GB("你尚无此进阶技能") + "|");
  EXPECT_EQ(Skill::State.actionStart, 0u);
  world.SetStudyStartTick();
  world.OpenFeature(TItemFeature::StudyBook, 58883);  // farming grade 2, level 3: points 21..30
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"A0 06 02 09"});
  EXPECT_EQ(cursor.cursorKind, 88);

  role.LifeSkills[9].level = 80;
  world.SetStudyStartTick();
  world.OpenFeature(TItemFeature::PracticeBook, 58921);  // fishing, band 1
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9E 31 09 01"});

  EXPECT_TRUE(world.HasSkillForTool(45214));
  EXPECT_FALSE(world.HasSkillForTool(45221));
  EXPECT_FALSE(world.HasSkillForSpecialTool(45408));
  EXPECT_EQ(world.PlantingSkillLevel(7, 2), 1);
  EXPECT_EQ(world.PlantingSkillLevel(8, 2), 0);
  EXPECT_EQ(world.PlantingSkillLevel(1, 1), 0);
  RemoveItemUseWorld();
}

}  // namespace
