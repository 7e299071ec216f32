// The wandering figure: never straight back at a point with several neighbours, a dead end turns back,
// a long frame lands on the target and picks the next one, the steady speed, and the phase at most
// every 251 ms.
#include "features/character/random_path.h"

#include <gtest/gtest.h>

#include <set>

#include "common/random_numbers.h"
#include "common/timers.h"

namespace {

class RandomPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSeed_ = RandSeed;
    savedTick_ = FrameTick;
    FrameTick = 1000;
    path.speed = 0.004f;
  }
  void TearDown() override {
    RandSeed = savedSeed_;
    FrameTick = savedTick_;
  }
  // Puts the figure on the way from `from` to `to`, starting now.
  void Walk(int32_t from, int32_t to) {
    path.previous = from;
    path.target = to;
    path.moveTick = FrameTick;
    path.phaseTick = FrameTick;
  }

  Tqo_RandomPath path;

 private:
  uint32_t savedSeed_ = 0;
  uint32_t savedTick_ = 0;
};

TEST_F(RandomPathTest, ArrivingNeverTurnsStraightBackUnlessInADeadEnd) {
  struct Case {
    int32_t from;
    int32_t at;
    std::set<int32_t> next;
  };
  const Case cases[] = {
      {1, 0, {1}},                        // dead end
      {0, 1, {2, 3, 4}},                  // four neighbours
      {3, 1, {0, 2, 4}}, {1, 2, {6}},     // two neighbours
      {6, 2, {1}},       {1, 4, {3, 8}},  // three neighbours
      {8, 4, {1, 3}},    {6, 9, {7, 11, 12}},
  };
  for (const Case& c : cases) {
    std::set<int32_t> seen;
    for (uint32_t seed = 0; seed < 60; ++seed) {
      RandSeed = seed * 7919u;
      Walk(c.from, c.at);
      FrameTick += 100000;  // far past the target in one frame
      path.Advance();
      EXPECT_EQ(path.previous, c.at);
      seen.insert(path.target);
    }
    EXPECT_EQ(seen, c.next) << c.from << " -> " << c.at;
  }
}

TEST_F(RandomPathTest, ALongFrameLandsExactlyOnTheTarget) {
  Walk(0, 1);  // (43, 15) to (43, 33): 18 pixels, 4500 ms at 0.004
  FrameTick += 2500;
  path.Advance();
  EXPECT_EQ(path.x, 43);
  EXPECT_EQ(path.y, 25) << "15 + 10 pixels after 2500 ms";
  EXPECT_EQ(path.target, 1);
  FrameTick += 2000;  // 4500 ms: the offset equals the distance, the target is reached
  path.Advance();
  EXPECT_EQ(path.x, 43);
  EXPECT_EQ(path.y, 33);
  EXPECT_EQ(path.previous, 1);
  EXPECT_NE(path.target, 0);
  EXPECT_EQ(path.moveTick, FrameTick);

  // A diagonal: 20 left and 6 down from point 1 to point 2, half-way after half the time.
  Walk(1, 2);
  FrameTick += 2610;  // length 20.88: 10.44 pixels
  path.Advance();
  TPoint at;
  path.GetPosition(at);
  EXPECT_EQ(at.X, 43 - 10);
  EXPECT_EQ(at.Y, 33 + 3);
}

TEST_F(RandomPathTest, ThePhaseFlipsAtMostEvery251Ms) {
  Walk(14, 15);
  int32_t flips = 0;
  int32_t last = path.phase;
  for (int i = 0; i < 100; ++i) {  // 2000 ms in frames of 20 ms
    FrameTick += 20;
    path.Advance();
    if (path.phase != last) ++flips;
    last = path.phase;
  }
  EXPECT_EQ(flips, 7) << "every 13th frame of 20 ms (260 ms)";
  path.phaseTick = FrameTick;
  FrameTick += 250;
  path.Advance();
  EXPECT_EQ(path.phase, last);
  FrameTick += 1;
  path.Advance();
  EXPECT_NE(path.phase, last);
}

TEST_F(RandomPathTest, AStartStandsOnAPointWalkingToANeighbour) {
  for (uint32_t seed = 0; seed < 40; ++seed) {
    RandSeed = seed * 104729u;
    path.StartAtRandomPoint();
    const auto& from = path.points[static_cast<size_t>(path.previous)];
    EXPECT_EQ(path.x, from.x);
    EXPECT_EQ(path.y, from.y);
    bool neighbour = false;
    for (int32_t k = 0; k < from.count; ++k)
      neighbour |= from.neighbours[static_cast<size_t>(k)] == path.target;
    EXPECT_TRUE(neighbour) << path.previous << " -> " << path.target;
  }
}

}  // namespace
