// Tests of the hooks that the own character record answers while it exists: the walk builder advances
// the record's race checkpoint, the inner-force builder takes and clears its pending force byte, a used
// tool sets its tool kind, and the item use reaches its waist pack, work click and work materials.
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "actors/own/own_role_use_hooks.h"
#include "link/carriage_message_hooks.h"
#include "link/msg_sender.h"
#include "link/race_route_table.h"
#include "link/sender_hooks.h"
#include "services/actor_services.h"
#include "support/item_table_fixture.h"
#include "support/null_actor_services.h"
#include "support/scoped_global.h"

namespace own_role_test {
namespace {

class RaceMapActors : public TNullActorServices {
 public:
  int32_t OwnMapNumber() override { return kRaceMapNumber; }
};

class OwnRoleHooksTest : public ::testing::Test {
 protected:
  OwnRoleHooksTest() {
    items.Add({kSeed, 34, 1, 1, 0, 0});  // kind 34: bag 4
    CreateOwnRole(7);
  }
  ~OwnRoleHooksTest() override { FreeOwnRole(); }

  static constexpr uint16_t kSeed = 44201;
  ItemTableFixture items;
  QueuedMessages queued;
};

TEST_F(OwnRoleHooksTest, TheLinkBuildersReadAndWriteTheRecord) {
  // A walk onto route 1's first checkpoint (7392, 2352) reports it and moves the record to the next one.
  RaceMapActors actors;
  ScopedGlobal<TActorServices> actorsSlot{ActorServices, &actors};
  ScopedGlobal<TMapPoint()> position{OwnPersonPositionHook, [] { return TMapPoint{7400, 2360}; }};
  qo_Role->RaceRoute = 1;
  qo_Role->RaceCheckpoint = 1;
  qo_Role->RaceFlag = 1;
  qo_MsgSender->SendWalk(7400, 2360, 30, 40);
  const std::vector<std::string> walk = queued.Sent();
  ASSERT_FALSE(walk.empty());
  EXPECT_EQ(walk.back(), std::string("\x9B\x2C\x01\x00", 4));
  EXPECT_EQ(qo_Role->RaceCheckpoint, 2);

  // A pending force byte goes out with 153/33 and is cleared; 153/30 then goes out whole.
  qo_Role->PendingForceByte = 9;
  qo_MsgSender->SendForceCmd(30, 5);
  EXPECT_TRUE(queued.Sent().empty());
  qo_MsgSender->SendForceCmd(33, 0);
  EXPECT_EQ(queued.Sent(), std::vector<std::string>{std::string("\x99\x21\x09", 3)});
  EXPECT_EQ(qo_Role->PendingForceByte, 0);
  qo_MsgSender->SendForceCmd(30, 5);
  ASSERT_EQ(queued.Sent().size(), 1u);

  // A used tool (message 95) sets the tool kind: the hoe 45014 is kind 9.
  qo_MsgSender->SendUseTool(45014, 0, 1);
  EXPECT_EQ(qo_Role->ToolKind, 9);
}

TEST_F(OwnRoleHooksTest, TheItemUseReachesTheRecordsOwnRules) {
  ASSERT_TRUE(OwnRoleUseHooks.isWorkMaterial);
  EXPECT_TRUE(OwnRoleUseHooks.isWorkMaterial(kSeed));
  EXPECT_FALSE(OwnRoleUseHooks.isWorkMaterial(45014));  // the hoe is a tool

  ASSERT_TRUE(OwnRoleUseHooks.waistPackHasItems);
  EXPECT_FALSE(OwnRoleUseHooks.waistPackHasItems());
  qo_Role->SetWaistPackEntry(40001, 0, 1, 0, 1);
  EXPECT_TRUE(OwnRoleUseHooks.waistPackHasItems());

  // The work click outside a work scene ends the aim: the aimed seed's slot is released from 17 to 0.
  qo_Role->Bags[3][0] = BagSlot{kSeed, 0, 1, 1, kSlotUseRequested, 0};
  qo_Role->BagLength[3] = 1;
  qo_Role->BeginWorkTargeting(kSeed, 0, 1);
  ASSERT_TRUE(OwnRoleUseHooks.workTargetClick);
  OwnRoleUseHooks.workTargetClick(mbLeft, {});
  EXPECT_EQ(qo_Role->Bags[3][0].state, 0);
}

TEST(OwnRoleHooks, FreeingTheRecordEmptiesItsHooks) {
  CreateOwnRole(7);
  FreeOwnRole();
  EXPECT_EQ(OwnRaceProgress().route, nullptr);
  EXPECT_EQ(PendingForceByte(), nullptr);
  EXPECT_FALSE(OwnRoleUseHooks.isWorkMaterial);
  EXPECT_FALSE(OwnRoleUseHooks.waistPackHasItems);
  EXPECT_FALSE(OwnRoleUseHooks.workTargetClick);
}

}  // namespace
}  // namespace own_role_test
