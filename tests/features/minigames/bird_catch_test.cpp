// The bird-catching game against the scene controller on the fake clock: bird counts and speeds by kind,
// the flight, grabbing and caging, more birds joining, the end and the event result, and the remaining
// count's text in both interface languages.
#include "features/minigames/bird_catch.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "common/language.h"
#include "platform/screen_cursors.h"
#include "scene/mini_games.h"
#include "support/hex_bytes.h"
#include "support/mini_game_host.h"

namespace {

class BirdCatchTest : public TMiniGameHost {
 protected:
  TBird& Game() {
    TBird* game = GameAs<TBird>();
    EXPECT_NE(game, nullptr);
    return *game;
  }
  // Past the three seconds of the announcement: the board shows 60.
  void PastAnnouncement() {
    while (Running() && Game().countdown > 60) Frame();
  }
  // Every bird parked still at a place of the field far from the cages and from (x, y).
  void ParkBirds() {
    for (BirdRecord& b : Game().birds) PlaceStill(b, 300, 420);
  }
  static void PlaceStill(BirdRecord& b, int32_t x, int32_t y) {
    b.x = b.legStartX = b.targetX = x;
    b.y = b.legStartY = b.targetY = y;
    b.dx = b.dy = 0;
  }
  // Screen position of a playfield point.
  static int32_t SX(int32_t x) { return x + 74; }
  static int32_t SY(int32_t y) { return y + 4; }
};

TEST_F(BirdCatchTest, BirdCountAndSpeedFollowTheKindAndTheSkillLevel) {
  struct Case {
    int32_t kind;
    int32_t skillLevel;  // of art 2503, 0 without it
    int32_t birds;
    int32_t speed;
  } const cases[] = {
      {5, 0, 18, 9},   {5, 1, 9, 8},     {5, 20, 9, 8},   {5, 21, 18, 9},   {5, 30, 18, 9},  {5, 46, 27, 10},
      {5, 71, 36, 11}, {5, 300, 36, 11}, {5, 301, 18, 9}, {25, 71, 15, 10}, {64, 0, 15, 10},
  };
  for (const Case& c : cases) {
    qo_Role->ArtCount = 1;
    qo_Role->Arts[0].artId = c.skillLevel > 0 ? 2503 : 0;
    qo_Role->Arts[0].level = static_cast<uint16_t>(c.skillLevel);
    Start(c.kind);
    const TBird& game = Game();
    EXPECT_EQ(static_cast<int32_t>(game.birds.size()), c.birds) << c.kind << " level " << c.skillLevel;
    EXPECT_EQ(game.speed, c.speed) << c.kind << " level " << c.skillLevel;
    EXPECT_EQ(game.birdsActive, c.birds / 3);
    EXPECT_EQ(MiniGameResult, c.birds);
    qo_SceneCtrl->CloseMiniGame();
  }
}

TEST_F(BirdCatchTest, AFreeBirdFliesItsLegAndALostBirdComesBackAboveTheField) {
  Start(25);  // speed 10: 0.2 pixels a millisecond on both axes
  PastAnnouncement();
  ParkBirds();
  BirdRecord& bird = Game().birds[0];
  bird.x = bird.legStartX = 100;
  bird.y = bird.legStartY = 100;
  bird.targetX = 300;
  bird.targetY = 50;
  bird.dx = 200;
  bird.dy = -50;
  bird.legStamp = FrameTick;
  Frame();
  EXPECT_EQ(bird.x, 104);
  EXPECT_EQ(bird.y, 96);
  Run(220);  // 240 ms: 48 pixels, the target's row not reached yet
  EXPECT_EQ(bird.y, 52);
  EXPECT_EQ(bird.legStartX, 100);
  Frame();  // 260 ms: 52 pixels, past the target's row: a new leg from here
  EXPECT_EQ(bird.legStartX, 152);
  EXPECT_EQ(bird.legStartY, 48);
  EXPECT_EQ(bird.legStamp, FrameTick);
  EXPECT_EQ(bird.dx, bird.targetX - 152);
  EXPECT_EQ(bird.direction, bird.dx > 0 ? 1 : bird.dx < 0 ? 2 : 3);

  PlaceStill(bird, 630, 100);
  bird.targetX = 700;
  bird.dx = 70;
  bird.legStamp = FrameTick;
  Run(340);
  EXPECT_EQ(bird.x, 698);
  Frame();  // past 700 and outside the field: back above it
  EXPECT_GE(bird.x, 0);
  EXPECT_LT(bird.x, 640);
  EXPECT_GE(bird.y, -150);
  EXPECT_LT(bird.y, -100);
  EXPECT_EQ(bird.legStartY, bird.y);
}

TEST_F(BirdCatchTest, APressGrabsTheFirstBirdUnderItAndTheReleaseCagesItOnlyInTheOpenCage) {
  Start(25);
  PastAnnouncement();
  struct Case {
    const char* name;
    int32_t cage;  // the cage released over: 0 the open one, -1 a closed one, else none (the field)
    bool caught;
  } const cases[] = {{"open cage", 0, true}, {"closed cage", -1, false}, {"field", 1, false}};
  int32_t remaining = Game().birdsRemaining;
  for (const Case& c : cases) {
    ParkBirds();
    BirdRecord& first = Game().birds[0];
    BirdRecord& second = Game().birds[1];
    PlaceStill(first, 200, 200);
    PlaceStill(second, 200, 200);
    first.held = second.held = false;
    // (20, 30) of the frame lies on the bird's body whatever the wing's frame.
    Press(SX(220), SY(230));
    EXPECT_EQ(ScreenCursors().Cursor(), 17) << c.name;
    Frame();
    EXPECT_TRUE(first.held) << c.name;
    EXPECT_FALSE(second.held) << c.name;
    EXPECT_EQ(ScreenCursors().Cursor(), 18) << c.name;
    EXPECT_EQ(first.x, 197) << c.name;  // held by the pointer, 23 pixels into the frame
    EXPECT_EQ(first.y, 207) << c.name;

    const uint16_t open = Game().openCage;
    const TRect& target = c.cage == 0    ? TBird::kCageRects[open - 1]
                          : c.cage == -1 ? TBird::kCageRects[open % 4]
                                         : TRect{300, 250, 301, 251};
    Aim(SX(target.Left + 1), SY(target.Top + 1));
    Frame();
    EXPECT_EQ(first.x, target.Left + 1 - 23) << c.name;
    Release(SX(target.Left + 1), SY(target.Top + 1));
    EXPECT_EQ(ScreenCursors().Cursor(), 16) << c.name;
    Frame();
    EXPECT_EQ(first.caught, c.caught) << c.name;
    if (c.caught) {
      --remaining;
      EXPECT_NE(Game().openCage, open) << c.name;
      EXPECT_GE(Game().openCage, 1) << c.name;
      EXPECT_LE(Game().openCage, 4) << c.name;
    } else {
      EXPECT_FALSE(first.held) << c.name;
      EXPECT_EQ(Game().openCage, open) << c.name;
      EXPECT_EQ(first.x, target.Left + 1 - 23) << c.name;  // dropped where it was
    }
    EXPECT_EQ(Game().birdsRemaining, remaining) << c.name;
    first.caught = false;
  }
}

TEST_F(BirdCatchTest, APressAtTheFieldsCornerIsNoPress) {
  Start(25);
  PastAnnouncement();
  ParkBirds();
  BirdRecord& bird = Game().birds[0];
  PlaceStill(bird, -20, -25);  // its body covers (0, 0) and (1, 0) of the field
  Press(SX(0), SY(0));
  Frame();
  EXPECT_FALSE(bird.held);
  Press(SX(1), SY(0));
  Frame();
  EXPECT_TRUE(bird.held);
}

TEST_F(BirdCatchTest, MoreBirdsJoinAsTheyAreCaught) {
  qo_Role->ArtCount = 1;
  qo_Role->Arts[0] = ArtRecord{0, 10, 0, 2503};  // 9 birds
  Start(5);
  PastAnnouncement();
  ParkBirds();
  struct Case {
    int32_t caught;
    int32_t active;
  } const steps[] = {{0, 3}, {1, 3}, {2, 6}, {3, 6}, {4, 6}, {5, 9}, {6, 9}};
  for (const auto& step : steps) {
    Game().birdsRemaining = 9 - step.caught;
    Frame();
    EXPECT_EQ(Game().birdsActive, step.active) << step.caught << " caught";
  }
}

TEST_F(BirdCatchTest, TheEventGameReportsAWinAfterTheEndPause) {
  qo_ControlForm->contestEvent.words = {7, 1, 2};
  qo_ControlForm->counterKind = 3;
  Start(64);
  PastAnnouncement();
  ParkBirds();
  for (BirdRecord& b : Game().birds) b.caught = true;
  BirdRecord& last = Game().birds[0];
  last.caught = false;
  Game().birdsRemaining = 1;
  PlaceStill(last, 200, 200);
  Press(SX(220), SY(230));
  Frame();
  const TRect cage = TBird::kCageRects[Game().openCage - 1];
  Release(SX(cage.Left + 5), SY(cage.Top + 5));
  Frame();
  ASSERT_EQ(Game().birdsRemaining, 0);
  EXPECT_FALSE(Game().resultPending);
  const uint32_t decided = Game().endStamp;
  EXPECT_EQ(decided, FrameTick);
  h.TakeQueued();
  while (FrameTick - decided < 3000) Frame();
  EXPECT_TRUE(Running());
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(MiniGameResult, 15);
  EXPECT_TRUE(HasMessage(h.TakeQueued(), "31 7C 07 00 01 00 02 00 00"));
}

TEST_F(BirdCatchTest, TimeRunningOutLosesWithResultZero) {
  struct Case {
    int32_t kind;
    const char* eventResult;  // nullptr: none sent
  } const cases[] = {{64, "31 7C 07 00 01 00 02 00 01"}, {25, nullptr}};
  for (const Case& c : cases) {
    qo_ControlForm->contestEvent.words = {7, 1, 2};
    qo_ControlForm->counterKind = 3;
    Start(c.kind);
    PastAnnouncement();
    ParkBirds();
    while (Game().countdown > 0) Frame();
    EXPECT_EQ(MiniGameResult, 15) << c.kind;
    Frame();  // the board has shown 0: lost
    EXPECT_EQ(MiniGameResult, 0) << c.kind;
    const uint32_t decided = Game().endStamp;
    EXPECT_EQ(decided, FrameTick) << c.kind;
    h.TakeQueued();
    while (FrameTick - decided < 3000) Frame();
    EXPECT_TRUE(Running()) << c.kind;
    EXPECT_EQ(Game().countdown, -1) << c.kind;
    Frame();
    EXPECT_FALSE(Running()) << c.kind;
    const std::vector<std::string> sent = h.TakeQueued();
    EXPECT_EQ(HasMessageStarting(sent, "31 7C"), c.eventResult != nullptr) << c.kind;
    if (c.eventResult != nullptr) {
      EXPECT_TRUE(HasMessage(sent, c.eventResult)) << c.kind;
    }
  }
}

TEST_F(BirdCatchTest, TheRemainingCountIsGbUnderTheSimplifiedInterfaceAndBig5Otherwise) {
  Start(25);
  const bool saved = SimplifiedLocale;
  SimplifiedLocale = true;
  EXPECT_EQ(Game().RemainingText(), GB("剩 15 只"));
  SimplifiedLocale = false;
  // Big5 剩 and 只 (the pairwise table keeps 只, which Big5 holds too).
  EXPECT_EQ(ToHex(Game().RemainingText()), "B3 D1 20 31 35 20 A5 75");
  SimplifiedLocale = saved;
}

}  // namespace
