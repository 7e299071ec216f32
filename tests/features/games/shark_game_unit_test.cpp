// The shark games' sprite: the one-shot animation, the race swimmer's stride (exact to its target, at
// least a pixel with the large factor, nothing for a speed that is no number), the steered shark's rest
// under the pointer and the edge slide entering column by column.
#include "features/games/game_unit.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/clock.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

class SharkGameUnitTest : public ::testing::Test {
 protected:
  void SetUp() override { SetClockSource(&clock); }
  void TearDown() override { SetClockSource(nullptr); }
  // One tick `ms` later.
  void Tick(TMox_GameUnit& unit, uint32_t ms) {
    clock.Advance(ms);
    unit.Update();
  }

  FakeClock clock;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(SharkGameUnitTest, AOneShotAnimationStaysOnItsLastFrame) {
  TMox_GameUnit gate("", 8, TSharkGameOwner::Race);
  gate.Setup(407, 95, TMox_GameUnit::kOneShot, 0, 296, 148);
  for (int32_t tick = 0; tick < 6; ++tick) Tick(gate, 301);
  EXPECT_EQ(gate.currentFrame, 6);
  Tick(gate, 301);
  EXPECT_EQ(gate.currentFrame, 7) << "after about 2.1 s";
  for (int32_t tick = 0; tick < 5; ++tick) Tick(gate, 301);
  EXPECT_EQ(gate.currentFrame, 7);
}

TEST_F(SharkGameUnitTest, TheRaceSwimmersStride) {
  TMox_GameUnit shark("", 8, TSharkGameOwner::Race);
  shark.Setup(300, 100, TMox_GameUnit::kRaceSwimmer, 0, 50, 123);
  const int32_t startX = shark.centreX;
  const int32_t startY = shark.centreY;
  // Three pixels away with a large stride: exactly three.
  shark.targetX = startX + 3;
  shark.speedFactor = 100;
  shark.speedValue = 1000;
  Tick(shark, 30);
  EXPECT_EQ(shark.centreX, startX + 3);
  // The large factor and a stride below a pixel: one pixel on x, none on y, once per 30 ms.
  shark.targetX = startX + 200;
  shark.targetY = startY + 50;
  shark.speedFactor = 10000;
  shark.speedValue = 0.001;
  Tick(shark, 30);
  Tick(shark, 10);
  EXPECT_EQ(shark.centreX, startX + 4);
  EXPECT_EQ(shark.centreY, startY);
  // A speed that is no number moves nothing.
  for (const double speed :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    shark.speedFactor = 100;
    shark.speedValue = speed;
    Tick(shark, 30);
    EXPECT_EQ(shark.centreX, startX + 4) << speed;
  }
}

TEST_F(SharkGameUnitTest, TheSteeredSharkRestsUnderThePointer) {
  TMox_GameUnit shark("", 8, TSharkGameOwner::Training);
  shark.Setup(268, 243, TMox_GameUnit::kSteered, 600, 50, 123);
  const int32_t startX = shark.centreX;
  manager.mouseX = 600;
  manager.mouseY = 268;
  shark.targetX = 600;
  shark.targetY = shark.centreY;
  Tick(shark, 20);
  EXPECT_EQ(shark.centreX, startX + 4) << "a stride of 4.5 pixels, truncated";
  manager.mouseX = shark.centreX + 4;
  Tick(shark, 20);
  EXPECT_EQ(shark.centreX, startX + 4);
  EXPECT_EQ(shark.targetX, shark.centreX) << "the target becomes the centre";
}

TEST_F(SharkGameUnitTest, AnEdgeSlideEntersOneColumnATick) {
  TMox_GameUnit bomb("", 1, TSharkGameOwner::Training);
  bomb.Setup(85, 100, TMox_GameUnit::kSlideRight, 0, 25, 28);
  bomb.Launch(85, 100, 1);
  for (int32_t column = 1; column <= 28; ++column) {
    Tick(bomb, 20);
    EXPECT_EQ(bomb.mainSource.Width(), column) << column;
    EXPECT_EQ(bomb.drawX, 85);
  }
  Tick(bomb, 20);
  EXPECT_EQ(bomb.mainSource.Width(), 28);
  EXPECT_TRUE(bomb.visible);
}

// The buoy's left clip starts at half its width from the field's edge, the swimmer's 12 pixels further.
TEST_F(SharkGameUnitTest, TheBuoyAndTheSwimmerClipAtTheLeftEdge) {
  struct Case {
    uint8_t kind;
    int32_t centreX;
    int32_t drawX;
    int32_t sourceLeft;
  };
  // Field left 97, 62 wide: half 31.
  const Case cases[] = {{TMox_GameUnit::kTargetJump, 133, 102, 0},
                        {TMox_GameUnit::kTargetJump, 120, 97, 8},
                        {TMox_GameUnit::kRaceSwimmer, 133, 97, 0},
                        {TMox_GameUnit::kRaceSwimmer, 140, 109, 0},
                        {TMox_GameUnit::kRaceSwimmer, 120, 97, 8}};
  for (const Case& c : cases) {
    TMox_GameUnit unit("", 8, TSharkGameOwner::Race);
    unit.Setup(300, 95, c.kind, 0, 61, 62);
    unit.centreX = c.centreX;
    unit.targetX = c.centreX;
    unit.targetY = unit.centreY;
    Tick(unit, 31);
    EXPECT_EQ(unit.drawX, c.drawX) << int{c.kind} << " " << c.centreX;
    EXPECT_EQ(unit.mainSource.Left, c.sourceLeft) << int{c.kind} << " " << c.centreX;
  }
}

}  // namespace
