// Message 191's child actor sub-codes through the world and the running companion service: the own
// child's record makes its actor beside its point (a short record makes none), the scene's children
// arrive from their records, names reach the actors, a child back with its owner stands beside it, and
// the states of children without an actor here still reach the directory.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "features/companions/child_manager.h"
#include "features/companions/kid_manager.h"
#include "features/kit/companion_live.h"
#include "support/child_bodies.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

class ChildActorMessagesTest : public WorldHandlerTest {
 protected:
  static constexpr int32_t kOwnChildId = kWorldOwnId + 30000000;

  static OwnChildRecordFixture OwnRecord() {
    OwnChildRecordFixture record;
    record.childId = kOwnChildId;
    record.x = 400;
    record.y = 300;
    record.scene = 0;
    record.name = "kid";
    return record;
  }

  // The service is in place before the world (and with it the child manager) is made.
  ScopedGlobal<TCompanionServices> companions{CompanionServices, &CompanionLive()};
};

TEST_F(ChildActorMessagesTest, TheOwnChildsRecordMakesItsActorWithin60Pixels) {
  ASSERT_NE(Dox_ChildManager, nullptr);
  ASSERT_TRUE(Send(191, CutChildMessage(OwnChildRecordMessage(OwnRecord()), 1)));
  EXPECT_FALSE(CompanionLive().OwnChildPresent());

  ASSERT_TRUE(Send(191, OwnChildRecordMessage(OwnRecord())));
  ASSERT_TRUE(CompanionLive().OwnChildPresent());
  const TDox_ChildMan& child = *Dox_ChildManager->OwnChild;
  EXPECT_LE(std::hypot(child.X - 400, child.Y - 300), 60.5);
  EXPECT_EQ(child.GetName(), "kid");
  EXPECT_EQ(child.Speed, own->GetSpeed());
  EXPECT_EQ(own->ChildFollows, 1);

  // The frame update moves it at its owner's speed, on even sums.
  const int32_t targetX = child.X + 260, targetY = child.Y + 1;
  Dox_ChildManager->OwnChild->WalkTo(targetX, targetY);
  h.Tick(1000);
  CompanionLive().UpdateChildActors();
  EXPECT_NEAR(std::hypot(targetX - child.X, targetY - child.Y), 130.0, 1.5);
  EXPECT_EQ((child.X + child.Y) % 2, 0);
  for (int32_t frame = 0; frame < 60; ++frame) {
    h.Tick(20);
    CompanionLive().UpdateChildActors();
  }
  EXPECT_EQ(child.Action, kChildStand);
  EXPECT_EQ(child.X, targetX);
  EXPECT_EQ(child.Y, targetY);
}

TEST_F(ChildActorMessagesTest, SceneChildrenArriveNamedAndComeBackBesideTheirOwners) {
  Tqo_Man& owner = AddPerson(77, "owner");
  ChildSceneFixture child;
  child.id = 77 + 30000000;
  child.name = "other";
  child.x = 500;
  child.y = 400;
  ChildSceneFixture walker = child;
  walker.id = 78 + 30000000;
  walker.state = 5;
  ASSERT_TRUE(Send(191, SceneChildrenMessage({child, walker})));
  EXPECT_TRUE(CompanionLive().ChildExists(child.id));
  EXPECT_FALSE(CompanionLive().ChildExists(walker.id));
  EXPECT_EQ(owner.ChildFollows, 1);

  ASSERT_TRUE(Send(191, ChildNameMessage(child.id, "renamed")));
  TDox_ChildMan* actor = Dox_ChildManager->FindChild(child.id);
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(actor->GetName(), "renamed");

  Dox_ChildManager->ReturnChildToOwner(child.id, -1);
  EXPECT_LE(std::hypot(actor->X - owner.X, actor->Y - owner.Y), 60.5);
}

// 76 and 79 for children the directory knows but this scene shows no actor of: the directory takes the
// state, and the own child's stop is told.
TEST_F(ChildActorMessagesTest, StatesReachTheDirectoryAlsoForChildrenWithoutAnActor) {
  NoticeRecordingHud hud;
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  ASSERT_NE(Dox_KidManager, nullptr);
  const auto stateOf = [](int32_t id) {
    const TKidEntry* entry = Dox_KidManager->Entry(Dox_KidManager->IndexOfKid(id));
    return entry != nullptr ? static_cast<int32_t>(entry->State) : -1;
  };
  for (const int32_t id : {90 + 30000000, kOwnChildId}) {
    TChildSceneRecord record;
    record.id = id;
    ASSERT_GE(Dox_KidManager->StoreSceneRecord(record), 0);
    ASSERT_FALSE(CompanionLive().ChildExists(id));
  }
  ASSERT_TRUE(Send(191, ChildStateMessage(90 + 30000000, 3)));
  EXPECT_EQ(stateOf(90 + 30000000), 3);
  ASSERT_TRUE(Send(191, ChildWorkStoppedMessage(90 + 30000000)));
  EXPECT_EQ(stateOf(90 + 30000000), 7);
  EXPECT_EQ(hud.TakeNotices(), "");
  ASSERT_TRUE(Send(191, ChildWorkStoppedMessage(kOwnChildId)));
  EXPECT_EQ(stateOf(kOwnChildId), 7);
  EXPECT_EQ(hud.TakeNotices(), GB("工具或种子用完，小孩停止做技能") + "|");
}

}  // namespace
