// The cell-mark, move and formation messages: the marker lists and maximum life (210), the walks of
// persons and non-player fighters (211, 212) with the own fighter's special places, the formation
// state of persons of the own side (226) and the placement of a fighter (227).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_grid.h"
#include "battle/battle_receiver.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "common/format.h"
#include "services/hud_services.h"
#include "support/battle_message_builder.h"
#include "support/null_fight_surroundings.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"

namespace {

// Feeds hand-built bodies of messages 210, 211, 212, 226 and 227 to the battle receiver and checks
// what they change in a bare fight state. The fixture lays out a playable patch of cells and three
// persons; the tests add non-player fighters and put weights on cells before the message, so that
// the receiver has something to take off. Messages and notices the receiver sends end up in two
// recording doubles. Table tests reuse one fight, so their loops put back the fields that an
// earlier row may have changed.
constexpr int32_t kMovesOwnId = 7001;
constexpr int32_t kMovesFieldSize = 60;

// Supplies the own person's id and a scene number the tests can set, and records what the fight
// sends out.
class MovesSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonId() override { return kMovesOwnId; }
  int32_t SceneNumber() override { return scene; }
  void QueueMessage(const std::string& bytes) override { queued.push_back(bytes); }
  void SendContestCmd(uint8_t subCode, const std::string& fields) override {
    // Sub-code and fields are joined into one string, so a single comparison covers both; a
    // command without fields is just its sub-code byte.
    contests.push_back(std::string(1, static_cast<char>(subCode)) + fields);
  }
  int32_t scene = 0;
  std::vector<std::string> queued, contests;
};

// Text and colour go into parallel lists, so the same index belongs to the same notice.
class MovesTicker : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text);
    colours.push_back(colour);
  }
  std::vector<std::string> notices;
  std::vector<int32_t> colours;
};

// The picture point of a cell on the test field (origin 400, 0).
int32_t MovesPointX(int32_t y, int32_t x) {
  // A higher column moves the point right and a higher row moves it left, 48 pixels a cell; both
  // move it down by 16. Cell (12, 11) lies at x = 400 - 48 = 352 and y = 16 * 23 = 368.
  return 400 + 48 * (x - y);
}
int32_t MovesPointY(int32_t y, int32_t x) {
  return 16 * (x + y);
}

// Slot 0 holds the own fighter on side 1, slot 1 another person of side 1 and slot 2 one of side
// 2, each on its own cell far from the others so that their weights do not mix.
class BattleMovesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fight_ = std::make_unique<TQM_Fight>();
    // The cells the tests walk on.
    for (int32_t y = 0; y <= kMovesFieldSize; ++y)
      for (int32_t x = 0; x <= kMovesFieldSize; ++x) {
        fight_->OccupancyAt(y, x).InField = 1;
        fight_->CellAt(y, x).PointX = MovesPointX(y, x);
        fight_->CellAt(y, x).PointY = MovesPointY(y, x);
      }
    // The view is not zero and differs in x and y, so a position computed without it, or with the
    // axes swapped, gives a wrong number.
    fight_->ViewX = 10;
    fight_->ViewY = 20;
    Person(0, kMovesOwnId, 1, 50, 50);
    Person(1, 7002, 1, 10, 10);
    Person(2, 7003, 2, 20, 20);
    // The two counts differ on purpose: slots 3 to 5 are within FighterCount but beyond
    // CampOneCount, which shows by which count a message limits its search.
    fight_->CampOneCount = 3;
    fight_->FighterCount = 6;
  }

  // Fills in identity, side and cell and leaves the other fields of the slot as they are, so a
  // test that calls it again for the same slot must reset the rest itself.
  Human& Person(int32_t slot, int32_t id, uint8_t side, uint8_t row, uint8_t column) {
    Human& h = fight_->CampOne[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Id = h.Number = id;
    h.Side = side;
    h.CellY = row;
    h.CellX = column;
    return h;
  }
  // The id encodes the slot as well as the number: number 50000 in slot 5 becomes 100550000.
  // Placing another fighter in the same slot overwrites the record, and earlier references see the
  // change.
  Human& Npc(int32_t slot, int32_t number, uint8_t row, uint8_t column) {
    Human& h = fight_->CampTwo[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Number = number;
    h.Id = BattleNpcId(slot, number);
    h.Side = 2;
    h.CellY = row;
    h.CellX = column;
    return h;
  }
  // Puts a fighter's weight on its cell, as it stands there before the message.
  void Stand(const Human& h, uint8_t footprint) {
    // Call it while the fighter still has its old cell; the message is then expected to remove the
    // same footprint from there.
    AddFootprintWeight(*fight_, 1, h.CellY, footprint, h.Side, h.CellX);
  }
  uint16_t Weight(int32_t y, int32_t x, uint8_t side) { return fight_->CellAt(y, x).SideWeight[side]; }
  void Receive(uint8_t type, const std::string& body) { ReceiveBattleMessage(*fight_, type, body); }
  // Lists are numbered from 1 as in the messages, hence the - 1. Just the counted slots are
  // copied, because entries behind the count may hold old values.
  std::vector<CellMarker> Markers(int32_t list) const {
    const auto& slots = fight_->MarkerLists[static_cast<size_t>(list - 1)];
    return {slots.begin(), slots.begin() + fight_->MarkerCounts[static_cast<size_t>(list - 1)]};
  }

  // The doubles are declared before the slots that point at them. Members are destroyed in reverse
  // order, so a slot goes before the object it refers to.
  MovesSurroundings around_;
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
  MovesTicker ticker_;
  ScopedGlobal<THudServices> tickerSlot_{HudServices, &ticker_};
  std::unique_ptr<TQM_Fight> fight_;
};

// A marker reduced to the three values the tests compare, leaving out the Used flag.
struct MovesMark {
  int32_t value, x, y;
};
std::vector<MovesMark> MovesMarks(const std::vector<CellMarker>& markers) {
  std::vector<MovesMark> out;
  for (const CellMarker& m : markers) out.push_back({m.Value, m.X, m.Y});
  return out;
}
// Needed by EXPECT_EQ on vectors of marks; it is found through the type's own namespace.
bool operator==(const MovesMark& a, const MovesMark& b) {
  return a.value == b.value && a.x == b.x && a.y == b.y;
}
// GoogleTest picks this up by its name and prints a mark readably when a comparison fails.
void PrintTo(const MovesMark& m, std::ostream* os) {
  *os << "{" << m.value << " x" << m.x << " y" << m.y << "}";
}

// --- 210: cell marks ---

TEST_F(BattleMovesTest, CellMarksFillTheMarkerListsBySubCode) {
  // One row and column pair marks a 4 x 4 block with value 5. The marks are expected row by row,
  // so the order in the list is tested too.
  std::vector<MovesMark> block;
  for (int32_t row = 10; row <= 13; ++row)
    for (int32_t column = 20; column <= 23; ++column) block.push_back({5, column, row});
  // Bodies give the row before the column while the marks list x first: bytes 32, 35 become x 35,
  // y 32. Trailing bytes that make no full record, such as 99 in the block case or 9 in the add
  // case, are ignored. Adding does not replace: cell (6, 5) then holds both the old mark 7 and a
  // new one with value 0.
  struct Case {
    const char* name;
    std::string body;
    std::vector<MovesMark> listOne, listTwo;
  } cases[] = {
      {"flag cell", BattleBytes().Byte(1).Byte(32).Byte(35).Str(), {{7, 6, 5}, {41131, 35, 32}}, {}},
      {"second flag cell", BattleBytes().Byte(1).Byte(53).Byte(52).Str(), {{7, 6, 5}, {41131, 52, 53}}, {}},
      {"other cell", BattleBytes().Byte(1).Byte(35).Byte(32).Str(), {{7, 6, 5}, {41132, 32, 35}}, {}},
      {"blocks, rows outer", BattleBytes().Byte(2).Byte(10).Byte(20).Byte(99).Str(), {{7, 6, 5}}, block},
      {"remove", BattleBytes().Byte(3).Byte(5).Byte(6).Byte(0).Str(), {}, {}},
      {"any flag but 1 removes", BattleBytes().Byte(3).Byte(5).Byte(6).Byte(2).Str(), {}, {}},
      {"add beside the old mark",
       BattleBytes().Byte(3).Byte(5).Byte(6).Byte(1).Byte(9).Str(),
       {{7, 6, 5}, {0, 6, 5}},
       {}},
      {"remove an unmarked cell", BattleBytes().Byte(3).Byte(1).Byte(1).Byte(0).Str(), {{7, 6, 5}}, {}},
      {"sub-code 0", BattleBytes().Byte(0).Byte(1).Byte(1).Str(), {{7, 6, 5}}, {}},
      {"sub-code 6", BattleBytes().Byte(6).Byte(1).Byte(1).Str(), {{7, 6, 5}}, {}},
      {"empty body", "", {{7, 6, 5}}, {}},
  };
  for (const Case& c : cases) {
    fight_->Reset();
    // Each row starts with one mark of value 7 at x 6, y 5 in list one, so both its removal and
    // its survival can be seen.
    EditCellMarker(*fight_, 1, 6, 5, 7, false);
    Receive(210, c.body);
    EXPECT_EQ(MovesMarks(Markers(1)), c.listOne) << c.name;
    EXPECT_EQ(MovesMarks(Markers(2)), c.listTwo) << c.name;
  }
}

TEST_F(BattleMovesTest, CellMarksOfTheThirdListSetOnlyTheValuesThatArrive) {
  // Every slot is filled beforehand, so the test can tell a value that was written from one left
  // alone.
  for (auto& slot : fight_->MarkerLists[2]) slot = {.Used = 1, .Value = 9, .X = 3, .Y = 4};
  fight_->MarkerCounts[2] = 4;
  // Two full values arrive and the two bytes behind them are too short for a third. Slots 2 and 3
  // then get 0, slot 4 keeps its 9, and neither cells nor count change.
  Receive(210, BattleBytes().Byte(4).Int(-5).Int(70000).Byte(1).Byte(2).Str());
  const auto& list = fight_->MarkerLists[2];
  EXPECT_EQ(list[0].Value, -5);
  EXPECT_EQ(list[1].Value, 70000);
  EXPECT_EQ(list[2].Value, 0);
  EXPECT_EQ(list[3].Value, 0);
  EXPECT_EQ(list[4].Value, 9);
  EXPECT_EQ(list[2].X, 3);
  EXPECT_EQ(fight_->MarkerCounts[2], 4);
}

TEST_F(BattleMovesTest, CellMarksSetTheMaximumLifeOfCountedPersonsOnly) {
  Person(4, 7005, 1, 0, 0);      // counted by FighterCount though beyond CampOneCount
  Person(6, 7005, 1, 0, 0);      // beyond FighterCount
  fight_->CampOne[1].Id = 7005;  // a second record with the id
  Human& npc = Npc(0, 100, 0, 0);
  // Slots 1 and 4 carry the same id and both must get 880, so the search goes on after its first
  // match. The second message names a non-player fighter, whose maximum life stays as it is.
  Receive(210, BattleBytes().Byte(5).Int(7005).Int(880).Str());
  Receive(210, BattleBytes().Byte(5).Int(npc.Id).Int(880).Str());
  EXPECT_EQ(fight_->CampOne[1].MaxLife, 880);
  EXPECT_EQ(fight_->CampOne[4].MaxLife, 880);
  EXPECT_EQ(fight_->CampOne[6].MaxLife, 0);
  EXPECT_EQ(npc.MaxLife, 0);
}

TEST_F(BattleMovesTest, CellMarksStopAtACutBodyACellBeyondTheGridOrAFullList) {
  // What was marked before the break stays. Two block rows of four columns give 8; a block from
  // column 248 marks 248, 249 and 250 and stops, giving 3; of the triples the first counts and the
  // third is not reached.
  struct Case {
    const char* name;
    std::string body;
    size_t listOne, listTwo;
  } cases[] = {
      {"single cell without its column", BattleBytes().Byte(1).Byte(32).Str(), 0, 0},
      {"single cell beyond the grid", BattleBytes().Byte(1).Byte(251).Byte(3).Str(), 0, 0},
      // Rows 249 and 250 are marked, row 251 ends the message and the second pair is never read.
      {"block reaching past the grid", BattleBytes().Byte(2).Byte(249).Byte(0).Byte(1).Byte(1).Str(), 0, 8},
      {"block column past the grid", BattleBytes().Byte(2).Byte(0).Byte(248).Str(), 0, 3},
      {"triple beyond the grid",
       BattleBytes().Byte(3).Byte(1).Byte(1).Byte(1).Byte(0).Byte(255).Byte(1).Byte(2).Byte(2).Byte(1).Str(),
       1, 0},
  };
  for (const Case& c : cases) {
    fight_->Reset();
    Receive(210, c.body);
    EXPECT_EQ(Markers(1).size(), c.listOne) << c.name;
    EXPECT_EQ(Markers(2).size(), c.listTwo) << c.name;
  }

  // A full list takes no more and the rest of the message is dropped.
  fight_->Reset();
  // Each mark gets its own x, so the last one, kMarkerSlots - 1, proves that no old mark was
  // pushed out by the new ones.
  for (int32_t k = 0; k < kMarkerSlots; ++k) EditCellMarker(*fight_, 2, k, 0, 1, false);
  Receive(210, BattleBytes().Byte(2).Byte(10).Byte(20).Str());
  EXPECT_EQ(Markers(2).size(), size_t{kMarkerSlots});
  EXPECT_EQ(Markers(2).back().X, kMarkerSlots - 1);
}

// --- 211: a person walks ---

TEST_F(BattleMovesTest, MovePersonStartsTheWalkToTheNewCell) {
  Human& walker = fight_->CampOne[1];
  walker.ActionGauge = 40;
  walker.Stance = 7;
  walker.Placed = 1;
  walker.Facing = 6;
  // The resting place is set 6 and 8 pixels away from the coming destination, which makes the jump
  // span sqrt(36 + 64) = 10.
  walker.RestX = MovesPointX(12, 11) - 81 - 10 - 6;
  walker.RestY = MovesPointY(12, 11) - 91 - 20 - 8;
  Stand(walker, 0);
  Receive(211, BattleMoveBody(7002, 12, 11, 2));
  EXPECT_EQ(walker.CellY, 12);
  EXPECT_EQ(walker.CellX, 11);
  // The destination is the cell point less picture offset and view: 352 - 81 - 10 = 261, and in y
  // 368 - 91 - 20 = 257.
  EXPECT_EQ(walker.DestX, MovesPointX(12, 11) - 81 - 10);
  EXPECT_EQ(walker.DestY, MovesPointY(12, 11) - 91 - 20);
  EXPECT_EQ(walker.Facing, 3);  // down and to the left on the screen
  // The walk spends the gauge and resets the stance; Placed stays 0 until the picture has arrived.
  EXPECT_EQ(walker.ActionGauge, 0);
  EXPECT_EQ(walker.Stance, 0);
  EXPECT_EQ(walker.ActionKind, 1);
  EXPECT_EQ(walker.Placed, 0);
  EXPECT_EQ(walker.JumpKind, 2);
  EXPECT_EQ(walker.JumpSpan, 10);
  EXPECT_EQ(walker.WaypointNo, 0);
  EXPECT_EQ(fight_->CampOneChanged, 1);
  // The weight leaves the old cell and lands on the new one.
  EXPECT_EQ(Weight(10, 10, 1), 0);
  // A standing fighter puts 99 on its own cell and 1 on the neighbouring cell checked here.
  EXPECT_EQ(Weight(12, 11, 1), 99);
  EXPECT_EQ(Weight(11, 11, 1), 1);
}

// A walk to the present cell keeps gauge and facing. The jump byte counts only in a body of
// exactly seven bytes; with six or eight the old JumpKind 4 stays.
TEST_F(BattleMovesTest, MovePersonKeepsGaugeAndJumpFieldsWhenTheyDoNotChange) {
  struct Case {
    const char* name;
    std::string body;
    uint8_t gauge, facing, jumpKind, waypoint;
  } cases[] = {
      // Without a jump the waypoint is the one the walk path set ([destination, destination, own
      // cell]: entry 2); a jump starts from entry 0.
      {"same cell", BattleMoveBody(7002, 10, 10), 40, 5, 4, 2},
      {"no jump byte", BattleMoveBody(7002, 11, 10), 0, 3, 4, 2},
      {"eight bytes carry no jump", BattleBytes().Raw(BattleMoveBody(7002, 11, 10, 1)).Byte(0).Str(), 0, 3, 4,
       2},
      {"jump", BattleMoveBody(7002, 11, 10, 1), 0, 3, 1, 0},
  };
  for (const Case& c : cases) {
    // Person puts the walker back on (10, 10); the fields under test then get values that differ
    // from what a change would write.
    Human& walker = Person(1, 7002, 1, 10, 10);
    walker.ActionGauge = 40;
    walker.Facing = 5;
    walker.JumpKind = 4;
    walker.WaypointNo = 3;
    Receive(211, c.body);
    EXPECT_EQ(walker.ActionGauge, c.gauge) << c.name;
    EXPECT_EQ(walker.Facing, c.facing) << c.name;
    EXPECT_EQ(walker.JumpKind, c.jumpKind) << c.name;
    EXPECT_EQ(walker.WaypointNo, c.waypoint) << c.name;
  }
}

// This message searches by CampOneCount, so slot 3 stays where it is, and the own fighter is left
// out even when its id is named. The changed flag therefore comes from the fallen person's walk.
TEST_F(BattleMovesTest, MovePersonMovesOnlyCountedRecordsOtherThanTheOwnFighter) {
  Person(3, 7004, 1, 30, 30);  // beyond CampOneCount, though FighterCount counts it
  Human& fallen = Person(2, 7003, 2, 20, 20);
  fallen.Down = 1;
  Receive(211, BattleMoveBody(kMovesOwnId, 51, 51));
  Receive(211, BattleMoveBody(7004, 31, 31));
  Receive(211, BattleMoveBody(7003, 21, 21));
  EXPECT_EQ(fight_->CampOne[0].CellY, 50);
  EXPECT_EQ(fight_->CampOne[3].CellY, 30);
  EXPECT_EQ(fight_->CampOneChanged, 1);
  // A fallen person walks but leaves the cell free.
  EXPECT_EQ(fallen.CellY, 21);
  EXPECT_EQ(Weight(21, 21, 2), 0);
}

TEST_F(BattleMovesTest, MovePersonTakesItsProxyFighterAlong) {
  Human& owner = fight_->CampOne[1];
  // The owner refers to its companion by camp-two slot. The slot alone is not enough: the fighter
  // in it must also be a proxy, as number 38179 is and 50000 is not.
  owner.PartnerSlot = 4;
  Human& proxy = Npc(4, 38179, 10, 10);
  proxy.Placed = 1;
  Receive(211, BattleMoveBody(7002, 12, 11));
  EXPECT_EQ(proxy.CellY, 12);
  EXPECT_EQ(proxy.CellX, 11);
  EXPECT_EQ(proxy.Facing, owner.Facing);
  EXPECT_EQ(proxy.DestX, owner.DestX);
  EXPECT_EQ(proxy.DestY, owner.DestY);
  EXPECT_EQ(proxy.ActionKind, 1);
  EXPECT_EQ(proxy.Placed, 0);

  // Another fighter in the partner slot stays where it is.
  Human& guard = Npc(4, 50000, 10, 10);
  // The guard shares the slot with the former proxy, so an unchanged row shows that the number was
  // checked.
  Receive(211, BattleMoveBody(7002, 14, 14));
  EXPECT_EQ(guard.CellY, 10);
}

// Length and cell must be checked before anything is touched. If the weight were taken off first,
// a rejected message would leave the fighter standing on a cell that counts as free.
TEST_F(BattleMovesTest, MovePersonWithACutBodyOrACellBeyondTheGridChangesNothing) {
  Human& walker = fight_->CampOne[1];
  Stand(walker, 0);
  // The three bodies are one byte short, name row 251, and name column 255; the grid ends at 250.
  for (const std::string& body : {BattleMoveBody(7002, 12, 11).substr(0, 5), BattleMoveBody(7002, 251, 11),
                                  BattleMoveBody(7002, 11, 255)}) {
    Receive(211, body);
    EXPECT_EQ(walker.CellY, 10);
    EXPECT_EQ(walker.CellX, 10);
    EXPECT_EQ(walker.ActionKind, 0);
    EXPECT_EQ(Weight(10, 10, 1), 99);
    EXPECT_EQ(fight_->CampOneChanged, 0);
  }
}

TEST_F(BattleMovesTest, MovePersonChecksTheSpecialPlacesOfTheOwnFighter) {
  const std::string kTransfer = std::string{'\x31', '\x1c', '\x05'};
  const std::string kFlee = std::string{'\x9b', '\x1b'};
  const std::string kGoal = std::string(1, '\x11');
  // A row puts the fighter of slot 0 on a cell and lists what must follow. The place counts only
  // with the matching side, and with the matching scene, battle or war kind. For the own person a
  // transfer or flight sends bytes; for a fighter with another id it gives a notice, while a
  // foreign goal gives nothing.
  struct Case {
    const char* name;
    int32_t scene;
    uint8_t warKind;
    int32_t battleId;
    uint8_t side, row, column;
    bool ownPerson;
    std::vector<std::string> queued, contests;
    const char* notice;  // the text after the own fighter's name, or null
    uint16_t result;
  } cases[] = {
      {"transfer side 1", 1750, 1, 0, 1, 117, 113, true, {kTransfer}, {}, nullptr, 0},
      {"transfer side 2", 1751, 1, 0, 2, 38, 67, true, {kTransfer}, {}, nullptr, 0},
      {"transfer side 3", 1750, 1, 0, 3, 70, 54, true, {kTransfer}, {}, nullptr, 0},
      {"transfer of another client", 1750, 1, 0, 1, 117, 113, false, {}, {}, "传送至补给场", 0},
      {"transfer cell of the other side", 1750, 1, 0, 2, 117, 113, true, {}, {}, nullptr, 0},
      {"transfer cell in another scene", 1752, 1, 0, 1, 117, 113, true, {}, {}, nullptr, 0},
      {"flee side 1", 0, 13, 9601, 1, 85, 61, true, {kFlee}, {}, nullptr, 0},
      {"flee side 2", 0, 13, 9601, 2, 27, 70, true, {kFlee}, {}, nullptr, 0},
      {"flee of another client", 0, 13, 9601, 2, 27, 65, false, {}, {}, "逃离战场", 0},
      {"flee row beyond its columns", 0, 13, 9601, 1, 85, 71, true, {}, {}, nullptr, 0},
      {"flee row in another battle", 0, 13, 9602, 1, 85, 61, true, {}, {}, nullptr, 0},
      {"goal side 1", 0, 11, 0, 1, 26, 66, true, {}, {kGoal}, nullptr, 11},
      {"goal side 2", 0, 11, 0, 2, 83, 66, true, {}, {kGoal}, nullptr, 11},
      {"goal of the other side", 0, 11, 0, 2, 26, 66, true, {}, {}, nullptr, 0},
      {"goal of another client", 0, 11, 0, 1, 26, 66, false, {}, {}, nullptr, 0},
  };
  // Each side has its own goal cell, row 26 for side 1 and row 83 for side 2, both in column 66.
  fight_->GoalCellY1 = 26;
  fight_->GoalCellX1 = 66;
  fight_->GoalCellY2 = 83;
  fight_->GoalCellX2 = 66;
  fight_->GoalPersonForSide1 = fight_->GoalPersonForSide2 = kMovesOwnId;
  for (const Case& c : cases) {
    around_.scene = c.scene;
    around_.queued.clear();
    around_.contests.clear();
    ticker_.notices.clear();
    fight_->WarKind = c.warKind;
    fight_->BattleId = c.battleId;
    fight_->ResultCode = 0;
    // Id 7100 makes slot 0 a fighter that is not the own person, which stands for the rows of
    // another client.
    Human& own = Person(0, c.ownPerson ? kMovesOwnId : 7100, c.side, c.row, c.column);
    own.Name.assign("Wu");
    // Whoever moves, and even when nobody does, the own fighter's place is looked at.
    Receive(211, BattleMoveBody(7999, 3, 3));
    EXPECT_EQ(around_.queued, c.queued) << c.name;
    EXPECT_EQ(around_.contests, c.contests) << c.name;
    EXPECT_EQ(fight_->ResultCode, c.result) << c.name;
    if (c.notice) {
      EXPECT_EQ(ticker_.notices, std::vector<std::string>{"Wu" + Utf8ToGb(c.notice)}) << c.name;
      EXPECT_EQ(ticker_.colours.back(), 0) << c.name;
    } else {
      EXPECT_TRUE(ticker_.notices.empty()) << c.name;
    }
  }
  // The goal counts only for the person named for it.
  fight_->GoalPersonForSide1 = 7002;
  around_.contests.clear();
  Person(0, kMovesOwnId, 1, 26, 66);
  fight_->WarKind = 11;
  Receive(211, BattleMoveBody(7999, 3, 3));
  EXPECT_TRUE(around_.contests.empty());
}

// Marks are counted per cell and per formation, and art 412801 uses index 1. A walk by the own
// side lowers that count on the marked cells. The own fighter's marks go as well although it does
// not walk, while the other side's marks stay.
TEST_F(BattleMovesTest, MovePersonTakesTheFormationMarksOffTheirCells) {
  struct Case {
    const char* name;
    int32_t slot, id;
    uint8_t side;
    int32_t art;
    int32_t marksLeft;
  } cases[] = {
      {"walker of the own side", 1, 7002, 1, 412801, 0},
      {"own fighter, who does not walk", 0, kMovesOwnId, 1, 412801, 0},
      {"walker of the other side", 2, 7003, 2, 412801, 1},
      {"no formation", 1, 7002, 1, 0, 1},
      {"formation art outside the four", 1, 7002, 1, 413101, 1},
  };
  for (const Case& c : cases) {
    Human& h = fight_->CampOne[static_cast<size_t>(c.slot)];
    h.Side = c.side;
    h.FormationArt = c.art;
    // All marks are cleared before two are set, so the remaining entries point at cell (0, 0),
    // whose count is checked below.
    h.FormationMarks = {};
    h.FormationMarks[0] = {.CellX = 12, .CellY = 9};
    h.FormationMarks[1] = {.CellX = 13, .CellY = 9};
    fight_->CellAt(9, 12).MarkCount = {0, 1, 0, 0};
    fight_->CellAt(9, 13).MarkCount = {0, 1, 0, 0};
    // The target is the cell the fighter already stands on, so marks are taken off even without a
    // change of place.
    Receive(211, BattleMoveBody(c.id, h.CellY, h.CellX));
    EXPECT_EQ(fight_->CellAt(9, 12).MarkCount[1], c.marksLeft) << c.name;
    EXPECT_EQ(fight_->CellAt(9, 13).MarkCount[1], c.marksLeft) << c.name;
    // Three unmarked cells (0, 0) never go below 0.
    EXPECT_EQ(fight_->CellAt(0, 0).MarkCount[1], 0) << c.name;
    // Side and art are put back, or the formation left over from this row would take part in the
    // next one.
    h.Side = c.slot == 2 ? 2 : 1;
    h.FormationArt = 0;
  }
}

// --- 212: a non-player fighter walks ---

TEST_F(BattleMovesTest, MoveNpcWalksTheFighterOfTheSlotWithItsFootprint) {
  Human& npc = Npc(5, 50000, 30, 30);
  // The block covers its cell and the cells before it in both directions: from (30, 30) it is rows
  // and columns 29 to 30, and after the walk rows 32 to 33.
  npc.SizeClass = 4;  // a 2 x 2 block ending at its cell
  npc.ActionGauge = 30;
  Stand(npc, 4);
  fight_->FighterCount = 0;  // plays no part here
  Receive(212, BattleMoveBody(npc.Id, 33, 30, 1));
  EXPECT_EQ(npc.CellY, 33);
  EXPECT_EQ(npc.CellX, 30);
  EXPECT_EQ(npc.Facing, 3);  // down the rows: to the lower left on the screen
  // 91 joins the picture offset 81 and the view's 10: 400 + 48 * (30 - 33) - 91 = 165.
  EXPECT_EQ(npc.DestX, MovesPointX(33, 30) - 91);
  EXPECT_EQ(npc.ActionKind, 1);
  EXPECT_EQ(npc.ActionGauge, 0);
  EXPECT_EQ(npc.JumpKind, 1);
  // A walk in camp two raises that camp's flag alone.
  EXPECT_EQ(fight_->CampTwoChanged, 1);
  EXPECT_EQ(fight_->CampOneChanged, 0);
  // Old and new block do not overlap, so four cells must be empty and four must be full.
  for (auto [y, x] : {std::pair{29, 29}, {29, 30}, {30, 29}, {30, 30}}) EXPECT_EQ(Weight(y, x, 2), 0);
  for (auto [y, x] : {std::pair{32, 29}, {32, 30}, {33, 29}, {33, 30}}) EXPECT_EQ(Weight(y, x, 2), 99);
}

TEST_F(BattleMovesTest, MoveNpcIgnoresIdsThatDoNotNameTheSlotsFighter) {
  Human& npc = Npc(5, 50000, 30, 30);
  // Both parts of the id have to fit: the slot must exist and hold a fighter with that very
  // number. 199999999 would mean slot 999, and a negative id or a person's id names no slot.
  struct Case {
    const char* name;
    std::string body;
  } cases[] = {
      {"another number in the slot", BattleMoveBody(BattleNpcId(5, 50001), 31, 31)},
      {"a person id", BattleMoveBody(7002, 31, 31)},
      {"a slot beyond the camp", BattleMoveBody(199999999, 31, 31)},
      {"a negative id", BattleMoveBody(-100000, 31, 31)},
      {"a cut body", BattleMoveBody(npc.Id, 31, 31).substr(0, 5)},
      {"a cell beyond the grid", BattleMoveBody(npc.Id, 31, 251)},
  };
  for (const Case& c : cases) {
    Receive(212, c.body);
    EXPECT_EQ(npc.CellY, 30) << c.name;
    EXPECT_EQ(npc.CellX, 30) << c.name;
    EXPECT_EQ(fight_->CampTwoChanged, 0) << c.name;
  }
  // Person 7002 was named in one of the bodies but message 212 does not move persons.
  EXPECT_EQ(fight_->CampOne[1].CellY, 10);
}

// --- 227: a fighter is placed ---

TEST_F(BattleMovesTest, MoveFighterPlacesPersonsAndNonPlayerFightersAtOnce) {
  Human& person = fight_->CampOne[2];
  // Being placed also brings a hidden person back into view.
  person.Hidden = 1;
  Stand(person, 0);
  Human& npc = Npc(3, 50000, 40, 40);
  npc.SizeClass = 3;
  Stand(npc, 3);
  Receive(227, BattleBytes().Int(7003).Byte(22).Byte(24).Byte(6).Str());
  EXPECT_EQ(person.Hidden, 0);
  EXPECT_EQ(person.CellY, 22);
  EXPECT_EQ(person.CellX, 24);
  EXPECT_EQ(person.Facing, 6);
  // Screen position and destination are equal right after the message: the fighter is set down,
  // not sent walking as by 211 and 212.
  EXPECT_EQ(person.ScreenX, MovesPointX(22, 24) - 91);
  EXPECT_EQ(person.ScreenY, MovesPointY(22, 24) - 111);
  EXPECT_EQ(person.DestX, person.ScreenX);
  EXPECT_EQ(person.DestY, person.ScreenY);
  EXPECT_EQ(Weight(20, 20, 2), 0);
  EXPECT_EQ(Weight(22, 24, 2), 99);

  Receive(227, BattleBytes().Int(npc.Id).Byte(45).Byte(44).Byte(2).Str());
  EXPECT_EQ(npc.CellY, 45);
  EXPECT_EQ(npc.CellX, 44);
  EXPECT_EQ(npc.Facing, 2);
  EXPECT_EQ(npc.InUse, 1);
  EXPECT_EQ(npc.ScreenX, MovesPointX(45, 44) - 91);
  // Size class 3 covers three rows and columns ending at the cell: 38 to 40 before, and rows 43 to
  // 45 with columns 42 to 44 after, so opposite corners are checked.
  EXPECT_EQ(Weight(38, 38, 2), 0);
  EXPECT_EQ(Weight(43, 42, 2), 99);
  EXPECT_EQ(Weight(45, 44, 2), 99);
  EXPECT_EQ(fight_->CampOneChanged, 1);
}

TEST_F(BattleMovesTest, MoveFighterSetsTheStepFlagsUnlessItsBodyBreaks) {
  Human& fallen = fight_->CampOne[1];
  fallen.Down = 1;
  // If the id matches nobody, the flags are set even when the body ends after the id. If it
  // matches a person, a missing byte or a column beyond 250 stops the message before it moves the
  // person or sets a flag.
  struct Case {
    const char* name;
    std::string body;
    uint8_t flags;
    uint8_t row;  // of the fallen person afterwards
  } cases[] = {
      {"fallen person", BattleBytes().Int(7002).Byte(11).Byte(12).Byte(0).Str(), 1, 11},
      {"nobody", BattleBytes().Int(7999).Byte(13).Byte(12).Byte(0).Str(), 1, 11},
      {"nobody, body cut", BattleBytes().Int(7999).Str(), 1, 11},
      {"person, body cut", BattleBytes().Int(7002).Byte(14).Byte(12).Str(), 0, 11},
      {"cell beyond the grid", BattleBytes().Int(7002).Byte(14).Byte(252).Byte(0).Str(), 0, 11},
  };
  for (const Case& c : cases) {
    Receive(227, c.body);
    EXPECT_EQ(fight_->CampOneChanged, c.flags) << c.name;
    EXPECT_EQ(fight_->JudgeRequest, c.flags) << c.name;
    EXPECT_EQ(fight_->CellFlagsDirty, c.flags) << c.name;
    EXPECT_EQ(fallen.CellY, c.row) << c.name;
    fight_->CampOneChanged = 0;
  }
  // A fallen person leaves its new cell free.
  EXPECT_EQ(Weight(11, 12, 1), 0);
}

TEST_F(BattleMovesTest, MoveFighterOfTheOwnPersonInWarKindTwentyShiftsTheView) {
  // Both conditions are needed: war kind 20 and the own person. Then the view jumps from 10 to
  // -1400 and the centring entries 2 and 3 get a request; in the other rows view and requests stay
  // as they were.
  struct Case {
    uint8_t warKind;
    int32_t id;
    int32_t viewX, shiftX, shiftY;
  } cases[] = {
      {20, kMovesOwnId, -1400, 3508, 92},
      {20, 7002, 10, 0, 0},
      {19, kMovesOwnId, 10, 0, 0},
  };
  for (const Case& c : cases) {
    fight_->WarKind = c.warKind;
    fight_->ViewX = 10;
    fight_->ViewShiftRequest = {};
    Receive(227, BattleBytes().Int(c.id).Byte(40).Byte(40).Byte(0).Str());
    EXPECT_EQ(fight_->ViewX, c.viewX) << c.id;
    EXPECT_EQ(fight_->ViewShiftRequest[2], c.shiftX) << c.id;
    EXPECT_EQ(fight_->ViewShiftRequest[3], c.shiftY) << c.id;
    EXPECT_EQ(fight_->ViewShiftRequest[0], 0) << c.id;
  }
}

// --- 226: formation state ---

std::string MovesFormation(int32_t id, uint8_t formation, uint8_t state, uint8_t extra) {
  // One record is seven bytes: a four-byte id and three single bytes. Records may follow one
  // another in a body.
  return BattleBytes().Int(id).Byte(formation).Byte(state).Byte(extra).Str();
}

TEST_F(BattleMovesTest, FormationStateSetsFormationsOfTheOwnSide) {
  // Numbers 1 to 4 stand for arts 412701 to 413001 in steps of 100, so 2 gives 412801. State 9
  // means formed and other states clear that flag; state and extra byte are stored as they come. A
  // held art is not replaced, 0 cancels it, and 5 sets none. Notices appear for the own fighter
  // alone.
  struct Case {
    const char* name;
    int32_t slot;
    int32_t artBefore;
    uint8_t formedBefore;
    std::string body;
    int32_t art;
    uint8_t formed, byte1, byte2;
    std::vector<const char*> notices;
  } cases[] = {
      {"new formation", 1, 0, 0, MovesFormation(7002, 2, 3, 4), 412801, 0, 3, 4, {}},
      {"formed", 1, 0, 0, MovesFormation(7002, 3, 9, 1), 412901, 1, 9, 1, {}},
      {"own fighter formed", 0, 0, 0, MovesFormation(kMovesOwnId, 4, 9, 0), 413001, 1, 9, 0, {"阵型成立"}},
      {"held formation stays", 1, 412701, 1, MovesFormation(7002, 2, 5, 6), 412701, 0, 5, 6, {}},
      {"formation above four", 1, 0, 0, MovesFormation(7002, 5, 9, 2), 0, 1, 9, 2, {}},
      {"cancel", 1, 412801, 1, MovesFormation(7002, 0, 3, 0), 0, 0, 3, 0, {}},
      // clang-format off
      {"own cancel, formed", 0, 412801, 1, MovesFormation(kMovesOwnId, 0, 9, 0), 0, 1, 9, 0,
       {"取消布阵", "阵型成立"}},
      // clang-format on
      {"other side", 2, 0, 0, MovesFormation(7003, 2, 9, 9), 0, 0, 0, 0, {}},
      {"beyond FighterCount", 7, 0, 0, MovesFormation(7008, 2, 9, 9), 0, 0, 0, 0, {}},
      {"non-player id", 1, 0, 0, MovesFormation(BattleNpcId(0, 7002), 2, 9, 9), 0, 0, 0, 0, {}},
  };
  // This person has the right side and a matching id, so its slot beyond FighterCount is the one
  // reason to skip it.
  Person(7, 7008, 1, 5, 5);
  for (const Case& c : cases) {
    ticker_.notices.clear();
    Human& h = fight_->CampOne[static_cast<size_t>(c.slot)];
    h.FormationArt = c.artBefore;
    h.FormationFormed = c.formedBefore;
    // Zeroed for each row, so rows that expect 0 show that the message did not reach the fighter.
    h.FormationByte1 = h.FormationByte2 = 0;
    Receive(226, c.body);
    EXPECT_EQ(h.FormationArt, c.art) << c.name;
    EXPECT_EQ(h.FormationFormed, c.formed) << c.name;
    EXPECT_EQ(h.FormationByte1, c.byte1) << c.name;
    EXPECT_EQ(h.FormationByte2, c.byte2) << c.name;
    std::vector<std::string> want;
    for (const char* n : c.notices) want.push_back(Utf8ToGb(n));
    EXPECT_EQ(ticker_.notices, want) << c.name;
  }
}

TEST_F(BattleMovesTest, FormationStateCancelKeepsTheOwnFormationNumberAndFreesTheMarks) {
  Human& own = fight_->CampOne[0];
  // Art 412901 is formation 3, whose marks are counted at index 2. The cell starts with 2 marks
  // there, and the cancel takes off just one.
  own.FormationArt = 412901;
  own.FormationMarks[0] = {.CellX = 51, .CellY = 50};
  fight_->CellAt(50, 51).MarkCount = {0, 0, 2, 0};
  Receive(226, MovesFormation(kMovesOwnId, 0, 0, 0));
  EXPECT_EQ(own.OwnFormationNo, 3);
  EXPECT_EQ(own.FormationArt, 0);
  EXPECT_EQ(fight_->CellAt(50, 51).MarkCount[2], 1);

  // With no formation held there is no number to keep: the message ends there.
  Receive(226, MovesFormation(kMovesOwnId, 0, 9, 0) + MovesFormation(7002, 1, 0, 0));
  EXPECT_EQ(own.OwnFormationNo, 3);
  EXPECT_EQ(own.FormationFormed, 0);
  EXPECT_EQ(fight_->CampOne[1].FormationArt, 0);
}

TEST_F(BattleMovesTest, FormationStateMatchesFreeSlotsAndStopsAtACutRecord) {
  Human& vacant = fight_->CampOne[1];
  vacant.InUse = 0;  // the search does not look at InUse
  Human& other = fight_->CampOne[4];
  // An empty record with just id and side, in a slot below FighterCount, so it would match if its
  // record were complete.
  other = Human{};
  other.Id = 7005;
  other.Side = 1;
  // The second record has six of its seven bytes. It is dropped as a whole, while the first one
  // has already been carried out and stays in force.
  const std::string body = MovesFormation(7002, 1, 0, 0) + MovesFormation(7005, 2, 0, 0).substr(0, 6);
  Receive(226, body);
  EXPECT_EQ(vacant.FormationArt, 412701);
  EXPECT_EQ(other.FormationArt, 0);
}

}  // namespace
