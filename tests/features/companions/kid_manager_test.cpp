// The child directory: entries stored, reused and removed with the high-water count, the full table, the
// walking time and the expiry of route walkers, and the actors of route walkers placed on roads and city
// rows as their walking time says.
#include "features/companions/kid_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/children/child_route.h"
#include "common/timers.h"
#include "features/companions/child_manager.h"
#include "services/scene_services.h"
#include "support/child_route_writer.h"
#include "support/kid_bodies.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"

namespace {

// The tests change scene to move the player: the id is read through SceneServices at call time, so
// a new value counts from the next placing or route change on. The mode stays a tile map.
class KidSceneStub : public TNullSceneServices {
 public:
  int32_t SceneId() override { return scene; }
  int32_t SceneMode() override { return smTileMap; }
  int32_t scene = 1000;
};

std::vector<uint8_t> KidBytes(const std::string& text) {
  return {text.begin(), text.end()};
}

class KidManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(routes.LoadRoutes(KidBytes(ChildLineFixture({StraightRoute(), HarbourRoute()}))));
    // City row 1 (region 13) walks scene 1300 and then 1301.
    ASSERT_TRUE(routes.LoadCityPoints(KidBytes(CityChildFixture({{}, CityWithSceneChange()}))));
    routes.BuildCityLists();
    // The start is high enough for the tests to set a report up to 300 seconds back (1000000 -
    // 300000) without the unsigned tick wrapping.
    FrameTick = 1000000;
  }
  void TearDown() override { FrameTick = savedTick; }

  // The travel records as message 191/101 hands them over (after the sub-code and the count).
  void Load(const std::vector<KidTravelFixture>& kids) {
    kidsTable.LoadTravelRecords(KidTravelMessage(kids).substr(3));
  }
  TDox_ChildMan* Actor(int32_t id) const { return children.FindChild(id); }

  // Read when the fixture is constructed, so it holds the tick from before SetUp overwrites the
  // global; TearDown puts it back for the tests that follow.
  uint32_t savedTick = FrameTick;
  KidSceneStub scene;
  TChild_Route routes;
  TDox_ChildManager children;
  TDox_KidManager kidsTable;
  // The slots stand after the objects they point at: members are destroyed in reverse order, so
  // the slots end while the stub, routes and manager still exist.
  ScopedGlobal<TSceneServices> sceneSlot{SceneServices, &scene};
  ScopedGlobal<TChild_Route> routeSlot{Child_Route, &routes};
  ScopedGlobal<TDox_ChildManager> childSlot{Dox_ChildManager, &children};
};

TEST_F(KidManagerTest, EntriesAreReusedAndCountIsTheHighWaterMark) {
  TChildSceneRecord record;
  for (int32_t id : {30000001, 30000002, 30000003}) {
    record.id = id;
    kidsTable.StoreSceneRecord(record);
  }
  ASSERT_EQ(kidsTable.Count(), 3);
  // The middle one goes: the count stays and the next child takes its entry.
  kidsTable.RemoveKid(30000002);
  EXPECT_EQ(kidsTable.Count(), 3);
  record.id = 30000009;
  // The store calls return the entry's index, here 1, the place freed between entries 0 and 2.
  EXPECT_EQ(kidsTable.StoreSceneRecord(record), 1);
  // The same id is stored over its own entry.
  EXPECT_EQ(kidsTable.StoreTravelRecord({.Id = 30000009}), 1);
  // Removing the last entries lowers the count past every free entry before them.
  kidsTable.RemoveKid(30000009);
  // Entry 1 is free already, so freeing entry 2 takes the count from 3 straight to 1 and not to 2.
  kidsTable.RemoveKid(30000003);
  EXPECT_EQ(kidsTable.Count(), 1);
  kidsTable.RemoveKid(12345);  // unknown ids change nothing
  EXPECT_EQ(kidsTable.Count(), 1);
}

TEST_F(KidManagerTest, RecordsAreStoredByTheirOwnFieldsAndReadBackAsSceneRecords) {
  TChildSceneRecord standing;
  standing.id = 30000005;
  standing.model = 2;
  standing.looks = {41001, 41002, 41003};
  standing.name.assign("sixteen-bytes-name!");
  standing.state = 4;
  standing.toolItem = 45010;
  standing.workSlot = 7;
  standing.x = 300;
  standing.y = 400;
  standing.npcId = 99;
  const int32_t index = kidsTable.StoreSceneRecord(standing);
  // Moved on from SetUp's 1000000, so that the ReportTick checked below can only come from the
  // travel record's store.
  FrameTick = 2000000;
  TKidTravelRecord travel{
      .Id = 30000005, .Model = 3, .State = 5, .RouteCode = 121, .SecondsWalked = 9, .FigureId = 8};
  travel.Name.assign("walker");
  kidsTable.StoreTravelRecord(travel);
  const TKidEntry& entry = *kidsTable.Entry(index);
  EXPECT_EQ(entry.Name.str(), "walker");
  // The unary plus passes a promoted copy instead of the field itself, so that a byte-sized value
  // is printed as a number and not as a character.
  EXPECT_EQ(+entry.Model, 3);
  EXPECT_EQ(+entry.X, 300);  // a travel record leaves the place and the tool alone
  EXPECT_EQ(+entry.ToolItem, 45010);
  EXPECT_EQ(+entry.SecondsWalked, 9);
  EXPECT_EQ(+entry.FigureId, 8);
  EXPECT_EQ(+entry.ReportTick, 2000000u);

  TChildSceneRecord back;
  // A leftover value in the caller's record: reading must overwrite it, and the expected 0 is
  // neither this 77 nor the 99 of the scene record.
  back.npcId = 77;
  ASSERT_EQ(kidsTable.GetKidRecord(30000005, back), index);
  EXPECT_EQ(+back.state, 5);
  EXPECT_EQ(+back.looks[2], 0);  // the travel record carried no looks
  EXPECT_EQ(+back.workSlot, 0);
  EXPECT_EQ(+back.npcId, 0);
  EXPECT_EQ(+back.x, 300);
  // For an unknown id the result is -1 and the caller's record keeps what it held.
  TChildSceneRecord untouched;
  untouched.x = 5;
  EXPECT_EQ(kidsTable.GetKidRecord(31000000, untouched), -1);
  EXPECT_EQ(+untouched.x, 5);
}

TEST_F(KidManagerTest, AFullTableKeepsNoMoreRecordsAndACutRecordIsDropped) {
  std::vector<KidTravelFixture> kids;
  // Two records more than fit: the ids up to 31000000 + kCapacity - 1 are kept, and the next one
  // is the first to be turned away.
  for (int32_t i = 0; i < TDox_KidManager::kCapacity + 2; ++i)
    kids.push_back({.id = 31000000 + i, .state = 5, .routeCode = 2101});
  Load(kids);
  EXPECT_EQ(kidsTable.Count(), TDox_KidManager::kCapacity);
  EXPECT_EQ(kidsTable.IndexOfKid(31000000 + TDox_KidManager::kCapacity), -1);

  // A second table, because the first is full and would refuse the records whatever their length.
  // The body holds two records and loses its last byte: the first is stored, the second is not.
  TDox_KidManager fresh;
  const std::string body =
      KidTravelMessage({{.id = 30000001, .state = 5}, {.id = 30000002, .state = 5}}).substr(3);
  fresh.LoadTravelRecords(body.substr(0, body.size() - 1));
  EXPECT_EQ(fresh.Count(), 1);
}

TEST_F(KidManagerTest, WalkingTimeCountsWholeSecondsUpTo255) {
  // Whole seconds since the report are added to the reported ones: 100000 ms and 50 give 150, 999
  // ms add nothing, 300000 ms stop at 255, and 250 + 10 = 260 is held at 255 instead of wrapping
  // to 4.
  const struct {
    uint32_t ago;
    uint8_t walked;
    uint8_t seconds;
  } cases[] = {{100000, 50, 150}, {999, 0, 0}, {1000, 0, 1}, {300000, 0, 255}, {250000, 10, 255}};
  for (const auto& c : cases) {
    TKidEntry entry;
    entry.ReportTick = FrameTick - c.ago;
    entry.SecondsWalked = c.walked;
    EXPECT_EQ(TDox_KidManager::SecondsWalkedAt(entry, FrameTick), c.seconds) << c.ago << "/" << +c.walked;
  }
}

TEST_F(KidManagerTest, RouteWalkersExpireAfter155SecondsNotAtThem) {
  kidsTable.StoreTravelRecord({.Id = 30000001, .State = 5});
  kidsTable.StoreTravelRecord({.Id = 30000002, .State = 6});
  kidsTable.StoreTravelRecord({.Id = 30000003, .State = 0});
  // Exactly 155 seconds after the report the walkers are still kept; the single millisecond added
  // further down is what expires the first.
  FrameTick += 155000;
  kidsTable.ExpireTravellers();
  EXPECT_EQ(kidsTable.Count(), 3);
  kidsTable.SetKidState(30000002, 0);  // no longer walking a route: kept
  FrameTick += 1;
  kidsTable.ExpireTravellers();
  EXPECT_EQ(kidsTable.IndexOfKid(30000001), -1);
  // Expiry frees entry 0 without moving the others up, so their indices stay 1 and 2.
  EXPECT_EQ(kidsTable.IndexOfKid(30000002), 1);
  EXPECT_EQ(kidsTable.IndexOfKid(30000003), 2);
}

TEST_F(KidManagerTest, ARouteWalkerOfAnotherRegionAppearsWhereItsTimeTookItOnEntry) {
  scene.scene = 2000;  // region 2: route 121 belongs to region 1
  // The record is kept although no actor is made for it; PlaceTravellersOfRegion later works from
  // this stored entry, with no new message.
  Load({{.id = 30000001, .state = 5, .routeCode = 121, .secondsWalked = 3}});
  EXPECT_EQ(Actor(30000001), nullptr);
  EXPECT_EQ(kidsTable.Count(), 1);

  scene.scene = 1000;
  FrameTick += 2000;  // five seconds walked now: 650 units, between points 5 and 6
  kidsTable.PlaceTravellersOfRegion();
  TDox_ChildMan* child = Actor(30000001);
  ASSERT_NE(child, nullptr);
  // The actor is put on a point of the road and not between two: x 880 is point 6 counted from 0,
  // and it heads for point 7 at x 1010.
  EXPECT_EQ(child->X, 100 + 130 * 6);
  EXPECT_EQ(child->TargetX, 100 + 130 * 7);
  EXPECT_EQ(child->Action, kChildWalk);
}

TEST_F(KidManagerTest, ARoadWalkerAtItsEndStandsOnTheLastPoint) {
  // The time reaches far past the road's end, so the place is held at the last of the points 0 to
  // 19, x 2570, and there is no next point to walk to.
  Load({{.id = 30000001, .state = 6, .routeCode = 121, .secondsWalked = 200}});
  TDox_ChildMan* child = Actor(30000001);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->X, 100 + 130 * 19);
  EXPECT_EQ(child->Action, kChildStand);
}

TEST_F(KidManagerTest, CityWalkersShowOnlyWhereTheirRowPasses) {
  const struct {
    const char* name;
    int32_t scene;
    uint8_t walked;
    bool shown;
    bool visible;
    int32_t x;
  } cases[] = {
      {"the row does not pass this scene", 1350, 1, false, false, 0},
      {"on the row", 1300, 1, true, true, 360},
      {"past the row's end", 1300, 250, true, false, 290},
  };
  for (const auto& c : cases) {
    // Each case gets its own manager and table, so an actor left by the case before can't pass for
    // this one's. The inner slot stands in for the fixture's until the end of the round.
    TDox_ChildManager actors;
    ScopedGlobal<TDox_ChildManager> slot{Dox_ChildManager, &actors};
    TDox_KidManager table;
    scene.scene = c.scene;
    // A bare record without the message's leading bytes, so nothing is cut off here as Load does.
    table.LoadTravelRecords(
        KidTravelRecord({.id = 30000001, .state = 5, .routeCode = 1300, .secondsWalked = c.walked}));
    const TDox_ChildMan* child = actors.FindChild(30000001);
    ASSERT_EQ(child != nullptr, c.shown) << c.name;
    if (child == nullptr) continue;
    EXPECT_EQ(child->Visible != 0, c.visible) << c.name;
    EXPECT_EQ(child->X, c.x) << c.name;
  }
}

TEST_F(KidManagerTest, ARouteChangeToAnotherRegionRemovesTheActorButKeepsTheWalkedTime) {
  Load({{.id = 30000001, .state = 5, .routeCode = 121, .secondsWalked = 4}});
  ASSERT_NE(Actor(30000001), nullptr);
  // These seven seconds are not added: the entry keeps the reported 4, not 11, and only its report
  // tick moves to now.
  FrameTick += 7000;
  kidsTable.ChangeKidRoute(30000001, 2101);
  EXPECT_EQ(Actor(30000001), nullptr);
  const TKidEntry& entry = *kidsTable.Entry(0);
  EXPECT_EQ(+entry.RouteCode, 2101);
  EXPECT_EQ(+entry.SecondsWalked, 4);
  EXPECT_EQ(+entry.ReportTick, FrameTick);

  // Back to a road of this region: the actor sets off from the road's first point.
  kidsTable.ChangeKidRoute(30000001, 121);
  const TDox_ChildMan* child = Actor(30000001);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->X, 100);
  EXPECT_EQ(child->TargetX, 230);
  // Unlike the change to the other region, setting off on a road of this one starts the walked
  // time again from 0.
  EXPECT_EQ(+kidsTable.Entry(0)->SecondsWalked, 0);
}

}  // namespace
