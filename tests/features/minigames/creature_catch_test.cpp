// The creature-catching game: the start's draws, the legs between the holes, the grab and the drop into
// the jar, the waves, the hand and the end after 60 seconds.
#include "features/minigames/creature_catch.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "scene/mini_games.h"
#include "support/mini_game_host.h"

namespace {

class CreatureCatchTest : public TMiniGameHost {
 protected:
  void SetUp() override {
    TMiniGameHost::SetUp();
    Start(7);
    ASSERT_NE(GameAs<TPoison>(), nullptr);
  }
  TPoison& Game() { return *GameAs<TPoison>(); }
  // Creature i alone on the leg from one hole to another, starting now; the wave is held open.
  PoisonCreature& PutOnLeg(int32_t i, int32_t from, int32_t to) {
    TPoison& g = Game();
    for (PoisonCreature& other : g.Creatures) other.hidden = true;
    g.waveList = std::string(1, static_cast<char>('0' + i));
    g.waveSize = 5;
    g.finished = 0;
    PoisonCreature& c = g.Creatures[static_cast<size_t>(i)];
    c.hole = static_cast<int8_t>(from);
    c.x = c.legStartX = TPoison::HoleX(from) - 46;
    c.y = c.legStartY = c.hopY = TPoison::HoleY(from) - 30;
    c.targetHole = static_cast<int8_t>(to);
    c.targetX = TPoison::HoleX(to);
    c.targetY = TPoison::HoleY(to);
    c.hidden = c.resting = c.caught = c.grabbed = c.falling = false;
    c.rising = true;
    c.legStartTime = FrameTick;
    return c;
  }
  // Presses and releases at playfield points, through the scene controller as screen points.
  void PressAt(int32_t x, int32_t y) { Press(x + 74, y + 4); }
  void ReleaseAt(int32_t x, int32_t y) { Release(x + 74, y + 4); }
};

TEST_F(CreatureCatchTest, StartsWithTheCreaturesInTheirHolesAndAWaveInTheDrawOrder) {
  // The fixed seed gives holes 3, 3, 2, 1, 5 with the targets 5, 2, 1, 2, 4, a wave of creatures 1 and
  // 5, and creature 4 as the first wanted one.
  const TPoison& g = Game();
  const int32_t holes[] = {3, 3, 2, 1, 5};
  const int32_t targets[] = {5, 2, 1, 2, 4};
  const bool right[] = {true, true, false, true, false};
  const uint16_t speeds[] = {40, 38, 40, 42, 44};
  for (size_t i = 0; i < 5; ++i) {
    const PoisonCreature& c = g.Creatures[i];
    EXPECT_EQ(c.hole, holes[i]) << i;
    EXPECT_EQ(c.targetHole, targets[i]) << i;
    EXPECT_EQ(c.x, TPoison::HoleX(holes[i]) - 46) << i;
    EXPECT_EQ(c.hopY, TPoison::HoleY(holes[i]) - 30) << i;
    EXPECT_EQ(c.dx, TPoison::HoleX(targets[i]) - c.x) << i;
    EXPECT_EQ(c.facesRight, right[i]) << i;
    EXPECT_EQ(c.facesLeft, !right[i]) << i;
    EXPECT_EQ(c.speed, speeds[i]) << i;
    EXPECT_EQ(c.number, static_cast<int8_t>(i + 1)) << i;
    EXPECT_EQ(c.hidden, i != 0 && i != 4) << i;
  }
  EXPECT_EQ(g.waveSize, 2);
  EXPECT_EQ(g.waveList, "04");
  EXPECT_EQ(g.wantedKind, 3);
  EXPECT_EQ(g.countdown, 60);
  EXPECT_EQ(g.handState, 1);
  EXPECT_EQ(g.score, 0);
}

TEST_F(CreatureCatchTest, TheWantedCreatureAlwaysChangesAndIsNeverTheFirstAtTheStart) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    RandSeed = seed;
    TPoison fresh;
    EXPECT_NE(fresh.wantedKind, 0) << seed;
  }
  TPoison& g = Game();
  for (int32_t n = 0; n < 40; ++n) {
    const int32_t before = g.wantedKind;
    g.ChooseWantedKind();
    EXPECT_NE(g.wantedKind, before);
    EXPECT_TRUE(g.wantedKind >= 0 && g.wantedKind <= 4);
  }
}

TEST_F(CreatureCatchTest, HolesAndHalfwayPointsOfEveryLeg) {
  EXPECT_EQ(TPoison::HoleX(2), 508);
  EXPECT_EQ(TPoison::HoleY(5), 317);
  EXPECT_EQ(TPoison::HoleX(0), 103);
  EXPECT_EQ(TPoison::HoleY(9), 155);
  struct Leg {
    int32_t from, to;
    int32_t yesX, yesY, noX, noY;
  };
  const Leg legs[] = {
      {1, 2, 301, 0, 300, 999},   {2, 1, 299, 999, 300, 0},   {1, 3, 209, 0, 208, 185},
      {1, 3, 0, 186, 208, 185},   {3, 1, 207, 999, 208, 185}, {3, 1, 999, 184, 208, 185},
      {3, 2, 388, 999, 387, 161}, {3, 2, 0, 160, 387, 161},   {2, 3, 386, 0, 387, 161},
      {2, 3, 999, 162, 387, 161}, {3, 4, 207, 0, 208, 328},   {3, 4, 999, 329, 208, 328},
      {4, 3, 209, 999, 208, 328}, {4, 3, 0, 327, 208, 328},   {3, 5, 449, 0, 448, 298},
      {3, 5, 0, 299, 448, 298},   {5, 3, 447, 999, 448, 298}, {5, 3, 999, 297, 448, 298},
      {4, 5, 351, 0, 350, 999},   {5, 4, 349, 999, 350, 0},
  };
  for (const Leg& l : legs) {
    EXPECT_TRUE(TPoison::IsHalfwayPoint(l.yesX, l.yesY, l.to, l.from)) << l.from << "->" << l.to;
    EXPECT_FALSE(TPoison::IsHalfwayPoint(l.noX, l.noY, l.to, l.from)) << l.from << "->" << l.to;
  }
  EXPECT_FALSE(TPoison::IsHalfwayPoint(999, 999, 4, 1));  // no such leg
}

TEST_F(CreatureCatchTest, APressGrabsOnlyInsideTheCreaturesHitBox) {
  struct Box {
    int32_t ox, oy, w, h;
  };
  const Box boxes[] = {
      {6, 6, 55, 35}, {17, 16, 54, 31}, {24, 19, 34, 29}, {17, 21, 57, 24}, {13, 24, 58, 19}};
  TPoison& g = Game();
  for (int32_t i = 0; i < 5; ++i) {
    PoisonCreature& c = g.Creatures[static_cast<size_t>(i)];
    c.x = 100;
    c.y = 200;
    c.hopY = i == 0 ? 180 : 200;  // creature 1 is hit where it is drawn, at its hop
    const Box& b = boxes[i];
    const int32_t left = 100 + b.ox;
    const int32_t top = c.hopY + b.oy;
    const struct {
      int32_t x, y;
      bool hit;
    } presses[] = {{left, top, true},        {left + b.w - 1, top + b.h - 1, true},
                   {left - 1, top, false},   {left + b.w, top, false},
                   {left, top + b.h, false}, {left, top - 1, false}};
    for (const auto& p : presses) {
      g.pressX = p.x;
      g.pressY = p.y;
      EXPECT_EQ(g.TryGrab(i), p.hit) << "creature " << i + 1 << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(CreatureCatchTest, ReleasingTheWantedCreatureInTheJarScoresItsNumber) {
  struct Case {
    const char* name;
    int32_t releaseX, releaseY;
    int32_t wanted;
    bool caught;
  };
  const Case cases[] = {
      {"wanted, in the jar", 300, 400, 2, true},
      {"wanted, on the jar's first corner", 235, 370, 2, true},
      {"wanted, right of the jar", 340, 400, 2, false},
      {"wanted, below the jar", 300, 464, 2, false},
      {"another one, in the jar", 300, 400, 1, false},
  };
  for (const Case& c : cases) {
    PoisonCreature& creature = PutOnLeg(2, 3, 4);
    TPoison& g = Game();
    g.wantedKind = c.wanted;
    g.score = 10;
    PressAt(271, 214);  // the hit box's top-left corner
    Frame();
    ASSERT_TRUE(creature.grabbed) << c.name;
    EXPECT_TRUE(g.holding) << c.name;
    EXPECT_EQ(g.carried, 2) << c.name;
    EXPECT_EQ(g.handState, 3) << c.name;
    ReleaseAt(c.releaseX, c.releaseY);
    Frame();
    EXPECT_EQ(creature.caught, c.caught) << c.name;
    EXPECT_EQ(g.carried, TPoison::kNoCreature) << c.name;
    EXPECT_FALSE(g.holding) << c.name;
    EXPECT_EQ(g.handState, 1) << c.name;
    if (c.caught) {
      EXPECT_EQ(g.score, 13) << c.name;
      EXPECT_EQ(g.finished, 1) << c.name;
      EXPECT_TRUE(creature.hidden) << c.name;
      EXPECT_EQ(creature.x, 132 - 46) << c.name;  // in its target hole
      EXPECT_EQ(creature.y, 405 - 30) << c.name;
      EXPECT_NE(g.wantedKind, 2) << c.name;
    } else {
      // Put down centred on the release with its 34 × 29 box, off to a point near the release.
      EXPECT_EQ(g.score, 10) << c.name;
      EXPECT_FALSE(creature.grabbed) << c.name;
      EXPECT_FALSE(creature.hidden) << c.name;
      EXPECT_EQ(creature.x, c.releaseX - 17) << c.name;
      EXPECT_EQ(creature.hopY, c.releaseY - 14) << c.name;
      EXPECT_TRUE(creature.targetX >= c.releaseX - 25 && creature.targetX < c.releaseX + 25) << c.name;
      EXPECT_TRUE(creature.targetY > c.releaseY - 120 && creature.targetY <= c.releaseY - 20) << c.name;
      EXPECT_EQ(g.wantedKind, c.wanted) << c.name;
    }
  }
}

TEST_F(CreatureCatchTest, APressOnNothingStillClosesTheHand) {
  PutOnLeg(2, 3, 4);
  PressAt(600, 20);
  Frame();
  EXPECT_EQ(Game().handState, 2);
  EXPECT_FALSE(Game().pressPending);
  EXPECT_FALSE(Game().holding);
  // Five frames of the closing hand, one every 80 ms of 20 ms ticks, then the open hand again.
  for (int32_t f = 2; f < 20; ++f) {
    Frame();
    ASSERT_EQ(Game().handState, 2) << f;
  }
  Frame();
  EXPECT_EQ(Game().handState, 1);
  EXPECT_EQ(Game().handCounter, 0);
}

TEST_F(CreatureCatchTest, ACreatureWalksItsLegAndPausesHalfway) {
  // Creature 2 from hole 1 to hole 2 at 38 × 0.007 pixels a millisecond.
  PoisonCreature& c = PutOnLeg(1, 1, 2);
  Run(100);
  EXPECT_EQ(c.x, 82);
  EXPECT_EQ(c.y, 117);
  Run(700);
  EXPECT_EQ(c.x, 259);  // its centre has just passed x 300
  EXPECT_EQ(c.y, 60);
  EXPECT_FALSE(c.resting);
  Frame();
  EXPECT_TRUE(c.resting);
  Run(300);
  EXPECT_EQ(c.x, 259);
  EXPECT_EQ(c.y, 60);
  Frame();
  EXPECT_EQ(c.x, 264);
  EXPECT_EQ(c.y, 59);
  EXPECT_TRUE(c.resting);  // once a leg
}

TEST_F(CreatureCatchTest, ALegOfNoLengthMovesNothingAndEndsInTheTargetHole) {
  for (int32_t i : {0, 3, 4}) {
    PoisonCreature& c = PutOnLeg(i, 3, 2);
    c.x = c.legStartX = 200;
    c.y = c.legStartY = c.hopY = 100;
    c.targetX = 246;
    c.targetY = 130;
    Frame();
    EXPECT_EQ(c.dx, 0) << i;
    EXPECT_EQ(c.dy, 0) << i;
    EXPECT_TRUE(c.hidden) << i;
    EXPECT_EQ(c.x, 508 - 46) << i;
    EXPECT_EQ(c.hole, 2) << i;
    EXPECT_EQ(Game().finished, 1) << i;
  }
}

TEST_F(CreatureCatchTest, ArrivalHidesTheCreatureAndAFinishedWaveStartsTheNext) {
  PoisonCreature& c = PutOnLeg(4, 5, 3);
  TPoison& g = Game();
  g.waveSize = 1;
  c.x = c.legStartX = 293 - 46 + 1;  // one pixel short of the target, walking left
  c.y = c.legStartY = c.hopY = 225 - 30 - 1;
  c.legStartTime = FrameTick - 1000;
  Frame();
  // Arrived, counted, and the wave of one was over: a new wave is out, every creature of it visible.
  EXPECT_EQ(c.hole, 3);
  EXPECT_EQ(g.finished, 0);
  ASSERT_GE(g.waveList.size(), 1u);
  EXPECT_EQ(static_cast<int32_t>(g.waveList.size()), g.waveSize);
  for (char digit : g.waveList) {
    const PoisonCreature& out = g.Creatures[static_cast<size_t>(digit - '0')];
    EXPECT_FALSE(out.hidden) << digit;
    EXPECT_FALSE(out.caught) << digit;
    EXPECT_TRUE(out.rising) << digit;
    EXPECT_EQ(out.targetX, TPoison::HoleX(out.targetHole)) << digit;
  }
}

TEST_F(CreatureCatchTest, CreatureOneHopsThenRestsAQuarterSecond) {
  // From hole 4 to hole 5: each 20 ms tick it moves 5 right and 1 up and its hop rises 6.
  PoisonCreature& c = PutOnLeg(0, 4, 5);
  Frame();
  EXPECT_EQ(c.x, 91);
  EXPECT_EQ(c.y, 374);
  EXPECT_EQ(c.hopY, 369);
  Run(120);
  EXPECT_TRUE(c.rising);
  Frame();  // more than 35 above its track
  EXPECT_TRUE(c.falling);
  EXPECT_EQ(c.y - c.hopY, 40);
  Run(100);
  EXPECT_FALSE(c.resting);
  Frame();  // below its track again
  EXPECT_TRUE(c.resting);
  EXPECT_TRUE(c.rising);
  const int32_t restX = c.x;
  Run(240);
  EXPECT_EQ(c.x, restX);
  Frame();
  EXPECT_FALSE(c.resting);
  EXPECT_EQ(c.x, restX + 5);
}

TEST_F(CreatureCatchTest, TheJarOpensForTheWantedCreatureUnderThePointer) {
  TPoison& g = Game();
  struct Case {
    int32_t screenX, screenY;
    int32_t carried;
    bool opens;
  };
  const Case cases[] = {
      {74 + 235, 4 + 370, 3, true},   // the jar's corner, on the playfield
      {74 + 234, 4 + 370, 3, false},  // one pixel left of it
      {74 + 300, 4 + 400, 1, false},  // carrying another creature
  };
  for (const Case& c : cases) {
    g.jarFrame = 0;
    g.carried = c.carried;
    Aim(c.screenX, c.screenY);
    Frame(100);
    EXPECT_EQ(g.jarFrame, c.opens ? 1 : 0) << c.screenX << "," << c.carried;
  }
}

TEST_F(CreatureCatchTest, APracticeRunEndsThreeSecondsAfterTheMinuteWithTheScore) {
  qo_SceneCtrl->AddEffect(nullptr)->Kind = 18;
  Game().score = 12;
  // One count every 1020 ms of 20 ms ticks: time is up at 61,200 ms, the end 3,020 ms later.
  Run(61180);
  EXPECT_EQ(Game().countdown, 1);
  Frame();
  EXPECT_EQ(Game().countdown, 0);
  EXPECT_EQ(MiniGameResult, 12);
  Run(3000);
  ASSERT_TRUE(Running());
  Frame();
  EXPECT_FALSE(Running());
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0].substr(0, 2), "6E");
  EXPECT_EQ(sent[0].substr(15, 5), "05 0C");  // poison practice, value 12
  EXPECT_EQ(hud.TakeNotices(), GB("毒术熟练度加12") + "|");
}

}  // namespace
