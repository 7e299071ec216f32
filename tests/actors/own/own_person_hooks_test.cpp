// Tests of the hooks that the scene's actors fill for the own character: the ship flag that lifts the
// link's throttle, the composition tool's reach of the pointer, the usable object under the pointer, and
// the state text that a run writes of the own person and character.
#include <gtest/gtest.h>

#include <string>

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

// Signed values as "%d" writes them, unsigned ones (the crime value among them) as "%u".
TEST_F(OwnPersonHooksTest, TheStateTextListsTheOwnPersonAndCharacter) {
  Tqo_Man& own = Own();
  own.SetX(-5);
  own.SetY(200);
  own.SceneId = 65535;
  own.Facing = 7;
  own.WornItems[2].item = 40941;
  own.CrimeValue = -1;
  qo_Role->BagFilled = {3, 0, 0, 0, -2};
  qo_Role->BagLength[4] = 24;
  qo_Role->TotalCount = 9;
  qo_Role->Equipment[8].item = 65535;
  qo_Role->Money = 4000000000u;
  qo_Role->LearningPoints = 12;
  qo_Role->BasicSkills[14].level = 300;
  qo_Role->PkValue = 200;
  qo_Role->Energy = 7;
  qo_Role->MaxInnerForce = -1;
  qo_Role->Strength = 10;
  qo_Role->Constitution = 20;
  qo_Role->Sex = 2;
  qo_Role->LoginBlock[4] = 12;
  qo_Role->LoginBlock[5] = 200;  // the day is signed
  const std::string expected = "own-person " + std::to_string(own.PersonId) +
                               " -5 200 65535 7\n"
                               "own-looks 0 0 40941\n"
                               "crime 4294967295\n"
                               "own-second-name \n"
                               "bag-filled 3 0 0 0 -2\n"
                               "bag-lengths 0 0 0 0 24\n"
                               "bag-total 9\n"
                               "equipment 0 0 0 0 0 0 0 0 65535\n"
                               "money 4000000000\n"
                               "learning-points 12\n"
                               "basic-levels 0 0 0 0 0 0 0 0 0 0 0 0 0 0 300\n"
                               "pk 200\n"
                               "pools 7 0 0 0 0 0 0 -1\n"
                               "attributes 10 0 0 0 0 0 20\n"
                               "sex-birthday 2 12 -56\n"
                               "load 0 110\n";
  EXPECT_EQ(SceneActorsStateText(), expected);
}

}  // namespace
