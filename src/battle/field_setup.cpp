// The terrain of the battle field: the cell-type setter, the scattered terrain of war kind 4, the fixed
// obstacles of particular maps and the rule of which cells fighters may start on.
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "battle/battle_numbers.h"
#include "battle/field_setup.h"
#include "battle/fight_state.h"

namespace {

// Writes terrain, blocked cells and start placements into the grid of the battle it is given, and
// tells which cells are start cells. Terrain types go to the battle cell, while the cost of
// entering a cell goes to the occupancy layer. SetupFieldKind4 places its terrain through
// SetCellType, which passes over cells with a start side, so the start sides must be set before it
// runs. SetupMapObstacles writes step costs directly.
constexpr uint8_t kRoughStepCost = 2;
constexpr uint8_t kBlockedStepCost = 99;

// The start lines of war kinds 4 and 9 and the start rows of the siege field.
constexpr int32_t kFirstStartLine = 17, kSecondStartLine = 31;
constexpr int32_t kSiegeTopRow = 20, kSiegeBottomRow = 93;

using ObstacleCell = std::pair<uint8_t, uint8_t>;  // (y, x)

constexpr std::array<ObstacleCell, 39> kKind13Obstacles{{
    {20, 51}, {20, 66}, {26, 69}, {27, 57}, {30, 51}, {30, 54}, {33, 72}, {33, 78}, {36, 54}, {36, 77},
    {39, 55}, {40, 52}, {41, 76}, {43, 51}, {43, 80}, {48, 49}, {48, 58}, {51, 54}, {51, 57}, {51, 83},
    {53, 49}, {58, 58}, {58, 72}, {59, 83}, {62, 54}, {67, 57}, {68, 55}, {71, 83}, {73, 51}, {73, 52},
    {75, 57}, {75, 82}, {75, 84}, {77, 84}, {83, 45}, {85, 72}, {88, 48}, {88, 55}, {90, 69},
}};

constexpr std::array<ObstacleCell, 36> kKind20Obstacles{{
    {28, 55}, {29, 60}, {31, 55}, {32, 70}, {33, 51}, {42, 65}, {42, 66}, {43, 54}, {43, 56},
    {46, 54}, {49, 54}, {49, 80}, {51, 80}, {53, 53}, {53, 80}, {55, 80}, {58, 52}, {61, 63},
    {61, 64}, {61, 65}, {61, 66}, {61, 67}, {65, 49}, {65, 50}, {65, 51}, {65, 76}, {66, 72},
    {74, 74}, {75, 62}, {77, 55}, {77, 68}, {79, 60}, {80, 54}, {80, 74}, {82, 53}, {90, 73},
}};

constexpr std::array<ObstacleCell, 23> kKind14Obstacles{{
    {23, 57}, {24, 53}, {27, 49}, {27, 61}, {30, 62}, {30, 76}, {38, 64}, {39, 54},
    {40, 66}, {46, 75}, {48, 65}, {51, 66}, {53, 51}, {53, 72}, {60, 50}, {63, 68},
    {67, 51}, {78, 66}, {81, 53}, {81, 63}, {83, 71}, {84, 51}, {88, 78},
}};

constexpr int32_t kKind14ObstacleBattle = 1713400;

}  // namespace

void SetCellType(TQM_Fight& fight, int32_t type, int32_t subType, int32_t y, int32_t x) {
  // The grid test must come before OccupancyAt and CellAt, which are then called with the same
  // coordinates.
  if (type == 0 || !TQM_Fight::InGrid(y, x)) return;
  Occupancy& occupancy = fight.OccupancyAt(y, x);
  // A cell that belongs to a start side keeps its terrain and cost, so that fighters placed there
  // are not shut in by an obstacle.
  if (occupancy.StartSide != 0) return;
  BattleCell& cell = fight.CellAt(y, x);
  cell.TerrainType = static_cast<uint8_t>(type);
  cell.TerrainSubType = static_cast<uint8_t>(subType);
  if (type == 1) {
    occupancy.StepCost = kRoughStepCost;
  } else if ((type >= 2 && type <= 7) || type == 9) {
    occupancy.StepCost = kBlockedStepCost;
  }
}

void SetupFieldKind4(TQM_Fight& fight) {
  if (fight.FieldVariant == 3) return;
  // The random draws' indexes are taken mod 256 first, as on every other client.
  const auto draw = [&fight](int32_t index, int32_t n) { return RandomDraw(fight, index % 256, n); };
  // GridSize is the last index, not the count, so the loops include it.
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  for (int32_t y = 0; y <= last; ++y) {
    for (int32_t x = 0; x <= last; ++x) {
      // a runs across the start lines, b along them.
      const int32_t a = fight.LineAxis == 0 ? x : y;
      // LineAxis 0 means that the start lines are columns, so a is x and b is y; otherwise the two
      // swap and the same rules give the field turned on its side.
      const int32_t b = fight.LineAxis == 0 ? y : x;
      // The lines lie at 17 and 31, so limiting a to 19..29 keeps the cell next to each line, 18
      // and 30, clear.
      if (!fight.OccupancyAt(y, x).InField || a < 19 || a > 29 || y < 2 || x < 2) continue;
      // Each draw depends on the cell's coordinates and does not advance the cursor. Skipping a
      // cell therefore leaves the results of the others unchanged, and clients with the same
      // cursor and random table agree.
      if (draw(3 * y + x, 6) != 0) continue;
      if (b != 19 && b != 20 && b != 21 && b != 28) continue;
      // On row or column 28 only every fourth cell can be filled: (28, 19) sums to 47, which
      // leaves 3 and passes, while (28, 20) leaves 0 and is skipped.
      if ((y == 28 || x == 28) && (y + x) % 4 != 3) continue;
      // v runs from 1 to 20 and picks the terrain: up to 8 rough ground, 9 to 11 type 3, 12 and 13
      // type 9, and above that type 2, the last two only on certain values of b.
      const int32_t v = draw(2 * y + x, 20) + 1;
      if (v <= 8) {
        SetCellType(fight, 1, draw(2 * y + x, 4), y, x);
      } else if (v <= 11) {
        SetCellType(fight, 3, draw(3 * y + x, 4), y, x);
      } else if (v <= 13) {
        if (b == 20 || b == 21 || b == 27) SetCellType(fight, 9, draw(4 * y + x, 4), y, x);
      } else if (b == 19 || b == 20) {
        // Variant 2 thins out type 2, leaving it only where b is 20 and a is even.
        if (fight.FieldVariant != 2 || (b == 20 && a % 2 == 0))
          SetCellType(fight, 2, draw(5 * y + x, 4), y, x);
      }
    }
  }
}

void SetupMapObstacles(TQM_Fight& fight) {
  std::span<const ObstacleCell> cells;
  if (fight.WarKind == kWarKindRoleCampaign && fight.BattleId >= 9601 && fight.BattleId <= 9605) {
    cells = kKind13Obstacles;
  } else if (fight.WarKind == 20) {
    cells = kKind20Obstacles;
  } else if (fight.WarKind == 14 && fight.BattleId == kKind14ObstacleBattle) {
    cells = kKind14Obstacles;
  }
  // A smaller field leaves out the cells beyond it.
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  for (const auto& [y, x] : cells) {
    // Only the step cost changes: the terrain type stays as it was, and a start side does not
    // protect the cell.
    if (y <= last && x <= last) fight.OccupancyAt(y, x).StepCost = kBlockedStepCost;
  }
}

bool StartCellAllowed(const TQM_Fight& fight, int32_t y, int32_t x) {
  static constexpr uint8_t kAnyCellKinds[] = {1,  3,  6,  7,  8,  10, 12, 14, 17, 18, 19,
                                              20, 21, 22, 23, 24, 25, 26, 27, 29, 31, 32};
  if (std::find(std::begin(kAnyCellKinds), std::end(kAnyCellKinds), fight.WarKind) != std::end(kAnyCellKinds))
    return true;
  if (fight.WarKind == kWarKindScatteredTerrain || fight.WarKind == kWarKindStartLines) {
    // Variant 3 has no start lines: the scattered-terrain kind then allows every cell and the
    // start-line kind none.
    if (fight.FieldVariant == 3) return fight.WarKind == kWarKindScatteredTerrain;
    const int32_t across = fight.LineAxis == 0 ? x : y;
    return across == kFirstStartLine || across == kSecondStartLine;
  }
  if (fight.WarKind == kWarKindHeadquarters || fight.WarKind == kWarKindNpcTournament ||
      fight.WarKind == kWarKindRoleCampaign || fight.WarKind == kWarKindSiegeEngine)
    return y == kSiegeTopRow || y == kSiegeBottomRow;
  return false;
}

void ApplyStartNpcRecords(TQM_Fight& fight) {
  for (int32_t i = 0; i < TQM_Fight::kCampSize; ++i) {
    const TQM_Fight::StartNpcRecord& record = fight.StartNpcRecords[static_cast<size_t>(i)];
    // The first zero number ends the list, so records must be packed from the front. A record with
    // a position out of range is merely skipped, and those after it still count.
    if (record.Number == 0) break;
    if (record.Row >= 151 || record.Column >= 151) continue;
    BattleCell& cell = fight.CellAt(record.Row, record.Column);
    cell.StartNpc = record.Number;
    cell.StartNpcSide = record.Side;
  }
}
