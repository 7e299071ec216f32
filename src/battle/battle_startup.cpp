// The start of a battle: the own fighter from the own character, the non-player fighters from the
// start cells and the NPC list, the screen points of the cells, the placement of every fighter on a
// start cell facing the other side, the fixed cells of the zone battles, the standing count by side
// and the role tables of war kinds 11 and 13.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "battle/battle_arts.h"
#include "battle/battle_command_table.h"
#include "battle/battle_grid.h"
#include "battle/battle_movement.h"
#include "battle/battle_numbers.h"
#include "battle/battle_startup.h"
#include "battle/boss_parts.h"
#include "battle/camp_rules.h"
#include "battle/field_setup.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai.h"
#include "battle/role_tables.h"
#include "common/ranges.h"
#include "scene/npc_data.h"

// Builds the opening state of a battle in the fight object and answers lookups about it. StartUp
// is the driver: it fills the fighter slots of both camps, computes the screen point of each cell,
// and then puts fighters on cells. The steps share the InUse and StartPlaced flags, the cells'
// StartSide marks and NpcCount, so a later step relies on what an earlier one left there. The role
// lookups and the standing count change nothing in the fight. Row n of this table belongs to role
// number n + 1.
const std::array<Kind11Role, 36> Kind11RoleTable{{
    {3858, 1, 4}, {3858, 1, 4}, {3867, 1, 4}, {3869, 1, 4}, {3607, 1, 4}, {2709, 1, 4},
    {3808, 1, 4}, {3810, 1, 4}, {2206, 1, 4}, {3402, 1, 4}, {3828, 1, 4}, {3894, 1, 4},
    {3873, 2, 6}, {2202, 2, 6}, {2708, 2, 6}, {1050, 2, 6}, {3865, 2, 6}, {3800, 2, 6},
    {3880, 2, 6}, {3802, 2, 6}, {3806, 2, 6}, {3860, 2, 6}, {3927, 2, 6}, {3105, 2, 6},
    {3926, 3, 8}, {2107, 3, 8}, {3306, 3, 8}, {2509, 4, 8}, {3833, 4, 8}, {2613, 5, 8},
    {3930, 4, 8}, {3827, 4, 8}, {3957, 5, 8}, {3829, 6, 2}, {3925, 6, 2}, {3928, 6, 2},
}};

const std::array<Kind13Role, 23> Kind13RoleTable{{
    {2316, 1, 4, 30000, 2000, 5}, {3858, 1, 4, 30000, 2000, 5}, {3867, 1, 4, 30000, 2000, 5},
    {2206, 1, 4, 30000, 2000, 5}, {3402, 1, 4, 30000, 2000, 5}, {3873, 1, 4, 30000, 2000, 5},
    {2708, 1, 4, 30000, 2000, 5}, {3865, 2, 5, 30000, 2000, 5}, {3800, 2, 5, 30000, 2000, 5},
    {2107, 5, 6, 15000, 2000, 4}, {3829, 6, 3, 30000, 2000, 5}, {3925, 6, 3, 30000, 2000, 5},
    {2808, 1, 4, 30000, 2000, 5}, {1107, 1, 4, 30000, 2000, 6}, {3873, 1, 4, 30000, 2000, 6},
    {1703, 1, 4, 30000, 2000, 5}, {1518, 1, 4, 30000, 2000, 5}, {1210, 2, 5, 30000, 2000, 5},
    {3869, 1, 4, 30000, 2000, 6}, {2509, 4, 6, 15000, 2000, 4}, {3833, 4, 6, 15000, 2000, 4},
    {3858, 1, 6, 90000, 1500, 7}, {3862, 1, 6, 90000, 1500, 7},
}};

// Role numbers count from 1: role 1 is row 0 and role 36 the last row. Role 0, a fighter without a
// role, gives null like every other number outside the table, so callers must test the result.
const Kind11Role* Kind11RoleOf(int32_t roleNo) {
  if (roleNo < 1 || roleNo > static_cast<int32_t>(Kind11RoleTable.size())) return nullptr;
  return &Kind11RoleTable[static_cast<size_t>(roleNo - 1)];
}

// The same 1-based lookup for 23 roles. On null the own fighter's setup keeps the character's
// values, whereas the roster message raises an error.
const Kind13Role* Kind13RoleOf(int32_t roleNo) {
  if (roleNo < 1 || roleNo > static_cast<int32_t>(Kind13RoleTable.size())) return nullptr;
  return &Kind13RoleTable[static_cast<size_t>(roleNo - 1)];
}

// The lives are kept here and not in Kind11RoleTable, so a change to the rows needs a matching
// change in these ranges. Roles 28 to 33 break the pattern and give 12000, 15000, 20000, 18000,
// 21000 and 20000. Outside 1..36 the result is empty and callers leave the life they had.
std::optional<int32_t> Kind11RoleLife(int32_t r) {
  const auto within = [r](int32_t lo, int32_t hi) { return r >= lo && r <= hi; };
  if (within(1, 12)) return 40000;
  if (within(13, 24)) return 30000;
  if (within(25, 27) || r == 30 || r == 33) return 20000;
  if (r == 28) return 12000;
  if (r == 29) return 15000;
  if (r == 31) return 18000;
  if (r == 32) return 21000;
  if (within(34, 36)) return 50000;
  return {};
}

namespace {

template <typename T, size_t N>
bool OneOf(T value, const T (&list)[N]) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// In these view modes SetupNpcs does not put NPCs in use, and PlaceFighters gives NPCs no cell and
// skips the pass that drops unplaced ones.
bool OffGridView(uint8_t viewMode) {
  return viewMode == 5 || viewMode == 6 || viewMode == 8;
}

// The definition index of an NPC number (0: none), and the definition at an index (the empty record
// 0 for none and for indexes beyond the table).
int32_t DefinitionIndexOf(int32_t number) {
  if (number < 0 || number >= static_cast<int32_t>(NpcIndexOfId.size())) return 0;
  return NpcIndexOfId[static_cast<size_t>(number)];
}

const NpcRecord& DefinitionAt(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(NpcMainTable.Records.size())) index = 0;
  return NpcMainTable.Records[static_cast<size_t>(index)];
}

// A shifted placement cell stays on the grid: below 0 it is 0, beyond the grid its last cell.
uint8_t ClipToGrid(int32_t value, uint8_t gridSize) {
  // With a last cell of 60, a shifted value of -2 becomes 0 and 63 becomes 60. Clamping has to
  // come before the cast, because -2 as a byte would be 254.
  return static_cast<uint8_t>(std::clamp<int32_t>(value, 0, std::min<int32_t>(gridSize, kGridLimit)));
}

constexpr int32_t kRaceBattleFirst = 9601, kRaceBattleLast = 9603;
// These battles are told apart twice: they open the fixed-cell step to war kind 12, and they keep
// the role campaign from using its own pair of cells and its fixed facings.
bool IsRaceBattle(int32_t battleId) {
  return Within(battleId, kRaceBattleFirst, kRaceBattleLast);
}

}  // namespace

// The order matters. Both setups fill the slots before the camps are counted, because
// PlaceFighters limits its loops by those counts. The cell points must exist before placement,
// which copies them into the fighters and derives their facing from them.
void StartUp(TQM_Fight& fight) {
  InitCommandTable(fight);
  SetupOwnFighter(fight);
  SetupNpcs(fight);
  RecountCamps(fight);
  ComputeCellPoints(fight);
  PlaceFighters(fight);
  CountCampOneSides(fight);
  CollectFighters(fight);
  if (!OffGridView(fight.ViewMode)) RecountCamps(fight);
  EndOwnTurn(fight, true);
  // Taken only now because placement may lower NpcCount when it drops NPCs that found no cell.
  fight.NpcCountAtStart = fight.NpcCount;
  fight.SetupDone = 1;
}

// Fills camp-1 slot 0, the slot the rest of the battle code takes for the own fighter. Id, name
// and attributes come from the character first, and then some war kinds overwrite life and inner
// force. RoleNo is read here, not set, so it must already be in place for the role kinds.
void SetupOwnFighter(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  own.InUse = 1;
  if (own.GaugeTimer != nullptr) own.GaugeTimer->Restart();
  // A hero battle keeps the Id and attributes already in the slot and copies nothing from the
  // character. Status entry 0 is left alone, since the kinds count from 1.
  if (fight.WarKind == kWarKindHeroBattle) {
    std::fill(own.Status.begin() + 1, own.Status.end(), int16_t{0});
    own.Number = own.Id;
    RefreshCommandList(fight);
    return;
  }
  own.Id = around.OwnPersonId();
  own.Number = own.Id;
  const std::string name = around.OwnName();
  if (auto prefix = around.OwnCrossServerPrefix())
    own.Name.assign(*prefix + " " + name);
  else
    own.Name.assign(name);
  own.OrgId = around.OwnOrgId();
  own.Life = around.OwnAttribute(24);
  own.MaxLife = around.OwnAttribute(23);
  own.RankA = around.OwnProfession();
  own.RankB = around.OwnFactionRank();
  own.ShapeCode = 0;
  own.MoneyAtStart = around.OwnAttribute(60);
  own.InnerForce = around.OwnAttribute(27);
  if (fight.WarKind == kWarKindSiegeEngine) {
    own.InnerForce = own.Life = own.MaxLife = 1000;
  } else if (fight.WarKind == kWarKindRoleCampaign) {
    // A role number outside the table leaves the character's own life and inner force in force.
    if (const Kind13Role* role = Kind13RoleOf(own.RoleNo)) {
      own.InnerForce = role->InnerForce;
      own.Life = own.MaxLife = role->Life;
    }
  } else if (fight.WarKind == kWarKindNpcTournament) {
    own.InnerForce = 1000;
    if (std::optional<int32_t> life = Kind11RoleLife(own.RoleNo)) own.Life = own.MaxLife = *life;
  }
  // The hidden mark has later effects: PlaceFighters skips the fixed cells for a hidden own
  // fighter and finally moves it to cell (0, 0).
  if (fight.ViewMode == 6) own.Hidden = 1;
  for (int32_t k = 1; k <= 27; ++k) own.Status[static_cast<size_t>(k)] = around.OwnStatusWord(k);
  RefreshCommandList(fight);
}

// Fills camp 2 in two stages. First slots get an id and a number, from the start cells in the
// scripted kind or from the NPC list in the listed kinds; then the first NpcCount slots get life,
// shape, side and AI. A slot filled in the first stage but lying beyond NpcCount is therefore not
// put in use here.
void SetupNpcs(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  int32_t made = 0;
  if (fight.WarKind == kWarKindScripted) {
    // PlaceFighters walks the cells in the same row-by-row order and counts its slots the same
    // way. Changing the order in one place alone would put fighters on each other's cells.
    for (int32_t y = 0; y <= last && made < TQM_Fight::kCampSize; ++y) {
      for (int32_t x = 0; x <= last && made < TQM_Fight::kCampSize; ++x) {
        const BattleCell& cell = fight.CellAt(y, x);
        if (cell.StartNpc == 0) continue;
        Human& npc = fight.CampTwo[static_cast<size_t>(made)];
        npc.Number = cell.StartNpc;
        // The slot is part of the id. The roster messages get it back by dividing the part below
        // kNpcIdBase by 100000, so a part of 360236 means slot 3.
        npc.Id = NpcFighterId(made, cell.StartNpc);
        npc.SourceIndex = DefinitionIndexOf(cell.StartNpc);
        npc.Side = cell.StartNpcSide;
        RaiseMaxSide(fight, npc.Side);
        ++made;
      }
    }
    fight.NpcCount = made;
  }
  // Cleared before the capacity count and the placement read StartSide, so this cell no longer
  // serves as a start cell of side 1 or 2.
  if (fight.WarKind == kWarKindBattlefieldObjects && fight.BattleId == 990300)
    fight.OccupancyAt(27, 34).StartSide = 0;

  static constexpr uint8_t kListedKinds[] = {1,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17,
                                             18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 31, 32};
  if (OneOf(fight.WarKind, kListedKinds) && (fight.SceneByte == 0 || fight.SceneByte == 2)) {
    // How many fighters the side-2 start cells can hold.
    static constexpr uint8_t kEveryCellKinds[] = {4, 8, 9};
    static constexpr uint8_t kFirstCellKinds[] = {1, 7, 10, 12, 14, 17, 19, 20, 21, 22, 27, 29};
    // Outside the scripted kind this starts at 0. A war kind in neither cell list adds nothing to
    // it, so the cap below then brings NpcCount down to this starting value.
    int32_t capacity = made;
    // Rows and columns start at 1 so that the neighbours at y - 1 and x - 1 exist.
    const int32_t edge = std::min<int32_t>(149, last);
    const auto inField = [&fight](int32_t y, int32_t x) { return fight.OccupancyAt(y, x).InField != 0; };
    bool found = false;
    for (int32_t y = 1; y <= edge && !found; ++y) {
      for (int32_t x = 1; x <= edge && !found; ++x) {
        const Occupancy& occupancy = fight.OccupancyAt(y, x);
        if (!occupancy.InField || occupancy.StartSide != 2) continue;
        if (OneOf(fight.WarKind, kEveryCellKinds)) {
          ++capacity;
        } else if (OneOf(fight.WarKind, kFirstCellKinds) && y < last && x < last) {
          // Only the first side-2 cell counts here, together with its neighbours inside the field.
          // This line takes the cell itself and the one at y - 1, the loop below the other seven:
          // a cell with all eight neighbours in the field gives 9, one with five gives 6.
          capacity += inField(y - 1, x) ? 2 : 1;
          static constexpr int32_t kAround[7][2] = {{0, -1}, {-1, -1}, {-1, 1}, {0, 1},
                                                    {1, -1}, {1, 0},   {1, 1}};
          for (const auto& d : kAround)
            if (inField(y + d[0], x + d[1])) ++capacity;
          found = true;
        }
      }
    }
    // The list below still fills slots past this cap. With a capacity of 9 and 12 listed fighters,
    // 12 slots get ids and names but only the first 9 are given life.
    fight.NpcCount = std::min(fight.NpcCount, capacity);

    int32_t j = 0;
    for (int32_t e = 0; e < fight.NpcListCount && j < TQM_Fight::kCampSize; ++e) {
      const TQM_Fight::NpcListEntry& entry = fight.NpcList[static_cast<size_t>(e)];
      // An entry with Count 3 takes three consecutive slots, each with an id of its own. An entry
      // with number 0 takes none, so the slots stay without gaps.
      for (int32_t copy = 0; copy < entry.Count && j < TQM_Fight::kCampSize; ++copy) {
        if (entry.Number == 0) continue;
        Human& npc = fight.CampTwo[static_cast<size_t>(j)];
        npc.Id = NpcFighterId(j, entry.Number);
        npc.Number = entry.Number;
        npc.NameIndex = entry.NameIndex;
        npc.SourceIndex = DefinitionIndexOf(entry.Number);
        npc.Name.assign(entry.NameIndex != 0 ? around.MapObjectName(entry.NameIndex)
                                             : DefinitionAt(npc.SourceIndex).name.str());
        // Comes last so that the entry's own name wins over both the map object's and the
        // definition's.
        if (!entry.Name.empty()) npc.Name.assign(entry.Name.str());
        ++j;
      }
    }
  }

  static constexpr uint8_t kSideTwoKinds[] = {1,  4,  8,  9,  10, 12, 17, 19, 20,
                                              21, 22, 23, 24, 25, 26, 27, 29, 31};
  const int32_t count = std::clamp<int32_t>(fight.NpcCount, 0, TQM_Fight::kCampSize);
  for (int32_t j = 0; j < count; ++j) {
    Human& npc = fight.CampTwo[static_cast<size_t>(j)];
    // The start-cell pass above sets no name, so scripted fighters get theirs here.
    if (fight.WarKind == kWarKindScripted) {
      npc.SourceIndex = DefinitionIndexOf(npc.Number);
      npc.Name.assign(DefinitionAt(npc.SourceIndex).name.str());
    }
    // Without InUse a fighter is passed over by the start-cell placement, so the start-line kind
    // brings no NPCs onto cells by that way.
    if (fight.WarKind != kWarKindStartLines && !OffGridView(fight.ViewMode)) {
      const NpcRecord& definition = DefinitionAt(npc.SourceIndex);
      npc.InUse = 1;
      npc.Life = definition.life;
      npc.MaxLife = definition.maxLife;
      // The body byte packs two digits: 23 gives size class 2 and shape unit 3.
      const uint8_t size = definition.battleBody;
      npc.ShapeCode = size;
      npc.ShapeUnit = size % 10;
      npc.SizeClass = size / 10;
      if (npc.GaugeTimer != nullptr) npc.GaugeTimer->Restart();
    }
    // Has to follow the definition's values, which would otherwise overwrite the owner's figure.
    // When no panel life is found the definition's maximum stays.
    if ((npc.Number == 60236 || npc.Number == 60237) && npc.OwnerId != 0) {
      if (auto life = around.ControlPanelLifeFor(npc.OwnerId)) npc.MaxLife = *life;
    }
    // In these kinds side 2 replaces whatever side a start cell gave, and only here is the AI
    // initialised; the copy below runs for every counted slot.
    if (OneOf(fight.WarKind, kSideTwoKinds)) {
      npc.Side = 2;
      RaiseMaxSide(fight, 2);
      InitFighterAI(fight, j);
    }
    CopyFighterAI(fight, j);
    // The footprint is set last because the size class has to be known by then.
    if (npc.InUse && !npc.Down) SetNpcFootprint(fight, j);
  }
}

// Lays the grid out as a diamond: a step in x moves a cell 48 right and 16 down, a step in y 48
// left and 16 down. A field of 1920 by 960 has its origin at (864, -480), so the cell y 1, x 3
// lies at 864 + 96 = 960 and -480 + 64 = -416. The view offset is reset first, so the points start
// out equal to the bases.
void ComputeCellPoints(TQM_Fight& fight) {
  fight.ViewX = fight.ViewY = 0;
  fight.GridOriginX = fight.FieldWidth / 2 - 96;
  fight.GridOriginY = -(fight.FieldHeight / 2);
  fight.GridSize = TQM_Fight::GridSizeFor(fight.FieldHeight);
  for (int32_t y = 0; y <= fight.GridSize; ++y) {
    for (int32_t x = 0; x <= fight.GridSize; ++x) {
      BattleCell& cell = fight.CellAt(y, x);
      cell.BaseX = fight.GridOriginX + 48 * (x - y);
      cell.BaseY = fight.GridOriginY + 16 * (x + y);
      cell.PointX = cell.BaseX + fight.ViewX;
      cell.PointY = cell.BaseY + fight.ViewY;
    }
  }
}

namespace {

// The start points of the two sides and the counts of start cells, while fighters are placed.
struct StartPoints {
  // A side without an allowed start cell keeps (-100, -100), and fighters facing that side then
  // look towards this point.
  int32_t x1 = -100, y1 = -100, x2 = -100, y2 = -100;
  // Indexed directly by side, which is why there are three entries; callers must bring a higher
  // side down to 1 or 2 first.
  std::array<int32_t, 3> cells{};
  std::array<int32_t, 3> used{};
};

// Destination and screen point are made equal, so the fighter stands still on its cell. The cell
// itself is not recorded here; callers write CellY and CellX.
void StandOnCellPoint(Human& fighter, const BattleCell& cell) {
  fighter.DestX = cell.PointX - 81;
  fighter.DestY = cell.PointY - 91;
  fighter.ScreenX = fighter.DestX;
  fighter.ScreenY = fighter.DestY;
}

// The direction from a cell point towards the start point of the other side.
uint8_t FacingFromCell(const StartPoints& points, const BattleCell& cell, uint8_t side, uint8_t current) {
  // Every side other than 1, including those above 2, looks towards the start point of side 1.
  if (side == 1) return FacingTowards(points.x2, points.y2, cell.PointX, cell.PointY, current);
  return FacingTowards(points.x1, points.y1, cell.PointX, cell.PointY, current);
}

// The cell a fighter stands on; a cell beyond the grid (a roster's or an off-grid watcher's) reads as
// cell (0, 0), so that placement never leaves the cell array.
const BattleCell& StandingCell(const TQM_Fight& fight, const Human& fighter) {
  if (!TQM_Fight::InGrid(fighter.CellY, fighter.CellX)) return fight.CellAt(0, 0);
  return fight.CellAt(fighter.CellY, fighter.CellX);
}

// 44008 lies between the first two ranges and is not barred. Barred fighters are passed over by
// the start-cell scan; if still unplaced at the end, they go out of use in the war kinds that keep
// only placed NPCs.
bool BarredFromStartCells(int32_t number) {
  return Within(number, 44003, 44007) || Within(number, 44009, 44999) || Within(number, 41391, 41399);
}

}  // namespace

// Works in passes: find the start points, place scripted fighters, hand out start cells, fall back
// to fixed cells, then tidy up hidden and unplaced fighters. StartPlaced links the passes: whoever
// has it is skipped by the start-cell scan, so a fighter is not placed there twice.
void PlaceFighters(TQM_Fight& fight) {
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  const bool onGrid = !OffGridView(fight.ViewMode);
  Human& own = fight.CampOne[0];
  StartPoints points;

  for (int32_t y = 0; y <= last; ++y) {
    for (int32_t x = 0; x <= last; ++x) {
      const Occupancy& occupancy = fight.OccupancyAt(y, x);
      if (!occupancy.InField || !StartCellAllowed(fight, y, x)) continue;
      const BattleCell& cell = fight.CellAt(y, x);
      // Each match overwrites the point, so a side's start point is its last allowed cell in scan
      // order, while the counter takes in all of them.
      if (occupancy.StartSide == 2) {
        points.x2 = cell.PointX;
        points.y2 = cell.PointY;
        ++points.cells[2];
      } else if (occupancy.StartSide == 1) {
        points.x1 = cell.PointX;
        points.y1 = cell.PointY;
        ++points.cells[1];
      }
    }
  }
  // Both sides work with the smaller count: 6 and 4 cells become 4 and 4. Zone battles then
  // replace this with fixed numbers.
  points.cells[1] = points.cells[2] = std::min(points.cells[1], points.cells[2]);
  if (IsZoneBattle(fight)) {
    points.cells[1] = 10;
    points.cells[2] = 20;
  }
  // The counts are used as divisors below, so a side without cells must not stay at 0.
  for (int32_t& c : points.cells)
    if (c == 0) c = 1;

  if (fight.WarKind == kWarKindScripted) {
    int32_t j = 0;
    for (int32_t y = 0; y <= last; ++y) {
      for (int32_t x = 0; x <= last; ++x) {
        const Occupancy& occupancy = fight.OccupancyAt(y, x);
        if (!occupancy.InField) continue;
        const BattleCell& cell = fight.CellAt(y, x);
        if (cell.StartNpc != 0 && j < TQM_Fight::kCampSize) {
          Human& npc = fight.CampTwo[static_cast<size_t>(j)];
          // Off the grid an NPC still gets its screen point and facing, but no cell and no
          // footprint weight.
          if (onGrid) {
            npc.CellY = npc.MoveCellY = static_cast<uint8_t>(y);
            npc.CellX = npc.MoveCellX = static_cast<uint8_t>(x);
            AddFootprintWeight(fight, 1, y, npc.SizeClass, npc.Side, x);
          }
          StandOnCellPoint(npc, cell);
          npc.StartPlaced = 1;
          npc.Facing = FacingFromCell(points, cell, npc.Side, npc.Facing);
          ++j;
        }
        // In battles 5601 to 5603 a side-1 cell suits the own fighter whatever its side.
        const bool ownStart = occupancy.StartSide == own.Side ||
                              (Within(fight.BattleId, 5601, 5603) && occupancy.StartSide == 1);
        if (!own.StartPlaced && ownStart) {
          own.PrevCellY = own.CellY;
          own.PrevCellX = own.CellX;
          own.CellY = static_cast<uint8_t>(y);
          own.CellX = static_cast<uint8_t>(x);
          AddFootprintWeight(fight, 1, y, 0, own.Side, x);
          StandOnCellPoint(own, cell);
          own.StartPlaced = 1;
          own.Facing = FacingFromCell(points, cell, own.Side, own.Facing);
          CenterView(fight, own.ScreenX, own.ScreenY);
          // The payload is built from the battle state during this call, so the cell and facing
          // must be written before it.
          SendBattleCommand(227, 0, 0);
        }
      }
    }
  }

  static constexpr uint8_t kStartCellKinds[] = {1, 4, 5, 6, 7, 8, 9, 10, 12, 17, 18, 22, 32};
  if (OneOf(fight.WarKind, kStartCellKinds)) {
    const int32_t campOne = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
    const int32_t campTwo = std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
    const bool shiftKinds = fight.WarKind == kWarKindScatteredTerrain ||
                            fight.WarKind == kWarKindBattlefieldObjects ||
                            fight.WarKind == kWarKindStartLines || fight.WarKind == kWarKindSchoolContest;
    // Each cell takes at most one person and one NPC, since both inner loops stop after placing
    // somebody.
    for (int32_t y = 0; y <= last; ++y) {
      for (int32_t x = 0; x <= last; ++x) {
        const Occupancy& occupancy = fight.OccupancyAt(y, x);
        if (!occupancy.InField || !StartCellAllowed(fight, y, x)) continue;
        const uint8_t start = occupancy.StartSide;
        const BattleCell& cell = fight.CellAt(y, x);

        for (int32_t k = 0; k < campOne; ++k) {
          Human& person = fight.CampOne[static_cast<size_t>(k)];
          if (!person.InUse || person.StartPlaced) continue;
          int32_t g = person.Side;
          // Sides above 2 have no start cells of their own and share those of side 2 or side 1,
          // which also keeps the index into the three-entry arrays valid.
          if (g > 2) g = (fight.WarKind == 7 || fight.WarKind == kWarKindBattlefieldObjects) ? 2 : 1;
          if (g != start) continue;
          const int32_t cells = points.cells[static_cast<size_t>(g)];
          const int32_t used = points.used[static_cast<size_t>(g)];
          // Spreads persons by join order. With 4 cells, join order 6 gives 6 % 4 = 2, so that
          // person waits for the third start cell. From the last counted cell on the match is
          // waived, so those still waiting are taken one per cell.
          if (person.JoinOrder % cells != used && used < cells - 1) continue;
          // Only the own fighter moves to this cell. The others keep the cell they already have,
          // and their weight and facing are worked out from that one.
          if (k == 0) {
            person.PrevCellY = person.CellY;
            person.PrevCellX = person.CellX;
            person.CellY = static_cast<uint8_t>(y);
            person.CellX = static_cast<uint8_t>(x);
            StandOnCellPoint(person, cell);
          }
          person.StartPlaced = 1;
          if (onGrid) AddFootprintWeight(fight, 0, person.CellY, 0, person.Side, person.CellX);
          person.Facing = FacingFromCell(points, StandingCell(fight, person), person.Side, person.Facing);
          if (k == 0) SendBattleCommand(227, 0, 0);
          break;
        }

        // Keeps the neighbour lookup below from going under row or column 0.
        const bool inner = Within(y, 1, 149) && Within(x, 1, 149);
        for (int32_t k = 0; inner && k < campTwo; ++k) {
          Human& npc = fight.CampTwo[static_cast<size_t>(k)];
          if (!npc.InUse || npc.StartPlaced || BarredFromStartCells(npc.Number)) continue;
          bool sideFits = npc.Side == start;
          // War kind 1 also accepts a cell that merely touches a start cell of the NPC's side,
          // which lets a group gather around few start cells.
          if (!sideFits && fight.WarKind == 1) {
            for (int32_t dy = -1; dy <= 1 && !sideFits; ++dy)
              for (int32_t dx = -1; dx <= 1 && !sideFits; ++dx)
                if ((dy != 0 || dx != 0) && fight.OccupancyAt(y + dy, x + dx).StartSide == npc.Side)
                  sideFits = true;
          }
          // A cell whose weight for this side is above 98 is refused. The slot test must come
          // first, because the side is used as the index.
          if (!sideFits || (npc.Side < kSideWeightSlots && cell.SideWeight[npc.Side] > 98)) continue;
          if (onGrid) {
            npc.CellY = npc.MoveCellY = static_cast<uint8_t>(y);
            npc.CellX = npc.MoveCellX = static_cast<uint8_t>(x);
            if (fight.WarKind == kWarKindBattlefieldObjects) PlaceBossParts(fight, k);
          }
          if (shiftKinds && npc.Side != own.Side && fight.SceneByte != 1 && fight.FieldVariant != 3) {
            // Enemies stand back from the start line by a few cells drawn from the shared table, so
            // that every client of the battle puts them on the same cells.
            const int32_t draw = RandomDraw(fight, y + x + npc.Number, 4);
            // Centres the group sideways: 3 NPCs give a shift of 2, while 10 give -3 / 2 = -1,
            // which moves the other way and is one reason for clipping.
            const int32_t spread = (7 - fight.NpcCount) / 2;
            const int32_t boatState = BattleSurroundings().OwnBoatState();
            if (fight.WarKind == kWarKindBattlefieldObjects) {
              // Only with boat state 3 to 6, and never for numbers 50001 to 50005, does the enemy
              // move, here towards column 0.
              if (Within(boatState, 3, 6) && !Within(npc.Number, 50001, 50005))
                npc.CellX = ClipToGrid(npc.CellX - draw - 4, fight.GridSize);
            } else if (fight.LineAxis == 1) {
              // With a draw of 2 and 3 NPCs, an enemy at row 40, column 30 goes to row 45, column
              // 32; on the other axis it goes to row 42, column 35.
              npc.CellY = ClipToGrid(npc.CellY + draw + 3, fight.GridSize);
              npc.CellX = ClipToGrid(npc.CellX + spread, fight.GridSize);
            } else {
              npc.CellY = ClipToGrid(npc.CellY + spread, fight.GridSize);
              npc.CellX = ClipToGrid(npc.CellX + draw + 3, fight.GridSize);
            }
            // Without this the move cell would still name the unshifted start cell.
            npc.MoveCellY = npc.CellY;
            npc.MoveCellX = npc.CellX;
          }
          // Read again after the shift, since the screen point and facing must come from the cell
          // the NPC finally has.
          const BattleCell& standing = StandingCell(fight, npc);
          StandOnCellPoint(npc, standing);
          npc.StartPlaced = 1;
          if (npc.Life > 0 && onGrid) AddFootprintWeight(fight, 0, npc.CellY, 0, npc.Side, npc.CellX);
          npc.Facing = FacingFromCell(points, standing, npc.Side, npc.Facing);
          break;
        }

        // Counts the cell as passed even if nobody took it; the join-order test above depends on
        // this. It runs after both loops, so the first start cell is seen with a count of 0.
        if (start != 0 && start <= 2 && points.used[start] < points.cells[start]) ++points.used[start];
      }
    }
  }

  static constexpr uint8_t kFixedCellKinds[] = {5, 7, 11, 13, 15, 19, 22};
  // Cell (0, 0) stands for an own fighter that no earlier pass has placed, so this is a fallback
  // and does not override a start cell.
  if ((OneOf(fight.WarKind, kFixedCellKinds) || (fight.WarKind == 12 && IsRaceBattle(fight.BattleId))) &&
      fight.ViewMode != 6 && !own.Hidden && own.CellY == 0 && own.CellX == 0)
    PlaceOwnSideAtFixedCells(fight, points.x2, points.y2, points.x1, points.y1);

  const int32_t campOne = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  for (int32_t k = 0; k < campOne; ++k) {
    Human& person = fight.CampOne[static_cast<size_t>(k)];
    // Done after all placing, because the passes above may have given a hidden person a cell. The
    // previous cell keeps that position.
    if (!person.Hidden) continue;
    person.PrevCellY = person.CellY;
    person.PrevCellX = person.CellX;
    person.CellY = person.CellX = 0;
  }

  static constexpr uint8_t kPlacedOnlyKinds[] = {1, 6, 7, 12, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 31, 32};
  // An NPC that found no cell is taken out of use, so it does not take part without a position. If
  // 7 of 9 were placed, NpcCount drops to 7.
  if (!OffGridView(fight.ViewMode) && OneOf(fight.WarKind, kPlacedOnlyKinds) && fight.SceneByte != 1) {
    int32_t placed = 0;
    for (Human& npc : fight.CampTwo) {
      if (!npc.InUse) continue;
      if (npc.StartPlaced)
        ++placed;
      else
        npc.InUse = 0;
    }
    fight.NpcCount = std::min(fight.NpcCount, placed);
  }

  // These fixed facings come after placement so that they replace the direction worked out from
  // the start points.
  if (fight.WarKind == kWarKindSiegeEngine) own.Facing = 7;
  if (fight.WarKind == kWarKindRoleCampaign && !IsRaceBattle(fight.BattleId)) {
    own.Facing = 5;
    own.AnimFrame = 0;
    for (Human& npc : fight.CampTwo) {
      if (!npc.InUse || npc.StartPlaced) continue;
      if (npc.Number == 58130) npc.Facing = 1;
      if (npc.Number == 58128 || npc.Number == 58129) npc.Facing = 3;
      npc.AnimFrame = 0;
    }
  }
  // The pass above may have taken NPCs out of use, so the counts made before placement no longer
  // hold.
  RecountCamps(fight);
  ShowMoveRange(fight);
}

// Chooses a pair of cells by war kind and battle, one for side 1 and one for all other sides, and
// moves only the own fighter. If no branch matches, the fighter keeps its cell but is still marked
// as placed and reported.
void PlaceOwnSideAtFixedCells(TQM_Fight& fight, int32_t x2, int32_t y2, int32_t x1, int32_t y1) {
  Human& own = fight.CampOne[0];
  struct FixedCells {
    uint8_t sideOneY, sideOneX, otherY, otherX;
  };
  std::optional<FixedCells> fixed;
  const bool raceNumber = IsRaceBattle(fight.BattleId);
  if (fight.WarKind == kWarKindRoleCampaign && !raceNumber) {
    // Values are row before column: side 1 stands at row 26, column 20, everyone else at row 27,
    // column 32.
    fixed = FixedCells{26, 20, 27, 32};
  } else if (fight.WarKind == kWarKindHeadquarters && fight.BattleId == 9606) {
    fixed = FixedCells{74, 101, 162, 105};
  } else if (fight.WarKind == kWarKindHeadquarters && fight.BattleId == 9607) {
    fixed = FixedCells{75, 104, 162, 105};
  } else if (fight.WarKind == kWarKindHeadquarters && (fight.BattleId == 9608 || fight.BattleId == 9609 ||
                                                       fight.BattleId == 9612 || fight.BattleId == 9613)) {
    fixed = FixedCells{77, 101, 162, 105};
  } else if (fight.WarKind == kWarKindHeadquarters && (fight.BattleId == 9610 || fight.BattleId == 9611)) {
    fixed = FixedCells{74, 102, 162, 105};
  } else if (fight.WarKind == kWarKindHeadquarters || fight.WarKind == kWarKindNpcTournament ||
             fight.WarKind == kWarKindRoleCampaign || fight.WarKind == kWarKindSiegeEngine ||
             (fight.WarKind == 12 && raceNumber)) {
    // The general pair for these kinds. The branches for single battles must stay above it, or
    // battle 9606 and its neighbours would end up here.
    fixed = FixedCells{20, 60, 93, 60};
  } else if (fight.WarKind == 7) {
    fixed = FixedCells{45, 47, 62, 48};
  }
  if (fixed) {
    own.CellY = own.Side == 1 ? fixed->sideOneY : fixed->otherY;
    own.CellX = own.Side == 1 ? fixed->sideOneX : fixed->otherX;
  }
  StandOnCellPoint(own, StandingCell(fight, own));
  own.StartPlaced = 1;
  if (!OffGridView(fight.ViewMode)) AddFootprintWeight(fight, 0, own.CellY, 0, own.Side, own.CellX);
  // Compares the two sides' start points, not the fighter's own cell, so the direction is the same
  // wherever the fixed cell lies.
  own.Facing =
      own.Side == 1 ? FacingTowards(x2, y2, x1, y1, own.Facing) : FacingTowards(x1, y1, x2, y2, own.Facing);
  SendBattleCommand(227, 0, 0);
}

// Reads the joined Fighters list and not the two camps, so it reflects the fighters as last
// collected there.
void CountStandingBySide(const TQM_Fight& fight, int32_t& sideOne, int32_t& sideTwo, int32_t& ownTeam,
                         int32_t& otherTeams, bool everyWarKind) {
  // Zeroed before the early return, so callers get four zeros for an uncounted war kind and not
  // their old values.
  sideOne = sideTwo = ownTeam = otherTeams = 0;
  const bool uncountedKind = fight.WarKind == kWarKindHeadquarters || fight.WarKind == 7 ||
                             fight.WarKind == kWarKindNpcTournament ||
                             fight.WarKind == kWarKindRoleCampaign || fight.WarKind == kWarKindSiegeEngine;
  if (uncountedKind && !everyWarKind) return;
  const uint8_t spar = fight.SparMode();
  const uint8_t ownSide = fight.CampOne[0].Side;
  const int32_t count = std::min<int32_t>(fight.CampOneCount + fight.CampTwoCount, TQM_Fight::kFighterSize);
  for (int32_t i = 0; i < count; ++i) {
    const Human& f = fight.Fighters[static_cast<size_t>(i)];
    // Hidden value 2 still counts as present; any other non-zero value leaves the fighter out.
    if (!f.InUse || (f.Hidden != 0 && f.Hidden != 2)) continue;
    // In spar mode 1 a fighter with 1 life left no longer stands, and Down is not looked at. A
    // mode other than 0 or 1 counts nobody.
    const bool standing = (spar == 0 && !f.Down) || (spar == 1 && f.Life > 1);
    if (!standing) continue;
    // The own team is counted apart only for sides above 2. With the own fighter on side 3 and
    // standing sides 1, 2, 3, 3 and 4, the results are 1, 1, 2 and 1. Side 0, which a watcher
    // gets, is counted nowhere.
    if (f.Side == 1)
      ++sideOne;
    else if (f.Side == 2)
      ++sideTwo;
    else if (f.Side > 2 && f.Side == ownSide)
      ++ownTeam;
    else if (f.Side > 2)
      ++otherTeams;
  }
}
