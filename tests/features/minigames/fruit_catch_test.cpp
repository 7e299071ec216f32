// The fruit-catching game: the figure's walk and bounds, the spawn into free slots, the fall and the
// splat, the catches with the bad fruit's penalty, and the end at the 60th good fruit with the score.
#include "features/minigames/fruit_catch.h"

#include <gtest/gtest.h>

#include "support/mini_game_host.h"

namespace {

class FruitCatchTest : public TMiniGameHost {
 public:
  void SetUp() override {
    TMiniGameHost::SetUp();
    CFruit::ResetStamps();
  }
  CFruit* Start12() {
    Start(12);
    return GameAs<CFruit>();
  }
};

TEST(FruitRoleTest, WalksFifteenPixelStepsWithinTheBoundsAndStandsNearItsTarget) {
  struct Case {
    int32_t x, target;
    std::vector<int32_t> path;  // x after each step
  };
  const Case cases[] = {
      {400, 412, {415, 415}},       // 12 px away: one step past, then 3 px away it stands
      {400, 400, {400}},            // standing
      {150, 140, {140}},            // 10 px: one step, held at the left end
      {650, 660, {660, 660}},       // held at the right end
      {400, 370, {385, 370, 370}},  // leftwards
  };
  for (const Case& c : cases) {
    CFruit::Role role;
    role.x = c.x;
    role.targetX = c.target;
    for (size_t i = 0; i < c.path.size(); ++i) {
      role.Step();
      EXPECT_EQ(role.x, c.path[i]) << c.x << "->" << c.target << " step " << i;
    }
  }
}

TEST_F(FruitCatchTest, AClickSetsTheTargetWithinTheFiguresBounds) {
  CFruit* game = Start12();
  ASSERT_NE(game, nullptr);
  Press(50, 300);
  EXPECT_EQ(game->Figure.targetX, 140);
  Press(790, 300);
  EXPECT_EQ(game->Figure.targetX, 660);
}

TEST_F(FruitCatchTest, SpawnsIntoFreeSlotsOnlyAndCountsTheGoodFruit) {
  CFruit* game = Start12();
  for (auto& slot : game->Slots) slot.state = 1;
  game->SpawnFruit();
  EXPECT_EQ(game->Released, 0);
  game->Slots[7].state = -1;
  game->SpawnFruit();
  const CFruit::TFruitSlot& slot = game->Slots[7];
  EXPECT_EQ(slot.state, 1);
  EXPECT_EQ(slot.y, 0);
  EXPECT_TRUE(slot.x >= 130 && slot.x <= 669);
  EXPECT_EQ(game->Released, slot.kind == 5 ? 0 : 1);
}

TEST_F(FruitCatchTest, FruitFallsToTheGroundWhereOnlyGoodFruitLeavesASplat) {
  CFruit* game = Start12();
  game->Slots[0] = {1, 2, 200, 455};
  game->Slots[1] = {1, 5, 300, 455};
  game->FallStep();
  EXPECT_EQ(game->Slots[0].state, -1);
  EXPECT_EQ(game->Slots[0].y, 460);
  EXPECT_EQ(game->SplatX, 200);
  EXPECT_EQ(game->SplatY, 460);
  EXPECT_EQ(game->Slots[1].state, -1);
  EXPECT_EQ(game->SplatX, 200);  // the bad fruit leaves none
}

TEST_F(FruitCatchTest, CatchesScoreAndTheBadFruitTakesFiveButNotBelowZero) {
  CFruit* game = Start12();
  game->Score = 3;
  game->Slots[0] = {1, 5, 410, 400};  // bad, caught
  game->Slots[1] = {1, 1, 381, 420};  // good, 19 px off: caught
  game->Slots[2] = {1, 1, 420, 405};  // 20 px off: missed
  game->CatchCheck();
  EXPECT_EQ(game->Score, 1);
  EXPECT_EQ(game->Figure.effect, 2);
  EXPECT_EQ(game->Slots[0].state, -1);
  EXPECT_EQ(game->Slots[1].state, -1);
  EXPECT_EQ(game->Slots[2].state, 1);
}

TEST_F(FruitCatchTest, TheSixtiethGoodFruitEndsTheGameWithTheScore) {
  CFruit* game = Start12();
  Frame();  // the first tick runs every step at once
  game->Released = CFruit::kLastRelease - 1;
  game->Score = 21;
  // Spawns until a good fruit comes out.
  for (int32_t i = 0; i < 100 && Running(); ++i) Frame(1401);
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 21);
}

}  // namespace
