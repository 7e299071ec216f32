// The shark race: racers named from the table window, the countdown and swim-off, progress placing the
// sharks around the own one with ranks and the distance to the finish, the result list with its prize
// line, and the messages that name no racer.
#include "features/games/shark_race.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/games/shark_race_menu.h"
#include "features/games/table_widgets.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "support/catalogue_test.h"
#include "support/game_shark_bodies.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

std::string RaceFields(const TFamilyBody& body) {
  return body.Bytes().substr(1);
}

class SharkRaceTest : public ::testing::Test {
 protected:
  static constexpr int32_t kOwn = 11;
  static constexpr int32_t kSecond = 12;
  static constexpr int32_t kThird = 13;

  void SetUp() override {
    SetClockSource(&clock);
    role.SetOwnId(kOwn);
    // The table window names the sharks by their players' ids.
    TMox_SmallMenu::Instance().ShowTable(RaceFields(SharkRaceSeatsBody(
        {.number = 1, .hostId = kOwn, .limit = 3}, {{.playerId = kThird, .sharkName = "third"},
                                                    {.playerId = kOwn, .sharkName = "mine"},
                                                    {.playerId = kSecond, .sharkName = "second"}})));
  }
  void TearDown() override {
    manager.RemoveWindow(Mox_SmallMenu);
    delete Mox_SmallMenu;
    SetClockSource(nullptr);
  }
  // Three racers in lanes 1..3, the own one second; segments deep with branches, deep, shoal.
  void Start(TMox_SharkRace& race) {
    race.HandleMessage(
        28, RaceFields(SharkRaceStartBody(1, 2, 3,
                                          {{.lane = 1, .roleId = kSecond, .colour = 2, .speed = 20},
                                           {.lane = 2, .roleId = kOwn, .colour = 1, .speed = 30},
                                           {.lane = 3, .roleId = kThird, .colour = 9, .speed = 25}})));
  }
  void Progress(TMox_SharkRace& race, const std::vector<TSharkProgressFields>& records) {
    race.HandleMessage(32, RaceFields(SharkRaceProgressBody(records)));
  }

  FakeClock clock;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  Tqo_SceneCtrl scene;
  TickerNotices notices;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_SceneCtrl> sceneScope{qo_SceneCtrl, &scene};
};

TEST_F(SharkRaceTest, TheStartNamesTheRacersAndTheCountdownSendsThemOff) {
  TMox_SharkRace race;
  Start(race);
  ASSERT_EQ(race.RacerCount(), 3);
  EXPECT_EQ(race.ownRacer, 1);
  EXPECT_EQ(race.racers[0].name, "second");
  EXPECT_EQ(race.racers[1].name, "mine");
  EXPECT_EQ(race.racers[2].segment, 1) << "the first segment's kind until progress";
  // Three racers: 67 px between lanes before and after the race, 72 while racing.
  EXPECT_EQ(race.sprites[1]->drawY, 90 + 2 * 67 - 12);
  EXPECT_EQ(TMox_SharkRace::LaneY(2, 3, TMox_SharkRace::kRacing), 90 + 2 * 72 - 12);
  EXPECT_EQ(TMox_SharkRace::LaneY(2, 3, TMox_SharkRace::kStart), -12);
  EXPECT_EQ(race.sprites[0]->drawX, 580);
  EXPECT_DOUBLE_EQ(race.sprites[1]->speedValue, 60);
  EXPECT_EQ(race.phase, TMox_SharkRace::kCountdown);

  for (int32_t second = 0; second < 5 && race.phase == TMox_SharkRace::kCountdown; ++second) {
    FrameTick += 1001;
    clock.Advance(1001);
    race.Update();
  }
  EXPECT_EQ(race.phase, TMox_SharkRace::kStart);
  EXPECT_EQ(race.sprites[0]->frameInterval, 650u);
  EXPECT_EQ(race.sprites[0]->speedFactor, 200);

  // A start with more than five records keeps five; without the own id racer 0 stands in for it.
  std::vector<TSharkRacerFields> seven(7, {.lane = 1, .roleId = 90, .speed = 10});
  race.HandleMessage(28, RaceFields(SharkRaceStartBody(2, 2, 2, seven)));
  EXPECT_EQ(race.RacerCount(), 5);
  EXPECT_EQ(race.ownRacer, 0);
  EXPECT_EQ(race.racers[0].name, "");
}

TEST_F(SharkRaceTest, ProgressRanksPlacesAndTellsTheDistance) {
  TMox_SharkRace race;
  Start(race);
  // A first record naming no racer ends the message: nothing changes.
  Progress(race, {{.roleId = 99, .speed = 40, .segment = 2}, {.roleId = kOwn, .speed = 40, .segment = 2}});
  EXPECT_EQ(race.phase, TMox_SharkRace::kCountdown);
  EXPECT_EQ(race.racers[1].segment, 1);
  EXPECT_EQ(race.ownRank, 0);

  race.HandleMessage(31, RaceFields(SharkRacerBody(31, kThird)));
  EXPECT_EQ(notices.texts.back(), "third" + GB("放弃比赛！"));
  // Own and second level in segment 1; the third (who quit) ahead in segment 2.
  Progress(
      race,
      {{.roleId = kSecond, .speed = 35, .segment = 1, .distance = 300},
       {.roleId = kOwn, .speed = 45, .segment = 1, .distance = 300},
       {.roleId = kThird, .speed = std::numeric_limits<double>::infinity(), .segment = 2, .distance = 10}});
  EXPECT_EQ(race.phase, TMox_SharkRace::kRacing);
  EXPECT_EQ(race.racers[0].rank, 1) << "a racer that quit pushes nobody down";
  EXPECT_EQ(race.racers[1].rank, 1) << "equal racers share a rank";
  EXPECT_EQ(race.racers[2].rank, 1);
  EXPECT_EQ(race.ownRank, 1);
  EXPECT_EQ(race.racers[2].speed, 0) << "a speed that is no finite number counts as 0";
  // d = 3000 - 500 = 2500 shows 3000.
  EXPECT_EQ(race.shownDistance, 3000);
  EXPECT_EQ(race.segmentKind, 1);
  // Not held: the own segment's racers swim to 715 - distance; the one ahead leaves to the left.
  EXPECT_EQ(race.sprites[0]->targetX, 715 - 300);
  EXPECT_EQ(race.sprites[0]->speedFactor, 90);
  EXPECT_EQ(race.sprites[2]->targetX, -38);

  // Distances: segment 1 at 0 shows 3500, segment 3 at 600 shows 500; 599 rounds 998.33 to 998.
  const struct {
    uint8_t segment;
    uint16_t distance;
    int32_t shown;
  } distances[] = {{1, 0, 3500}, {2, 1200, 500}, {3, 600, 500}, {3, 599, 500}, {4, 300, 0}};
  for (const auto& d : distances) {
    Progress(race, {{.roleId = kOwn, .speed = 45, .segment = d.segment, .distance = d.distance}});
    EXPECT_EQ(race.shownDistance, d.shown) << int{d.segment} << " " << d.distance;
  }
  // Segment 4 names no kind: the shoal of segment 3 stays.
  EXPECT_EQ(race.segmentKind, 3);

  // Held: the others are placed around the own shark's centre, faster by the speed difference.
  Progress(race, {{.roleId = kOwn, .speed = 45, .segment = 3, .distance = 100},
                  {.roleId = kSecond, .speed = 65, .segment = 3, .distance = 160},
                  {.roleId = kThird, .speed = 40, .segment = 2, .distance = 0}});
  race.sprites[1]->stopped = true;
  Progress(race, {{.roleId = kSecond, .speed = 65, .segment = 3, .distance = 160}});
  const int32_t centre = race.sprites[1]->centreX;
  EXPECT_EQ(race.sprites[0]->targetX, centre - 60);
  EXPECT_EQ(race.sprites[0]->speedFactor, 500) << "10000 / |65 - 45|";
  EXPECT_EQ(race.sprites[1]->speedFactor, 10000);
  EXPECT_EQ(race.sprites[2]->targetX, 838) << "a racer in an earlier segment falls behind";
  EXPECT_EQ(race.sprites[2]->speedFactor, 90);
}

TEST_F(SharkRaceTest, TheResultListsThePlacesAndThePrizeAndTheRaceEnds) {
  TMox_SharkRace race;
  Start(race);
  scene.RaceSlot = 1;
  scene.RaceValue = 2000000000;
  const double speed = race.sprites[0]->speedValue;
  race.HandleMessage(
      33, RaceFields(SharkRaceResultBody(
              {{.roleId = kSecond, .wins = 4, .losses = 2}, {.roleId = 77}, {.roleId = kOwn, .wins = 1}})));
  EXPECT_EQ(race.phase, TMox_SharkRace::kFinished);
  EXPECT_EQ(race.segmentKind, 4);
  ASSERT_EQ(race.resultLines.size(), 5u);
  EXPECT_EQ(race.resultLines[0], GB("第") + GB("一") + GB("名") + "  second" + std::string(11, ' ') + "  4" +
                                     GB("胜") + "2" + GB("负"));
  EXPECT_EQ(race.resultLines[1], GB("第") + GB("二") + GB("名") + "  mine" + std::string(13, ' ') + "  1" +
                                     GB("胜") + "0" + GB("负"))
      << "an id that is no racer's takes no line";
  EXPECT_EQ(race.resultLines[2], "");
  EXPECT_EQ(race.resultLines[4], GB("恭喜第一名获得") + GB("霁川币") + "  4000000000" + GB("两"))
      << "two lines times the stake, beyond 32 bits";
  EXPECT_DOUBLE_EQ(race.sprites[0]->speedValue, 5 * 20 + 20) << "the winner swims off faster";
  EXPECT_NE(race.sprites[0]->speedValue, speed);

  scene.RaceSlot = 0;
  race.HandleMessage(33, RaceFields(SharkRaceResultBody({{.roleId = kOwn}})));
  EXPECT_EQ(race.resultLines.back(), "") << "no stake kind, no prize line";

  clock.Advance(7000);
  race.Update();
  EXPECT_FALSE(race.endRequested);
  clock.Advance(1);
  race.Update();
  EXPECT_TRUE(race.endRequested) << "7 s after the result, buoys pushed or not";
}

TEST_F(SharkRaceTest, BitesAndJumpsNamingNoRacerAreIgnored) {
  TMox_SharkRace race;
  Start(race);
  race.HandleMessage(37, RaceFields(SharkRaceBiteBody(kSecond, kOwn)));
  EXPECT_EQ(notices.texts.back(), "mine" + GB(" 遭 ") + "second" + GB("咬伤速度减慢"));
  notices.texts.clear();
  race.HandleMessage(37, RaceFields(SharkRaceBiteBody(kSecond, 99)));
  race.HandleMessage(31, RaceFields(SharkRacerBody(31, 99)));
  EXPECT_TRUE(notices.texts.empty());
  race.HandleMessage(36, RaceFields(SharkRacerBody(36, kThird)));
  EXPECT_EQ(race.pendingJump, 2);
  race.HandleMessage(36, RaceFields(SharkRacerBody(36, 99)));
  EXPECT_EQ(race.pendingJump, 2);
  // Cut records change nothing and read nothing beyond the body.
  race.HandleMessage(28, "\x01\x02");
  race.HandleMessage(36, std::string(3, '\0'));
  race.HandleMessage(37, std::string(7, '\0'));
  EXPECT_EQ(race.RacerCount(), 3);
  EXPECT_EQ(race.pendingJump, 2);
  // A kind past the five backgrounds draws and scrolls nothing.
  race.HandleMessage(28,
                     RaceFields(SharkRaceStartBody(200, 2, 2, {{.lane = 1, .roleId = kOwn, .speed = 10}})));
  Progress(race, {{.roleId = kOwn, .speed = 10, .segment = 1}});
  EXPECT_EQ(race.segmentKind, 200);
  race.Update();
  race.Paint();
}

}  // namespace
