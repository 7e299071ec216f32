// Tests of the hooks that the scene's actors fill for the own character: the ship flag that lifts the
// link's throttle, the composition tool's reach of the pointer and the usable object under the pointer.
#include <gtest/gtest.h>

#include "actors/npcs/npc.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_use_hooks.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/scene_actors.h"
#include "link/game_state_hooks.h"
#include "services/actor_services.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

class OwnPersonHooksTest : public ::testing::Test {
 protected:
  // The pointer's hover is the window manager's shared record: nothing is under the pointer at first.
  OwnPersonHooksTest() {
    manager.SetHover(nullptr);
    CreateSceneActors(Tqo_ManManager::kCapacity);
    ActorServices->CreateOwnPerson(300, 200, 2, 77);
  }
  ~OwnPersonHooksTest() override {
    manager.SetHover(nullptr);
    FreeSceneActors();
  }

  Tqo_Man& Own() { return *qo_ManManager->OwnPerson(); }

  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
};

TEST_F(OwnPersonHooksTest, TheShipFlagOfTheOwnPersonLiftsTheThrottle) {
  EXPECT_FALSE(OwnPersonOnShip());
  Own().OnDeck = 1;
  EXPECT_TRUE(OwnPersonOnShip());
  FreeSceneActors();
  EXPECT_FALSE(OwnPersonOnShip());
}

TEST_F(OwnPersonHooksTest, TheComposeToolReachesThePointerWithin160Pixels) {
  ASSERT_TRUE(OwnRoleUseHooks.inComposeReach);
  // The pointer rests at (0, 0) of the view at (0, 0).
  struct Case {
    uint32_t tool;
    int32_t x, y;
    bool inReach;
  };
  for (const Case& c : {Case{45013, 96, 128, true}, Case{45013, 97, 128, false}, Case{45001, 10, 10, false},
                        Case{45025, 0, 160, true}}) {
    qo_Role->AimedToolId = c.tool;
    Own().SetX(c.x);
    Own().SetY(c.y);
    EXPECT_EQ(OwnRoleUseHooks.inComposeReach(static_cast<uint16_t>(c.tool)), c.inReach)
        << c.tool << " at " << c.x << "," << c.y;
  }
}

TEST_F(OwnPersonHooksTest, TheHoveredObjectNumberIsThatOfAnNpcUnderThePointer) {
  ASSERT_TRUE(OwnRoleUseHooks.hoveredObjectNumber);
  EXPECT_EQ(OwnRoleUseHooks.hoveredObjectNumber(), 0);
  Tqo_NPC station;
  station.NpcId = 41002;
  manager.SetHover(&station);
  EXPECT_EQ(OwnRoleUseHooks.hoveredObjectNumber(), 41002);
  manager.SetHover(&Own());  // a person is no usable object
  EXPECT_EQ(OwnRoleUseHooks.hoveredObjectNumber(), 0);
}

}  // namespace
