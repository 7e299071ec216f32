// The scene change and the NPCs: the old scene's NPCs go whatever the new scene is.
#include <gtest/gtest.h>

#include "actors/npcs/npc_manager.h"
#include "common/timers.h"
#include "scene/scene_ctrl.h"
#include "support/scene_fakes.h"
#include "support/scene_map_writer.h"

namespace {

TEST(NpcSceneChange, EnteringAHouseLeavesNoNpcs) {
  SceneResourceRoot root;
  SceneFakes fakes{SceneFakes::kActors | SceneFakes::kShell | SceneFakes::kHud | SceneFakes::kHousing};
  WriteSampleSceneFiles(root.Dir());
  FrameTick = 1000;
  CreateSceneController();
  ASSERT_NE(qo_NPCManager, nullptr);
  qo_NPCManager->Add(1, 20001, "");
  fakes.housing.kind = 14;
  qo_SceneCtrl->EnterScene(24003);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smHouse);
  EXPECT_EQ(qo_NPCManager->SlotCount(), 0);
  FreeSceneController();
  EXPECT_EQ(qo_NPCManager, nullptr);
  FrameTick = 0;
}

}  // namespace
