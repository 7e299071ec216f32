// The start of a battle on a small fixture field: the own fighter from the own character, the NPCs
// from the NPC list and from start cells, the cell points, the placement on start cells with its
// turns and shifts, the fixed cells of the zone battles and the standing count by side.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/battle_director.h"
#include "battle/battle_startup.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/role_tables.h"
#include "link/server_link.h"
#include "support/battle_field_fixture.h"
#include "support/item_table_fixture.h"
#include "support/npc_file_writer.h"
#include "support/null_fight_surroundings.h"
#include "support/null_own_person_link.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

constexpr int32_t kStartupOwnId = 4242;

class StartupSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonId() override { return kStartupOwnId; }
  std::string OwnName() override { return "hero"; }
  uint16_t OwnOrgId() override { return 77; }
  int32_t OwnAttribute(int32_t number) override { return number * 100; }
  uint8_t OwnProfession() override { return 3; }
  uint8_t OwnFactionRank() override { return 4; }
  int16_t OwnStatusWord(int32_t kind) override { return static_cast<int16_t>(kind + 10); }
  std::optional<std::string> OwnCrossServerPrefix() override { return prefix; }
  std::string MapObjectName(int32_t index) override { return "object" + std::to_string(index); }
  int32_t OwnBoatState() override { return boatState; }
  uint8_t RandomTableByte(int32_t row, int32_t) override {
    return tableByRow ? static_cast<uint8_t>(row) : randomByte;
  }
  std::optional<int32_t> ControlPanelLifeFor(int32_t owner) override {
    if (owner == 555) return 999;
    return {};
  }
  std::optional<std::string> prefix;
  int32_t boatState = 0;
  uint8_t randomByte = 0;
  bool tableByRow = false;
};

// A field of rows and columns 1..20 (grid 0..30) with side 1 starting on row 2 and side 2 on row 18.
BattleFieldFixture StartupField() {
  BattleFieldFixture field;
  field.sideOneCells = {{2, 5}, {2, 6}, {2, 7}};
  field.sideTwoCells = {{18, 5}, {18, 6}, {18, 7}};
  return field;
}

// Three definitions; 302 has the size byte 45.
std::vector<NpcRecord> StartupNpcDefinitions() {
  std::vector<NpcRecord> records{PlainNpc(300, "wolf"), PlainNpc(301, "bear"), PlainNpc(302, "big")};
  records[2].battleBody = 45;
  return records;
}

struct StartupFixture : ::testing::Test {
  StartupSurroundings around;
  ScopedGlobal<TFightSurroundings> scoped{FightSurroundings, &around};
  SceneResourceRoot root;  // the first battle writes the character's button file here
  ScopedNpcDefinitions npcs{StartupNpcDefinitions()};
  std::unique_ptr<TQM_Fight> fight = std::make_unique<TQM_Fight>();

  // The field as the director leaves it before the start-up (grid size from the field's height),
  // with the cell points for the tests that place fighters without the whole start-up.
  void Lay(const BattleFieldFixture& field) {
    LayBattleField(*fight, field);
    RestartTimersAndView(*fight);
    ComputeCellPoints(*fight);
  }
  void ListNpc(int32_t number, uint8_t count, uint16_t nameIndex = 0, const std::string& name = "") {
    TQM_Fight::NpcListEntry& entry = fight->NpcList[fight->NpcListCount++];
    entry.Number = number;
    entry.Count = count;
    entry.NameIndex = nameIndex;
    entry.Name.assign(name);
  }
  const BattleCell& Cell(int32_t y, int32_t x) { return fight->CellAt(y, x); }
};

TEST_F(StartupFixture, StartUpBuildsOwnFighterAndNpcsAndPlacesThemFacingEachOther) {
  Lay(StartupField());
  fight->WarKind = 1;
  fight->CampOne[0].Side = 1;
  fight->NpcCount = 3;
  ListNpc(300, 2);
  ListNpc(301, 1, 12, "named");
  StartUp(*fight);

  const Human& own = fight->CampOne[0];
  EXPECT_EQ(own.Id, kStartupOwnId);
  EXPECT_EQ(own.Number, kStartupOwnId);
  EXPECT_EQ(own.Name.str(), "hero");
  EXPECT_EQ(own.OrgId, 77);
  EXPECT_EQ(own.Life, 2400);
  EXPECT_EQ(own.MaxLife, 2300);
  EXPECT_EQ(own.InnerForce, 2700);
  EXPECT_EQ(own.MoneyAtStart, 6000);
  EXPECT_EQ(own.RankA, 3);
  EXPECT_EQ(own.RankB, 4);
  EXPECT_EQ(own.Status[1], 11);
  EXPECT_EQ(own.Status[27], 37);
  EXPECT_EQ(own.Status[0], 0);

  // Three side-1 cells and JoinOrder 0: the own fighter takes the first side-1 cell of the scan.
  EXPECT_EQ(own.CellY, 2);
  EXPECT_EQ(own.CellX, 5);
  EXPECT_EQ(own.StartPlaced, 1);
  EXPECT_EQ(own.DestX, Cell(2, 5).PointX - 81);
  EXPECT_EQ(own.ScreenY, Cell(2, 5).PointY - 91);
  // The other side's start point is the last side-2 cell scanned, (18, 7).
  EXPECT_EQ(own.Facing,
            FacingTowards(Cell(18, 7).PointX, Cell(18, 7).PointY, Cell(2, 5).PointX, Cell(2, 5).PointY, 0));

  // Two copies of 300, then 301 named by its map object and then by the list's own name. In war kind
  // 1 an NPC may also stand next to a start cell of its side: the row before the side-2 row comes first.
  ASSERT_EQ(fight->CampTwoCount, 3);
  for (int32_t j = 0; j < 3; ++j) {
    const Human& npc = fight->CampTwo[j];
    SCOPED_TRACE(j);
    EXPECT_EQ(npc.InUse, 1);
    EXPECT_EQ(npc.Side, 2);
    EXPECT_EQ(npc.StartPlaced, 1);
    EXPECT_EQ(npc.CellY, 17);
    EXPECT_EQ(npc.CellX, 4 + j);
    EXPECT_EQ(npc.MoveCellX, npc.CellX);
    EXPECT_EQ(npc.Facing, FacingTowards(Cell(2, 7).PointX, Cell(2, 7).PointY, Cell(17, 4 + j).PointX,
                                        Cell(17, 4 + j).PointY, 0));
  }
  EXPECT_EQ(fight->CampTwo[0].Id, NpcFighterId(0, 300));
  EXPECT_EQ(fight->CampTwo[1].Id, NpcFighterId(1, 300));
  EXPECT_EQ(fight->CampTwo[2].Id, NpcFighterId(2, 301));
  EXPECT_EQ(fight->CampTwo[0].Name.str(), "wolf");
  EXPECT_EQ(fight->CampTwo[0].Life, 3000);
  EXPECT_EQ(fight->CampTwo[0].MaxLife, 3005);
  EXPECT_EQ(fight->CampTwo[2].Name.str(), "named");
  EXPECT_EQ(fight->CampTwo[2].NameIndex, 12);
  EXPECT_EQ(fight->MaxSide, 2);

  EXPECT_EQ(fight->CampOneCount, 1);
  EXPECT_EQ(fight->FighterCount, 4);
  EXPECT_EQ(fight->SideOneCount, 1);
  EXPECT_EQ(fight->Fighters[1].Id, fight->CampTwo[0].Id);
  EXPECT_EQ(fight->NpcCountAtStart, 3);
  EXPECT_EQ(fight->SetupDone, 1);
  EXPECT_EQ(fight->CurrentCommand(), 0);
  EXPECT_EQ(fight->CampOne[0].ActionGauge, 0);
  // Persons weigh on the cells around them but not on start cells.
  EXPECT_EQ(Cell(2, 5).SideWeight[1], 0);
  // The first battle of the character writes its button layout.
  EXPECT_TRUE(root.Dir().Read("prlfile/Btn4242.prl").size() == 35 * 8);
}

TEST_F(StartupFixture, NpcNameComesFromMapObjectAndSizeByteGivesFootprint) {
  Lay(StartupField());
  fight->WarKind = 1;
  fight->NpcCount = 1;
  ListNpc(302, 1, 9);
  StartUp(*fight);
  const Human& npc = fight->CampTwo[0];
  EXPECT_EQ(npc.Name.str(), "object9");
  EXPECT_EQ(npc.ShapeCode, 45);
  EXPECT_EQ(npc.SizeClass, 4);
  EXPECT_EQ(npc.ShapeUnit, 5);
  EXPECT_EQ(npc.SpanX, 1);
  EXPECT_EQ(npc.SpanY, 1);
}

TEST_F(StartupFixture, WithoutSideTwoStartCellsSideOneFacesTheFarCorner) {
  BattleFieldFixture field = StartupField();
  field.sideTwoCells.clear();
  Lay(field);
  fight->WarKind = 1;
  fight->CampOne[0].Side = 1;
  StartUp(*fight);
  const Human& own = fight->CampOne[0];
  EXPECT_EQ(own.CellY, 2);
  EXPECT_EQ(own.Facing, FacingTowards(-100, -100, Cell(2, 5).PointX, Cell(2, 5).PointY, 0));
}

TEST_F(StartupFixture, CellPointsFollowTheIsometricGridAndGridStopsAt250) {
  fight->FieldWidth = 1000;
  fight->FieldHeight = 16 * 300;
  fight->ViewX = 50;
  ComputeCellPoints(*fight);
  EXPECT_EQ(fight->GridSize, 250);
  EXPECT_EQ(fight->ViewX, 0);
  EXPECT_EQ(fight->GridOriginX, 404);
  EXPECT_EQ(fight->GridOriginY, -2400);
  EXPECT_EQ(Cell(7, 3).BaseX, 404 + 48 * (3 - 7));
  EXPECT_EQ(Cell(7, 3).BaseY, -2400 + 16 * 10);
  EXPECT_EQ(Cell(250, 250).PointY, -2400 + 16 * 500);
}

// JoinOrder spreads the persons of a side over its start cells; the last cell takes whoever is left.
TEST_F(StartupFixture, JoinOrderChoosesTheOwnStartCell) {
  struct Case {
    uint8_t ownJoin;
    uint8_t column;
  };
  const Case cases[] = {{0, 5}, {1, 6}, {2, 7}, {3, 5}, {4, 6}};
  Lay(StartupField());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ownJoin));
    fight->CampOne = {};
    fight->WarKind = 1;
    uint8_t next = 0;
    for (int32_t k = 0; k < 5; ++k) {
      Human& person = fight->CampOne[k];
      person.InUse = 1;
      person.Side = 1;
      if (k == 0) {
        person.JoinOrder = c.ownJoin;
      } else {
        if (next == c.ownJoin) ++next;
        person.JoinOrder = next++;
      }
    }
    fight->CampOneCount = 5;
    PlaceFighters(*fight);
    EXPECT_EQ(fight->CampOne[0].CellY, 2);
    EXPECT_EQ(fight->CampOne[0].CellX, c.column);
    int32_t placed = 0;
    for (int32_t k = 0; k < 5; ++k) placed += fight->CampOne[k].StartPlaced;
    EXPECT_EQ(placed, 3);
  }
}

// Enemies of war kinds 4 and 8 step back from their start line; a shift that would leave the grid
// stops at its edge instead of wrapping round to the far side.
TEST_F(StartupFixture, EnemyShiftsStayOnTheGrid) {
  struct Case {
    uint8_t warKind;
    uint8_t lineAxis;
    int32_t npcCount;
    int32_t boatState;
    uint8_t randomByte;
    BattleFieldCell start;
    BattleFieldCell want;
  };
  const Case cases[] = {
      // Axis 0: rows move by (7 - NpcCount) div 2, columns by the draw + 3.
      {4, 0, 1, 0, 2, {3, 31}, {6, 36}},
      {4, 0, 20, 0, 0, {3, 31}, {0, 34}},
      // Axis 1: the other way round; beyond the last cell stops there.
      {4, 1, 20, 0, 1, {31, 3}, {35, 0}},
      {4, 1, 1, 0, 3, {31, 39}, {37, 40}},
      // War kind 8 at sea: columns move back by the draw + 4.
      {8, 0, 1, 4, 3, {5, 2}, {5, 0}},
      {8, 0, 1, 4, 1, {5, 9}, {5, 4}},
      {8, 0, 1, 0, 1, {5, 9}, {5, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int{c.warKind} << " axis " << int{c.lineAxis} << " npcs "
                                    << c.npcCount);
    fight = std::make_unique<TQM_Fight>();
    around.boatState = c.boatState;
    around.randomByte = c.randomByte;
    BattleFieldFixture field;
    field.height = 16 * 40;
    field.lastRow = field.lastColumn = 40;
    field.sideTwoCells = {c.start};
    Lay(field);
    fight->WarKind = c.warKind;
    fight->LineAxis = c.lineAxis;
    fight->NpcCount = c.npcCount;
    fight->CampOne[0].Side = 1;
    Human& npc = fight->CampTwo[0];
    npc.InUse = 1;
    npc.Side = 2;
    npc.Life = 10;
    npc.Number = 300;
    fight->CampTwoCount = 1;
    PlaceFighters(*fight);
    EXPECT_EQ(npc.StartPlaced, 1);
    EXPECT_EQ(npc.CellY, c.want.y);
    EXPECT_EQ(npc.CellX, c.want.x);
    EXPECT_EQ(npc.MoveCellY, c.want.y);
    EXPECT_EQ(npc.DestX, Cell(c.want.y, c.want.x).PointX - 81);
  }
}

// The shifts draw from the director's table with a cursor that may be negative: the row is the sum
// taken in 64 bits and then mod 256, never a negative index.
TEST_F(StartupFixture, RandomDrawWithNegativeCursorReadsRowsZeroTo255) {
  around.tableByRow = true;
  struct Case {
    int32_t cursor, index, n;
    uint8_t want;
  };
  const Case cases[] = {
      {-300, 5, 255, 217}, {INT32_MIN, -1, 200, 55}, {INT32_MAX, 1, 255, 0}, {-1, 0, 255, 0}};
  for (const Case& c : cases) {
    fight->RandomCursor = c.cursor;
    EXPECT_EQ(RandomDraw(*fight, c.index, c.n), c.want) << c.cursor << "+" << c.index;
  }
}

TEST_F(StartupFixture, NpcsThatFindNoCellLeaveTheBattleInKindsThatNeedAStartCell) {
  BattleFieldFixture field = StartupField();
  field.sideTwoCells = {{18, 5}};
  Lay(field);
  fight->WarKind = 12;
  fight->NpcCount = 3;
  ListNpc(300, 3);
  StartUp(*fight);
  EXPECT_EQ(fight->CampTwo[0].InUse, 1);
  EXPECT_EQ(fight->CampTwo[1].InUse, 0);
  EXPECT_EQ(fight->CampTwo[2].InUse, 0);
  EXPECT_EQ(fight->CampTwoCount, 1);
  EXPECT_EQ(fight->NpcCount, 1);
}

// NpcCount is cut to what the side-2 start cells hold: in kind 1 the first cell with its field
// neighbours, in kind 4 every start cell.
TEST_F(StartupFixture, SideTwoCapacityCutsTheNpcCount) {
  struct Case {
    uint8_t warKind;
    int32_t want;
  };
  // The first side-2 cell (18, 5) has all eight neighbours in the field: 2 for itself and the cell
  // above, 7 for the others; kind 4 counts its three start cells.
  const Case cases[] = {{1, 9}, {4, 3}, {6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.warKind});
    fight = std::make_unique<TQM_Fight>();
    Lay(StartupField());
    fight->WarKind = c.warKind;
    fight->NpcCount = 12;
    SetupNpcs(*fight);
    EXPECT_EQ(fight->NpcCount, c.want);
  }
}

TEST_F(StartupFixture, KindThreeMakesItsNpcsFromTheStartCells) {
  BattleFieldFixture field = StartupField();
  field.startNpcs = {{10, 4, 301, 2}, {12, 8, 300, 3}};
  Lay(field);
  fight->WarKind = 3;
  fight->CampOne[0].Side = 1;
  StartUp(*fight);
  ASSERT_EQ(fight->NpcCount, 2);
  const Human& first = fight->CampTwo[0];
  EXPECT_EQ(first.Number, 301);
  EXPECT_EQ(first.Id, NpcFighterId(0, 301));
  EXPECT_EQ(first.Name.str(), "bear");
  EXPECT_EQ(first.Side, 2);
  EXPECT_EQ(first.CellY, 10);
  EXPECT_EQ(first.CellX, 4);
  EXPECT_EQ(fight->CampTwo[1].Side, 3);
  EXPECT_EQ(fight->CampTwo[1].CellX, 8);
  EXPECT_EQ(fight->MaxSide, 3);
  // The own fighter stands on the first cell of its side.
  EXPECT_EQ(fight->CampOne[0].CellY, 2);
  EXPECT_EQ(fight->CampOne[0].CellX, 5);
}

TEST_F(StartupFixture, OwnFighterValuesByWarKind) {
  struct Case {
    uint8_t warKind;
    uint8_t roleNo;
    int32_t life;
    int32_t innerForce;
  };
  const Case cases[] = {
      {15, 0, 1000, 1000}, {11, 5, 40000, 1000},  {11, 28, 12000, 1000}, {11, 30, 20000, 1000},
      {11, 0, 2400, 1000}, {13, 10, 15000, 2000}, {13, 22, 90000, 1500}, {13, 40, 2400, 2700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.warKind} << "/" << int{c.roleNo});
    fight->CampOne[0] = Human{};
    fight->WarKind = c.warKind;
    fight->CampOne[0].RoleNo = c.roleNo;
    SetupOwnFighter(*fight);
    EXPECT_EQ(fight->CampOne[0].Life, c.life);
    EXPECT_EQ(fight->CampOne[0].InnerForce, c.innerForce);
  }
}

TEST_F(StartupFixture, OwnFighterNameAndKindNineteen) {
  around.prefix = "srv";
  fight->ViewMode = 6;
  SetupOwnFighter(*fight);
  EXPECT_EQ(fight->CampOne[0].Name.str(), "srv hero");
  EXPECT_EQ(fight->CampOne[0].Hidden, 1);

  // The hero battle keeps the id the server gave and clears the status words.
  fight = std::make_unique<TQM_Fight>();
  fight->WarKind = 19;
  fight->CampOne[0].Id = 88;
  fight->CampOne[0].Status[5] = 3;
  SetupOwnFighter(*fight);
  EXPECT_EQ(fight->CampOne[0].Number, 88);
  EXPECT_EQ(fight->CampOne[0].Id, 88);
  EXPECT_EQ(fight->CampOne[0].Status[5], 0);
  EXPECT_TRUE(fight->CampOne[0].Name.empty());
}

TEST_F(StartupFixture, ZoneBattlesPutTheOwnFighterOnFixedCells) {
  struct Case {
    uint8_t warKind;
    int32_t battleId;
    uint8_t side;
    BattleFieldCell want;
  };
  const Case cases[] = {
      {11, 9601, 1, {20, 60}}, {11, 9601, 2, {93, 60}}, {12, 9602, 1, {20, 60}}, {13, 9603, 2, {93, 60}},
      {13, 9000, 1, {26, 20}}, {13, 9000, 2, {27, 32}}, {5, 9606, 1, {74, 101}}, {5, 9607, 2, {162, 105}},
      {5, 9612, 1, {77, 101}}, {5, 9611, 1, {74, 102}}, {7, 0, 1, {45, 47}},     {7, 0, 2, {62, 48}},
      {19, 0, 1, {0, 0}},
  };
  fight->FieldWidth = 800;
  fight->FieldHeight = 16 * 200;
  ComputeCellPoints(*fight);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.warKind} << "/" << c.battleId << "/" << int{c.side});
    fight->CampOne[0] = Human{};
    fight->WarKind = c.warKind;
    fight->BattleId = c.battleId;
    Human& own = fight->CampOne[0];
    own.InUse = 1;
    own.Side = c.side;
    fight->CampOneCount = 1;
    PlaceFighters(*fight);
    EXPECT_EQ(own.CellY, c.want.y);
    EXPECT_EQ(own.CellX, c.want.x);
    EXPECT_EQ(own.StartPlaced, 1);
    EXPECT_EQ(own.ScreenX, Cell(c.want.y, c.want.x).PointX - 81);
  }
}

TEST_F(StartupFixture, HiddenPersonsLeaveTheGrid) {
  Lay(StartupField());
  fight->WarKind = 1;
  Human& watcher = fight->CampOne[1];
  watcher.InUse = 1;
  watcher.Hidden = 1;
  watcher.CellY = 9;
  watcher.CellX = 4;
  fight->CampOneCount = 2;
  PlaceFighters(*fight);
  EXPECT_EQ(watcher.CellY, 0);
  EXPECT_EQ(watcher.CellX, 0);
  EXPECT_EQ(watcher.PrevCellY, 9);
  EXPECT_EQ(watcher.PrevCellX, 4);
}

TEST_F(StartupFixture, StandingCountBySideAndSparMode) {
  struct Fighter {
    uint8_t side, hidden, down;
    int32_t life;
  };
  const Fighter fighters[] = {{1, 0, 0, 10}, {1, 2, 0, 1},  {2, 0, 1, 0}, {2, 1, 0, 10},
                              {3, 0, 0, 10}, {4, 0, 0, 10}, {2, 0, 0, 5}};
  struct Case {
    uint8_t warKind, spar;
    int32_t one, two, ownTeam, others;
  };
  const Case cases[] = {{1, 0, 2, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 2, 0, 0, 0, 0}, {7, 0, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.warKind} << "/" << int{c.spar});
    fight->WarKind = c.warKind;
    fight->SceneBattleSettings[16] = c.spar;
    fight->CampOne[0].Side = 3;
    int32_t i = 0;
    for (const Fighter& f : fighters) {
      Human& h = fight->Fighters[i++];
      h.InUse = 1;
      h.Side = f.side;
      h.Hidden = f.hidden;
      h.Down = f.down;
      h.Life = f.life;
    }
    fight->CampOneCount = 3;
    fight->CampTwoCount = 4;
    int32_t one = -1, two = -1, ownTeam = -1, others = -1;
    CountStandingBySide(*fight, one, two, ownTeam, others);
    EXPECT_EQ(one, c.one);
    EXPECT_EQ(two, c.two);
    EXPECT_EQ(ownTeam, c.ownTeam);
    EXPECT_EQ(others, c.others);
  }
}

TEST(StartupRoleTables, RolesOutsideTheTablesHaveNoEntry) {
  EXPECT_EQ(Kind11RoleOf(0), nullptr);
  EXPECT_EQ(Kind11RoleOf(37), nullptr);
  EXPECT_EQ(Kind11RoleOf(36)->ArtNumber, 3928);
  EXPECT_EQ(Kind11RoleOf(13)->MoveRange, 6);
  EXPECT_EQ(Kind13RoleOf(24), nullptr);
  EXPECT_EQ(Kind13RoleOf(10)->Life, 15000);
  EXPECT_EQ(Kind13RoleOf(23)->RangeValue, 7);
}

}  // namespace

namespace {

// The own person as the person manager links it: its name and guild.
class StartupOwnPerson : public TNullOwnPersonLink {
 public:
  std::string Name() override { return "Li Xiao"; }
  uint16_t GuildId() override { return 31; }
  void SetHealth(int32_t value) override { health = value; }
  int32_t health = -1;
};

// The director's live surroundings give the own fighter the own character's name, guild, life, money,
// inner force, ranks and status words.
TEST(LiveStartupTest, TheOwnFighterStartsFromTheOwnCharacter) {
  StartupOwnPerson person;
  ScopedGlobal<TOwnPersonLink> personSlot{OwnPersonLink, &person};
  auto role = std::make_unique<Tqo_Role>();
  role->MaxHealth = 800;
  role->Health = 650;
  role->InnerForce = 120;
  role->Money = 3000000000u;
  role->Profession = 2;
  role->FactionRank = 5;
  role->Status[1] = 7;
  role->Status[27] = -4;
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, role.get()};
  TQM director;
  ScopedGlobal<TFightSurroundings> scoped{FightSurroundings, &director.LiveSurroundings()};
  auto fight = std::make_unique<TQM_Fight>();
  fight->WarKind = 1;
  SetupOwnFighter(*fight);
  const Human& own = fight->CampOne[0];
  EXPECT_EQ(own.Name.str(), "Li Xiao");
  EXPECT_EQ(own.OrgId, 31);
  EXPECT_EQ(own.Life, 650);
  EXPECT_EQ(own.MaxLife, 800);
  EXPECT_EQ(own.InnerForce, 120);
  EXPECT_EQ(static_cast<uint32_t>(own.MoneyAtStart), 3000000000u) << "money keeps its 32 bits";
  EXPECT_EQ(own.RankA, 2);
  EXPECT_EQ(own.RankB, 5);
  EXPECT_EQ(own.Status[1], 7);
  EXPECT_EQ(own.Status[27], -4);
}

// The own person in the scene takes the own fighter's life; the special battle item counts only while
// the bags hold it.
TEST(LiveStartupTest, TheOwnPersonTakesTheLifeAndTheBagsAnswerForTheSpecialItem) {
  StartupOwnPerson person;
  ScopedGlobal<TOwnPersonLink> personSlot{OwnPersonLink, &person};
  ItemTableFixture items;
  items.Add({.id = 51323, .kind = 6, .maxUses = 1});
  auto role = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, role.get()};
  TQM director;
  TFightSurroundings& live = director.LiveSurroundings();
  live.SetOwnSceneLife(345);
  EXPECT_EQ(person.health, 345);
  EXPECT_FALSE(live.OwnRoleListsItem(51323));
  ASSERT_TRUE(role->AddItem(51323, 0, 1, 0));
  EXPECT_TRUE(live.OwnRoleListsItem(51323));
  EXPECT_FALSE(live.OwnRoleListsItem(0)) << "no item";
}

// Person names carry their server label while the link runs on the second server link.
TEST(LiveStartupTest, TheSecondLinkIsTheLinksFlag) {
  auto link = std::make_unique<Tqo_Commute>();
  ScopedGlobal<Tqo_Commute> linkSlot{qo_Commute, link.get()};
  TQM director;
  TFightSurroundings& live = director.LiveSurroundings();
  EXPECT_FALSE(live.OnSecondLink());
  link->SecondLinkFlag = true;
  EXPECT_TRUE(live.OnSecondLink());
}

}  // namespace
