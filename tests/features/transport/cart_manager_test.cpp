// The transport manager's notices (message 185) and its vehicles' motion: vehicles listed, placed at their
// stops, on their legs and at scene entries, stepped along their segment paths, arriving with their
// notices, departing and removed; the slot table's bounds and the checks that end a notice.
#include "features/transport/cart_world.h"
#include "platform/exceptions.h"

namespace {

class CartManagerTest : public CartWorldTest {};

TEST_F(CartManagerTest, AListPlacesEachVehicleAndSeatsItsPassengers) {
  Tqo_Man& rider = *persons.GetMan(persons.FindOrAddMan(777));
  // Vehicle 101 at stop 1 with passenger 777 in seat 2; vehicle 203 at stop 2 without passengers.
  Notice(VehicleListBody({{101, 1, {{777, 2}}}, {203, 3}}));
  ASSERT_EQ(manager->CartCount, 2);
  const TDox_Cart& first = Cart(101);
  EXPECT_EQ(first.X * 10000 + first.Y, 1000 * 10000 + 1000);  // stop A of station 1
  EXPECT_EQ(first.Moving, 0);
  EXPECT_EQ(first.AtStation, 1);
  EXPECT_EQ(first.StationCode, 1);
  EXPECT_EQ(first.Facing, 5);
  EXPECT_EQ(first.LegStartTick, FrameTick);
  EXPECT_EQ(first.Seats[1], 777);
  EXPECT_EQ(rider.VehicleId, 101);
  EXPECT_EQ(rider.GetX() * 10000 + rider.GetY(), 551 * 10000 + 334);
  const TDox_Cart& second = Cart(203);
  EXPECT_EQ(second.Line, 2);
  EXPECT_EQ(second.RunNo, 3);
  EXPECT_EQ(second.Speed, 700);
  EXPECT_EQ(second.LegStartTick, FrameTick);
  // The same id again keeps its slot and is placed anew.
  Notice(VehicleListBody({{203, 1}}));
  EXPECT_EQ(manager->CartCount, 2);
  EXPECT_EQ(manager->FindCartIndex(203), 1);
  EXPECT_EQ(Cart(203).X, 1050);  // line 2 stands at stop B
}

TEST_F(CartManagerTest, BadVehiclesTakeNoSlotAndABadEntryEndsTheNoticeAfterTheEntriesBeforeIt) {
  struct Case {
    const char* name;
    std::string hex;
    int32_t vehicles;
  };
  // A bad entry comes after the vehicle was placed and after the good entry before it.
  const std::string goodEntry = Long(6) + "02";
  const std::vector<Case> cases = {
      {"line 7", Word(701) + "01 00", 0},
      {"line 0", Word(99) + "01 00", 0},
      {"seat 21", Word(101) + "01 02" + goodEntry + Long(5) + "15", 1},
      {"seat 0", Word(101) + "01 02" + goodEntry + Long(5) + "00", 1},
      {"a negative passenger", Word(101) + "01 02" + goodEntry + Long(-5) + "01", 1},
      {"a cut entry", Word(101) + "01 02" + goodEntry + Long(5), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_ANY_THROW(Notice(1, c.hex));
    EXPECT_EQ(manager->CartCount, c.vehicles);
    if (c.vehicles == 1) {
      EXPECT_EQ(Cart(101).Seats[1], 6);
    }
    manager->Clear();
  }
  // Boarding (4) and a known vehicle's arrival (2) likewise keep what came before the bad entry; the
  // arrival is then not announced.
  Notice(VehicleListBody({{101, 3}}));
  EXPECT_ANY_THROW(Notice(4, Word(101) + "00" + Long(7) + "03" + Long(8) + "15"));
  EXPECT_EQ(Cart(101).Seats[2], 7);
  TakeNotices();
  own->SetX(3000);
  own->SetY(1000);
  EXPECT_ANY_THROW(Notice(2, Word(101) + "0A" + Long(7) + "03" + Long(8) + "15"));
  EXPECT_EQ(Cart(101).AtStation, 1);
  EXPECT_EQ(Cart(101).Seats[2], 0);
  EXPECT_TRUE(TakeNotices().empty());
  manager->Clear();
  // A bad vehicle after a good one ends the list there; the first stays.
  EXPECT_ANY_THROW(Notice(VehicleListBody({{101, 1}, {801, 1}})));
  EXPECT_EQ(manager->CartCount, 1);
}

TEST_F(CartManagerTest, TheHundredFirstVehicleIsIgnored) {
  std::vector<ListedVehicleFixture> list;
  for (int32_t run = 0; run < 100; ++run)
    list.push_back({static_cast<uint16_t>(100 + (run / 50) * 100 + run % 50), 1});
  Notice(VehicleListBody(list));
  ASSERT_EQ(manager->CartCount, 100);
  Notice(VehicleListBody({{399, 1}, {101, 3}}));
  EXPECT_EQ(manager->CartCount, 100);
  EXPECT_EQ(manager->HighIndex, 100);
  EXPECT_EQ(manager->FindCartIndex(399), -1);
  EXPECT_EQ(Cart(101).StationCode, 10);  // a known vehicle is still placed
  Notice(VehicleArrivesBody(398, 10));
  EXPECT_EQ(manager->FindCartIndex(398), -1);
}

TEST_F(CartManagerTest, RemovingTheHighestSlotLowersTheMarkPastEmptySlots) {
  Notice(VehicleListBody({{101, 1}, {102, 1}, {103, 1}, {104, 1}}));
  Notice(VehicleRemovedBody(102));
  Notice(VehicleRemovedBody(103));
  EXPECT_EQ(manager->HighIndex, 4);
  EXPECT_EQ(manager->FreeSlot(), 1);
  Notice(VehicleRemovedBody(104));
  EXPECT_EQ(manager->HighIndex, 1);
  EXPECT_EQ(manager->CartCount, 1);
  Notice(VehicleRemovedBody(555));  // unknown: nothing
  EXPECT_EQ(manager->CartCount, 1);
}

TEST_F(CartManagerTest, AStandingVehicleDepartsAndRunsItsPath) {
  Notice(VehicleListBody({{101, 1}}));
  Notice(VehicleDepartsBody(555, 1));  // an unknown vehicle's departure changes nothing
  EXPECT_EQ(manager->CartCount, 1);
  Notice(VehicleDepartsBody(101, 1));
  TDox_Cart& cart = Cart(101);
  EXPECT_EQ(cart.Moving, 1);
  EXPECT_EQ(cart.AtStation, 0);
  // Segment 1's path: (1000, 1000), (1600, 1000), (2200, 1000). The first step passes point 0, where the
  // vehicle stands, and aims at point 1; from there it runs east at 350 pixels a second.
  FrameTick += 20;
  cart.Move();
  EXPECT_EQ(cart.TargetX, 1600);
  EXPECT_EQ(cart.Facing, 6);
  FrameTick += 1000;
  cart.Move();
  EXPECT_EQ(cart.X * 10000 + cart.Y, 1350 * 10000 + 1000);
  for (int32_t i = 0; i < 10 && cart.Moving == 1; ++i) {
    FrameTick += 1000;
    manager->Tick();
  }
  EXPECT_EQ(cart.Moving, 0);
  EXPECT_EQ(cart.X * 10000 + cart.Y, 2200 * 10000 + 1000);
}

TEST_F(CartManagerTest, AStraightMoveKeepsXPlusYEvenAndStopsOnItsTarget) {
  Notice(VehicleListBody({{101, 1}}));
  TDox_Cart& cart = Cart(101);
  const auto start = [&](int32_t sx, int32_t sy, int32_t tx, int32_t ty) {
    cart.X = cart.StartX = sx;
    cart.Y = cart.StartY = sy;
    cart.TargetX = tx;
    cart.TargetY = ty;
    cart.Moving = 1;
    cart.LegStartTick = FrameTick;
  };
  struct Case {
    int32_t sx, sy, tx, ty;
    uint32_t ms;
    int32_t x, y;
  };
  // 700 pixels per 2000 ms; an odd positive x + y gains 1 on x; the target is never passed.
  for (const Case& c : {Case{100, 100, 600, 100, 1000, 450, 100}, Case{101, 100, 601, 100, 1000, 452, 100},
                        Case{100, 100, 400, 100, 1000, 400, 100}, Case{600, 500, 600, 100, 500, 600, 325}}) {
    start(c.sx, c.sy, c.tx, c.ty);
    FrameTick += c.ms;
    cart.Move();
    EXPECT_EQ(cart.X * 10000 + cart.Y, c.x * 10000 + c.y) << c.sx << "->" << c.tx;
  }
}

TEST_F(CartManagerTest, PointAtDistanceCountsFromThePathsEnd) {
  const std::vector<uint32_t> path = {0, 100, 200, 300, 400};  // 100 pixels a step along x
  struct Case {
    double distance;
    int32_t index;
  };
  for (const Case& c : {Case{1000, 2}, Case{-5, 4}, Case{0, 4}, Case{100, 4}, Case{150, 3}, Case{400, 1}}) {
    manager->DistanceSum = 0;
    EXPECT_EQ(manager->FindPointAtDistance(path, c.distance), c.index) << c.distance;
  }
  EXPECT_EQ(manager->FindPointAtDistance({}, 10), -1);
}

TEST_F(CartManagerTest, AVehicleUnderWayIsPlacedOnItsLegByTheTimetable) {
  // Run 1 of line 1 left at minute 120; leg 1 (segment 1 in scene 5000) ends at entry 1, minute 10.
  scene.SetGameClock(130 / 15);
  const int32_t minute = scene.GameMinuteOfDay();
  Notice(VehicleListBody({{101, 2}}));
  TDox_Cart& cart = Cart(101);
  EXPECT_EQ(cart.Moving, 1);
  EXPECT_EQ(cart.AtStation, 0);
  EXPECT_EQ(cart.FromNode * 100 + cart.ToNode, 102);
  // 700 × (130 - minute) × 5 / 2.3 pixels before the end: past the whole path, its middle point.
  ASSERT_LT(minute, 130);
  EXPECT_EQ(cart.X * 10000 + cart.Y, 1600 * 10000 + 1000);
  EXPECT_EQ(cart.PointIndex, 2);
  // Already due: the last point, which ends the path at the next step.
  scene.SetGameClock(200 / 15);
  Notice(VehicleListBody({{101, 2}}));
  EXPECT_EQ(Cart(101).X, 2200);
  FrameTick += 20;
  Cart(101).Move();
  EXPECT_EQ(Cart(101).Moving, 0);
  // A leg without a segment in this scene places nothing.
  scene.SceneId = 1000;
  Cart(101).X = 1;
  Notice(VehicleListBody({{101, 2}}));
  EXPECT_EQ(Cart(101).X, 1);
}

TEST_F(CartManagerTest, AVehicleEnteringTheSceneStartsAtItsEntry) {
  scene.SceneId = 7000;
  Notice(VehicleEntersSceneBody(101, 2, {{kOwnId, 1}}));
  TDox_Cart& cart = Cart(101);
  EXPECT_EQ(cart.X * 10000 + cart.Y, 100 * 10000 + 200);  // entry 1 of the route
  EXPECT_EQ(cart.FromNode * 100 + cart.ToNode, 304);
  EXPECT_EQ(cart.Facing, 4);
  EXPECT_EQ(cart.Moving, 1);
  EXPECT_EQ(cart.EntryIndex, 1);
  // The own person rides it: seated, the view on the vehicle.
  EXPECT_EQ(role.CarriageNumber, 101);
  EXPECT_EQ(own->GetX() * 10000 + own->GetY(), 100 * 10000 + 200);
  EXPECT_EQ(view.ViewX * 10000 + view.ViewY, -300 * 10000 - 70);
  EXPECT_EQ(manager->RideUnderWay, 1);
  FrameTick += 20;
  cart.Move();
  FrameTick += 1000;
  cart.Move();
  EXPECT_EQ(cart.X, 450);
  EXPECT_EQ(own->GetX(), 450);
  EXPECT_EQ(view.ViewX, 50);
  EXPECT_EQ(manager->RideX, 450);
}

TEST_F(CartManagerTest, ArrivalsPlaceTheVehicleAndTellThoseNearIt) {
  Notice(VehicleListBody({{101, 3}}));  // under way on leg 1... placed at its stop 2 once it arrives
  TakeNotices();
  own->SetX(3000 - 499);
  own->SetY(1000);
  Notice(VehicleArrivesBody(101, 10));
  TDox_Cart& cart = Cart(101);
  EXPECT_EQ(cart.X * 10000 + cart.Y, 3000 * 10000 + 1000);
  EXPECT_EQ(cart.Moving, 0);
  EXPECT_EQ(cart.AtStation, 1);
  EXPECT_EQ(cart.Countdown, 30);
  EXPECT_EQ(cart.EntryIndex, 1);
  EXPECT_EQ(cart.MoreStops, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{GB("京华上行线的扬州已靠站，请把握时间上下车")});
  own->SetX(3000 + 500);
  Notice(VehicleArrivesBody(101, 10));
  EXPECT_TRUE(TakeNotices().empty());
  // At the start station with no entry passed the run goes on; with all 18 passed it ends there.
  own->SetX(1000);
  Notice(VehicleArrivesBody(101, 1));
  EXPECT_EQ(Cart(101).MoreStops, 1);
  Cart(101).EntryIndex = 18;
  Notice(VehicleArrivesBody(101, 1));
  EXPECT_EQ(Cart(101).MoreStops, 0);
  EXPECT_EQ(TakeNotices().back(), GB("京华上行线的第 1 班车已到终点站"));
  // A station without a record ends the notice before the vehicle moves.
  EXPECT_THROW(Notice(VehicleArrivesBody(101, 3)), ERangeError);
  EXPECT_EQ(Cart(101).X, 1000);
}

TEST_F(CartManagerTest, AnUnknownVehicleArrivingIsMadeAtItsStation) {
  Tqo_Man& rider = *persons.GetMan(persons.FindOrAddMan(777));
  rider.VehicleId = 102;
  role.CarriageNumber = 102;
  Notice(VehicleArrivesBody(102, 10, {{777, 3}, {kOwnId, 4}}));
  const TDox_Cart& cart = Cart(102);
  EXPECT_EQ(cart.X * 10000 + cart.Y, 3000 * 10000 + 1000);
  EXPECT_EQ(cart.StationCode, 10);
  EXPECT_EQ(cart.Countdown, 30);
  EXPECT_EQ(rider.VehicleId, 0);
  EXPECT_EQ(rider.GetX() * 10000 + rider.GetY(), 3000 * 10000 + 1100);  // landing A of station 10
  EXPECT_EQ(role.CarriageNumber, 0);
  // An unknown station stops before a slot is taken.
  EXPECT_THROW(Notice(VehicleArrivesBody(105, 7)), ERangeError);
  EXPECT_EQ(manager->FindCartIndex(105), -1);
  EXPECT_EQ(manager->CartCount, 1);
}

TEST_F(CartManagerTest, PassengersLeaveWithoutAStop) {
  Tqo_Man& rider = *persons.GetMan(persons.FindOrAddMan(777));
  Notice(VehicleListBody({{101, 1, {{777, 2}, {kOwnId, 5}}}}));
  role.CarriageNumber = 101;
  Notice(PassengersLeaveBody(101, {777, kOwnId}));
  EXPECT_EQ(Cart(101).OccupiedSeats(), 0);
  EXPECT_EQ(rider.VehicleId, 0);
  EXPECT_EQ(role.CarriageNumber, 0);
}

TEST_F(CartManagerTest, AnswersOnTheTicker) {
  struct Case {
    uint8_t subCode;
    const char* hex;
    std::vector<std::string> notices;
  };
  manager->BoardingPending = 1;
  const std::vector<Case> cases = {
      {8, "", {GB("马车空位不足")}},
      {9, "", {GB("上车失败")}},
      {10, "", {GB("下车失败")}},
      {11, "01", {GB("买票成功")}},
      {11, "02", {GB("买票失败")}},
      {11, "03", {}},
      {0, "", {}},
      {12, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subCode);
    Notice(c.subCode, c.hex);
    EXPECT_EQ(TakeNotices(), c.notices);
  }
  EXPECT_EQ(manager->BoardingPending, 0);
}

TEST_F(CartManagerTest, TheDrawListTakesTheVehiclesNearTheView) {
  Notice(VehicleListBody({{101, 1}, {102, 3}}));  // (1000, 1000) and (3000, 1000)
  view.ViewX = 1000 - 949;
  view.ViewY = 1000 - 639;
  view.DrawCount = 0;
  manager->AddToDrawList(view.ViewX, view.ViewY);
  ASSERT_EQ(view.DrawCount, 1);
  EXPECT_EQ(view.DrawEntries()[0].Object, &Cart(101));
  scene.SceneMode = smSceneMap;
  view.DrawCount = 0;
  manager->AddToDrawList(view.ViewX, view.ViewY);
  EXPECT_EQ(view.DrawCount, 0);
}

TEST_F(CartManagerTest, HoverLinesTellTheRunTheNextStopAndTheCountdown) {
  Notice(VehicleListBody({{101, 1, {{5, 3}}}}));
  std::array<std::string, 4> lines = Cart(101).HoverLines();
  EXPECT_EQ(lines[0], GB("京华上行线  第 1 班"));
  EXPECT_EQ(lines[1], GB("下一站：扬 州 站"));
  EXPECT_EQ(lines[2], GB("车内人数： 1 人"));
  // First reported standing, without an arrival: the countdown shows 0 seconds.
  EXPECT_EQ(lines[3], GB("约 0 秒过后出发"));
  // At the tenth stop the next-stop line is empty, and a finished run shows no countdown.
  Cart(101).EntryIndex = 18;
  Cart(101).MoreStops = 0;
  lines = Cart(101).HoverLines();
  EXPECT_EQ(lines[1], GB("下一站："));
  EXPECT_EQ(lines[3], "");
}

}  // namespace
