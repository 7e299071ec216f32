// The roads of the running client to the feature lists: an NPC click (through the special functions'
// key) and an item use both reach the list window's one builder, the item's payload kept; a set skip
// flag opens nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/kit/high_level_skill.h"
#include "items/item_use_world.h"
#include "services/list_window_services.h"
#include "services/npc_services.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "shell/item_use_live.h"
#include "shell/npc_live_services.h"
#include "support/null_list_window_services.h"
#include "support/scoped_global.h"

namespace {

class RouteRecordingLists : public TNullListWindowServices {
 public:
  void ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) override {
    shown.push_back(Format("%d %d '%s'", skip, kind, payload.c_str()));
  }
  std::vector<std::string> shown;
};

TEST(FeatureListRoutesTest, NpcClicksAndItemUseReachTheOneBuilderWithTheirPayload) {
  RouteRecordingLists lists;
  ScopedGlobal<TListWindowServices> listSlot{ListWindowServices, &lists};
  ScopedGlobal<TSpecialFunctionServices> functionSlot{SpecialFunctionServices, &FeatureSpecialFunctions()};
  ScopedGlobal<TNpcServices> npcSlot{NpcServices, nullptr};
  InstallLiveNpcServices();
  InstallItemUseWorld();

  NpcServices->ShowFeatureChoiceList(0, 22);
  NpcServices->ShowFeatureChoiceList(1, 22);  // skipped
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::FeatureChoiceList, {35});
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::FeatureChoiceList, {});  // no number: nothing
  ItemUseWorld()->ShowFeatureList(37, "28299");
  ItemUseWorld()->ShowFeatureList(11, "3@17");

  RemoveItemUseWorld();
  RemoveLiveNpcServices();
  EXPECT_EQ(lists.shown, (std::vector<std::string>{"0 22 ''", "0 35 ''", "0 37 '28299'", "0 11 '3@17'"}));
}

// The logistics menu's choice is the mode the grantee list's answer follows.
TEST(FeatureListRoutesTest, TheLogisticsMenuSetsTheGranteeMode) {
  for (int32_t mode : {1, 2, 3}) {
    FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::LogisticsChoice, {mode});
    EXPECT_EQ(Tmav_HighLevelSkill::GranteeMode, mode);
  }
  Tmav_HighLevelSkill::GranteeMode = 0;
}

}  // namespace
