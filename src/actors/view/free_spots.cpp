// The map view's free-spot searches: the occupancy grid with its ring search (tile and scene maps), the
// fitting and reachability tests on the house and headquarters grids, and the snaps out of blocked cells.
#include "actors/view/map_ctrl.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "media/two_front_search.h"
#include "services/housing_services.h"
#include "services/scene_services.h"

namespace {

// Finds places where a person or follower can stand, using two separate kinds of grid. On tile and
// scene maps BuildGrid marks a window of cells as free, blocked or targeted by a walking person,
// and SearchRing looks through it in growing squares, leaving its find in FoundCells for
// MoveIntoFoundCell. The window, its corner and the find are shared members, so a search is valid
// only for the grid built last. In houses and headquarters, cells come from HousingServices and
// small local grids are flooded instead. Without the needed service cells count as blocked, so
// points stay where they are.
constexpr int32_t kTileCellPixels = 16;
constexpr int32_t kSceneCellPixels = 20;

// The drawer of the house and headquarters grids: the house's in mode 8, else the headquarters'.
int32_t RoomDrawer() {
  return CurrentSceneMode() == smHouse ? smHouse : smHall;
}

MapCell RoomCellOf(int32_t drawer, int32_t x, int32_t y) {
  return HousingServices != nullptr ? HousingServices->DrawerPointToCell(drawer, x, y) : MapCell{};
}

IntPoint RoomCellPoint(int32_t drawer, MapCell cell) {
  return HousingServices != nullptr ? HousingServices->DrawerCellToPoint(drawer, cell) : IntPoint{};
}

bool RoomCellBlocked(int32_t drawer, MapCell cell) {
  return HousingServices == nullptr || HousingServices->DrawerCellBlocked(drawer, cell);
}

bool TileBlocked(int32_t column, int32_t row) {
  return SceneServices == nullptr || SceneServices->IsTileCellBlocked(column, row);
}

// A coordinate narrowed to the 32 bits of a map position (positions come from 16-bit values, so the
// wider sum never leaves them in play).
int32_t Narrow(int64_t value) {
  return static_cast<int32_t>(value);
}

// The own person's map position ((0, 0) without one), and the walk targets of the persons standing in
// the own person's scene (the own person's among them unless `withOwn` is false).
IntPoint OwnPosition() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? IntPoint{own->GetX(), own->GetY()} : IntPoint{};
}
template <typename Mark>
void ForEachWalkTarget(bool withOwn, Mark&& mark) {
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr) return;
  // Uses the walk targets, not the current positions, so a cell is reserved for a person still on
  // the way to it.
  for (int32_t slot = 0; slot < qo_ManManager->Top(); ++slot) {
    const Tqo_Man* person = qo_ManManager->GetMan(slot);
    if (person == nullptr || (person == own && !withOwn) || person->SceneId != own->SceneId) continue;
    mark(IntPoint{person->TargetX, person->TargetY});
  }
}

}  // namespace

// --- The occupancy grid of tile and scene maps.

int32_t Tqo_MapCtrl::WalkCellPixels() const {
  return CurrentSceneMode() == smSceneMap ? kSceneCellPixels : kTileCellPixels;
}

bool Tqo_MapCtrl::WalkCellBlocked(int32_t column, int32_t row) const {
  // The two services take their arguments in opposite order: row first for scene cells, column
  // first for tiles.
  if (CurrentSceneMode() == smSceneMap)
    return SceneServices == nullptr || SceneServices->IsSceneCellBlocked(row, column);
  return TileBlocked(column, row);
}

// Walls are written after the walk targets and overwrite them. Searches treat values below
// kCellFree as occupied, so both kinds are avoided.
void Tqo_MapCtrl::BuildGrid(int32_t cornerColumn, int32_t cornerRow, bool withOwnTarget) {
  const int32_t s = WalkCellPixels();
  for (auto& column : OccupancyGrid) column.fill(kCellFree);
  GridCornerColumn = cornerColumn;
  GridCornerRow = cornerRow;
  const int64_t left = int64_t{cornerColumn} * s;
  const int64_t top = int64_t{cornerRow} * s;
  const int64_t span = int64_t{kGridSide} * s;
  ForEachWalkTarget(withOwnTarget, [&](IntPoint target) {
    if (target.x < left || target.x >= left + span || target.y < top || target.y >= top + span) return;
    // Cells by division toward zero: in a window left of or above the map's origin a target's cell
    // can fall one past the grid, and is left out.
    const MapCell offset{target.x / s - cornerColumn, target.y / s - cornerRow};
    if (offset.column < 0 || offset.column >= kGridSide || offset.row < 0 || offset.row >= kGridSide) return;
    GridAt(offset) = kCellWalkTarget;
  });
  for (int32_t column = 0; column < kGridSide; ++column) {
    for (int32_t row = 0; row < kGridSide; ++row) {
      if (WalkCellBlocked(cornerColumn + column, cornerRow + row)) GridAt({column, row}) = kCellBlocked;
    }
  }
}

void Tqo_MapCtrl::BuildOccupancyGrid() {
  const int32_t s = WalkCellPixels();
  const IntPoint own = OwnPosition();
  // Puts the own person's cell kGridReach cells in from the corner. The own walk target is left
  // out, so it does not occupy a cell in this grid.
  BuildGrid(own.x / s - kGridReach, own.y / s - kGridReach, false);
}

void Tqo_MapCtrl::BuildOccupancyGridAt(int32_t cornerColumn, int32_t cornerRow) {
  BuildGrid(cornerColumn, cornerRow, true);
}

// Walks the edge of the square `ring` cells away from the centre and stops at the first free cell,
// which need not be the nearest. The four loops each leave out one corner, so the 8 * ring cells
// are tried once each. Ring 1 goes (-1,-1), (0,-1), (-1,0), (-1,1), (1,1), (0,1), (1,0), (1,-1).
bool Tqo_MapCtrl::SearchRing(int32_t column, int32_t row, int32_t ring) {
  FoundCount = 0;
  const auto tryCell = [&](int64_t c, int64_t r) {
    const int64_t offsetColumn = c - GridCornerColumn;
    const int64_t offsetRow = r - GridCornerRow;
    if (offsetColumn < 0 || offsetColumn >= kGridSide || offsetRow < 0 || offsetRow >= kGridSide)
      return false;
    const MapCell offset{static_cast<int32_t>(offsetColumn), static_cast<int32_t>(offsetRow)};
    if (GridAt(offset) < kCellFree) return false;
    // The find is stored relative to the grid's corner, so the corner must be added back to get a
    // map cell.
    FoundCells[0] = offset;
    FoundCount = 1;
    return true;
  };
  const int64_t x = column;
  const int64_t y = row;
  const int64_t r = ring;
  for (int64_t j = 0; j < 2 * r; ++j) {
    if (tryCell(x - r + j, y - r)) return true;
  }
  for (int64_t j = 1; j <= 2 * r; ++j) {
    if (tryCell(x - r, y - r + j)) return true;
  }
  for (int64_t j = 0; j < 2 * r; ++j) {
    if (tryCell(x + r - j, y + r)) return true;
  }
  for (int64_t j = 1; j <= 2 * r; ++j) {
    if (tryCell(x + r, y + r - j)) return true;
  }
  return false;
}

void Tqo_MapCtrl::MoveIntoFoundCell(uint16_t& x, uint16_t& y) const {
  const int32_t s = WalkCellPixels();
  // Keeps the point's offset inside its cell. With 16-pixel cells, x = 100 is column 6 plus 4
  // pixels; if column 7 was found, x becomes 7 * 16 + 4 = 116.
  x = static_cast<uint16_t>((FoundCells[0].column + GridCornerColumn) * s + x % s);
  y = static_cast<uint16_t>((FoundCells[0].row + GridCornerRow) * s + y % s);
}

// Needs a grid built beforehand and marks the cell it hands out, so repeated calls on one grid
// spread the points: of two calls with the same point, the first keeps its cell and the second is
// moved. If no ring has a free cell, the point stays unchanged and the result is still true.
bool Tqo_MapCtrl::TakeFreeCell(uint16_t& x, uint16_t& y, int32_t rings) {
  const int32_t s = WalkCellPixels();
  const int32_t column = x / s;
  const int32_t row = y / s;
  const MapCell own{column - GridCornerColumn, row - GridCornerRow};
  // A point whose cell lies outside the grid has no cell of its own to take; the rings around it are
  // searched like those of a taken cell.
  const bool inGrid = own.column >= 0 && own.column < kGridSide && own.row >= 0 && own.row < kGridSide;
  if (inGrid && GridAt(own) >= kCellFree) {
    GridAt(own) = kCellTaken;
    return true;
  }
  for (int32_t ring = 1; ring <= rings; ++ring) {
    if (!SearchRing(column, row, ring)) continue;
    MoveIntoFoundCell(x, y);
    GridAt(FoundCells[0]) = kCellTaken;
    break;
  }
  return true;
}

// Builds a new grid around the point on each call, replacing the shared one and its taken marks.
// The rings start at 1, so the point's own cell is not tried and a successful search moves the
// point even from a free cell. Outside tile and scene maps it returns true without a change.
bool Tqo_MapCtrl::FindFreeSpotNear(uint16_t& x, uint16_t& y, int32_t rings) {
  const int32_t mode = CurrentSceneMode();
  if (mode != smTileMap && mode != smSceneMap) return true;
  const int32_t s = WalkCellPixels();
  const int32_t column = x / s;
  const int32_t row = y / s;
  BuildOccupancyGridAt(column - kGridReach, row - kGridReach);
  for (int32_t ring = 1; ring <= rings; ++ring) {
    if (!SearchRing(column, row, ring)) continue;
    MoveIntoFoundCell(x, y);
    return true;
  }
  return false;
}

// --- Houses and headquarters.

bool Tqo_MapCtrl::FitToRoomGrid(uint16_t& x, uint16_t& y, uint16_t referenceX, uint16_t referenceY) {
  // Floods outwards from the reference cell in a 6 by 6 window. If the flood meets the point's
  // cell, the point is reachable and stays; otherwise it moves to the reached cell nearest to it.
  constexpr int32_t kSide = 6;
  constexpr int32_t kSteps = 6;
  constexpr int8_t kStart = -2;
  constexpr int8_t kWall = -1;
  const int32_t drawer = RoomDrawer();
  const MapCell p = RoomCellOf(drawer, x, y);
  const MapCell t = RoomCellOf(drawer, referenceX, referenceY);
  if (p == t) return true;
  // With at most 5 cells between them on each axis, both cells fit into the window, so the
  // unchecked indexing in `at` stays in range.
  if (std::abs(int64_t{p.column} - t.column) > 5 || std::abs(int64_t{p.row} - t.row) > 5) return false;
  const MapCell corner{std::min(p.column, t.column), std::min(p.row, t.row)};
  // Marks [row][column]: 0 free, 1 the reference cell, 2.. the flood's steps, the start and walls.
  std::array<std::array<int8_t, kSide>, kSide> marks{};
  const auto at = [&](MapCell cell) -> int8_t& {
    return marks[static_cast<size_t>(cell.row - corner.row)]
                [static_cast<size_t>(cell.column - corner.column)];
  };
  at(p) = kStart;
  at(t) = 1;
  // Walls are written last and replace the start or reference mark. A blocked start can no longer
  // be met, so the point is moved; a blocked reference leaves nothing to flood from, and the
  // result is false.
  for (int32_t r = 0; r < kSide; ++r) {
    for (int32_t c = 0; c < kSide; ++c) {
      if (RoomCellBlocked(drawer, {corner.column + c, corner.row + r}))
        marks[static_cast<size_t>(r)][static_cast<size_t>(c)] = kWall;
    }
  }
  // Each round extends the cells of the round before by one move in eight directions, up to six
  // moves from the reference.
  for (int8_t step = 2; step < 2 + kSteps; ++step) {
    bool grew = false;
    for (int32_t r = 0; r < kSide; ++r) {
      for (int32_t c = 0; c < kSide; ++c) {
        if (marks[static_cast<size_t>(r)][static_cast<size_t>(c)] != step - 1) continue;
        for (int32_t dr = -1; dr <= 1; ++dr) {
          for (int32_t dc = -1; dc <= 1; ++dc) {
            const int32_t nr = r + dr;
            const int32_t nc = c + dc;
            if (nr < 0 || nr >= kSide || nc < 0 || nc >= kSide) continue;
            int8_t& mark = marks[static_cast<size_t>(nr)][static_cast<size_t>(nc)];
            if (mark == kStart) return true;
            if (mark != 0) continue;
            mark = step;
            grew = true;
          }
        }
      }
    }
    if (!grew) break;
  }
  int32_t best = -1;
  int32_t bestDistance = 0;
  for (int32_t r = 0; r < kSide; ++r) {
    for (int32_t c = 0; c < kSide; ++c) {
      // Only flooded cells have marks of 1 or more; the unreached start is -2 and is skipped.
      // Distance is rows plus columns, and on a tie the first cell in row order stays.
      if (marks[static_cast<size_t>(r)][static_cast<size_t>(c)] < 1) continue;
      const int32_t distance = std::abs(corner.row + r - p.row) + std::abs(corner.column + c - p.column);
      if (best < 0 || distance < bestDistance) {
        best = r * kSide + c;
        bestDistance = distance;
      }
    }
  }
  if (best < 0) return false;
  const int32_t dc = corner.column + best % kSide - p.column;
  const int32_t dr = corner.row + best / kSide - p.row;
  // The room grid lies diagonally on the map: one column moves the point by (16, 16), one row by
  // (48, -48). For dr = 1 and dc = -2, x changes by 48 - 32 = 16 and y by -48 - 32 = -80.
  x = static_cast<uint16_t>(x + 48 * dr + 16 * dc);
  y = static_cast<uint16_t>(y - 48 * dr + 16 * dc);
  return true;
}

bool Tqo_MapCtrl::CanWalkBetweenCells(MapCell a, MapCell b) {
  constexpr int32_t kSide = 28;
  // Equal cells count as connected even when blocked, since this test comes before the wall check.
  if (a == b) return true;
  const int32_t drawer = RoomDrawer();
  if (RoomCellBlocked(drawer, a) || RoomCellBlocked(drawer, b)) return false;
  const int64_t columnSpan = std::abs(int64_t{a.column} - b.column);
  const int64_t rowSpan = std::abs(int64_t{a.row} - b.row);
  if (columnSpan >= kSide || rowSpan >= kSide) return false;
  // Centres the 28-cell window on the two cells to leave room for detours. Columns 10 and 16 span
  // 6, so the corner is 10 - 22 / 2 = -1 and the cells sit at 11 and 17. A route that would have
  // to leave the window is not found.
  const MapCell corner{std::min(a.column, b.column) - (kSide - static_cast<int32_t>(columnSpan)) / 2,
                       std::min(a.row, b.row) - (kSide - static_cast<int32_t>(rowSpan)) / 2};
  std::vector<uint8_t> marks(kSide * kSide, kFrontFree);
  for (int32_t r = 0; r < kSide; ++r) {
    for (int32_t c = 0; c < kSide; ++c) {
      if (RoomCellBlocked(drawer, {corner.column + c, corner.row + r}))
        marks[static_cast<size_t>(r * kSide + c)] = kFrontWall;
    }
  }
  return TwoFrontSearch(marks, kSide, kSide, {a.column - corner.column, a.row - corner.row},
                        {b.column - corner.column, b.row - corner.row});
}

// --- Snaps out of blocked cells.

void Tqo_MapCtrl::SnapOutOfBlockedTile(int32_t& x, int32_t& y) {
  // Ordered by straight-line distance, from 1 up to 3 cells, so the first free entry is also a
  // nearest one.
  static constexpr std::array<MapCell, 28> kTries{{
      {1, 0},  {0, -1}, {-1, 0}, {0, 1},   {1, 1},  {1, -1},  {-1, 1},  {-1, -1}, {2, 0},  {0, -2},
      {-2, 0}, {0, 2},  {2, 1},  {2, -1},  {1, -2}, {-1, -2}, {-2, -1}, {-2, 1},  {-1, 2}, {1, 2},
      {2, 2},  {2, -2}, {-2, 2}, {-2, -2}, {3, 0},  {0, -3},  {-3, 0},  {0, 3},
  }};
  const int32_t column = x / kTileCellPixels;
  const int32_t row = y / kTileCellPixels;
  if (!TileBlocked(column, row)) return;
  for (const MapCell step : kTries) {
    const int32_t c = column + step.column;
    const int32_t r = row + step.row;
    if (TileBlocked(c, r)) continue;
    // Moves to the middle of the cell, not to the same offset in it: column 7 gives 7 * 16 + 8 =
    // 120. A point that was not blocked, or has no free cell in the table, is left as it is.
    x = Narrow(int64_t{c} * kTileCellPixels + kTileCellPixels / 2);
    y = Narrow(int64_t{r} * kTileCellPixels + kTileCellPixels / 2);
    return;
  }
}

void Tqo_MapCtrl::NudgeOutOfBlockedRoomCell(int32_t& x, int32_t& y) {
  static constexpr std::array<MapCell, 8> kNeighbours{
      {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
  const int32_t drawer = RoomDrawer();
  const MapCell cell = RoomCellOf(drawer, x, y);
  if (!RoomCellBlocked(drawer, cell)) return;
  // Neighbours whose point is 1000 pixels or more away, counted as x plus y distance, are refused.
  // The comparison is strict, so the earlier neighbour wins a tie.
  int64_t best = 1000;
  bool chosen = false;
  IntPoint target{};
  for (const MapCell step : kNeighbours) {
    const MapCell neighbour{cell.column + step.column, cell.row + step.row};
    if (RoomCellBlocked(drawer, neighbour)) continue;
    const IntPoint point = RoomCellPoint(drawer, neighbour);
    const int64_t distance = std::abs(int64_t{point.x} - x) + std::abs(int64_t{point.y} - y);
    if (distance >= best) continue;
    best = distance;
    target = point;
    chosen = true;
  }
  if (!chosen) return;
  x = target.x;
  y = target.y;
}

// The helpers read the current scene mode themselves, so `mode` has to match it. Coordinates are
// clamped because the helpers take 16-bit values; a negative one would otherwise wrap to a large
// number.
void Tqo_MapCtrl::SnapFollowerPoint(int32_t mode, IntPoint anchor, int32_t& x, int32_t& y) {
  constexpr int32_t kFollowerRings = 50;
  auto fx = static_cast<uint16_t>(std::clamp(x, 0, 65535));
  auto fy = static_cast<uint16_t>(std::clamp(y, 0, 65535));
  if (mode == smTileMap || mode == smSceneMap) {
    // The result can be ignored: a failed search leaves fx and fy alone, and the clamped point is
    // written back.
    FindFreeSpotNear(fx, fy, kFollowerRings);
  } else if (mode == smHall || mode == smHouse) {
    const auto ax = static_cast<uint16_t>(std::clamp(anchor.x, 0, 65535));
    const auto ay = static_cast<uint16_t>(std::clamp(anchor.y, 0, 65535));
    // When the point cannot be joined to the anchor, the follower is put at the anchor's own cell
    // instead.
    if (!FitToRoomGrid(fx, fy, ax, ay)) {
      const IntPoint centre =
          HousingServices != nullptr ? HousingServices->DrawerSnapPointToCell(mode, anchor) : anchor;
      x = centre.x;
      y = centre.y;
      return;
    }
  } else {
    return;
  }
  x = fx;
  y = fy;
}
