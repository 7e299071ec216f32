// The movement, scene and state messages: every builder's bytes, the walk's repeats, distance and
// trailing byte, the race map's checkpoints and finish, the scene change's mark byte and the local
// refusals.
#include <string>
#include <vector>

#include "common/format.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "link/game_state_hooks.h"
#include "link/race_route_table.h"
#include "link/sender_hooks.h"
#include "platform/exceptions.h"
#include "services/actor_services.h"
#include "services/scene_services.h"
#include "support/catalogue_test.h"
#include "support/null_actor_services.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"

namespace {

// What the builders read of the world and tell it, in one place that the hooks point at.
// The own character's race bytes, which the walk builder reads and advances in place.
struct RaceBytes {
  uint8_t route = 0;
  uint8_t nextCheckpoint = 0;
  uint8_t racing = 0;
};

struct World {
  TMapPoint ownPosition;
  RaceBytes race;
  int32_t pendingWalkCancels = 0;
  std::vector<uint8_t> clearedAnswers;
  bool inBattle = false;
};
World world;

class FakeActors : public TNullActorServices {
 public:
  int32_t OwnMapNumber() override { return mapNumber; }
  int32_t mapNumber = 1;
};

class FakeScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return mode; }
  void SetWaitingFlag() override { ++waitingFlagSets; }
  int32_t mode = smTileMap;
  int waitingFlagSets = 0;
};

class MovementMessagesTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    world = World{};
  }

  // The own person stands at (x, y) and walks from there.
  void WalkFrom(int32_t x, int32_t y, uint16_t toX, uint16_t toY) {
    world.ownPosition = {x, y};
    sender_.SendWalk(static_cast<uint16_t>(x), static_cast<uint16_t>(y), toX, toY);
  }

  FakeActors actors_;
  TickerNotices notices_;
  FakeScene scene_;
  ScopedGlobal<TMapPoint()> positionSlot_{OwnPersonPositionHook, [] { return world.ownPosition; }};
  ScopedGlobal<TRaceProgress()> raceSlot_{
      OwnRaceProgressHook, [] {
        return TRaceProgress{&world.race.route, &world.race.nextCheckpoint, &world.race.racing};
      }};
  ScopedGlobal<void()> walkCancelSlot_{CancelPendingWalkHook, [] { ++world.pendingWalkCancels; }};
  ScopedGlobal<void(uint8_t)> answerSlot_{ClearPersonInfoAnswerHook,
                                          [](uint8_t subCode) { world.clearedAnswers.push_back(subCode); }};
  ScopedGlobal<bool()> battleSlot_{BattleInProgressHook, [] { return world.inBattle; }};
  ScopedGlobal<TActorServices> actorsSlot_{ActorServices, &actors_};
  ScopedGlobal<TSceneServices> sceneSlot_{SceneServices, &scene_};
};

TEST_F(MovementMessagesTest, EveryBuilderQueuesItsRow) {
  const bool switches[12] = {true, false, true, false, true, false, true, false, true, false, true, false};
  ExpectRows({
      {"7/2 group place",
       [](Tqo_MsgSender& s) {
         s.SendGroupPlace(0x0102, 0x0304, 5, {{0x0A0B0C0D, 1, 2}, {7, 3, 4}});
       },
       "07 02 02 01 04 03 05 0D 0C 0B 0A 01 00 02 00 07 00 00 00 03 00 04 00"},
      // chk: 50 + x 100 + y 200 + seq 4 = 354 -> 6.
      {"8 scene change", [](Tqo_MsgSender& s) { s.SendSceneChange(6457, 100, 200, 3); },
       "08 04 00 00 00 39 19 64 00 C8 00 03 A1"},
      // chk: 183 + 100 + 200 + 4 = 487 -> 7.
      {"93 scene re-change", [](Tqo_MsgSender& s) { s.SendSceneRechange(6457, 100, 200, 3); },
       "5D 39 19 64 00 C8 00 03 04 00 00 00 D3"},
      // chk: 238 + map 6457 + facing 3 + 4 = 6702 -> 6.
      {"47 group scene change",
       [](Tqo_MsgSender& s) {
         s.SendGroupSceneChange(6457, 3, {{9, 10, 11}});
       },
       "2F 04 00 00 00 39 19 03 A1 09 00 00 00 0A 00 0B 00"},
      {"47 group scene re-change",
       [](Tqo_MsgSender& s) {
         s.SendGroupSceneRechange(6457, 3, {{9, 10, 11}});
       },
       "2F 04 00 00 00 39 19 03 A1 09 00 00 00 0A 00 0B 00"},
      {"46 group walk",
       [](Tqo_MsgSender& s) {
         s.SendGroupWalk({{5, 6, 7}});
       },
       "2E 05 00 00 00 06 00 07 00"},
      {"18 move state", [](Tqo_MsgSender& s) { s.SendMoveState(3); }, "12 03"},
      {"114 scene ready", [](Tqo_MsgSender& s) { s.SendSceneReady(); }, "72"},
      {"17 emote with viewers",
       [](Tqo_MsgSender& s) {
         s.SendEmote(5, 2, {8, 9});
       },
       "11 05 00 00 00 02 08 00 00 00 09 00 00 00"},
      {"17 emote without viewers", [](Tqo_MsgSender& s) { s.SendEmote(0, 27, {}); }, "11 00 00 00 00 1B"},
      {"36 special switches", [&switches](Tqo_MsgSender& s) { s.SendSpecialSwitches(switches); },
       "24 07 01 06 02 03 01 04 02 08 01 0A 02 0B 01 0C 02 0D 01 0E 02 0F 01 10 02"},
      {"36/5 busy", [](Tqo_MsgSender& s) { s.SendBusyState(2); }, "24 05 02"},
      {"36 state free", [](Tqo_MsgSender& s) { s.SendStateFree(5); }, "24 05 01"},
      {"36 state busy", [](Tqo_MsgSender& s) { s.SendStateBusy(5); }, "24 05 02"},
      {"36 window state", [](Tqo_MsgSender& s) { s.SendWindowState(7, 1); }, "24 07 01"},
      {"150/0", [](Tqo_MsgSender& s) { s.SendPersonInfoRequest(0); }, "96 00"},
      {"150/1", [](Tqo_MsgSender& s) { s.SendPersonInfoRequest(1); }, "96 01"},
      {"150/2 person id", [](Tqo_MsgSender& s) { s.SendPersonInfoRequest(2, 0x01020304); },
       "96 02 04 03 02 01"},
      {"150/3 typed value", [](Tqo_MsgSender& s) { s.SendPersonInfoRequest(3, 0x12345); }, "96 03 45 23"},
      {"150/6 answer", [](Tqo_MsgSender& s) { s.SendComboSkillRequest(6, HexBytes("05 00 00 00 01")); },
       "96 06 05 00 00 00 01"},
      {"150/10 cancel", [](Tqo_MsgSender& s) { s.SendComboSkillRequest(10, ""); }, "96 0A"},
      {"149 hall test", [](Tqo_MsgSender& s) { s.SendHallTest(9613, 300); }, "95 03 2C 01"},
      // chk: 223 + 4 = 227 -> 11; 234 + 4 = 238 -> 10.
      {"87/1 rest start", [](Tqo_MsgSender& s) { s.SendRestStart(); }, "57 01 04 00 00 00 3B"},
      {"87/2", [](Tqo_MsgSender& s) { s.SendCheckedCmd87_2(); }, "57 02 04 00 00 00 B5"},
      // chk: 59 + 4 + kind 2 + value 9 = 74 -> 2.
      {"110 mini-game result", [](Tqo_MsgSender& s) { s.SendPracticeResult(2, 9); },
       "6E 04 00 00 00 02 09 1D"},
      {"133", [](Tqo_MsgSender& s) { s.SendCommand133(); }, "85"},
  });
  EXPECT_EQ(world.clearedAnswers, (std::vector<uint8_t>{0, 1, 2, 3}));
  EXPECT_EQ(scene_.waitingFlagSets, 1);  // the hall test alone leaves the scene waiting
}

// The walk's check byte is chosen over its destination: 227 + to x + to y.
TEST_F(MovementMessagesTest, WalkCarriesTheDistanceSinceTheLastMoveAndSkipsRepeatedDestinations) {
  sender_.ClearLastTarget();
  WalkFrom(100, 100, 300, 400);  // first walk of the scene: distance 0; chk 927 -> 3
  WalkFrom(100, 100, 300, 400);  // same destination: nothing
  WalkFrom(130, 140, 500, 400);  // 50 pixels from where the last walk began; chk 1127 -> 11
  EXPECT_EQ(Sent(), (std::vector<std::string>{HexBytes("06 64 00 64 00 2C 01 90 01 00 00 E9"),
                                              HexBytes("06 82 00 8C 00 F4 01 90 01 32 00 3B")}));

  // A place message: the pending walk is cancelled; chk 24 + 600 + 700 = 1324 -> 4.
  sender_.SendPlacePosition(600, 700, 2);
  EXPECT_EQ(world.pendingWalkCancels, 1);
  WalkFrom(600, 700, 610, 700);            // starts where it was placed: distance 0; chk 1537 -> 1
  sender_.SendPlacePosition(610, 700, 2);  // the last destination: nothing, nothing cancelled
  EXPECT_EQ(world.pendingWalkCancels, 1);
  WalkFrom(610, 700, 700, 700);  // the fourth walk ends with the byte 2; chk 1627 -> 7
  WalkFrom(610, 700, 800, 700);  // and the count starts again; chk 1727 -> 11
  EXPECT_EQ(Sent(), (std::vector<std::string>{HexBytes("07 01 58 02 BC 02 02 47"),
                                              HexBytes("06 58 02 BC 02 62 02 BC 02 00 00 65"),
                                              HexBytes("06 62 02 BC 02 BC 02 BC 02 0A 00 D3 02"),
                                              HexBytes("06 62 02 BC 02 20 03 BC 02 00 00 3B")}));

  // After the destination is forgotten the same one is sent again, with distance 0.
  sender_.ClearLastTarget();
  WalkFrom(5000, 5000, 800, 700);
  ASSERT_EQ(Sent().size(), 1u);
}

TEST_F(MovementMessagesTest, WalkDistanceIsTruncatedAndFarWhereItsSquaresOverflow32Bits) {
  struct Case {
    TMapPoint own;
    uint16_t distance;
  };
  const Case cases[] = {
      {{3, 4}, 5},
      {{-2, -2}, 2},
      {{46340, 0}, 46340},
      {{46341, 0}, 20000},
      {{-30000, -30000}, 42426},
      {{40000, 40000}, 20000},
  };
  uint16_t destination = 1;
  for (const Case& c : cases) {
    sender_.LastOwnX = 0;
    sender_.LastOwnY = 0;
    WalkFrom(c.own.x, c.own.y, destination++, 0);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ByteStringToWordAt(sent[0], 10), c.distance) << c.own.x << "," << c.own.y;
  }
}

TEST_F(MovementMessagesTest, RaceMapReportsCheckpointsAndTheFinishInsteadOfTheWalk) {
  actors_.mapNumber = kRaceMapNumber;
  world.race = {1, 1, 1};  // route 1 starts with the checkpoint at (7392, 2352)
  ASSERT_EQ(RaceRouteEntry(1, 1).kind, 3);

  WalkFrom(7311, 2292, 30, 40);  // one pixel left of the widened marker: the move only
  EXPECT_EQ(Sent(), std::vector<std::string>{HexBytes("9B 2D 8F 1C F4 08 1E 00 28 00")});
  WalkFrom(7312, 2291, 31, 40);  // one pixel above it
  EXPECT_EQ(Sent(), std::vector<std::string>{HexBytes("9B 2D 90 1C F3 08 1F 00 28 00")});
  EXPECT_TRUE(notices_.texts.empty());

  WalkFrom(7574, 2480, 32, 40);  // the far corner, inclusive
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{HexBytes("9B 2D 96 1D B0 09 20 00 28 00"),
                                      HexBytes("9B 2D 96 1D B0 09 20 00 28 00"), HexBytes("9B 2C 01 00")}));
  EXPECT_EQ(world.race.nextCheckpoint, 2);
  EXPECT_EQ(notices_.texts, std::vector<std::string>{Utf8ToGb("请前往下一点")});

  // The finish of route 1 at (7104, 2448): reported once, while racing.
  notices_.texts.clear();
  world.race.nextCheckpoint = 75;
  WalkFrom(7346, 2603, 33, 40);
  EXPECT_EQ(Sent(), (std::vector<std::string>{HexBytes("9B 2D B2 1C 2B 0A 21 00 28 00"),
                                              HexBytes("9B 2D B2 1C 2B 0A 21 00 28 00"), HexBytes("9B 2B")}));
  EXPECT_EQ(world.race.racing, 0);
  EXPECT_EQ(notices_.texts, std::vector<std::string>{Utf8ToGb("已到达终点")});
  WalkFrom(7346, 2603, 34, 40);
  EXPECT_EQ(Sent().size(), 1u);

  // Past the finish of route 2 (entry 28) the entries are empty and stay silent, even at (0, 0).
  world.race = {2, 29, 1};
  WalkFrom(0, 0, 35, 40);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(world.race.nextCheckpoint, 29);

  // Walks on the race map count too: after seven there, the eighth elsewhere carries the byte 2.
  world.race = {};
  WalkFrom(0, 0, 36, 40);
  actors_.mapNumber = 1;
  WalkFrom(0, 0, 37, 40);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(sent[1].back()), 2);
  EXPECT_EQ(sent[1].size(), 13u);
}

TEST_F(MovementMessagesTest, SceneChangeCarriesItsMarkAtMostOnceEveryHalfHour) {
  FrameTick = 5000000;
  sender_.SceneMarkTime = FrameTick - 1800000;
  sender_.SendSceneChange(1, 2, 3, 4);
  FrameTick += 1;
  sender_.SendSceneChange(1, 2, 3, 4);
  sender_.SendSceneChange(1, 2, 3, 4);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].size(), 13u);
  EXPECT_EQ(sent[1].size(), 14u);
  EXPECT_EQ(static_cast<uint8_t>(sent[1].back()), 1);
  EXPECT_EQ(sent[2].size(), 13u);
  EXPECT_EQ(sender_.SceneMarkTime, 5000001u);
}

TEST_F(MovementMessagesTest, LocalRefusals) {
  world.inBattle = true;
  sender_.SendPracticeResult(1, 1);
  world.inBattle = false;
  scene_.mode = smBattle;
  sender_.SendPracticeResult(1, 1);
  sender_.SetSequence(10);
  EXPECT_THROW(sender_.SendPersonInfoRequest(4, 1), ERangeError);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(sender_.GetSequence(), 10u);
  EXPECT_TRUE(world.clearedAnswers.empty());
}

}  // namespace
