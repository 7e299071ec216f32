// A cart or escort joining the battle (server code 234): its definition, its values, the owner's side
// and start cell, the facing towards the owner, and the bodies that end the message early.
#include "battle/fight_state.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "battle_code_recorder.h"
#include "common/message_fields.h"
#include "platform/clock.h"
#include "scene/npc_data.h"
#include "support/scoped_global.h"

namespace {

constexpr int32_t kEscortOwnId = 8001;
constexpr int32_t kEscortOtherId = 8002;
constexpr uint16_t kEscortNumber = 4200;
constexpr uint16_t kEscortIndex = 9;
// Camp-2 slot 3, NPC number 4200.
constexpr int32_t kEscortId = 100000000 + 3 * 100000 + kEscortNumber;

class EscortSurroundings : public TFightSurroundings {
 public:
  int32_t OwnPersonId() override { return kEscortOwnId; }
  std::optional<std::string> OwnerEscortName(int32_t ownerId) override {
    auto it = escortNames.find(ownerId);
    return it == escortNames.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::map<int32_t, std::string> escortNames;
};

std::string EscortBody(int32_t owner, uint16_t level = 10, int32_t life = 450, uint8_t aiClass = 2) {
  return Int32ToLeBytes(kEscortId) + std::string{'\x07', '\x03'} + Int32ToLeBytes(owner) + Int16ToLeBytes(level) +
         Int32ToLeBytes(life) + std::string(1, static_cast<char>(aiClass));
}

class EscortJoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock_);
    saved_ = {NpcIndexOfId[kEscortNumber], NpcMainTable.Records[kEscortIndex]};
    NpcIndexOfId[kEscortNumber] = kEscortIndex;
    NpcRecord& d = NpcMainTable.Records[kEscortIndex];
    d = NpcRecord{};
    d.name.assign("cart");
    d.battleBody = 32;  // size class 3 (two cells each way), shape unit 2
    MakeFight();
  }
  void TearDown() override {
    BattleSendSource = nullptr;
    fight_.reset();
    NpcIndexOfId[kEscortNumber] = saved_.first;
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
      h.Id = id;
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

  FakeClock clock_;
  EscortSurroundings around_;
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
  BattleCodeRecorder codes_;
  std::pair<uint16_t, NpcRecord> saved_;
  std::unique_ptr<TQM_Fight> fight_;
};

TEST_F(EscortJoinTest, TheEscortTakesItsOwnersSideAStartCellAndFacesTheOwner) {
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
    fight_->ReceiveBattleMessage(234, EscortBody(c.owner));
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

TEST_F(EscortJoinTest, ShortAndOutOfRangeBodiesEndTheMessageWhereTheyFail) {
  // Four bytes: only the definition.
  fight_->ReceiveBattleMessage(234, Int32ToLeBytes(kEscortId));
  EXPECT_EQ(Escort().InUse, 1);
  EXPECT_EQ(Escort().SizeClass, 3);
  EXPECT_EQ(Escort().GaugeInterval, 0);
  EXPECT_EQ(Escort().OwnerSlot, 0) << "untouched";

  // Cut before the AI class: the values up to the life stay, the maximum life does not come.
  MakeFight();
  fight_->ReceiveBattleMessage(234, EscortBody(kEscortOwnId).substr(0, 16));
  EXPECT_EQ(Escort().Life, 450);
  EXPECT_EQ(Escort().MaxLife, 0);
  EXPECT_EQ(Escort().Side, 0);

  // A slot past the camp, or a negative id: nothing is written.
  MakeFight();
  for (int32_t id : {100000000 + 250 * 100000 + kEscortNumber, -100000000 - 3 * 100000 - kEscortNumber}) {
    fight_->ReceiveBattleMessage(234, Int32ToLeBytes(id) + EscortBody(kEscortOwnId).substr(4));
    for (const Human& h : fight_->CampTwo) EXPECT_EQ(h.InUse, 0);
  }
  // An NPC number without a definition entry ends after the number.
  fight_->ReceiveBattleMessage(234, Int32ToLeBytes(100000000 + 3 * 100000 + 99999) + EscortBody(kEscortOwnId).substr(4));
  EXPECT_EQ(Escort().InUse, 1);
  EXPECT_EQ(Escort().Number, 99999);
  EXPECT_EQ(Escort().GaugeInterval, 0);
  EXPECT_TRUE(codes_.asked.empty());
}

}  // namespace
