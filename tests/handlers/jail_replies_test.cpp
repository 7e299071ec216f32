// Message 175's public-enemy answer: a yes fights the kept person, a no tells a member of a school above 9
// that the player is not its enemy, and a body cut before the flag ends the handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "features/organisations/map_actions.h"
#include "services/battle_services.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr int32_t kEnemyId = 7001;

class JailBattleRecorder : public TBattleServices {
 public:
  void SendPendingBattleRequestTo(uint32_t targetId, int32_t) override { targets.push_back(targetId); }
  std::vector<uint32_t> targets;
};

class JailRepliesTest : public WorldHandlerTest {
 protected:
  JailBattleRecorder battle;
  ScopedGlobal<TBattleServices> battleScope{BattleServices, &battle};
};

TEST_F(JailRepliesTest, AYesFightsTheKeptPersonAndANoIsToldToSchoolsAboveNine) {
  h.TakeJournal();  // the world's entry
  AddPerson(kEnemyId, "enemy");
  MapActionMemory.seizedSlot = qo_ManManager->IndexOfId(kEnemyId);
  ASSERT_TRUE(Send(175, HexBytes("03 59 1B 00 00 01")));
  EXPECT_EQ(battle.targets, std::vector<uint32_t>{kEnemyId});

  own->Player()->FactionId = 9;
  ASSERT_TRUE(Send(175, HexBytes("03 59 1B 00 00 00")));
  EXPECT_TRUE(h.TakeJournal().empty());
  own->Player()->FactionId = 12;
  ASSERT_TRUE(Send(175, HexBytes("03 59 1B 00 00 00")));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box " + GB("该玩家非") +
                                                      Tqo_ManManager::FactionNameOf(12) + GB("公敌")});
  EXPECT_FALSE(Send(175, HexBytes("03 59 1B 00 00")));
  EXPECT_EQ(battle.targets.size(), 1u);
  MapActionMemory = TMapActionMemory{};
}

}  // namespace
