// The own person's walk planning over the scene's path finders: window fill and checks, the first leg,
// the pending legs and the diamond waypoints.
#include "actors/persons/walk_paths.h"

#include <algorithm>
#include <cstdlib>

#include "media/diamond_path_finder.h"
#include "media/path_finder.h"
#include "services/housing_services.h"

namespace {

// The step of the clear-line and approach tests along the longer axis, in pixels.
constexpr int32_t kPathLineStep = 6;

IntPoint Add(IntPoint a, IntPoint b) {
  return {a.x + b.x, a.y + b.y};
}
IntPoint Sub(IntPoint a, IntPoint b) {
  return {a.x - b.x, a.y - b.y};
}

// The step values and the step count of the 6-pixel walk along the line from a to b.
struct TLineSteps {
  // Only one of stepX and stepY is non-zero, that of the longer axis; its sign gives the
  // direction.
  int32_t stepX = 0;
  int32_t stepY = 0;
  int32_t count = 0;
};

// The count is rounded down, so a line may stop up to 5 pixels short of b. From (0,0) to (20,-50)
// the y axis leads: stepY is -6 and the count 50 / 6 = 8, reaching 48 pixels. Equal lengths go by
// x, and the 64-bit differences cannot overflow.
TLineSteps StepsBetween(IntPoint a, IntPoint b) {
  const int64_t dx = int64_t{b.x} - a.x;
  const int64_t dy = int64_t{b.y} - a.y;
  TLineSteps steps;
  if (std::llabs(dx) >= std::llabs(dy)) {
    steps.stepX = dx < 0 ? -kPathLineStep : kPathLineStep;
    steps.count = static_cast<int32_t>(std::llabs(dx) / kPathLineStep);
  } else {
    steps.stepY = dy < 0 ? -kPathLineStep : kPathLineStep;
    steps.count = static_cast<int32_t>(std::llabs(dy) / kPathLineStep);
  }
  return steps;
}

IntPoint PointAtStep(IntPoint a, IntPoint b, const TLineSteps& steps, int32_t n) {
  return LinePointAtStep(a.x, a.y, b.x, b.y, steps.stepX, steps.stepY, n);
}

// The waypoints being written into the diamond finder. The list never outgrows the finder: an
// intermediate point finds no room once only the slot of the final point is left.
class TWaypointList {
 public:
  explicit TWaypointList(Tqo_FindDiamondPath& finder) : finder_(finder) {}
  void AddIntermediate(IntPoint p) {
    if (count_ + 1 < finder_.MaxLength()) finder_.SetWaypoint(count_++, p);
  }
  void AddFinal(IntPoint p) {
    if (count_ < finder_.MaxLength()) finder_.SetWaypoint(count_++, p);
  }
  int32_t Count() const { return count_; }

 private:
  Tqo_FindDiamondPath& finder_;
  int32_t count_ = 0;
};

}  // namespace

// Truncation makes the cells around zero wider: with 16-pixel cells, -15 to 15 all fall into cell
// 0. The cell size must not be zero.
IntPoint CellOfPoint(IntPoint point, int32_t cellSize) {
  return {point.x / cellSize, point.y / cellSize};
}

// Holds the finder by reference and owns nothing, so the finder must outlive this object.
TWindowedFinder::TWindowedFinder(Tqo_FindPath& finder, TWalkWindow window, IntPoint origin)
    : finder_(finder), window_(window), origin_(origin) {}

bool TWindowedFinder::Usable() const {
  return window_.columns <= finder_.Columns() && window_.rows <= finder_.Rows();
}

bool TWindowedFinder::Contains(IntPoint cell) const {
  return cell.x >= 0 && cell.x < window_.columns && cell.y >= 0 && cell.y < window_.rows;
}

// Runs over the finder's own grid, which may be larger than the window. `blocked` is asked only
// for cells inside, but the origin can be negative near the map's edge, so it must cope with cells
// off the map.
void TWindowedFinder::Fill(const TCellBlockedFn& blocked) {
  for (int32_t row = 0; row < finder_.Rows(); ++row) {
    for (int32_t column = 0; column < finder_.Columns(); ++column) {
      const bool inside = Contains({column, row});
      const bool free = inside && !blocked(origin_.x + column, origin_.y + row);
      finder_.SetCell(column, row, free ? 0 : Tqo_FindPath::kBlocked);
    }
  }
}

// With origin column 10, window column 3 and 16-pixel cells, x is 13 * 16 + 8 = 216.
IntPoint TWindowedFinder::CellCentre(IntPoint cell) const {
  const int32_t size = window_.cellSize;
  return {(origin_.x + cell.x) * size + size / 2, (origin_.y + cell.y) * size + size / 2};
}

TWalkPlan PlanGridWalk(TWindowedFinder& window, IntPoint ownCell, IntPoint targetCell,
                       const TCellBlockedFn& blocked) {
  // Tested before the window checks, so a step within one cell works even with a finder too small
  // for the window.
  if (ownCell == targetCell) return {TWalkPlan::Kind::Straight};
  if (!window.Usable() || !window.Contains(ownCell) || !window.Contains(targetCell)) return {};
  window.Fill(blocked);
  Tqo_FindPath& finder = window.Finder();
  finder.StraightPath(ownCell.x, ownCell.y, targetCell.x, targetCell.y);
  // A line of fewer than two cells makes no progress from the own cell and gives no leg.
  const bool line = finder.PathCount() >= 2;
  if (line && finder.Path().back() == targetCell) return {TWalkPlan::Kind::Straight};
  // Without a way to the target the walk goes as far as the straight line reaches.
  const TWalkPlan lineEnd =
      line ? TWalkPlan{TWalkPlan::Kind::Leg, window.CellCentre(finder.Path().back()), false} : TWalkPlan{};
  // The end of the line has already been copied into lineEnd, because the path read after the
  // search is the search's own. A blocked target skips the search, and the walk goes as far as the
  // line did.
  if (finder.GetCell(targetCell.x, targetCell.y) == Tqo_FindPath::kBlocked) return lineEnd;
  if (!finder.FindPath(ownCell.x, ownCell.y, targetCell.x, targetCell.y)) return lineEnd;
  finder.ExtractTurnPoints();
  if (finder.TurnCount() < 2) return {TWalkPlan::Kind::Straight};
  // Turn points are indices into the path. The first leg goes to entry 1, which is why a pending
  // walk starts with path index 1.
  const IntPoint turn = finder.Path()[static_cast<size_t>(finder.Turns()[1])];
  return {TWalkPlan::Kind::Leg, window.CellCentre(turn), true};
}

// The spare cells are split around the pair. For 51 columns with the cells at 100 and 110, the
// origin is 100 - 41 / 2 = 80, putting them at window columns 20 and 30. At the largest distance,
// 50, they land on columns 0 and 50. On failure `origin` is left unwritten.
bool PlaceWindowAround(TWalkWindow window, IntPoint ownCell, IntPoint targetCell, IntPoint& origin) {
  const int32_t dx = std::abs(ownCell.x - targetCell.x);
  const int32_t dy = std::abs(ownCell.y - targetCell.y);
  if (dx > window.columns - 1 || dy > window.rows - 1) return false;
  origin = {std::min(ownCell.x, targetCell.x) - (window.columns - dx) / 2,
            std::min(ownCell.y, targetCell.y) - (window.rows - dy) / 2};
  return true;
}

// Keeps a pointer to the underlying finder, not to the window object, so the window may be a local
// that ends with the request.
TWalkLegs GridLegs(const TWindowedFinder& window) {
  return {&window.Finder(), window.Window().cellSize, nullptr};
}

TWalkLegs DiamondLegs(Tqo_FindDiamondPath& finder) {
  return {nullptr, 0, &finder};
}

// The index means different things for the two kinds: a grid walk stores the turn it last went to
// and advances before reading, a diamond walk stores the next waypoint and advances after reading.
// With four grid turns, index 1 leads to turn 2, turn 3, then the exact goal, where the index
// becomes -1.
bool NextWalkLeg(int32_t& pathIndex, IntPoint goal, IntPoint origin, const TWalkLegs& legs, IntPoint& leg) {
  if (pathIndex < 1) return false;
  if (legs.grid != nullptr) {
    ++pathIndex;
    const auto turns = legs.grid->Turns();
    if (static_cast<size_t>(pathIndex) >= turns.size()) {
      leg = goal;
      pathIndex = -1;
      return true;
    }
    const auto path = legs.grid->Path();
    const auto point = static_cast<size_t>(turns[static_cast<size_t>(pathIndex)]);
    // An index past the path ends the walk rather than reading outside the path.
    if (point >= path.size()) {
      pathIndex = -1;
      return false;
    }
    const int32_t size = legs.cellSize;
    leg = {(origin.x + path[point].x) * size + size / 2, (origin.y + path[point].y) * size + size / 2};
    return true;
  }
  // After the last waypoint the index equals the count; the following call then falls through,
  // sets it to -1 and reports that nothing is left.
  if (legs.diamond != nullptr && pathIndex < legs.diamond->WaypointCount()) {
    leg = legs.diamond->Waypoints()[static_cast<size_t>(pathIndex)];
    ++pathIndex;
    return true;
  }
  pathIndex = -1;
  return false;
}

// The start is not tested, because the person already stands there. Points less than 6 pixels
// apart on both axes give no steps and count as clear without asking the floor.
bool LineClear(TDiamondFloor& floor, IntPoint a, IntPoint b) {
  if (a == b) return true;
  const TLineSteps steps = StepsBetween(a, b);
  for (int32_t n = 1; n <= steps.count; ++n) {
    if (floor.IsBlockedAtPoint(PointAtStep(a, b, steps, n))) return false;
  }
  return true;
}

// Works in cells relative to a window origin, copies the floor into the finder, searches, and then
// thins the corners found to those a straight walk needs. A result of 0 means that not even one
// step towards the target is clear.
int32_t PlanDiamondWalk(Tqo_FindDiamondPath& finder, TDiamondFloor& floor, IntPoint own, IntPoint target,
                        IntPoint viewTopLeft) {
  IntPoint origin = floor.PointToCell(viewTopLeft);
  origin.y -= kDiamondRowsAbove;
  const IntPoint start = Sub(floor.PointToCell(own), origin);
  const IntPoint goal = Sub(floor.PointToCell(target), origin);
  // Limited by the finder's own size as well, so that filling and searching stay inside its grid.
  const int32_t side = std::min({kDiamondSide, finder.UCount(), finder.VCount()});
  auto inside = [side](IntPoint c) { return c.x >= 0 && c.x < side && c.y >= 0 && c.y < side; };

  finder.Reset();
  for (int32_t row = 0; row < side; ++row) {
    for (int32_t column = 0; column < side; ++column)
      finder.SetCell(column, row, floor.IsCellBlocked(origin.y + row, origin.x + column) ? 1 : 0);
  }

  TWaypointList waypoints(finder);
  // The inside tests must come first, as they keep cells outside the window from the search.
  if (inside(start) && inside(goal) && finder.Search(start.x, start.y, goal.x, goal.y)) {
    // Line of sight: a corner becomes a waypoint only where the straight line from the last waypoint
    // to the next corner is blocked. The corners run from the goal back to the start; entry 0 is the
    // goal, for which the target point itself stands.
    IntPoint anchor = own;
    // Starts as the own cell's snapped point, so if even the first corner is out of sight, the
    // walk first goes there.
    IntPoint candidate = floor.SnapPointToCell(own);
    const auto corners = finder.TurnCells();
    // Walks the corners from the start towards the goal and stops before entry 0. If own to corner
    // 3 is clear but own to corner 2 is blocked, corner 3 becomes a waypoint and the next lines
    // are tested from there. With no corners the condition fails at once, before the wrapped index
    // is used.
    for (size_t i = corners.size(); i-- > 1;) {
      const IntPoint p = floor.CellToPoint(Add(origin, {corners[i].u, corners[i].v}));
      if (!LineClear(floor, anchor, p)) {
        waypoints.AddIntermediate(candidate);
        anchor = candidate;
      }
      candidate = p;
    }
    // The loop tested lines only up to the corners; the last stretch to the real target point
    // needs its own test.
    if (!LineClear(floor, anchor, target)) waypoints.AddIntermediate(candidate);
    waypoints.AddFinal(target);
  } else {
    // No way found: the last clear point on the straight approach.
    const TLineSteps steps = StepsBetween(own, target);
    bool found = false;
    IntPoint last{};
    for (int32_t n = 1; n <= steps.count; ++n) {
      const IntPoint p = PointAtStep(own, target, steps, n);
      // Stops at the first blocked point, so a clear spot behind an obstacle is not taken as the
      // end of the walk.
      if (floor.IsBlockedAtPoint(p)) break;
      last = p;
      found = true;
    }
    if (found) waypoints.AddFinal(last);
  }
  // NextWalkLeg reads this count from the finder, so it has to match the waypoints just written.
  finder.SetWaypointCount(waypoints.Count());
  return waypoints.Count();
}

IntPoint THousingFloor::PointToCell(IntPoint point) {
  if (HousingServices == nullptr) return {};
  const MapCell cell = HousingServices->DrawerPointToCell(mode_, point.x, point.y);
  // Points used as cells hold the column in x and the row in y throughout the planning.
  return {cell.column, cell.row};
}

IntPoint THousingFloor::CellToPoint(IntPoint cell) {
  return HousingServices != nullptr ? HousingServices->DrawerCellToPoint(mode_, MapCell{cell.x, cell.y})
                                    : IntPoint{};
}

IntPoint THousingFloor::SnapPointToCell(IntPoint point) {
  return HousingServices != nullptr ? HousingServices->DrawerSnapPointToCell(mode_, point) : point;
}

bool THousingFloor::IsCellBlocked(int32_t row, int32_t column) {
  // The parameters come row first, whereas MapCell is built column first; swapping them would
  // mirror the floor.
  return HousingServices == nullptr || HousingServices->DrawerCellBlocked(mode_, MapCell{column, row});
}

bool THousingFloor::IsBlockedAtPoint(IntPoint point) {
  return HousingServices == nullptr || HousingServices->DrawerBlockedAtPoint(mode_, point);
}
