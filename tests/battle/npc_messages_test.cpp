// Non-player fighters joining a running battle and changing: an NPC on a cell (233), a cart or escort
// beside its owner (234), an NPC's AI class (247) and escort levels (248); the start cells, owner
// links, proxy fighters and AI records they set, and the bodies that end a message early.
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/battle_receiver.h"
#include "battle_code_recorder.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "platform/clock.h"
#include "scene/npc_data.h"
#include "support/catalogue_test.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

constexpr int32_t kEscortOwnId = 8001;
constexpr int32_t kEscortOtherId = 8002;
constexpr uint16_t kEscortNumber = 4200;
constexpr uint16_t kEscortIndex = 9;
// Camp-2 slot 3, NPC number 4200.
constexpr int32_t kEscortId = 100000000 + 3 * 100000 + kEscortNumber;

class EscortSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonId() override { return kEscortOwnId; }
  std::optional<std::string> OwnerEscortName(int32_t ownerId) override {
    auto it = escortNames.find(ownerId);
    return it == escortNames.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::optional<std::string> OwnerHorseName(int32_t ownerId) override {
    auto it = horseNames.find(ownerId);
    return it == horseNames.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::optional<int32_t> ControlPanelLifeFor(int32_t ownerId) override {
    auto it = panelLives.find(ownerId);
    return it == panelLives.end() ? std::nullopt : std::optional<int32_t>(it->second);
  }
  void LoadSnakePictures() override { ++snakeLoads; }
  void LoadSpecialPicture() override { ++specialLoads; }
  std::map<int32_t, std::string> escortNames;
  std::map<int32_t, std::string> horseNames;
  std::map<int32_t, int32_t> panelLives;
  int32_t snakeLoads = 0, specialLoads = 0;
};

// NPC numbers of the join tests; all share the escort's definition.
constexpr int32_t kJoinNumbers[] = {4201,  42102, 58130, 58131, 40117, 40118,
                                    60236, 38520, 38179, 22080, 40243, 60443};

// 233 for camp-2 slot 3: id, side, row, column, facing, gauge interval, move range, owner, life.
std::string NpcJoinBody(int32_t number, uint8_t side, uint8_t row, uint8_t column, uint8_t facing = 5,
                        int32_t owner = 0, int32_t life = 777) {
  return Int32ToLeBytes(NpcFighterId(3, number)) +
         std::string{static_cast<char>(side),
                     static_cast<char>(row),
                     static_cast<char>(column),
                     static_cast<char>(facing),
                     '\x07',
                     '\x03'} +
         Int32ToLeBytes(owner) + Int32ToLeBytes(life);
}

std::string EscortBody(int32_t owner, uint16_t level = 10, int32_t life = 450, uint8_t aiClass = 2) {
  return Int32ToLeBytes(kEscortId) + std::string{'\x07', '\x03'} + Int32ToLeBytes(owner) +
         Int16ToLeBytes(level) + Int32ToLeBytes(life) + std::string(1, static_cast<char>(aiClass));
}

class NpcJoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock_);
    saved_ = {NpcIndexOfId[kEscortNumber], NpcMainTable.Records[kEscortIndex]};
    NpcIndexOfId[kEscortNumber] = kEscortIndex;
    for (int32_t n : kJoinNumbers) {
      savedNumbers_.emplace_back(n, NpcIndexOfId[static_cast<size_t>(n)]);
      NpcIndexOfId[static_cast<size_t>(n)] = kEscortIndex;
    }
    NpcRecord& d = NpcMainTable.Records[kEscortIndex];
    d = NpcRecord{};
    d.name.assign("cart");
    d.battleBody = 32;  // size class 3 (two cells each way), shape unit 2
    d.life = 300;
    d.maxLife = 500;
    MakeFight();
  }
  void TearDown() override {
    BattleSendSource = nullptr;
    fight_.reset();
    NpcIndexOfId[kEscortNumber] = saved_.first;
    for (const auto& [n, index] : savedNumbers_) NpcIndexOfId[static_cast<size_t>(n)] = index;
    NpcMainTable.Records[kEscortIndex] = saved_.second;
    SetClockSource(nullptr);
  }
  // A new battle: a 13 x 13 field, the own fighter (side 1) and another person (side 4) in camp one.
  void MakeFight() {
    codes_.asked.clear();
    fight_ = std::make_unique<TQM_Fight>();
    fight_->WarKind = 1;
    fight_->GridSize = 12;
    for (int32_t y = 0; y <= 12; ++y)
      for (int32_t x = 0; x <= 12; ++x) {
        fight_->OccupancyAt(y, x).InField = 1;
        fight_->CellAt(y, x).PointX = 1000 + 10 * x;
        fight_->CellAt(y, x).PointY = 2000 + 10 * y;
      }
    // The first start cells of sides 1 and 2, row by row.
    fight_->OccupancyAt(4, 6).StartSide = 1;
    fight_->OccupancyAt(9, 2).StartSide = 2;
    fight_->OccupancyAt(10, 1).StartSide = 2;
    for (const auto& [slot, id, side] : {std::tuple{0, kEscortOwnId, 1}, std::tuple{1, kEscortOtherId, 4}}) {
      Human& h = fight_->CampOne[static_cast<size_t>(slot)];
      h.InUse = 1;
      h.Id = h.Number = id;
      h.Side = static_cast<uint8_t>(side);
      h.CellY = 4;
      h.CellX = 9;
      h.Facing = 5;
    }
    fight_->CampOneCount = 2;
    fight_->CampOne[0].EscortSlot = -1;
    BattleSendSource = &codes_;
  }
  Human& Escort() { return fight_->CampTwo[3]; }
  static std::array<uint8_t, 32> AiBytes(const FighterAI& r) {
    return std::bit_cast<std::array<uint8_t, 32>>(r);
  }

  FakeClock clock_;
  EscortSurroundings around_;
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
  BattleCodeRecorder codes_;
  std::pair<uint16_t, NpcRecord> saved_;
  std::vector<std::pair<int32_t, uint16_t>> savedNumbers_;
  TickerNotices notices_;
  std::unique_ptr<TQM_Fight> fight_;
};

TEST_F(NpcJoinTest, TheEscortTakesItsOwnersSideAStartCellAndFacesTheOwner) {
  struct Case {
    const char* name;
    int32_t owner;
    uint8_t side, cellY, cellX;
    int32_t ownerSlot, ownEscortSlot;
    const char* codes;
  };
  const Case cases[] = {
      // The own fighter's escort stands on side 1's start cell, facing the owner to its right; its slot
      // is the own escort and its cell is reported.
      {"own", kEscortOwnId, 1, 4, 6, 0, 3, "227(1,3)"},
      // Another owner on side 4: the escort keeps side 4 on a start cell of side 2, and nothing is sent.
      {"other", kEscortOtherId, 4, 9, 2, 1, -1, ""},
      // An owner outside camp one, or none: no side, no cell, no report.
      {"absent", 9999, 0, 0, 0, -1, -1, ""},
      {"none", 0, 0, 0, 0, -1, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeFight();
    around_.escortNames[kEscortOwnId] = "ox cart";
    ReceiveBattleMessage(*fight_, 234, EscortBody(c.owner));
    const Human& h = Escort();
    EXPECT_EQ(h.InUse, 1);
    EXPECT_EQ(h.Id, kEscortId);
    EXPECT_EQ(h.Number, kEscortNumber);
    EXPECT_EQ(h.SizeClass, 3);
    EXPECT_EQ(h.ShapeUnit, 2);
    EXPECT_EQ(h.GaugeInterval, 7);
    EXPECT_EQ(h.MoveRange, 3);
    EXPECT_EQ(h.NpcLevel, 10);
    EXPECT_EQ(h.Life, 450);
    EXPECT_EQ(h.MaxLife, 600);
    EXPECT_EQ(h.AiClass, 2);
    EXPECT_EQ(h.Name.str(), c.owner == kEscortOwnId ? "ox cart" : "cart");
    EXPECT_EQ(h.OwnerSlot, c.ownerSlot);
    EXPECT_EQ(fight_->CampOne[0].EscortSlot, c.ownEscortSlot);
    EXPECT_EQ(h.Side, c.side);
    EXPECT_EQ(h.CellY, c.cellY);
    EXPECT_EQ(h.CellX, c.cellX);
    EXPECT_EQ(h.MoveCellY, c.cellY);
    EXPECT_EQ(h.MoveCellX, c.cellX);
    EXPECT_EQ(codes_.Joined(), c.codes);
    if (c.ownerSlot >= 0) {
      // The owner stands at (4, 9): to the right of (4, 6), up and to the right of (9, 2).
      EXPECT_EQ(h.Facing, c.ownerSlot == 0 ? 6 : 7);
      EXPECT_EQ(h.ScreenX, 1000 + 10 * c.cellX - 81);
      EXPECT_EQ(h.ScreenY, 2000 + 10 * c.cellY - 91);
      EXPECT_EQ(fight_->CampTwoCount, 4);
      EXPECT_EQ(fight_->JudgeRequest, 1);
    } else {
      EXPECT_EQ(fight_->CampTwoCount, 0) << "the counts are not recomputed";
    }
  }
}

TEST_F(NpcJoinTest, ShortAndOutOfRangeBodiesEndTheMessageWhereTheyFail) {
  // Four bytes: only the definition.
  ReceiveBattleMessage(*fight_, 234, Int32ToLeBytes(kEscortId));
  EXPECT_EQ(Escort().InUse, 1);
  EXPECT_EQ(Escort().SizeClass, 3);
  EXPECT_EQ(Escort().GaugeInterval, 0);
  EXPECT_EQ(Escort().OwnerSlot, 0) << "untouched";

  // Cut before the AI class: the values up to the life stay, the maximum life does not come.
  MakeFight();
  ReceiveBattleMessage(*fight_, 234, EscortBody(kEscortOwnId).substr(0, 16));
  EXPECT_EQ(Escort().Life, 450);
  EXPECT_EQ(Escort().MaxLife, 0);
  EXPECT_EQ(Escort().Side, 0);

  // A slot past the camp, or a negative id: nothing is written.
  MakeFight();
  for (int32_t id : {100000000 + 250 * 100000 + kEscortNumber, -100000000 - 3 * 100000 - kEscortNumber}) {
    ReceiveBattleMessage(*fight_, 234, Int32ToLeBytes(id) + EscortBody(kEscortOwnId).substr(4));
    for (const Human& h : fight_->CampTwo) EXPECT_EQ(h.InUse, 0);
  }
  // An NPC number without a definition entry ends after the number.
  ReceiveBattleMessage(*fight_, 234,
                       Int32ToLeBytes(100000000 + 3 * 100000 + 99999) + EscortBody(kEscortOwnId).substr(4));
  EXPECT_EQ(Escort().InUse, 1);
  EXPECT_EQ(Escort().Number, 99999);
  EXPECT_EQ(Escort().GaugeInterval, 0);
  EXPECT_TRUE(codes_.asked.empty());
}

TEST_F(NpcJoinTest, AnNpcJoinsOnItsCellOrAStartCellWithItsValuesAndAiRecord) {
  struct Case {
    const char* name;
    uint8_t warKind;
    std::string body;
    uint8_t cellY, cellX;
    const char* codes;
    std::function<void(const Human&)> check;
  };
  const auto lives = [](int32_t life, int32_t maxLife) {
    return [=](const Human& h) {
      EXPECT_EQ(h.Life, life);
      EXPECT_EQ(h.MaxLife, maxLife);
    };
  };
  const Case cases[] = {
      {"the cell given", 1, NpcJoinBody(4201, 2, 3, 4), 3, 4, "",
       [](const Human& h) {
         EXPECT_EQ(h.Side, 2);
         EXPECT_EQ(h.Facing, 5);
         EXPECT_EQ(h.GaugeInterval, 7);
         EXPECT_EQ(h.MoveRange, 3);
         EXPECT_EQ(h.Life, 300) << "the definition's, not the body's";
         EXPECT_EQ(h.MaxLife, 500);
         EXPECT_EQ(h.Name.str(), "cart");
         EXPECT_EQ(h.OwnerSlot, -1);
       }},
      {"row and column 0: the first start cell of its side", 1, NpcJoinBody(4201, 2, 0, 0), 9, 2, "227(1,3)",
       nullptr},
      {"42102 takes a start cell even with a cell given", 1, NpcJoinBody(42102, 1, 3, 4), 4, 6, "227(1,3)",
       nullptr},
      {"kind 13: 58130", 13, NpcJoinBody(58130, 2, 3, 4), 3, 4, "",
       [&](const Human& h) {
         lives(70000, 70000)(h);
         EXPECT_EQ(h.MoveRange, 6);
         EXPECT_EQ(h.ArtRange, 7);
       }},
      {"kind 13: 58131", 13, NpcJoinBody(58131, 2, 3, 4), 3, 4, "", lives(50000, 50000)},
      {"a mount of an owner with a horse", 1, NpcJoinBody(40117, 1, 3, 4, 5, kEscortOtherId), 3, 4, "",
       [&](const Human& h) {
         EXPECT_EQ(h.Name.str(), "dapple");
         lives(777, 500)(h);
         EXPECT_EQ(h.OwnerSlot, 1);
       }},
      {"a mount whose owner is away", 1, NpcJoinBody(40118, 1, 3, 4, 5, 9999), 3, 4, "",
       [&](const Human& h) {
         EXPECT_EQ(h.Name.str(), "cart");
         lives(777, 500)(h);
         EXPECT_EQ(h.OwnerSlot, -1);
       }},
      {"facing 255: the pet follows the own facing, life from the panel", 1,
       NpcJoinBody(60236, 1, 3, 4, 255, kEscortOwnId), 3, 4, "",
       [&](const Human& h) {
         EXPECT_EQ(h.FollowsOwnFacing, 1);
         EXPECT_EQ(h.Facing, 5);
         lives(777, 4321)(h);
         EXPECT_EQ(h.OwnerSlot, 0);
       }},
      {"the guard takes its owner's maximum life", 1, NpcJoinBody(38520, 1, 3, 4, 5, kEscortOwnId), 3, 4, "",
       lives(900, 900)},
      {"kind 7 turns these NPCs to facing 3", 7, NpcJoinBody(22080, 1, 3, 4, 1), 3, 4, "",
       [](const Human& h) { EXPECT_EQ(h.Facing, 3); }},
      {"the pending NPC's name; NPC 60443 loads its picture", 1, NpcJoinBody(60443, 1, 3, 4), 3, 4, "",
       [&](const Human& h) {
         EXPECT_EQ(h.Name.str(), std::string("a name of twenty-one").substr(0, 20));
         EXPECT_EQ(around_.specialLoads, 1);
       }},
      {"the snake king is announced", 1, NpcJoinBody(40243, 1, 3, 4), 3, 4, "",
       [&](const Human&) {
         EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("「万毒蛇王现身！」")});
         EXPECT_EQ(around_.snakeLoads, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeFight();
    fight_->WarKind = c.warKind;
    notices_.texts.clear();
    around_.horseNames[kEscortOtherId] = "dapple";
    around_.panelLives[kEscortOwnId] = 4321;
    fight_->CampOne[0].MaxLife = 900;
    fight_->PendingNpc.Number = 60443;
    fight_->PendingNpc.Name = "a name of twenty-one";
    Escort().Status.fill(9);
    Escort().TargetIndex = 8;
    ReceiveBattleMessage(*fight_, 233, c.body);
    const Human& h = Escort();
    EXPECT_EQ(h.InUse, 1);
    EXPECT_EQ(h.Id % 100000, h.Number);
    EXPECT_EQ(h.SizeClass, 3);
    EXPECT_EQ(h.CellY, c.cellY);
    EXPECT_EQ(h.CellX, c.cellX);
    EXPECT_EQ(h.MoveCellY, c.cellY);
    EXPECT_EQ(h.MoveCellX, c.cellX);
    EXPECT_EQ(codes_.Joined(), c.codes);
    EXPECT_EQ(h.TargetIndex, -1);
    EXPECT_EQ(h.Status[8], 0);
    EXPECT_EQ(h.ScreenX, 1000 + 10 * c.cellX - 81);
    EXPECT_EQ(h.DestY, 2000 + 10 * c.cellY - 91);
    EXPECT_EQ(h.AiCopy, AiBytes(fight_->AiRecords[3]));
    EXPECT_NE(h.AiCopy, (std::array<uint8_t, 32>{}));
    EXPECT_EQ(fight_->CampTwoCount, 4);
    EXPECT_EQ(fight_->JudgeRequest + fight_->CampOneChanged + fight_->CellFlagsDirty, 3);
    if (c.check) c.check(h);
  }
}

TEST_F(NpcJoinTest, AProxyFighterStandsOnItsOwnersCellAndHidesOneOfThem) {
  Human& own = fight_->CampOne[0];
  own.GaugeInterval = 11;
  own.MoveRange = 6;
  ReceiveBattleMessage(*fight_, 233, NpcJoinBody(38179, 1, 3, 4, 5, kEscortOwnId));
  EXPECT_EQ(Escort().OwnerSlot, 0);
  EXPECT_EQ(own.PartnerSlot, 3);
  EXPECT_EQ(own.Hidden, 1) << "the own fighter hides behind its proxy";
  EXPECT_EQ(Escort().Hidden, 0);
  EXPECT_EQ(Escort().CellY, 4);
  EXPECT_EQ(Escort().CellX, 9);
  EXPECT_EQ(Escort().ScreenX, 1000 + 90 - 81);
  EXPECT_EQ(Escort().GaugeInterval, 11);
  EXPECT_EQ(Escort().MoveRange, 6);

  MakeFight();
  ReceiveBattleMessage(*fight_, 233, NpcJoinBody(38179, 1, 3, 4, 5, kEscortOtherId));
  EXPECT_EQ(Escort().OwnerSlot, 1);
  EXPECT_EQ(fight_->CampOne[1].PartnerSlot, 3);
  EXPECT_EQ(Escort().Hidden, 1) << "another person's proxy is not shown";
  EXPECT_EQ(fight_->CampOne[0].Hidden, 0);
  EXPECT_EQ(Escort().GaugeInterval, 7);
}

TEST_F(NpcJoinTest, AnNpcJoinCutShortKeepsWhatWasWritten) {
  // Four bytes: the definition only; side, cell and AI record are untouched.
  ReceiveBattleMessage(*fight_, 233, NpcJoinBody(4201, 2, 3, 4).substr(0, 4));
  EXPECT_EQ(Escort().InUse, 1);
  EXPECT_EQ(Escort().Life, 300);
  EXPECT_EQ(Escort().SizeClass, 3);
  EXPECT_EQ(Escort().Side, 0);
  EXPECT_EQ(Escort().CellY, 0);
  EXPECT_EQ(Escort().AiCopy, (std::array<uint8_t, 32>{}));
  EXPECT_EQ(fight_->CampTwoCount, 0);

  // Cut after the facing: the facing stays, the gauge interval does not come.
  MakeFight();
  ReceiveBattleMessage(*fight_, 233, NpcJoinBody(4201, 2, 3, 4).substr(0, 8));
  EXPECT_EQ(Escort().Facing, 5);
  EXPECT_EQ(Escort().CellY, 3);
  EXPECT_EQ(Escort().GaugeInterval, 0);
  EXPECT_EQ(fight_->CampTwoCount, 0);

  // A row past the grid: the side is taken, the fighter is not put on the cell. Side 255 is taken like
  // any other.
  MakeFight();
  ReceiveBattleMessage(*fight_, 233, NpcJoinBody(4201, 2, 251, 4));
  EXPECT_EQ(Escort().Side, 2);
  EXPECT_EQ(Escort().CellY, 0);
  EXPECT_EQ(Escort().Facing, 0);
  MakeFight();
  ReceiveBattleMessage(*fight_, 233, NpcJoinBody(4201, 255, 3, 4));
  EXPECT_EQ(Escort().Side, 255);
  EXPECT_EQ(Escort().CellY, 3);
  EXPECT_EQ(fight_->MaxSide, 255);

  // The guard without its owner in camp one ends before it stands on its cell.
  MakeFight();
  ReceiveBattleMessage(*fight_, 233, NpcJoinBody(38520, 1, 3, 4, 5, 9999));
  EXPECT_EQ(Escort().OwnerSlot, -1);
  EXPECT_EQ(Escort().Life, 300);
  EXPECT_EQ(Escort().ScreenX, 0);
  EXPECT_EQ(fight_->CampTwoCount, 0);

  // A slot past the camp or a negative id writes nothing.
  MakeFight();
  for (int32_t id : {NpcFighterId(250, 4201), -NpcFighterId(3, 4201)}) {
    ReceiveBattleMessage(*fight_, 233, Int32ToLeBytes(id) + NpcJoinBody(4201, 2, 3, 4).substr(4));
    for (const Human& h : fight_->CampTwo) EXPECT_EQ(h.InUse, 0);
  }
  EXPECT_TRUE(codes_.asked.empty());
}

TEST_F(NpcJoinTest, AiClassAndEscortUpdatesRebuildTheAiRecordOfTheirSlot) {
  const auto seat = [&](int32_t slot, int32_t number) -> Human& {
    Human& h = fight_->CampTwo[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Number = number;
    h.Id = NpcFighterId(slot, number);
    h.SourceIndex = kEscortIndex;
    h.AiClass = 2;
    h.OwnerId = kEscortOwnId;
    h.AiCopy.fill(0xEE);
    return h;
  };
  const std::array<uint8_t, 32> stale = [] {
    std::array<uint8_t, 32> bytes;
    bytes.fill(0xEE);
    return bytes;
  }();
  struct Case {
    const char* name;
    std::string body;
    uint8_t aiClass;
    bool rebuilt;
  };
  const Case aiCases[] = {
      {"its own id", Int32ToLeBytes(NpcFighterId(3, kEscortNumber)) + "\x05", 5, true},
      {"another fighter's id: the class stays, the record is rebuilt",
       Int32ToLeBytes(NpcFighterId(3, 4201)) + "\x05", 2, true},
      {"cut before the class", Int32ToLeBytes(NpcFighterId(3, kEscortNumber)), 2, false},
      {"a slot past the camp", Int32ToLeBytes(NpcFighterId(250, kEscortNumber)) + "\x05", 2, false},
  };
  for (const Case& c : aiCases) {
    SCOPED_TRACE(c.name);
    MakeFight();
    Human& h = seat(3, kEscortNumber);
    ReceiveBattleMessage(*fight_, 247, c.body);
    EXPECT_EQ(h.AiClass, c.aiClass);
    EXPECT_EQ(h.AiCopy, c.rebuilt ? AiBytes(fight_->AiRecords[3]) : stale);
  }

  // 248: the first record updates slot 3, the second names a slot nobody holds, the third a slot past
  // the camp, which ends the message before the fourth.
  MakeFight();
  around_.escortNames[kEscortOwnId] = "ox cart";
  Human& first = seat(3, kEscortNumber);
  Human& fourth = seat(4, kEscortNumber);
  const auto record = [](int32_t id, uint16_t level, uint8_t aiClass) {
    return Int32ToLeBytes(id) + Int16ToLeBytes(level) + std::string(1, static_cast<char>(aiClass));
  };
  ReceiveBattleMessage(
      *fight_, 248,
      record(NpcFighterId(3, kEscortNumber), 10, 4) + record(NpcFighterId(6, kEscortNumber), 20, 1) +
          record(NpcFighterId(250, kEscortNumber), 20, 1) + record(NpcFighterId(4, kEscortNumber), 30, 1));
  EXPECT_EQ(first.NpcLevel, 10);
  EXPECT_EQ(first.MaxLife, 600);
  EXPECT_EQ(first.AiClass, 4);
  EXPECT_EQ(first.Name.str(), "ox cart");
  EXPECT_EQ(first.AiCopy, AiBytes(fight_->AiRecords[3]));
  EXPECT_EQ(fight_->CampTwo[6].InUse, 0);
  EXPECT_EQ(fight_->CampTwo[6].NpcLevel, 0);
  EXPECT_EQ(fourth.NpcLevel, 0);
  EXPECT_EQ(fourth.AiCopy, stale);

  // A tail shorter than a record is left unread; an owner away gives the definition's name.
  around_.escortNames.clear();
  ReceiveBattleMessage(*fight_, 248, record(NpcFighterId(4, kEscortNumber), 30, 1) + "\x01\x02\x03");
  EXPECT_EQ(fourth.MaxLife, 1600);
  EXPECT_EQ(fourth.Name.str(), "cart");
}

}  // namespace
