// The live world of the command menu's lists: the faction list offers only the player-founded factions
// with their leaders, the trainee flag comes from the school directory, and taking apprentices waits for
// a teaching list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/directories/faction_manager.h"
#include "battle/arts/kf_manager.h"
#include "features/lists/command_menu_lists.h"
#include "shell/live_command_world.h"
#include "support/scoped_global.h"

namespace {

// InstallLiveCommandListWorld and the trainer arts act on global state, so each test starts and
// ends with the arts emptied and leaves no world installed for the next one.
class LiveCommandListWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallLiveCommandListWorld();
    TVO_KFManager::TrainerArts.fill({});
  }
  void TearDown() override {
    TVO_KFManager::TrainerArts.fill({});
    SetLiveCommandListWorld(nullptr);
  }
  std::unique_ptr<Tqo_FactionManager> factions = std::make_unique<Tqo_FactionManager>();
  // Declared after the manager, so it is destroyed first, while the manager it points to still
  // lives.
  ScopedGlobal<Tqo_FactionManager> installed{qo_FactionManager, factions.get()};
};

TEST_F(LiveCommandListWorldTest, TheFactionListHoldsThePlayerFoundedFactionsAboveOneHundredWithTheirLeaders) {
  // The bound is exclusive: of the ids 100, 101 and 250 the first is dropped and the list starts
  // at 101.
  factions->AddSchool(7001, 100, "hundred");
  factions->AddSchool(7002, 101, "first");
  factions->AddSchool(7003, 250, "second");
  const std::vector<TFactionEntry> listed = CommandListWorld().Factions();
  ASSERT_EQ(listed.size(), 2u) << "the built-in schools and id 100 stay out";
  EXPECT_EQ(listed[0].id, 101);
  // The leader is the person passed first to AddSchool, here 7002 for faction 101.
  EXPECT_EQ(listed[0].leaderId, 7002u);
  EXPECT_EQ(listed[0].name, "first");
  EXPECT_EQ(listed[1].id, 250);
  EXPECT_EQ(listed[1].leaderId, 7003u);
}

TEST_F(LiveCommandListWorldTest, TheTraineeFlagAndTheTeachingSetUpFollowTheGame) {
  TCommandListWorld& lists = CommandListWorld();
  EXPECT_FALSE(lists.SchoolTrainee());
  // The flag is read at each call: the same reference answers differently once the directory
  // changes.
  factions->OwnTrialMember = 1;
  EXPECT_TRUE(lists.SchoolTrainee());

  EXPECT_FALSE(lists.TeachingSetUp()) << "no art in the teaching list yet";
  // One filled entry is enough to count as a teaching list.
  TVO_KFManager::TrainerArts[0].working.artId = 1201;
  TVO_KFManager::TrainerArts[0].working.name = "Palm";
  EXPECT_TRUE(lists.TeachingSetUp());
}

}  // namespace
