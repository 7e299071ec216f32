// The child manager: its slots and high index, scene records (route walkers left out, existing actors
// only restyled, working children started, cut and overfull runs), the own child's record (short bodies
// ignored, an existing actor reused), the map change, the draw list, the owners' placing of their
// children, and actors removed during their own update.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/view/map_ctrl.h"
#include "child_actor_fixture.h"
#include "features/kit/companion_live.h"
#include "support/child_bodies.h"

namespace {

// The helpers describe children as plain fixtures and turn them into the bytes the manager loads,
// so the tests exercise its parsing as well as its bookkeeping. Other players' children have their
// owner's id plus kChildOwnerIdOffset; the own child has kOwnChildId.
class ChildManagerTest : public ChildActorFixture {
 protected:
  // The record of another player's child standing in the scene.
  static ChildSceneFixture SceneChild(int32_t owner, uint8_t state, uint16_t x = 400, uint16_t y = 300) {
    ChildSceneFixture child;
    child.id = owner + kChildOwnerIdOffset;
    child.model = 2;
    child.sex = 1;
    child.looks = {30001, 30002, 30003};
    child.name = "kid";
    child.state = state;
    child.x = x;
    child.y = y;
    return child;
  }
  // The body the manager reads: the records after the handler's count.
  static std::string Records(const std::vector<ChildSceneFixture>& children) {
    // The payload starts with a two-byte count, which LoadSceneChildren does not expect.
    return SceneChildrenPayload(children).substr(2);
  }
  static OwnChildRecordFixture OwnRecord() {
    OwnChildRecordFixture record;
    record.childId = kOwnChildId;
    record.guardianId = kOwnId;
    record.model = 4;
    record.sex = 2;
    record.recordByte = 9;
    record.x = 400;
    record.y = 300;
    record.scene = 1000;
    record.name = "little one";
    // Entries 0, 2 and 5 are the equipment that shows on the actor, as Looks 0, 1 and 2. The
    // numbers in each entry differ, so a value or flag taken from the wrong entry is noticed.
    record.equipment[0] = {27001, 5, 1};
    record.equipment[2] = {27068, 6, 2};
    record.equipment[5] = {27100, 7, 3};
    record.keepResources = 1;
    record.medicineInnerForce = 1234;
    return record;
  }
};

TEST_F(ChildManagerTest, SlotsAreReusedAndTheHighIndexFallsPastFreeSlots) {
  for (int32_t owner = 1; owner <= 4; ++owner) EXPECT_EQ(manager.CreateChild(owner), owner - 1);
  EXPECT_EQ(manager.CreateChild(2), -1) << "an id has one actor";
  manager.RemoveChild(2);
  EXPECT_EQ(manager.HighIndex, 4);
  // Id 2 was in slot 1, so its removal left a gap below the high index, which stayed at 4 because
  // slot 3 was still in use.
  EXPECT_EQ(manager.CreateChild(9), 1) << "the lowest free slot";
  manager.RemoveChild(3);
  manager.RemoveChild(4);
  // Removing id 3 frees slot 2 under the used slot 3; removing id 4 then lets the index drop past
  // both to 2, one past slot 1, where id 9 now is.
  EXPECT_EQ(manager.HighIndex, 2);
  EXPECT_EQ(manager.ActorCount, 2);
  EXPECT_EQ(manager.ChildAt(2), nullptr);
  EXPECT_EQ(manager.ChildAt(-1), nullptr);
  manager.RemoveChild(12345);  // no actor: nothing
  EXPECT_EQ(manager.ActorCount, 2);
}

TEST_F(ChildManagerTest, SceneRecordsSkipRouteWalkersStartWorkAndOnlyRestyleKnownChildren) {
  TDox_ChildMan& walking = MakeChild(11 + kChildOwnerIdOffset, 100, 100);
  walking.WalkTo(300, 100);
  // This record differs from the actor in state, model, sex, name and position, so the checks
  // below can tell what a known child takes over: state, model and sex, but neither the name nor
  // the place, and its walk to 300 goes on.
  ChildSceneFixture known = SceneChild(11, 3, 900, 900);
  known.model = 7;
  known.sex = 2;
  known.name = "renamed";
  ChildSceneFixture worker = SceneChild(12, kChildInWorkArea);
  worker.tool = 45010;
  worker.workSlot = 6;
  // The last record is cut to 38 bytes and comes after complete ones, so the loader has to keep
  // the earlier children and still stop short of making one from the remainder.
  const std::string body =
      Records({known, SceneChild(13, kChildRouteA), SceneChild(14, kChildRouteB), worker}) +
      ChildSceneRecordBytes(SceneChild(15, 0)).substr(0, 38);
  manager.LoadSceneChildren(body);

  // Children 11 and 12 remain: 13 and 14 are on routes and 15 is the cut record.
  EXPECT_EQ(manager.ActorCount, 2);
  EXPECT_EQ(walking.State, 3);
  EXPECT_EQ(walking.Model, 7);
  EXPECT_EQ(walking.Sex, 2);
  EXPECT_EQ(walking.GetName(), "");
  EXPECT_EQ(walking.Action, kChildWalk);
  EXPECT_EQ(walking.TargetX, 300);
  EXPECT_EQ(manager.FindChild(13 + kChildOwnerIdOffset), nullptr);
  EXPECT_EQ(manager.FindChild(15 + kChildOwnerIdOffset), nullptr) << "a cut record is left out";
  TDox_ChildMan* working = manager.FindChild(12 + kChildOwnerIdOffset);
  ASSERT_NE(working, nullptr);
  EXPECT_EQ(working->GetName(), "kid");
  EXPECT_EQ(working->Working, 1);
  EXPECT_EQ(working->WorkTool, 45010);
  // The work place is occupied with the child's id, slot and tool before the slot itself is
  // switched on; the comparison fixes that order too.
  EXPECT_EQ(work.Take(), (std::vector<std::string>{Format("occupy %d 6 45010", working->Id), "slot 6 1"}));
}

TEST_F(ChildManagerTest, AFullManagerCreatesNoMoreChildren) {
  // Asserted at each step, since the checks after the loop mean nothing unless every slot is
  // taken.
  for (int32_t i = 0; i < TDox_ChildManager::kCapacity; ++i) ASSERT_EQ(manager.CreateChild(i + 1), i);
  EXPECT_EQ(manager.CreateChild(99999), -1);
  manager.LoadSceneChildren(Records({SceneChild(50000, 0), SceneChild(50001, 0)}));
  EXPECT_EQ(manager.ActorCount, TDox_ChildManager::kCapacity);
  EXPECT_EQ(manager.IndexOfChild(50000 + kChildOwnerIdOffset), -1);
}

TEST_F(ChildManagerTest, TheOwnChildsRecordMakesItsActorBesideItsPoint) {
  Tqo_Man* own = persons.EnterScene(380, 300);
  ASSERT_NE(own, nullptr);
  // The record's checks below give no speed of its own; the child's 520 comes from this actor,
  // which therefore has to be in the scene before the record is loaded.
  own->Speed = 520;
  manager.LoadOwnChild(OwnChildRecordPayload(OwnRecord()).substr(0, 1776));
  EXPECT_EQ(manager.ActorCount, 0) << "a short record is ignored";

  manager.LoadOwnChild(OwnChildRecordPayload(OwnRecord()));
  TDox_ChildMan* child = manager.OwnChild;
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->Id, kOwnChildId);
  EXPECT_EQ(child->GetName(), "little one");
  EXPECT_EQ(child->Model, 4);
  EXPECT_EQ(child->Sex, 2);
  EXPECT_EQ(child->RecordByte, 9);
  EXPECT_EQ(child->Scene, 1000);
  EXPECT_EQ(child->Speed, 520);
  EXPECT_EQ(child->Facing, 4);
  EXPECT_EQ(child->Action, kChildStand);
  // The child is put near the record's point and not exactly on it, so the distance is checked
  // instead of the coordinates.
  EXPECT_LE(std::hypot(child->X - 400, child->Y - 300), 60.5);
  EXPECT_EQ(child->Looks[0].item, 27001);
  EXPECT_EQ(child->Looks[1].item, 27068);
  EXPECT_EQ(child->Looks[1].value, 6);
  EXPECT_EQ(child->Looks[2].flag, 3);
  EXPECT_EQ(manager.OwnRecord.GuardianId, static_cast<uint32_t>(kOwnId));
  EXPECT_EQ(manager.OwnRecord.MedicineInnerForce, 1234u);
  EXPECT_EQ(manager.KeepResourcesSet, 1);
  EXPECT_EQ(+manager.Equipment[5].item, 27100);
  EXPECT_EQ(own->ChildFollows, 1);

  // The record again (the id already has its actor): the same actor takes it.
  OwnChildRecordFixture again = OwnRecord();
  again.name = "renamed";
  manager.LoadOwnChild(OwnChildRecordPayload(again));
  EXPECT_EQ(manager.ActorCount, 1);
  // The pointer must stay the same: the second record updates the actor in place, with no new slot
  // and no second count.
  EXPECT_EQ(manager.OwnChild, child);
  EXPECT_EQ(child->GetName(), "renamed");
}

TEST_F(ChildManagerTest, TheOwnChildFollowsAtItsOwnersSpeedOnEvenSums) {
  persons.EnterScene(380, 300);
  manager.LoadOwnChild(OwnChildRecordPayload(OwnRecord()));
  TDox_ChildMan& child = *manager.OwnChild;
  const int32_t startX = child.X;
  // The target is 520 away and the child covers about 130 in the second that follows, so it is
  // still on its way when its position is checked.
  child.WalkTo(startX + 520, child.Y);
  Advance(1000);
  manager.UpdateFrame();
  // The tolerance of 1 leaves room for the rule checked next, that X + Y is even.
  EXPECT_NEAR(child.X - startX, 130, 1);
  EXPECT_EQ((child.X + child.Y) % 2, 0);
}

TEST_F(ChildManagerTest, AMapChangeKeepsOnlyTheOwnChild) {
  MakeChild(1 + kChildOwnerIdOffset);
  MakeChild(kOwnChildId);
  MakeChild(3 + kChildOwnerIdOffset);
  MakeChild(4 + kChildOwnerIdOffset);
  TDox_ChildMan* own = manager.OwnChild;
  ASSERT_NE(own, nullptr);
  manager.ClearForSceneChange();
  // The own child keeps slot 1 and is not moved down to slot 0, so the high index falls from 4 to
  // 2 and not to 1.
  EXPECT_EQ(manager.HighIndex, 2);
  EXPECT_EQ(manager.ChildAt(1), own);
  EXPECT_EQ(manager.ChildAt(0), nullptr);
  manager.PlaceOwnChildInScene(500, 500, 2, 2000, 300);
  EXPECT_EQ(own->Scene, 2000);
  EXPECT_EQ(own->Speed, 300);
  EXPECT_EQ(own->Facing, 2);
  EXPECT_LE(std::hypot(own->X - 500, own->Y - 500), 90.5);
  manager.RemoveChild(kOwnChildId);
  // With no own child to keep, the same call leaves the manager empty.
  manager.ClearForSceneChange();
  EXPECT_EQ(manager.HighIndex, 0);
}

TEST_F(ChildManagerTest, RemovingTheOwnChildEmptiesItsCarriedPages) {
  MakeChild(kOwnChildId);
  // The carried pages belong to the manager and not to the actor, so removing the actor has to
  // clear them as a separate step.
  manager.CarriedPages[2][7] = TChildItemEntry{44201, 1, 2, 0};
  manager.RemoveChild(kOwnChildId);
  EXPECT_EQ(manager.OwnChild, nullptr);
  EXPECT_EQ(+manager.CarriedPages[2][7].item, 0);
}

TEST_F(ChildManagerTest, OnlyVisibleChildrenOfTheSceneInViewEnterTheDrawList) {
  Tqo_MapCtrl map;
  ScopedGlobal<Tqo_MapCtrl> mapSlot{qo_MapCtrl, &map};
  struct Case {
    const char* name;
    int32_t mode;
    int32_t x, y;
    uint16_t scene;
    uint8_t visible;
    bool listed;
  };
  // The view's corner is passed as (1000, 300) below. On the tile map x = 955 is still listed and
  // 954 is not; y = 930 is listed and 931 is not. The scene map case lies at 860 and 660 from the
  // corner.
  const Case cases[] = {
      {"tile map, in view", smTileMap, 1500, 400, 1000, 1, true},
      {"tile map, left margin", smTileMap, 1000 - 45, 400, 1000, 1, true},
      {"tile map, past the left margin", smTileMap, 1000 - 46, 400, 1000, 1, false},
      {"tile map, bottom margin", smTileMap, 1500, 300 + 630, 1000, 1, true},
      {"tile map, past the bottom", smTileMap, 1500, 300 + 631, 1000, 1, false},
      {"another scene", smTileMap, 1500, 400, 1300, 1, false},
      {"invisible", smTileMap, 1500, 400, 1000, 0, false},
      {"scene map, wider margin", smSceneMap, 1000 + 860, 300 + 660, 1000, 1, true},
      {"house", smHouse, 1200, 500, 1000, 1, true},
      {"battle", 2, 1200, 500, 1000, 1, false},
  };
  for (const Case& c : cases) {
    scene.mode = c.mode;
    TDox_ChildMan& child = MakeChild(5 + kChildOwnerIdOffset, c.x, c.y);
    child.Scene = c.scene;
    child.Visible = c.visible;
    // The map is shared by the cases, so the entry of the one before must not be counted again.
    map.DrawCount = 0;
    manager.AddToDrawList(1000, 300);
    EXPECT_EQ(map.DrawCount, c.listed ? 1 : 0) << c.name;
    if (c.listed && map.DrawCount == 1) {
      EXPECT_EQ(map.DrawList[0].Object, &child) << c.name;
    }
    // The cases use one id, and CreateChild refuses an id that already has an actor.
    manager.RemoveChild(child.Id);
  }
}

TEST_F(ChildManagerTest, OwnersPlaceJumpAndSeatTheirChildren) {
  Tqo_Man& owner = *persons.GetMan(persons.FindOrAddMan(77));
  owner.X = 600;
  owner.Y = 400;
  owner.Facing = 2;
  owner.Speed = 390;
  TDox_ChildMan& child = MakeChild(77 + kChildOwnerIdOffset, 100, 100);
  // A child walking a route keeps its speed.
  child.State = kChildRouteA;
  // SetChildSpeed, JumpChild and MoveChildOnShip take the owner's id, while WalkChildNear and
  // ReturnChildToOwner take the child's.
  manager.SetChildSpeed(77, 390);
  EXPECT_EQ(child.Speed, 260);
  child.State = kChildIdle;
  manager.SetChildSpeed(77, 390);
  EXPECT_EQ(child.Speed, 390);

  manager.WalkChildNear(child.Id, 300, 6, 100);
  EXPECT_EQ(child.Action, kChildWalk);
  EXPECT_LE(std::hypot(child.TargetX - 300, child.TargetY - 100), 60.5);

  child.PlaceAt(100, 100, 4);
  manager.JumpChild(77, 0, 160, 220);
  EXPECT_EQ(child.Action, kChildJump);
  EXPECT_EQ(child.TargetX, 220);

  owner.VehicleId = 42;
  EXPECT_EQ(manager.ReturnChildToOwner(child.Id, -1), 0);
  EXPECT_EQ(child.CarriageId, 42);
  EXPECT_EQ(child.Facing, 4);
  EXPECT_LE(std::hypot(child.X - 600, child.Y - 400), 40.5);

  // The vehicle is cleared so that the ship decides. The child then takes its ship position from
  // the owner's DrawX and DrawY (70, 80), not from the map position (600, 400).
  owner.VehicleId = 0;
  owner.ShipId = 9;
  owner.DrawX = 70;
  owner.DrawY = 80;
  manager.ReturnChildToOwner(child.Id, 0);
  EXPECT_EQ(child.Sailing, 9);
  EXPECT_EQ(child.ShipX, 70);
  EXPECT_EQ(child.ShipY, 80);

  // The vertical coordinate comes before the horizontal one: 33, 44 ends as ShipX 44 and ShipY 33.
  // A first argument of 0 sets the position at once; 1, as below, starts a walk from it.
  manager.MoveChildOnShip(0, 77, 0, 33, 44);
  EXPECT_EQ(child.ShipX, 44);
  EXPECT_EQ(child.ShipY, 33);
  manager.MoveChildOnShip(1, 77, 4, 200, 300);
  EXPECT_EQ(child.StartX, 44);
  EXPECT_EQ(child.Action, kChildWalk);
  const int32_t mapX = child.X;
  const int32_t targetX = child.TargetX;
  // Long enough for the walk to end, so the child must be standing at its target.
  Advance(100000);
  child.UpdateOnShip();  // walked on the ship: the map position stays
  EXPECT_EQ(child.ShipX, targetX);
  EXPECT_EQ(child.X, mapX);
  EXPECT_EQ(child.Action, kChildStand);
}

TEST_F(ChildManagerTest, TheHomeSceneFollowsTheCurrentScenesHundreds) {
  struct Case {
    int32_t scene;
    uint16_t home;
  };
  // The hundreds do not settle every case: 9825 and 9826 share them, yet lead to 7000 and 4000.
  const Case cases[] = {{1301, 1000}, {2805, 2000}, {3300, 3000}, {8102, 7000}, {10701, 9852},
                        {4000, 4000}, {9801, 7000}, {9825, 7000}, {9826, 4000}};
  for (const Case& c : cases) {
    scene.scene = c.scene;
    manager.ChooseHomeScene();
    EXPECT_EQ(sceneCtrl.ChildHomeScene, c.home) << c.scene;
  }
}

TEST_F(ChildManagerTest, TheCompanionServiceAnswersForTheChildActors) {
  // Calls go through the service and most results are read from the manager, which shows that both
  // work on the same actors.
  TCompanionLive& live = CompanionLive();
  live.LoadOwnChild(OwnChildRecordPayload(OwnRecord()));
  EXPECT_TRUE(live.OwnChildPresent());
  EXPECT_EQ(live.OwnChildGuardianId(), kOwnId);
  EXPECT_TRUE(live.ChildExists(kOwnChildId));
  live.SetChildWorkState(kOwnChildId, 7);
  EXPECT_EQ(live.OwnChildWorkState(), 7);
  uint8_t state = 0;
  EXPECT_TRUE(live.ChildWorkState(kOwnChildId, state));
  EXPECT_EQ(state, 7);
  EXPECT_FALSE(live.ChildWorkState(1, state));
  live.SetChildFigure(kOwnChildId, 41005);
  EXPECT_EQ(manager.OwnChild->HasFigure, 1);
  live.SetChildFigure(kOwnChildId, 0);
  EXPECT_EQ(manager.OwnChild->HasFigure, 0);
  live.SetChildName(kOwnChildId, "new name");
  EXPECT_EQ(manager.OwnChild->GetName(), "new name");
  live.LoadChildren(Records({SceneChild(12, 0)}));
  EXPECT_TRUE(live.ChildExists(12 + kChildOwnerIdOffset));
  live.ShowWorkPicture(12 + kChildOwnerIdOffset, 1);
  EXPECT_EQ(manager.FindChild(12 + kChildOwnerIdOffset)->FadeKind, kChildFadeSetOff);
  // The third code lands in LegCodes[2]. The route bytes are all 0x01, so the two-byte map code
  // reads 0x0101 whatever the byte order.
  live.SetOwnChildRoute(121, 122, 241, std::string(87, '\x01'));
  EXPECT_EQ(manager.LegCodes[2], 241);
  EXPECT_EQ(+manager.OwnChild->Route.record.mapCode, 0x0101);
  live.RemoveChild(kOwnChildId);
  EXPECT_FALSE(live.OwnChildPresent());
}

}  // namespace
