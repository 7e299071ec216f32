// The fish-catching game: the power bar and where a release strikes, the hit boxes of the two kinds and
// the first kind's wait for the second, the inner force and its splash, spawning under the fish limit,
// far fish turning into near fish, swimming and turning at the pond's edges, the time limit and the end
// routine's reading of the catches.
#include "features/minigames/catch_fish.h"

#include <gtest/gtest.h>

#include "common/language.h"
#include "scene/event_pack.h"
#include "support/mini_game_host.h"

namespace {

class CatchFishTest : public TMiniGameHost {
 public:
  TVO_CatchFishHandle* Start11() {
    Start(11);
    return GameAs<TVO_CatchFishHandle>();
  }
  // A near fish of the kind (1 or 2) placed in the pond, standing still until a test steps it.
  static FishSprite& Place(TVO_CatchFishHandle& game, int32_t kind, int32_t x, int32_t y, int32_t direction,
                           int32_t interval = 100000) {
    std::vector<FishSprite>& list = kind == 1 ? game.nearFish : game.nearFish2;
    FishSprite fish;
    fish.x = x;
    fish.y = y;
    fish.direction = direction;
    fish.interval = interval;
    fish.active = 1;
    list.push_back(fish);
    ++(kind == 1 ? game.aliveNear : game.aliveNear2);
    return list.back();
  }
  void Strike(TVO_CatchFishHandle& game, int32_t x, int32_t y, int32_t power = 19) {
    game.power = power;
    Press(x, y);
    Release(x, y);
  }
};

TEST_F(CatchFishTest, BothKindsMakeTheGameAndEveryFrameRunsWithoutArchives) {
  for (int32_t kind : {11, 53}) {
    Start(kind);
    TVO_CatchFishHandle* game = GameAs<TVO_CatchFishHandle>();
    ASSERT_NE(game, nullptr) << kind;
    EXPECT_EQ(game->SecondsLeft(), 60);
    Run(200);
    qo_SceneCtrl->CloseMiniGame();
  }
}

TEST_F(CatchFishTest, HoldingTheButtonChargesOneSegmentAFrameUpToTwentyTwo) {
  TVO_CatchFishHandle* game = Start11();
  Press(300, 400);
  EXPECT_EQ(game->charging, 1);
  Run(20 * 5);
  EXPECT_EQ(game->power, 5);
  Run(20 * 30);
  EXPECT_EQ(game->power, 22);
  Release(300, 400);
  EXPECT_EQ(game->charging, 0);
  EXPECT_EQ(game->power, 0);
  Frame();
  EXPECT_EQ(game->power, 0);
}

TEST_F(CatchFishTest, AReleaseStrikesWithNineteenSegmentsOverTheStripOrThePond) {
  struct Case {
    int32_t x, y, power;
    bool strikes;
  };
  for (const Case c : {Case{300, 400, 18, false}, Case{300, 400, 19, true}, Case{600, 300, 22, false},
                       Case{234, 277, 19, true}, Case{575, 319, 19, true}, Case{576, 300, 19, false},
                       Case{233, 300, 19, false}, Case{40, 320, 19, true}, Case{781, 499, 19, true},
                       Case{782, 400, 19, false}, Case{300, 500, 19, false}, Case{39, 400, 19, false}}) {
    TVO_CatchFishHandle* game = Start11();
    Strike(*game, c.x, c.y, c.power);
    EXPECT_EQ(game->innerForce.active, c.strikes ? 1 : 0) << c.x << "," << c.y << " " << c.power;
    EXPECT_EQ(game->hand.active, c.strikes ? 1 : 0);
    EXPECT_EQ(game->power, 0);
    if (c.strikes) {
      EXPECT_EQ(game->innerForce.x, c.x);
      EXPECT_EQ(game->innerForce.y, c.y - 20);
      EXPECT_EQ(game->strikeX, c.x);
      EXPECT_EQ(game->strikeY, c.y);
    }
    qo_SceneCtrl->CloseMiniGame();
  }
}

TEST_F(CatchFishTest, TheHitBoxesOfTheKindsDifferByTheirRightEdgeWhenSwimmingAcross) {
  struct Case {
    int32_t direction, kind, x, y;
    bool inside;
  };
  for (const Case c : {Case{0, 1, 190, 430, true}, Case{0, 2, 190, 430, false}, Case{2, 2, 189, 439, true},
                       Case{0, 1, 130, 420, true}, Case{0, 1, 129, 430, false}, Case{2, 1, 150, 440, false},
                       Case{1, 1, 140, 412, true}, Case{3, 2, 169, 444, true}, Case{1, 2, 170, 430, false},
                       Case{3, 1, 150, 445, false}, Case{1, 1, 139, 430, false}}) {
    FishSprite fish;
    fish.x = 100;
    fish.y = 400;
    fish.direction = c.direction;
    EXPECT_EQ(TVO_CatchFishHandle::HitBox(fish, c.kind).Contains(c.x, c.y), c.inside)
        << c.direction << " kind " << c.kind << " " << c.x << "," << c.y;
  }
}

TEST_F(CatchFishTest, AStrikeCatchesTheFirstKindFirstOneFishAtMost) {
  TVO_CatchFishHandle* game = Start11();
  Place(*game, 1, 100, 400, 0);
  Place(*game, 1, 100, 400, 2);
  Place(*game, 2, 100, 400, 0);
  Strike(*game, 189, 430);
  EXPECT_EQ(game->hit, 1);
  EXPECT_EQ(game->catches, 1);
  EXPECT_EQ(game->catches2, 0);
  EXPECT_EQ(game->nearFish[0].active, 0);
  EXPECT_EQ(game->nearFish[1].active, 1);
  EXPECT_EQ(game->aliveNear, 1);
  // At x 190 only the first kind's box reaches: the second first-kind fish goes, the other kind stays.
  Strike(*game, 190, 430);
  EXPECT_EQ(game->catches, 2);
  EXPECT_EQ(game->aliveNear, 0);
  Strike(*game, 190, 430);
  EXPECT_EQ(game->hit, 0);
  Strike(*game, 150, 430);
  EXPECT_EQ(game->catches2, 1);
  EXPECT_EQ(game->aliveNear2, 0);
  EXPECT_EQ(game->nearFish2[0].picture, nullptr);
  EXPECT_EQ(MiniGameLive().CatchValue(), 2);
  EXPECT_EQ(MiniGameLive().CatchCount(), 1);
}

TEST_F(CatchFishTest, TheFirstKindCannotBeCaughtBeforeASecondKindFishHasAppeared) {
  TVO_CatchFishHandle* game = Start11();
  Place(*game, 1, 100, 400, 0);
  Strike(*game, 150, 430);
  EXPECT_EQ(game->hit, 0);
  EXPECT_EQ(game->catches, 0);
  EXPECT_EQ(game->innerForce.active, 1);  // the strike itself is made
  // A second-kind fish elsewhere, even one already caught, opens the first kind's list.
  Place(*game, 2, 400, 330, 0);
  Strike(*game, 450, 355);
  EXPECT_EQ(game->catches2, 1);
  Strike(*game, 150, 430);
  EXPECT_EQ(game->catches, 1);
}

TEST_F(CatchFishTest, TheInnerForceRunsSevenFramesThenTheSplashOfTheResultShowsForSixHundredMs) {
  TVO_CatchFishHandle* game = Start11();
  Place(*game, 1, 100, 400, 0);
  Place(*game, 2, 100, 400, 0);
  Strike(*game, 150, 430);
  ASSERT_EQ(game->hit, 1);
  Run(20 * 6);
  EXPECT_EQ(game->innerForce.frame, 6);
  EXPECT_EQ(game->hand.active, 0);  // six frames
  EXPECT_FALSE(game->catchSplash.active);
  Frame();
  EXPECT_EQ(game->innerForce.active, 0);
  EXPECT_EQ(game->innerForce.frame, 0);
  EXPECT_EQ(game->catchSplash.active, 1);
  EXPECT_EQ(game->missSplash.active, 0);
  EXPECT_EQ(game->catchSplash.x, 60);
  EXPECT_EQ(game->catchSplash.y, 170);
  // Steps at 100 ms, then every 120 ms (the next period starts on the frame after a step).
  Run(680);
  EXPECT_EQ(game->catchSplash.active, 1);
  EXPECT_EQ(game->catchSplash.frame, 5);
  Frame();
  EXPECT_EQ(game->catchSplash.active, 0);

  // A miss shows the other splash; a new strike during the inner force moves it on where it is.
  Strike(*game, 600, 450);
  Run(20 * 3);
  Strike(*game, 700, 450);
  EXPECT_EQ(game->innerForce.frame, 3);
  EXPECT_EQ(game->innerForce.x, 700);
  Run(20 * 4);
  EXPECT_EQ(game->missSplash.active, 1);
  EXPECT_EQ(game->missSplash.x, 610);
  EXPECT_EQ(game->missSplash.y, 190);
}

TEST_F(CatchFishTest, AFarFishSpawnsEveryTwoAndAHalfSecondsWhileFewerThanTenCount) {
  TVO_CatchFishHandle* game = Start11();
  Run(2500);
  EXPECT_TRUE(game->farFish.empty());
  Frame();
  ASSERT_EQ(game->farFish.size(), 1u);
  FishSprite& far = game->farFish[0];
  EXPECT_EQ(far.x, 234 + 100 * far.lane);
  EXPECT_EQ(far.y, 280);
  EXPECT_GE(far.interval, 5);
  EXPECT_LE(far.interval, 104);
  EXPECT_EQ(game->aliveFar, 1);
  far.interval = 1000000;  // it stays far while the limit is tried

  // Nine first-kind fish and one far fish fill the pond; second-kind fish are not counted.
  game->aliveNear = 9;
  game->aliveNear2 = 30;
  Run(2600);
  EXPECT_EQ(game->farFish.size() + game->nearFish.size() + game->nearFish2.size(), 1u);
  game->aliveNear = 8;
  Run(2600);
  EXPECT_EQ(game->farFish.size() + game->nearFish.size() + game->nearFish2.size(), 2u);
}

TEST_F(CatchFishTest, AFarFishBecomesANearFishOfTheDrawnKindAfterTenSteps) {
  TVO_CatchFishHandle* game = Start11();
  for (bool secondKind : {false, true}) {
    game->SpawnFarFish(2);
    FishSprite& far = game->farFish.back();
    far.interval = 0;
    Run(20 * 9);
    EXPECT_EQ(far.frame, 9);
    EXPECT_EQ(far.steps, 9);
    EXPECT_EQ(game->aliveFar, 1);
    // The draw of five decides the kind: one in five becomes a second-kind fish.
    uint32_t seed = 0;
    do {
      RandSeed = ++seed;
    } while ((Random(5) == 0) != secondKind);
    RandSeed = seed;
    Frame();
    EXPECT_EQ(game->farFish.back().active, 0);
    EXPECT_EQ(game->farFish.back().picture, nullptr);
    EXPECT_EQ(game->aliveFar, 0);
    const std::vector<FishSprite>& list = secondKind ? game->nearFish2 : game->nearFish;
    ASSERT_EQ(game->nearFish.size() + game->nearFish2.size(), 1u);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].lane, 2);
    EXPECT_EQ(list[0].interval, 0);
    EXPECT_EQ(secondKind ? game->aliveNear2 : game->aliveNear, 1);
    game->nearFish.clear();
    game->nearFish2.clear();
    game->aliveNear = game->aliveNear2 = 0;
  }
}

TEST_F(CatchFishTest, ANearFishStartsAtTheFrontOfItsLaneWithTheFarFishsInterval) {
  TVO_CatchFishHandle* game = Start11();
  FishSprite far;
  far.lane = 3;
  far.interval = 77;
  game->MakeFish(far);
  game->MakeFish2(far);
  for (const FishSprite* fish : {&game->nearFish.at(0), &game->nearFish2.at(0)}) {
    EXPECT_EQ(fish->x, 534);
    EXPECT_EQ(fish->y, 320);
    EXPECT_EQ(fish->lane, 3);
    EXPECT_EQ(fish->interval, 77);
    EXPECT_EQ(fish->active, 1);
    EXPECT_LT(fish->direction, 4);
  }
  EXPECT_EQ(game->aliveNear, 1);
  EXPECT_EQ(game->aliveNear2, 1);
}

TEST_F(CatchFishTest, NearFishSwimByTheirKindsStepsAndTurnAtThePondsEdges) {
  struct Case {
    int32_t kind, x, y, direction;
    int32_t endX, endY;
    bool turns;
  };
  for (const Case c : {Case{1, 100, 400, 0, 125, 400, false}, Case{2, 100, 400, 0, 135, 400, false},
                       Case{1, 100, 400, 1, 100, 408, false}, Case{2, 100, 400, 3, 100, 388, false},
                       Case{1, 690, 400, 0, 695, 400, true}, Case{2, 70, 400, 2, 55, 400, true},
                       Case{1, 100, 445, 1, 100, 433, true}, Case{1, 100, 330, 3, 100, 322, false},
                       Case{1, 100, 325, 3, 100, 337, true}, Case{1, 300, 320, 0, 325, 340, true}}) {
    TVO_CatchFishHandle* game = Start11();
    FishSprite& fish = Place(*game, c.kind, c.x, c.y, c.direction, 0);
    Frame();
    EXPECT_EQ(fish.x, c.endX) << c.kind << " " << c.x << "," << c.y << " dir " << c.direction;
    EXPECT_EQ(fish.y, c.endY) << c.kind << " " << c.x << "," << c.y << " dir " << c.direction;
    EXPECT_EQ(fish.direction != c.direction, c.turns);
    EXPECT_EQ(fish.frame, 1);
    qo_SceneCtrl->CloseMiniGame();
  }
}

TEST_F(CatchFishTest, AfterTheLastFrameANearFishTurnsBeforeItMoves) {
  TVO_CatchFishHandle* game = Start11();
  FishSprite& fish = Place(*game, 1, 300, 400, 0, 0);
  fish.frame = 10;
  fish.steps = 10;
  Frame();
  EXPECT_EQ(fish.frame, 0);
  EXPECT_EQ(fish.steps, 0);
  ASSERT_NE(fish.direction, 0);
  const int32_t dx[] = {25, 0, -25, 0};
  const int32_t dy[] = {0, 8, 0, -8};
  EXPECT_EQ(fish.x, 300 + dx[fish.direction]);
  EXPECT_EQ(fish.y, 400 + dy[fish.direction]);
  // Between its intervals a fish stays where it is.
  FishSprite& slow = Place(*game, 2, 300, 400, 0, 1000);
  Run(20 * 10);
  EXPECT_EQ(slow.x, 300);
}

TEST_F(CatchFishTest, TheTimeRunsOutAfterSixtySecondsAndTheGameEndsThreeSecondsLater) {
  TVO_CatchFishHandle* game = Start11();
  Frame();
  EXPECT_EQ(game->SecondsLeft(), 60);
  Run(59000 - 20);
  EXPECT_EQ(game->SecondsLeft(), 1);
  Run(980);
  EXPECT_EQ(game->timeUp, 0);
  EXPECT_EQ(game->SecondsLeft(), 1);
  Frame();  // 60000 ms after the start
  EXPECT_EQ(game->timeUp, 1);
  EXPECT_EQ(game->SecondsLeft(), 0);
  // No strike and no spawn after the time is up.
  const size_t spawned = game->farFish.size();
  Strike(*game, 300, 400);
  EXPECT_EQ(game->innerForce.active, 0);
  Run(3000);  // the pause runs from the next frame
  EXPECT_TRUE(Running());
  EXPECT_EQ(game->farFish.size(), spawned);
  Frame();
  EXPECT_FALSE(Running());
}

TEST_F(CatchFishTest, TheEndRoutineReportsTheFirstKindPlusThreeTimesTheSecond) {
  TLir_Effect& effect = *qo_SceneCtrl->AddEffect(nullptr);
  effect.Kind = 18;
  TVO_CatchFishHandle* game = Start11();
  game->catches = 2;
  game->catches2 = 1;
  hud.TakeNotices();
  qo_SceneCtrl->EndMiniGame();
  const std::vector<std::string> sent = h.TakeQueued();
  bool reported = false;
  for (const std::string& m : sent) reported |= m.rfind("6E ", 0) == 0 && m.substr(15, 5) == "0A 05";
  EXPECT_TRUE(reported);
  EXPECT_NE(hud.TakeNotices().find(GB("基本内功熟练度上升50点")), std::string::npos);
}

}  // namespace
