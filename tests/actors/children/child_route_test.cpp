// The children's route tables: route codes taken apart, walking positions on roads and in cities, the home
// cities' roads, and files that are missing or shorter than their count.
#include "actors/children/child_route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/resource_root.h"
#include "support/child_route_writer.h"
#include "support/error_log_capture.h"
#include "support/test_dirs.h"

namespace {

// Builds route files in memory or in a scratch directory, loads them into TChild_Route and checks
// its answers against worked numbers. Bytes turns fixture text into the byte vectors that the
// in-memory loaders take. ChildRouteTest loads three roads and two city entries before each of its
// tests, so they start from the same tables. The remaining tests call static or free functions, or
// make their own tables through LoadFiles, which reads below the global ResourceRoot.
std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

class ChildRouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RouteFixture other = StraightRoute();
    other.routeNumber = 3;  // the same map, another road: never found by code 121
    ASSERT_TRUE(routes.LoadRoutes(Bytes(ChildLineFixture({other, StraightRoute(), HarbourRoute()}))));
    ASSERT_TRUE(routes.LoadCityPoints(Bytes(CityChildFixture({CityWithSceneChange(), {}}))));
    // LoadFiles fills CityLists by itself, but loading from bytes goes step by step, so the lists
    // have to be built here once the points are in.
    routes.BuildCityLists();
  }
  TChild_Route routes;
};

TEST_F(ChildRouteTest, CodesNameTheirRoadInWalkingOrder) {
  const ChildRoute forward = routes.GetRoute(121);
  // The unary plus hands the macro a promoted copy instead of a reference to the field, and a
  // byte-sized value then prints as a number.
  EXPECT_EQ(+forward.record.routeNumber, 2);
  EXPECT_EQ(+forward.record.mapCode, 1000);
  EXPECT_EQ(+forward.record.arrivalScene, 2800);
  EXPECT_EQ(+forward.record.lastByte, 0x5A);
  EXPECT_EQ(+forward.direction, 1);
  EXPECT_EQ(+forward.record.waypoints[0].x, 100);
  EXPECT_EQ(+forward.record.waypoints[19].x, 100 + 130 * 19);

  const ChildRoute backward = routes.GetRoute(122);
  EXPECT_EQ(+backward.direction, 2);
  // Code 122 is the same road as 121 with its waypoints turned round: the first is now the old
  // last one, x = 100 + 130 * 19 = 2570.
  EXPECT_EQ(+backward.record.waypoints[0].x, 100 + 130 * 19);
  EXPECT_EQ(+backward.record.waypoints[19].x, 100);

  const ChildRoute harbour = routes.GetRoute(9812);  // map 9852, route 1, reversed
  EXPECT_EQ(+harbour.record.mapCode, 9852);
  EXPECT_EQ(+harbour.record.waypoints[0].y, 200);
  EXPECT_EQ(+harbour.direction, 2);

  const ChildRoute unknown = routes.GetRoute(141);
  const ChildRoute zero{};
  // An unknown code gives a record of zeros. Comparing raw bytes covers the whole struct without
  // naming its fields.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&unknown), sizeof unknown),
            std::string(reinterpret_cast<const char*>(&zero), sizeof zero));
}

TEST_F(ChildRouteTest, RoadPositionsCountWholeSecondsOf130Units) {
  struct Case {
    uint16_t code;
    uint8_t elapsed;
    bool found;
    uint8_t position;
  };
  // Positions count from 0 and name the point being walked to: after 1 second point 1 is reached,
  // so the answer is 2. Past the end it stays at 19, the last waypoint. The unknown code 141 also
  // writes 19 while returning false, so only the return value tells whether a road was found.
  const Case cases[] = {
      {121, 0, false, 0},   {121, 1, true, 2},   {122, 1, true, 2},   {121, 18, true, 19},
      {121, 255, true, 19}, {9811, 1, true, 19}, {141, 5, false, 19},
  };
  for (const Case& c : cases) {
    // 77 is no expected answer, so a call that left position untouched would show, also in the
    // cases that return false.
    uint8_t position = 77;
    EXPECT_EQ(routes.RouteWalkPosition(c.code, c.elapsed, position), c.found) << c.code << "/" << +c.elapsed;
    EXPECT_EQ(position, c.position) << c.code << "/" << +c.elapsed;
  }
}

TEST_F(ChildRouteTest, CityPositionsSkipTheDistanceOfASceneChange) {
  ASSERT_EQ(routes.CityLists[0].size(), 6u);
  struct Case {
    uint8_t entry, elapsed;
    bool found;
    uint8_t position;
  };
  // Seconds reached: point 1 at 2, 2 at 4, 3 and 4 (the new scene) at 6, 5 at 8.
  const Case cases[] = {
      {0, 1, true, 1},   {0, 2, true, 2},  {0, 6, true, 5},
      {0, 200, true, 5}, {1, 1, false, 0},  // no usable point
      {2, 1, false, 0},                     // equal to the entry count
  };
  for (const Case& c : cases) {
    uint8_t position = 77;
    EXPECT_EQ(routes.CityWalkPosition(c.entry, c.elapsed, position), c.found)
        << +c.entry << "/" << +c.elapsed;
    EXPECT_EQ(position, c.position) << +c.entry << "/" << +c.elapsed;
  }
}

TEST(ChildRouteDistance, FarPointsAreMeasuredWithoutOverflow) {
  // The squares add up to 2 * 65535 * 65535 = 8589672450, more than 32 bits hold; the root is
  // 92680.49, cut to 92680.
  EXPECT_EQ(ChildWalkDistance(0, 0, 65535, 65535), 92680);
  EXPECT_EQ(ChildWalkDistance(65535, 0, 0, 0), 65535);
  EXPECT_EQ(ChildWalkDistance(3, 4, 0, 0), 5);
  EXPECT_EQ(ChildWalkDistance(0, 0, 1, 1), 1);  // truncated, not rounded
}

TEST(ChildRouteCities, HomeCitiesGiveTheirThreeRoads) {
  struct Case {
    uint16_t city, first, second, third;
  };
  const Case cases[] = {{1000, 121, 642, 691},
                        {7000, 731, 811, 861},
                        {9852, 9811, 9812, 9851},
                        {9355, 631, 632, 691},
                        {1234, 0, 0, 4321}};
  for (const Case& c : cases) {
    // The first argument carries the city in and the first code out. For the unknown city 1234 the
    // first two become 0 while the third keeps its 4321.
    uint16_t city = c.city, second = 1, third = 4321;
    TChild_Route::GetCityRouteCodes(city, second, third);
    EXPECT_EQ(city, c.first) << c.city;
    EXPECT_EQ(second, c.second) << c.city;
    EXPECT_EQ(third, c.third) << c.city;
  }
}

TEST(ChildRouteFiles, TruncatedFilesAreRefusedWithALogLineAndMissingOnesNamedOnce) {
  ErrorLogCapture logs;
  ScratchDir dir;
  // Only EXPECT checks stand between this and the restore at the end: a failed ASSERT would return
  // early and leave ResourceRoot on the scratch path for later tests.
  const std::string savedRoot = ResourceRoot;
  ResourceRoot = dir.Path();
  {
    TChild_Route missing;
    missing.LoadFiles();
    missing.LoadFiles();
    EXPECT_EQ(missing.RouteCount, 0);
    EXPECT_EQ(missing.CityEntryCount, 0);
    const std::string text = logs.Text();
    for (const std::string file : {"ChildLine.dat", "CityChild.dat"}) {
      const size_t first = text.find(file);
      EXPECT_NE(first, std::string::npos) << text;
      EXPECT_EQ(text.find(file, first + 1), std::string::npos) << "named once: " << text;
    }
  }
  // Searches below start at this offset, so the lines logged for the missing files cannot satisfy
  // the checks on the truncated ones.
  const size_t missingLines = logs.Text().size();
  // Two routes announced, one written; two cities announced, one written with a byte missing.
  dir.Write("dat/ChildLine.dat", ChildLineFixture({StraightRoute()}, 2));
  std::string city = CityChildFixture({CityWithSceneChange()}, 1);
  city.pop_back();
  dir.Write("dat/CityChild.dat", city);
  TChild_Route truncated;
  truncated.LoadFiles();
  EXPECT_EQ(truncated.RouteCount, 0);
  EXPECT_TRUE(truncated.Routes.empty());
  EXPECT_EQ(truncated.CityEntryCount, 0);
  EXPECT_TRUE(truncated.CityLists[0].empty());
  EXPECT_NE(logs.Text().find("ChildLine.dat", missingLines), std::string::npos);
  EXPECT_NE(logs.Text().find("CityChild.dat", missingLines), std::string::npos);
  uint8_t position = 0;
  EXPECT_FALSE(truncated.RouteWalkPosition(121, 1, position));

  // Whole files are read, bytes past the count ignored.
  dir.Write("dat/ChildLine.dat", ChildLineFixture({StraightRoute()}) + "extra");
  dir.Write("dat/CityChild.dat", CityChildFixture({CityWithSceneChange()}));
  TChild_Route whole;
  whole.LoadFiles();
  EXPECT_EQ(whole.RouteCount, 1);
  EXPECT_EQ(whole.CityLists[0].size(), 6u);
  EXPECT_TRUE(whole.RouteWalkPosition(121, 1, position));
  ResourceRoot = savedRoot;
}

}  // namespace
