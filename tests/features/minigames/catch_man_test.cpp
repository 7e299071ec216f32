// The falling-people game: levels and their miss limits, the spawn every two seconds and its random draws,
// the fall, the landing and the miss count, the catch rectangle, the drift of a caught person, the
// figure's walk and the clamps of the mouse and the arrow keys, and the end: the 3-second display, the
// result by the catches, the count sent at levels 1 and 4, level 1's snow and its carrying-capacity end.
#include "features/minigames/catch_man.h"

#include <gtest/gtest.h>

#include "actors/own/own_role.h"
#include "link/msg_sender.h"
#include "scene/weather.h"
#include "support/mini_game_host.h"
#include "support/scene_fakes.h"

namespace {

using CatchManGame = TVO_CatchManHandle;

// Each test starts a real game through the host, then reads and writes its public fields to set up
// one situation, so a check needs a frame or two instead of a whole round. Tests that loop over
// kinds must let each game end or close it before starting the next.
class CatchManTest : public TMiniGameHost {
 public:
  CatchManGame* StartKind(int32_t kind) {
    Start(kind);
    return GameAs<CatchManGame>();
  }
  // A game whose figure is 60 x 90 standing at (300, 320) and whose persons are 20 x 30: the catch
  // rectangle is (290, 320)-(350, 380) for the person's point (x, y + 30).
  CatchManGame* StartSized(int32_t kind) {
    // The sizes go in after the start because the host's games load no pictures and begin with a
    // width of 0. TargetX 330 is the figure's centre, 300 + 60 / 2, so it stands still until a
    // test moves the target.
    CatchManGame* game = StartKind(kind);
    game->FigureWidth = 60;
    game->FigureHeight = 90;
    game->PersonWidth = 20;
    game->PersonHeight = 30;
    game->TargetX = 330;
    return game;
  }
  // Person `index` started by hand: falling at (x, y) with the speed.
  static void Place(CatchManGame* game, int32_t index, int32_t x, int32_t y, uint8_t speed = 1,
                    uint8_t state = CatchManGame::kFalling) {
    CatchManGame::FallingPerson& person = game->Persons[static_cast<size_t>(index)];
    person.x = x;
    person.y = y;
    person.speed = speed;
    person.state = state;
    person.frame = state == CatchManGame::kCaught ? 4 : 0;
    // Raises the count so the game treats this person as started, and never lowers it. Every index
    // below it then counts as started too, so persons are placed from 0 upwards.
    if (game->Spawned < index + 1) game->Spawned = index + 1;
  }
  // The count message the game should have sent, made by the sender with the own character's load values.
  std::string CountMessage(int32_t caught) {
    // Builds the expected text with the real sender and takes it off the queue again. The load
    // values are read now, so they must still be those the game sent with.
    qo_MsgSender->SendCatchManResult(qo_Role->MaxLoad(), qo_Role->Load, static_cast<uint16_t>(caught));
    const std::vector<std::string> made = h.TakeQueued();
    return made.empty() ? std::string() : made.back();
  }
};

TEST_F(CatchManTest, EachKindStartsItsLevelWithItsMissLimit) {
  struct Case {
    int32_t kind;
    uint8_t level, missLimit;
  };
  // Level 1, kind 47, is the only one that allows a single miss; it is also the only one that
  // snows.
  for (const Case c : {Case{14, 0, 3}, Case{47, 1, 1}, Case{48, 2, 3}, Case{52, 3, 3}, Case{60, 4, 3}}) {
    CatchManGame* game = StartKind(c.kind);
    ASSERT_NE(game, nullptr) << c.kind;
    EXPECT_EQ(game->Level, c.level) << c.kind;
    EXPECT_EQ(game->MissLimit, c.missLimit) << c.kind;
    EXPECT_EQ(game->FigureX, 300);
    EXPECT_EQ(game->FigureY, 320);
    EXPECT_EQ(game->FigureState, CatchManGame::kStanding);
    EXPECT_EQ(game->FigureFrame, 1);
    EXPECT_EQ(B_WeatherManager != nullptr, c.kind == 47) << c.kind;
    if (c.kind == 47) {
      EXPECT_EQ(B_WeatherManager->Kind, 1);
    }
    qo_SceneCtrl->CloseMiniGame();
    // Kind 48 follows 47 and expects no weather manager, so the snow must be gone before the next
    // start.
    FreeMapWeather();
  }
  // Kind 15 is not one of this game's five, and the maker answers it with null.
  EXPECT_EQ(CatchManMaker(15), nullptr);
}

TEST_F(CatchManTest, OnePersonStartsEveryTwoSecondsFromTheDrawnColumnAndFalls) {
  CatchManGame* game = StartKind(14);
  // The wait must be exceeded, not just reached: at 2000 ms nobody has started, and the next 20 ms
  // frame brings the first person.
  Run(2000);
  EXPECT_EQ(game->Spawned, 0);
  // Predicts the game's draws by making them first and then putting the seed back. This holds only
  // while the game draws the kind before the speed and nothing else draws earlier in that frame.
  const uint32_t seed = RandSeed;
  const auto kind = static_cast<int32_t>(Random(5) + 1);
  const auto speed = static_cast<int32_t>(Random(3) + 1);
  RandSeed = seed;
  Frame();
  ASSERT_EQ(game->Spawned, 1);
  const CatchManGame::FallingPerson& first = game->Persons[0];
  EXPECT_EQ(first.kind, kind);
  EXPECT_EQ(first.speed, speed);
  EXPECT_EQ(first.x, kind * 100);
  EXPECT_EQ(first.y, 30 + 2 * speed);  // started at 30 and moved in the same frame
  EXPECT_EQ(first.state, CatchManGame::kFalling);
  Frame();
  EXPECT_EQ(first.y, 30 + 4 * speed);
  // The first person is already one frame old, so this run ends 2020 ms after that start, just
  // past the wait.
  Run(2000);
  EXPECT_EQ(game->Spawned, 2);
}

TEST_F(CatchManTest, UnderThePrivilegedFlagEveryPersonFallsAtFiveHundred) {
  SceneFakeActors actors;
  actors.gm = true;
  ScopedGlobal<TActorServices> actorsScope{ActorServices, &actors};
  CatchManGame* game = StartKind(48);
  // Ten calls with no time passing start ten persons, so the two-second wait lies outside
  // SpawnPerson.
  for (int32_t i = 0; i < 10; ++i) game->SpawnPerson();
  ASSERT_EQ(game->Spawned, 10);
  // Without the flag the column is the drawn kind times 100, anywhere from 100 to 500; here the
  // draw has no influence on it.
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(game->Persons[static_cast<size_t>(i)].x, 500) << i;
  // Closed while the fake actor services are still installed, since both they and the override end
  // with this scope.
  qo_SceneCtrl->CloseMiniGame();
}

TEST_F(CatchManTest, ALandedPersonCountsAsMissedAndVanishesAfterTwoSeconds) {
  CatchManGame* game = StartKind(14);
  Place(game, 0, 100, 448, 2);  // 452 after one frame
  Frame();
  const CatchManGame::FallingPerson& person = game->Persons[0];
  EXPECT_EQ(person.state, CatchManGame::kLanded);
  // The overshoot to 452 is pulled back to the ground line at 451.
  EXPECT_EQ(person.y, 451);
  EXPECT_EQ(person.frame, 5);
  EXPECT_EQ(game->Missed, 1);
  Run(1980);
  EXPECT_EQ(person.state, CatchManGame::kLanded);
  Frame();
  EXPECT_EQ(person.state, CatchManGame::kGone);
  // The landing counts once, not again in each frame the person lies there.
  EXPECT_EQ(game->Missed, 1);
}

TEST_F(CatchManTest, CatchesThePointInsideTheFiguresRectangleOnly) {
  struct Case {
    int32_t x, yAfterFall;
    bool caught;
  };
  // The point is (x, y + 30); the rectangle (290, 320)-(350, 380) leaves out its right and bottom edges.
  const Case cases[] = {
      {290, 290, true},  {289, 290, false}, {349, 290, true},  {350, 290, false},
      {320, 289, false}, {320, 349, true},  {320, 350, false},
  };
  for (const Case& c : cases) {
    CatchManGame* game = StartSized(14);
    // Speed 1 falls 2 pixels a frame and the catch is tested after the move, so the start is 2
    // higher. For yAfterFall 290 the person starts at 288 and the point tested is at 320, the
    // rectangle's top edge.
    Place(game, 0, c.x, c.yAfterFall - 2);
    Frame();
    const CatchManGame::FallingPerson& person = game->Persons[0];
    EXPECT_EQ(person.state == CatchManGame::kCaught, c.caught) << c.x << "," << c.yAfterFall;
    EXPECT_EQ(game->Caught, c.caught ? 1 : 0) << c.x << "," << c.yAfterFall;
    if (c.caught) {
      EXPECT_EQ(person.frame, 4);
      EXPECT_EQ(game->FigureState, CatchManGame::kCatching);
    }
    qo_SceneCtrl->CloseMiniGame();
  }
}

TEST_F(CatchManTest, ACaughtPersonDriftsOutSidewaysAndLandsUncountedBelowTheGround) {
  CatchManGame* game = StartKind(14);
  // The side depends on x: up to 300 the person drifts left, from 301 right, 3 pixels a frame
  // while sinking 1.
  Place(game, 0, 300, 100, 1, CatchManGame::kCaught);
  Place(game, 1, 301, 100, 1, CatchManGame::kCaught);
  Place(game, 2, 2, 100, 1, CatchManGame::kCaught);
  // Reaching 451 is not yet a landing for a caught person; it takes the next frame, which goes
  // below it.
  Place(game, 3, 500, 450, 1, CatchManGame::kCaught);
  Frame();
  EXPECT_EQ(game->Persons[0].x, 297);
  EXPECT_EQ(game->Persons[0].y, 101);
  EXPECT_EQ(game->Persons[1].x, 304);
  EXPECT_EQ(game->Persons[2].state, CatchManGame::kGone);  // x -1 leaves the picture
  EXPECT_EQ(game->Persons[3].y, 451);
  Frame();
  EXPECT_EQ(game->Persons[3].state, CatchManGame::kLanded);
  EXPECT_EQ(game->Persons[3].frame, 5);
  EXPECT_EQ(game->Missed, 0);
}

TEST_F(CatchManTest, TheFigureWalksSixteenPixelStepsToItsTargetWithinTheStrip) {
  CatchManGame* game = StartSized(14);
  game->TargetX = 380;  // centre 330: 50 to the right
  Frame();
  EXPECT_EQ(game->FigureX, 300);  // the step timer's first period begins
  Frame();
  EXPECT_EQ(game->FigureState, CatchManGame::kWalkingRight);
  EXPECT_EQ(game->FigureX, 316);
  EXPECT_EQ(game->FigureY, 330);
  // Two more 16-pixel steps in 80 ms, 316 to 332 to 348. At 332 the centre is 362, still 18 short,
  // so the second step is taken.
  Run(80);
  EXPECT_EQ(game->FigureX, 348);  // centre 378: within 9 of the target
  Run(40);
  EXPECT_EQ(game->FigureState, CatchManGame::kStanding);
  EXPECT_EQ(game->FigureX, 348);
  EXPECT_EQ(game->FigureY, 320);
  // The target 730 is the centre of a figure at 700, so there is nothing to walk and only the
  // clamp can move it.
  game->FigureX = 700;  // beyond 720 - 60
  game->TargetX = 730;
  Frame();
  EXPECT_EQ(game->FigureX, 660);
}

TEST_F(CatchManTest, PressesInTheStripAndArrowKeysSetTheClampedTarget) {
  // With a width of 60 the limits keep the figure between 80 and 720: 110 - 30 and 690 + 30. An
  // arrow key shifts the target by 50 before the clamp, so 140 - 50 = 90 becomes 110.
  CatchManGame* game = StartSized(14);  // target clamped to 110 .. 690
  struct Case {
    const char* what;
    int32_t x, y;
    uint16_t key;  // 0: a press at (x, y)
    int32_t before, after;
  };
  const Case cases[] = {
      {"press", 400, 350, 0, 330, 400},
      {"press left of the clamp", 85, 400, 0, 330, 110},
      {"press right of the clamp", 719, 479, 0, 330, 690},
      {"press above the strip", 400, 349, 0, 330, 330},
      {"press at the right edge", 720, 400, 0, 330, 330},
      {"press at the bottom edge", 400, 480, 0, 330, 330},
      {"press on the figure's right edge", 360, 400, 0, 330, 330},
      {"right arrow", 0, 0, 39, 330, 380},
      {"left arrow", 0, 0, 37, 330, 280},
      {"left arrow clamped", 0, 0, 37, 140, 110},
      {"right arrow clamped", 0, 0, 39, 680, 690},
      {"other key", 0, 0, 38, 330, 330},
  };
  for (const Case& c : cases) {
    // Set anew for each case, so no case builds on the target left by the one before.
    game->TargetX = c.before;
    if (c.key == 0) {
      Press(c.x, c.y);
    } else {
      qo_SceneCtrl->KeyDown(c.key, 0);
    }
    EXPECT_EQ(game->TargetX, c.after) << c.what;
  }
}

TEST_F(CatchManTest, TheMissLimitEndsTheGameAfterThreeSecondsOfTheOutcome) {
  struct Case {
    int32_t kind;
    int32_t missed;  // before the last miss
    bool sendsCount;
  };
  for (const Case c : {Case{14, 2, false}, Case{47, 0, true}, Case{60, 2, true}}) {
    CatchManGame* game = StartKind(c.kind);
    // One short of the level's limit, so the single landing below decides the game.
    game->Missed = c.missed;
    Place(game, 0, 100, 449);  // lands in the first frame
    Place(game, 1, 200, 100);  // still falling: the end does not wait for it
    Frame();
    EXPECT_FALSE(game->Ended) << c.kind;
    // The landing fills the limit, but the end is noticed only in the following frame.
    Frame();
    ASSERT_TRUE(game->Ended) << c.kind;
    EXPECT_EQ(game->EndTime, FrameTick);
    // The outcome stays up through exactly 3000 ms after EndTime and closes in the frame after
    // that.
    Run(3000);
    ASSERT_TRUE(Running()) << c.kind;
    Frame();
    ASSERT_FALSE(Running()) << c.kind;
    EXPECT_EQ(MiniGameResult, 0) << c.kind;
    // Taken before CountMessage is called, because that helper empties the same queue.
    const std::vector<std::string> sent = h.TakeQueued();
    EXPECT_EQ(HasMessageStarting(sent, "98 A3"), c.sendsCount) << c.kind;
    if (c.sendsCount) {
      EXPECT_TRUE(HasMessage(sent, CountMessage(0))) << c.kind;
    }
    EXPECT_EQ(B_WeatherManager, nullptr) << c.kind;
  }
}

TEST_F(CatchManTest, AfterThirtyPersonsTheEndWaitsForTheLastOneAndTheCatchesDecide) {
  struct Case {
    int32_t kind, caught, result;
  };
  // 28 catches out of 30 win and 27 lose. Level 4, kind 60, reports its count either way.
  for (const Case c : {Case{14, 28, 1}, Case{14, 27, 0}, Case{52, 30, 1}, Case{60, 28, 1}, Case{60, 20, 0}}) {
    CatchManGame* game = StartKind(c.kind);
    // Setting the states by hand leaves Missed at 0, so the miss limit cannot end these games
    // first.
    for (int32_t i = 0; i < CatchManGame::kPersons; ++i) Place(game, i, 100, 100, 1, CatchManGame::kGone);
    game->Caught = c.caught;
    game->Persons[29].state = CatchManGame::kFalling;
    game->Persons[29].y = 300;
    // With all thirty started, the call starts nobody and checks for the end instead. While
    // someone still falls it moves EndTime up to now, so the three seconds run from the last one's
    // landing.
    game->SpawnPerson();
    EXPECT_FALSE(game->Ended) << c.kind;
    EXPECT_EQ(game->EndTime, FrameTick);
    // Landed is enough; the end does not wait for the person to vanish.
    game->Persons[29].state = CatchManGame::kLanded;
    game->SpawnPerson();
    ASSERT_TRUE(game->Ended) << c.kind;
    Run(3000);
    ASSERT_TRUE(Running()) << c.kind;
    Frame();
    ASSERT_FALSE(Running()) << c.kind;
    EXPECT_EQ(MiniGameResult, c.result) << c.kind << " " << c.caught;
    const std::vector<std::string> sent = h.TakeQueued();
    if (c.kind == 60) {
      EXPECT_TRUE(HasMessage(sent, CountMessage(c.caught)));
    }
    if (c.kind != 60) {
      EXPECT_FALSE(HasMessageStarting(sent, "98 A3"));
    }
  }
}

TEST_F(CatchManTest, LevelOneEndsAtOnceWhenTheCatchesFillTheCarryingCapacity) {
  qo_Role->Strength = 20;
  // Leaves room for exactly one more, so the first catch fills the load. Strength is set before
  // MaxLoad is read.
  qo_Role->Load = static_cast<uint16_t>(qo_Role->MaxLoad() - 1);
  CatchManGame* game = StartSized(47);
  // Falls to 300, which puts the point at (320, 330), inside the rectangle.
  Place(game, 0, 320, 298);
  Frame();
  ASSERT_FALSE(Running());
  // Filling the load is no win: the result is 0, though the one catch is still reported.
  EXPECT_EQ(MiniGameResult, 0);
  EXPECT_TRUE(HasMessage(h.TakeQueued(), CountMessage(1)));
  EXPECT_EQ(B_WeatherManager, nullptr);
}

TEST_F(CatchManTest, AWholeGameWithoutArchivesEndsByItsMisses) {
  CatchManGame* game = StartKind(14);
  EXPECT_EQ(game->FigureWidth, 0);
  // Ample time if nobody is caught: the third person starts after about 6 seconds, needs at most
  // about 4.2 to fall 421 pixels at 2 a frame, and the outcome shows for 3 more.
  Run(60000);
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 0);
}

}  // namespace
