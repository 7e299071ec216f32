// The ball duel: the start and the kept object, the fall and the landing, the groups (vanishing, scoring,
// the attack with stone balls, the columns closing up, the search queue's bound), the keys, the speeds and
// the rising floors, the computer's steering, and the end 31 frames after a field topped out.
#include "features/minigames/magic_ball.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "features/minigames/scene_game_table.h"
#include "services/mini_game_services.h"
#include "support/mini_game_host.h"

namespace {

using TCells = std::vector<std::pair<int32_t, int32_t>>;  // (row, column)

class MagicBallTest : public TMiniGameHost {
 public:
  // The duel with the computer switched off, so that only the player's side moves by itself.
  Tfy_MagicBall* Start20(bool computer = false) {
    Start(20);
    Tfy_MagicBall* game = GameAs<Tfy_MagicBall>();
    if (game != nullptr && !computer) game->ComputerOn = 0;
    return game;
  }
  static void Fill(Tfy_MagicBall& game, int32_t side, const TCells& cells, uint8_t colour) {
    for (const auto& [r, c] : cells) game.SetCell(side, r, c, colour);
  }
  static int32_t Balls(Tfy_MagicBall& game, int32_t side) {
    int32_t n = 0;
    for (int32_t r = 0; r < Tfy_MagicBall::kRows; ++r)
      for (int32_t c = 0; c < Tfy_MagicBall::kColumns; ++c) n += game.Cell(side, r, c).Holds() ? 1 : 0;
    return n;
  }
};

TEST_F(MagicBallTest, StartsWithEmptyFieldsAndTheComputerOnAndKeepsARunningDuel) {
  Tfy_MagicBall* game = Start20(true);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->ComputerOn, 1);
  EXPECT_EQ(Balls(*game, 0) + Balls(*game, 1), 0);
  for (const Tfy_Ball* ball : {&game->FallingBall[0], &game->FallingBall[1], &game->NextBallOf[0]}) {
    EXPECT_GE(ball->Colour, 1);
    EXPECT_LE(ball->Colour, 7);
    EXPECT_TRUE(ball->Holds());
  }
  EXPECT_EQ(game->Cell(1, 14, 7).X, 75 + 367 + 175);
  EXPECT_EQ(game->Cell(1, 14, 7).Y, 38 + 350);
  EXPECT_EQ(game->NextBallOf[1].X, 75 + 601);
  EXPECT_EQ(game->PlayerLost(), -1);
  EXPECT_TRUE(MiniGameServices->BallGameMissed());

  std::unique_ptr<TSceneMiniGame> slot = std::make_unique<Tfy_MagicBall>(0);
  auto* kept = static_cast<Tfy_MagicBall*>(slot.get());
  kept->Score[0] = 5;
  MagicBallMaker(20)(20, 0, 0, slot);
  EXPECT_EQ(slot.get(), kept);
  EXPECT_EQ(kept->Score[0], 5);
  EXPECT_EQ(kept->ComputerOn, 1);
  EXPECT_EQ(MagicBallMaker(21), nullptr);
}

TEST_F(MagicBallTest, TheBallFallsOnePixelEachStrictIntervalAndLandsOnTheStack) {
  Tfy_MagicBall* game = Start20();
  Frame(150);
  EXPECT_EQ(game->Drop[0], 0);
  Frame(1);
  EXPECT_EQ(game->Drop[0], 1);
  // A stack in column 3 whose top is row 10: the ball rests in row 9 at offset 225.
  game->SetCell(0, 10, 3, 5);
  game->FallingBall[0].Colour = 2;
  game->Drop[0] = 224;
  game->LandBalls(0);
  EXPECT_EQ(game->SideState[0], Tfy_MagicBall::kFalling);
  game->Drop[0] = 225;
  game->LandBalls(0);
  EXPECT_EQ(game->Cell(0, 9, 3).Colour, 2);
  EXPECT_TRUE(game->Cell(0, 9, 3).Holds());
  EXPECT_EQ(game->FallingBall[0].Occupied, 0);
  EXPECT_EQ(game->SideState[0], Tfy_MagicBall::kLanded);
  EXPECT_EQ(game->PendingSound, "sg19");
  // The next ball takes the waiting colour; an empty column rests the ball on the floor.
  const uint8_t waiting = game->NextBallOf[0].Colour;
  game->NextBall(0);
  EXPECT_EQ(game->FallingBall[0].Colour, waiting);
  EXPECT_EQ(game->Drop[0], 0);
  EXPECT_EQ(game->SideState[0], Tfy_MagicBall::kFalling);
  game->Column[0] = 0;
  game->Drop[0] = 349;
  game->LandBalls(0);
  EXPECT_FALSE(game->Cell(0, 14, 0).Holds());
  game->Drop[0] = 350;
  game->LandBalls(0);
  EXPECT_TRUE(game->Cell(0, 14, 0).Holds());
}

TEST_F(MagicBallTest, GroupsVanishScoreAndAttackByTheirCount) {
  struct Case {
    const char* name;
    TCells cells;
    bool vanished;
    int32_t score;
    std::vector<int32_t> stones;  // stone balls in each column of the other field
  };
  const Case cases[] = {
      {"three stay", {{14, 0}, {14, 1}, {14, 2}}, false, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"four in a row", {{14, 0}, {14, 1}, {14, 2}, {14, 3}}, true, 300, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"a square counts five", {{14, 0}, {14, 1}, {13, 0}, {13, 1}}, true, 500, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"six attack",
       {{14, 0}, {14, 1}, {14, 2}, {14, 3}, {14, 4}, {14, 5}},
       true,
       9,
       {1, 1, 1, 1, 1, 1, 0, 0}},
      {"ten attack twice",
       {{5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}},
       true,
       15,
       {2, 2, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    Tfy_MagicBall* game = Start20();
    Fill(*game, 0, c.cells, 4);
    EXPECT_EQ(game->MatchGroup(14, 0, 0), c.vanished) << c.name;
    EXPECT_EQ(game->Score[0], c.score) << c.name;
    EXPECT_EQ(Balls(*game, 0), c.vanished ? 0 : static_cast<int32_t>(c.cells.size())) << c.name;
    for (int32_t col = 0; col < Tfy_MagicBall::kColumns; ++col) {
      int32_t stones = 0;
      for (int32_t r = 0; r < Tfy_MagicBall::kRows; ++r) {
        const Tfy_Ball& ball = game->Cell(1, r, col);
        stones += ball.Holds() && ball.Colour == 10 ? 1 : 0;
      }
      EXPECT_EQ(stones, c.stones[static_cast<size_t>(col)]) << c.name << " column " << col;
    }
    if (!c.vanished) {
      for (const auto& [r, col] : c.cells) EXPECT_EQ(game->Cell(0, r, col).Look, 3) << c.name;
    }
    EXPECT_EQ(game->PendingSound, c.stones[0] > 0 ? "390903b" : c.vanished ? "sg16" : "") << c.name;
    qo_SceneCtrl->CloseMiniGame();
  }
}

TEST_F(MagicBallTest, StonesNeitherStartNorJoinAGroupAndTheColumnsCloseUp) {
  Tfy_MagicBall* game = Start20();
  Fill(*game, 0, {{14, 0}, {14, 1}, {14, 2}, {14, 3}}, 10);
  EXPECT_FALSE(game->MatchGroup(14, 0, 0));
  EXPECT_EQ(game->Cell(0, 14, 1).Look, 1);
  // Three of colour 2 beside a stone: still three.
  Fill(*game, 0, {{13, 0}, {13, 1}, {13, 2}}, 2);
  EXPECT_FALSE(game->MatchGroup(13, 0, 0));
  // A fourth on top of column 1 with a colour 6 ball above it: the group goes, column 1 closes up.
  game->SetCell(0, 12, 1, 2);
  game->SetCell(0, 11, 1, 6);
  EXPECT_TRUE(game->MatchGroup(13, 0, 0));
  EXPECT_TRUE(game->Cell(0, 13, 1).Holds());
  EXPECT_EQ(game->Cell(0, 13, 1).Colour, 6);
  EXPECT_FALSE(game->Cell(0, 12, 1).Holds());
  EXPECT_FALSE(game->Cell(0, 11, 1).Holds());
  EXPECT_FALSE(game->Cell(0, 13, 0).Holds());
  EXPECT_EQ(Balls(*game, 0), 5);  // four stones and the fallen colour 6
  EXPECT_EQ(game->Booms[0].Active, 1);
  EXPECT_EQ(game->BurstCount[0], 4U);
}

TEST_F(MagicBallTest, ASearchThatOverrunsTheQueueStopsAtItsEndAndTheFieldPlaysOn) {
  Tfy_MagicBall* game = Start20();
  // The whole field but its top row in one colour: with the balls queued twice the search reaches far
  // more than 120 pairs.
  for (int32_t r = 1; r < Tfy_MagicBall::kRows; ++r)
    for (int32_t c = 0; c < Tfy_MagicBall::kColumns; ++c) game->SetCell(0, r, c, 3);
  EXPECT_TRUE(game->MatchGroup(14, 0, 0));
  EXPECT_EQ(game->LastIndex[0], static_cast<uint32_t>(Tfy_MagicBall::kQueueSize - 1));
  EXPECT_EQ(game->ReadIndex[0], static_cast<uint32_t>(Tfy_MagicBall::kQueueSize));
  EXPECT_LT(Balls(*game, 0), 112);
  EXPECT_LE(game->BurstCount[0], 19U);
  for (uint32_t i = 0; i <= game->LastIndex[0]; ++i) {
    EXPECT_LT(game->Queue[0][i][0], Tfy_MagicBall::kRows);
    EXPECT_LT(game->Queue[0][i][1], Tfy_MagicBall::kColumns);
  }
  // Refilled and left to the clock: the chain searches after each vanishing group run again and again.
  for (int32_t r = 1; r < Tfy_MagicBall::kRows; ++r)
    for (int32_t c = 0; c < Tfy_MagicBall::kColumns; ++c) game->SetCell(0, r, c, 3);
  game->SideState[0] = Tfy_MagicBall::kMatched;
  game->LastMatchTime[0] = FrameTick;
  Run(3000);
}

TEST_F(MagicBallTest, ArrowKeysSteerUnlessTheNextStackIsAboveTheBallAndDownSpeedsAndScores) {
  Tfy_MagicBall* game = Start20();
  Fill(*game, 0, {{10, 2}, {11, 2}, {12, 2}, {13, 2}, {14, 2}}, 5);  // the cell above the stack: offset 225
  struct Case {
    int32_t column, drop;
    uint16_t key;
    int32_t after;
  };
  const Case cases[] = {
      {3, 225, 37, 2}, {3, 226, 37, 3}, {1, 226, 39, 1}, {1, 100, 39, 2},
      {0, 0, 37, 0},   {7, 0, 39, 7},   {4, 300, 39, 5},
  };
  for (const Case& c : cases) {
    game->Column[0] = static_cast<uint8_t>(c.column);
    game->Drop[0] = c.drop;
    qo_SceneCtrl->KeyDown(c.key, 0);
    EXPECT_EQ(game->Column[0], c.after) << c.column << " " << c.drop << " " << c.key;
  }
  game->Drop[0] = 340;
  qo_SceneCtrl->KeyDown(40, 0);
  EXPECT_EQ(game->Drop[0], 350);
  EXPECT_EQ(game->Score[0], 1);
  qo_SceneCtrl->KeyDown(40, 0);
  EXPECT_EQ(game->Drop[0], 350);
  EXPECT_EQ(game->Score[0], 1);
}

TEST_F(MagicBallTest, TheSpeedsStepUpByTheMinuteAndTheFloorsRiseAfterTwoMinutes) {
  Tfy_MagicBall* game = Start20();
  struct Case {
    uint32_t t;
    uint16_t interval;
    uint8_t step;
    uint16_t computer;
  };
  for (const Case c : {Case{60000, 150, 1, 500}, Case{60001, 100, 5, 300}, Case{120001, 70, 10, 200},
                       Case{180001, 50, 12, 190}}) {
    game->StartTime = FrameTick - c.t;
    game->UpdateSpeed();
    EXPECT_EQ(game->FallInterval[1], c.interval) << c.t;
    EXPECT_EQ(game->FallStep[0], c.step) << c.t;
    EXPECT_EQ(game->ComputerMoveInterval, c.computer) << c.t;
  }
  game->SetCell(0, 14, 3, 2);
  game->SetCell(1, 0, 5, 2);  // lost by the rise
  game->LastRiseTime = FrameTick - 60001;
  game->ElapsedSeconds = 120;
  game->RaiseFloor();
  EXPECT_EQ(Balls(*game, 0), 1);
  game->ElapsedSeconds = 121;
  game->RaiseFloor();
  EXPECT_EQ(game->Cell(0, 13, 3).Colour, 2);
  EXPECT_EQ(Balls(*game, 0), 9);
  EXPECT_EQ(Balls(*game, 1), 8);
  EXPECT_EQ(game->Cell(1, 14, 5).Colour, 10);
  EXPECT_EQ(game->LastRiseTime, FrameTick);
}

TEST_F(MagicBallTest, TheComputerSteersByItsRulesOneStepAMoveAndSpeedsAtItsTarget) {
  struct Case {
    const char* name;
    TCells same;    // balls of the falling colour
    TCells others;  // balls of another colour
    int32_t target;
  };
  const Case cases[] = {
      {"empty field: lowest empty cell, leftmost", {}, {}, 0},
      {"no same colour", {}, {{14, 0}, {14, 1}, {14, 2}, {14, 3}, {14, 4}, {14, 6}, {14, 7}}, 5},
      {"gap between two", {{14, 5}, {14, 7}}, {}, 6},
      {"gap to the right", {{14, 0}, {14, 2}}, {}, 1},
      {"free left", {{14, 3}}, {}, 2},
      {"free right", {{14, 0}}, {}, 1},
      {"boxed in, open above", {{14, 0}}, {{14, 1}}, 0},
  };
  for (const Case& c : cases) {
    Tfy_MagicBall* game = Start20();
    game->FallingBall[1].Colour = 1;
    Fill(*game, 1, c.same, 1);
    Fill(*game, 1, c.others, 2);
    game->ComputerMoveTime = FrameTick - 501;
    game->ComputerMove();
    EXPECT_EQ(game->ComputerTarget, c.target) << c.name;
    EXPECT_EQ(game->ComputerMoveTime, FrameTick) << c.name;
    qo_SceneCtrl->CloseMiniGame();
  }
  // One step a move toward the target; at the target, nine pixels and a point every strict 100 ms.
  Tfy_MagicBall* game = Start20();
  game->FallingBall[1].Colour = 1;
  game->ComputerMoveTime = FrameTick - 501;
  game->ComputerMove();
  EXPECT_EQ(game->Column[1], 2);
  EXPECT_EQ(game->Score[1], 0);
  game->Column[1] = 0;
  game->ComputerSpeedUpTime = FrameTick - 100;
  game->ComputerMove();
  EXPECT_EQ(game->Score[1], 0);
  game->ComputerSpeedUpTime = FrameTick - 101;
  game->ComputerMove();
  EXPECT_EQ(game->Drop[1], 9);
  EXPECT_EQ(game->Score[1], 1);
}

TEST_F(MagicBallTest, AToppedOutFieldEndsTheDuelThirtyOneFramesLater) {
  struct Case {
    TCells player, computer;
    int32_t score0, score1;
    uint8_t winner;
    int32_t lost;
    const char* sound;
  };
  const Case cases[] = {
      {{{0, 2}}, {}, 0, 0, 0, 1, "800901"},         {{}, {{0, 6}}, 0, 0, 1, 0, "sg17"},
      {{{0, 2}}, {{0, 2}}, 10, 10, 2, 0, "800901"}, {{{0, 2}}, {{0, 2}}, 10, 11, 2, 1, "800901"},
      {{{0, 4}}, {{0, 2}}, 11, 10, 1, 0, "sg17"},  // column by column: the computer's column 2 comes first
  };
  for (const Case& c : cases) {
    Tfy_MagicBall* game = Start20();
    Fill(*game, 0, c.player, 1);
    Fill(*game, 1, c.computer, 2);
    game->Score = {c.score0, c.score1};
    Frame();
    ASSERT_EQ(game->GameState, Tfy_MagicBall::kOver);
    EXPECT_EQ(game->Winner, c.winner);
    EXPECT_EQ(game->PlayerLost(), c.lost);
    EXPECT_EQ(MiniGameServices->BallGameMissed(), c.lost != 0);
    Frame();
    EXPECT_EQ(game->PendingSound, c.sound);
    EXPECT_EQ(game->SoundsAllowed, 0);
    EXPECT_EQ(game->FallingBall[0].Occupied, 0);
    Run(29 * 20);
    ASSERT_TRUE(Running());
    Frame();
    EXPECT_FALSE(Running());
  }
}

TEST_F(MagicBallTest, ADuelWithoutPicturesPlaysToItsEnd) {
  Start20(true);
  for (int32_t i = 0; i < 40000 && Running(); ++i) {
    qo_SceneCtrl->KeyDown(40, 0);
    Frame();
  }
  EXPECT_FALSE(Running());
}

}  // namespace
