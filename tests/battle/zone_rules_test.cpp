// Safe zones and map cell rules: the safe and buffer rows by battle, the cell sets of particular maps
// and the cells the gate keepers close, the NPC move rule chosen per battle, and moves and area attacks
// into the zones refused through the own fighter's click with their notices.
#include <gtest/gtest.h>

#include <map>

#include "battle/battle_command_acts.h"
#include "battle/battle_ranges.h"
#include "battle/battle_tick_fixture.h"
#include "battle/zone_rules.h"
#include "common/format.h"

namespace {

class ZoneTestSurroundings : public TickTestSurroundings {
 public:
  int32_t SceneNumber() override { return scene; }
  int32_t DirectorSpecialSlot(int32_t entry) override {
    auto it = specialSlots.find(entry);
    return it == specialSlots.end() ? -1 : it->second;
  }
  int32_t scene = 0;
  std::map<int32_t, int32_t> specialSlots;
};

class ZoneRulesTest : public BattleTickFixture {
 protected:
  ZoneRulesTest() { fight->GridSize = 200; }

  // The own fighter (side `side`) on cell (y, 50) in the given battle, the walk command chosen.
  Human& Battle(uint8_t warKind, int32_t battleId, uint8_t y, uint8_t side) {
    NextCase();
    fight->WarKind = warKind;
    fight->BattleId = battleId;
    fight->ZoneNoticeArmed = fight->AreaNoticeArmed = 0;
    Human& own = Stand(1, 0, y, 50, side);
    own.MoveRange = 20;
    fight->CommandArmed = 0;
    fight->Selection[1] = 1;
    return own;
  }

  // A left click on cell (y, x) after the range display has marked (or refused) it.
  void ClickMoveCell(int32_t y, int32_t x) {
    fight->CellAt(y, x) = BattleCell{};
    MarkMoveCell(*fight, y, x);
    Click(y, x);
  }
  void Click(int32_t y, int32_t x) {
    fight->ButtonHeld = 1;
    fight->LastButton = 0;
    fight->CursorCellY = static_cast<uint8_t>(y);
    fight->CursorCellX = static_cast<uint8_t>(x);
    ActOnCursorCell(*fight);
  }
  bool MoveSent() const {
    for (const auto& [code, variant, value] : sends.sent)
      if (code == 211) return true;
    return false;
  }
  std::string Notices() const {
    std::string all;
    for (const std::string& n : hud.notices) all += n + "|";
    return all;
  }

  ZoneTestSurroundings zone;
  ScopedGlobal<TFightSurroundings> scopedZone{FightSurroundings, &zone};
};

TEST_F(ZoneRulesTest, SafeAndBufferRowsFollowTheBattle) {
  struct Case {
    uint8_t warKind;
    int32_t battleId, y;
    bool safe, buffer;
  };
  const Case cases[] = {
      {5, 9606, 148, false, true},   {5, 9606, 149, true, true},    {5, 9606, 146, false, false},
      {5, 9607, 152, false, true},   {5, 9607, 153, true, true},    {5, 9608, 150, false, true},
      {5, 9612, 151, true, true},    {5, 9609, 152, true, true},    {5, 9613, 151, false, true},
      {5, 9610, 147, true, true},    {5, 9611, 144, false, false},  {5, 9611, 145, false, true},
      {11, 9606, 200, false, false}, {13, 9613, 160, false, false},  // the map thresholds are kind 5's only
      {5, 1, 89, false, true},       {5, 1, 90, true, true},        {11, 1, 87, false, false},
      {13, 9601, 90, true, true},    {15, 42, 250, true, true},     {12, 9601, 200, false, false},
      {1, 1, 200, false, false},
  };
  for (const Case& c : cases) {
    fight->WarKind = c.warKind;
    fight->BattleId = c.battleId;
    EXPECT_EQ(IsSafeRow(*fight, c.y), c.safe) << +c.warKind << "/" << c.battleId << " row " << c.y;
    EXPECT_EQ(IsBufferRow(*fight, c.y), c.buffer) << +c.warKind << "/" << c.battleId << " row " << c.y;
  }
}

TEST_F(ZoneRulesTest, MapCellSetsHoldOnlyOnTheirBattlesCells) {
  using Predicate = bool (*)(const TQM_Fight&, int32_t, int32_t);
  struct Case {
    const char* name;
    Predicate rule;
    int32_t battle, y, x;  // battle: the battle number, or the own scene for the kind-19 teleports
    bool holds;
  };
  const Case cases[] = {
      {"base", &IsBaseNoGoCell, 9606, 81, 106, true},
      {"base", &IsBaseNoGoCell, 9606, 82, 101, false},  // the gap in rows 82-83
      {"base", &IsBaseNoGoCell, 9606, 83, 103, true},
      {"base", &IsBaseNoGoCell, 9606, 89, 100, false},
      {"base", &IsBaseNoGoCell, 9612, 119, 93, true},
      {"base", &IsBaseNoGoCell, 9610, 84, 100, true},
      {"base", &IsBaseNoGoCell, 9610, 83, 100, false},
      {"base", &IsBaseNoGoCell, 9605, 81, 106, false},
      {"A", &IsNoGoCellA, 430200, 42, 36, true},
      {"A", &IsNoGoCellA, 430200, 42, 37, false},
      {"A", &IsNoGoCellA, 460000, 15, 17, true},
      {"A", &IsNoGoCellA, 480200, 54, 61, true},
      {"B", &IsNoGoCellB, 645600, 24, 25, true},
      {"B", &IsNoGoCellB, 819100, 19, 13, true},
      {"B", &IsNoGoCellB, 819100, 20, 13, false},
      {"C", &IsNoGoCellC, 1733400, 80, 87, true},
      {"C", &IsNoGoCellC, 1733400, 81, 87, false},
      {"C", &IsNoGoCellC, 1733600, 22, 36, true},
      {"teleport", &IsTeleportCell, 1711600, 35, 45, true},
      {"teleport", &IsTeleportCell, 1711600, 35, 46, false},
      {"teleport", &IsTeleportCell, 1712700, 46, 35, true},
      {"teleport", &IsTeleportCell, 1711100, 50, 38, false},
      {"escape", &IsEscapeCell, 1711100, 50, 38, true},
      {"escape", &IsEscapeCell, 1711400, 47, 33, true},
      {"escape", &IsEscapeCell, 1711700, 38, 36, false},
      {"teleport 25", &IsTeleportCellKind25, 1734200, 103, 72, true},
      {"teleport 25", &IsTeleportCellKind25, 1736300, 51, 53, true},
      {"teleport 25", &IsTeleportCellKind25, 1736300, 52, 53, false},
      {"teleport 19", &IsTeleportCellKind19, 17166, 43, 39, true},
      {"teleport 19", &IsTeleportCellKind19, 17166, 39, 29, false},
      {"teleport 19", &IsTeleportCellKind19, 17171, 32, 42, true},
      {"teleport 19", &IsTeleportCellKind19, 17001, 15, 16, false},
  };
  for (const Case& c : cases) {
    const bool byScene = c.rule == &IsTeleportCellKind19;
    fight->BattleId = byScene ? 0 : c.battle;
    zone.scene = byScene ? c.battle : 0;
    EXPECT_EQ(c.rule(*fight, c.y, c.x), c.holds) << c.name << " " << c.battle << " " << c.y << "," << c.x;
  }
}

TEST_F(ZoneRulesTest, GateKeepersCloseTheirCellsWhileTheyStand) {
  Battle(19, 0, 65, 1);
  zone.scene = 17002;
  zone.specialSlots = {{85, 3}, {86, 4}};
  Human& west = Stand(2, 3, 10, 10, 2);
  Human& east = Stand(2, 4, 12, 10, 2);
  west.Number = 60329;
  east.Number = 60330;
  struct Case {
    int32_t westLife, eastLife;
    uint8_t ownRow;
    int32_t y, x;
    bool npc, player;
  };
  const Case cases[] = {
      {1, 1, 65, 16, 50, true, false},   // the scene's own cells
      {1, 0, 65, 59, 48, true, false},   // west keeper's NPC cells
      {0, 0, 65, 59, 48, false, false},  // fallen keeper opens them
      {1, 0, 65, 71, 57, false, true},   // west keeper's gate
      {1, 0, 65, 80, 60, false, false},  // only the east keeper closes the far half
      {0, 1, 65, 78, 84, true, false},   // east keeper's NPC cells
      {0, 1, 65, 71, 71, false, true},   // east keeper's gate
      {0, 1, 65, 80, 60, false, true},   // the far half seen from above the gate
      {0, 1, 65, 60, 60, false, false},  // the own half
      {0, 1, 65, 80, 78, false, false},  // beyond the columns of the half
      {0, 1, 80, 60, 60, false, true},   // seen from below the gate
      {0, 1, 71, 80, 60, false, false},  // a fighter on the gate row sees no far half
  };
  for (const Case& c : cases) {
    west.Life = c.westLife;
    east.Life = c.eastLife;
    fight->CampOne[0].CellY = c.ownRow;
    EXPECT_EQ(IsNpcNoGoCellKind19(*fight, c.y, c.x), c.npc) << c.y << "," << c.x << " own row " << +c.ownRow;
    EXPECT_EQ(IsPlayerNoGoCellKind19(*fight, c.y, c.x), c.player)
        << c.y << "," << c.x << " own row " << +c.ownRow;
  }
  // A keeper slot that names no keeper (another NPC, a slot outside camp two) closes nothing.
  west.Life = east.Life = 1;
  west.Number = 60330;
  EXPECT_FALSE(IsPlayerNoGoCellKind19(*fight, 71, 57));
  zone.specialSlots = {{86, 250}};
  EXPECT_FALSE(IsPlayerNoGoCellKind19(*fight, 71, 71));
  zone.specialSlots = {{86, -7}};
  EXPECT_FALSE(IsNpcNoGoCellKind19(*fight, 78, 84));
  // Other scenes: the players share the NPC cells of 17128, scene 17339 keeps NPCs off its lower rows.
  zone.scene = 17128;
  EXPECT_TRUE(IsPlayerNoGoCellKind19(*fight, 37, 50));
  zone.scene = 17339;
  EXPECT_TRUE(IsNpcNoGoCellKind19(*fight, 98, 0));
  EXPECT_FALSE(IsPlayerNoGoCellKind19(*fight, 98, 0));
  EXPECT_FALSE(IsNpcNoGoCellKind19(*fight, 251, 0));
}

TEST_F(ZoneRulesTest, NpcMoveRuleIsChosenByBattle) {
  struct Case {
    uint8_t warKind;
    int32_t battleId, scene, npc, y, x;
    bool barred;
  };
  const Case cases[] = {
      {14, 430200, 0, 1, 23, 32, true},      {14, 480200, 0, 1, 45, 60, true},
      {14, 480200, 0, 58120, 45, 60, false}, {14, 819100, 0, 1, 13, 15, true},
      {14, 1733400, 0, 1, 79, 40, false},    {26, 1733400, 0, 1, 79, 40, true},
      {5, 9607, 0, 1, 84, 99, true},         {11, 9607, 0, 1, 84, 99, false},
      {19, 0, 17001, 1, 19, 43, true},       {1, 430200, 0, 1, 23, 32, false},
  };
  for (const Case& c : cases) {
    fight->WarKind = c.warKind;
    fight->BattleId = c.battleId;
    zone.scene = c.scene;
    EXPECT_EQ(IsNpcNoGoCell(*fight, c.y, c.x, c.npc), c.barred) << +c.warKind << "/" << c.battleId;
  }
}

TEST_F(ZoneRulesTest, MovesIntoTheZonesAreRefusedWithOneNotice) {
  struct Case {
    const char* name;
    uint8_t warKind, side, holdsTally, ownRow, targetRow;
    bool moves;
    const char* notice;
  };
  // Battle 9606: buffer from row 147, safe from row 149; other battles: 88 and 90.
  const Case cases[] = {
      {"attacker into the safe rows", 5, 2, 0, 140, 150, false, "无法进入安全区域"},
      {"attacker into the buffer", 5, 2, 0, 140, 148, true, ""},
      {"tally holder into the buffer", 5, 2, 1, 140, 148, false, "持有虎符者无法进入缓冲区域"},
      {"tally holder into the safe rows", 5, 2, 1, 140, 150, false, "无法进入安全区域"},
      {"side 1 into the buffer", 5, 1, 0, 140, 147, false, "无法进入安全区域"},
      {"side 1 inside the buffer", 5, 1, 0, 147, 150, true, ""},
      {"defender inside the safe rows", 5, 2, 0, 150, 152, true, ""},
      {"defender leaves the safe rows", 5, 2, 0, 150, 140, true, "你已离开安全区域,将不再受到保护"},
      {"kind 11 refuses silently", 11, 2, 0, 80, 95, false, ""},
  };
  for (const Case& c : cases) {
    Human& own = Battle(c.warKind, c.warKind == 5 ? 9606 : 7, c.ownRow, c.side);
    own.HoldsTally = c.holdsTally;
    ClickMoveCell(c.targetRow, 50);
    EXPECT_EQ(MoveSent(), c.moves) << c.name;
    EXPECT_EQ(Notices(), *c.notice ? Utf8ToGb(c.notice) + "|" : "") << c.name;
  }
  // The notice is shown once after the marks were taken away, and again after they are taken again.
  Battle(5, 9606, 140, 2);
  ClickMoveCell(150, 50);
  Click(150, 50);
  EXPECT_EQ(hud.notices.size(), 1u);
  ClickMoveCell(150, 50);
  EXPECT_EQ(hud.notices.size(), 2u);
  EXPECT_FALSE(MoveSent());
}

TEST_F(ZoneRulesTest, AreaAttacksIntoTheSafeRowsAreRefusedWithOneNotice) {
  struct Case {
    uint8_t warKind, command, targetRow;
    bool notice;
  };
  const Case cases[] = {
      {5, 3, 95, true},   {15, 27, 90, true}, {11, 2, 95, true},
      {13, 7, 95, false}, {5, 3, 89, false},  {1, 3, 95, false},
  };
  for (const Case& c : cases) {
    Battle(c.warKind, 7, 60, 2);
    fight->Selection[1] = c.command;
    // The range display took the mark of the safe-row cell away and armed the notice.
    fight->AreaNoticeArmed = 1;
    Click(c.targetRow, 50);
    Click(c.targetRow, 50);
    EXPECT_TRUE(sends.sent.empty()) << +c.warKind << " command " << +c.command;
    EXPECT_EQ(Notices(), c.notice ? GB("安全区域范围攻击无效") + "|" : "")
        << +c.warKind << " command " << +c.command;
  }
}

}  // namespace
