// The own person's walk planning: windows of map cells laid over the scene's grid path finders, the
// first leg of a click or walk order, the legs that follow as the person stops, and the waypoints of
// the diamond grids of houses and guild headquarters.
#pragma once

#include <cstdint>
#include <functional>

#include "media/grid_geometry.h"

class Tqo_FindPath;
class Tqo_FindDiamondPath;

// Whether a map cell (column, row) is blocked; cells are counted from the map's top-left.
using TCellBlockedFn = std::function<bool(int32_t column, int32_t row)>;

// The cell size and the window of cells of one kind of grid search.
struct TWalkWindow {
  int32_t cellSize = 0;
  int32_t columns = 0;
  int32_t rows = 0;
};
// Tile maps: 16-pixel cells in a window of 51 x 39; scene maps and the sea: 20-pixel cells, 41 x 31.
constexpr TWalkWindow kTileMapWindow{16, 51, 39};
constexpr TWalkWindow kSceneMapWindow{20, 41, 31};

// x div size per axis (division toward zero).
IntPoint CellOfPoint(IntPoint point, int32_t cellSize);

// A grid path finder used through a window of map cells whose top-left map cell is `origin`. Only cells
// inside the window ever reach the finder: a request whose own or target cell lies outside is refused
// (the finder would raise on a line that leaves its grid, or search cells of an earlier map). Filling
// copies the window's walkability into the finder and blocks every finder cell outside the window, so a
// search can neither leave the window nor follow the wave numbers an earlier search left behind.
class TWindowedFinder {
 public:
  TWindowedFinder(Tqo_FindPath& finder, TWalkWindow window, IntPoint origin);

  // The finder's grid holds the whole window.
  bool Usable() const;
  // A window cell (relative to the origin) inside the window.
  bool Contains(IntPoint cell) const;
  void Fill(const TCellBlockedFn& blocked);
  // The map point at the centre of a window cell.
  IntPoint CellCentre(IntPoint cell) const;

  Tqo_FindPath& Finder() const { return finder_; }
  TWalkWindow Window() const { return window_; }
  IntPoint Origin() const { return origin_; }

 private:
  Tqo_FindPath& finder_;
  TWalkWindow window_;
  IntPoint origin_;
};

// What a grid request tells the own person to do.
struct TWalkPlan {
  enum class Kind {
    None,      // no walk
    Straight,  // walk straight to the requested point, nothing pending
    Leg,       // walk to `leg`; when `pending`, the next legs wait in the finder (path index 1)
  };
  Kind kind = Kind::None;
  IntPoint leg{};
  bool pending = false;
};

// The windowed search from the own cell to the target cell (both relative to the window): the straight
// line first, then the finder's search, else the end of the straight line. The window is filled from
// `blocked` (map cells) before the search. Equal cells walk straight; otherwise cells outside the
// window give no walk.
TWalkPlan PlanGridWalk(TWindowedFinder& window, IntPoint ownCell, IntPoint targetCell,
                       const TCellBlockedFn& blocked);

// The window of a team member's walk order placed around both cells (map cells): its origin, or false
// when the two cells lie too far apart for the window (the member then walks straight).
bool PlaceWindowAround(TWalkWindow window, IntPoint ownCell, IntPoint targetCell, IntPoint& origin);

// Where the legs of the own person's pending multi-leg walk wait: in the finder that found them. The
// walk keeps that finder and its cell size, so that later legs read the grid they were found in whatever
// the scene mode says (a sea walk searches the scene-map finder on 20-pixel cells inside a tile-map
// scene). The path index, goal and window origin are the persons manager's.
struct TWalkLegs {
  Tqo_FindPath* grid = nullptr;            // grid walks: the finder holding the turn points
  int32_t cellSize = 0;                    // of the grid walk's cells
  Tqo_FindDiamondPath* diamond = nullptr;  // diamond walks: the finder holding the waypoints
};
TWalkLegs GridLegs(const TWindowedFinder& window);
TWalkLegs DiamondLegs(Tqo_FindDiamondPath& finder);

// The next leg of a waiting walk (path index 1 or more): true with its map point, or false when nothing
// is left. A grid walk's legs go to the turn points after the one its first leg went to, the last to the
// goal itself; a diamond walk's to the waypoints in turn. The path index becomes -1 once the last leg is
// given.
bool NextWalkLeg(int32_t& pathIndex, IntPoint goal, IntPoint origin, const TWalkLegs& legs, IntPoint& leg);

// A drawer of a diamond floor (house or headquarters) as the walk asks it.
class TDiamondFloor {
 public:
  virtual ~TDiamondFloor() = default;
  virtual IntPoint PointToCell(IntPoint point) = 0;
  virtual IntPoint CellToPoint(IntPoint cell) = 0;
  virtual IntPoint SnapPointToCell(IntPoint point) = 0;
  virtual bool IsCellBlocked(int32_t row, int32_t column) = 0;
  virtual bool IsBlockedAtPoint(IntPoint point) = 0;
};

// The drawer of scene mode 6 (headquarters) or 8 (house) through the housing services; without them every
// cell and point is blocked.
class THousingFloor : public TDiamondFloor {
 public:
  explicit THousingFloor(int32_t mode) : mode_(mode) {}
  IntPoint PointToCell(IntPoint point) override;
  IntPoint CellToPoint(IntPoint cell) override;
  IntPoint SnapPointToCell(IntPoint point) override;
  bool IsCellBlocked(int32_t row, int32_t column) override;
  bool IsBlockedAtPoint(IntPoint point) override;

 private:
  int32_t mode_;
};

// The diamond finder's side, 28 cells; the window starts 9 rows above the view's top-left cell.
constexpr int32_t kDiamondSide = 28;
constexpr int32_t kDiamondRowsAbove = 9;

// The line from a to b is clear: no point at a 6-pixel step of its longer axis is blocked.
bool LineClear(TDiamondFloor& floor, IntPoint a, IntPoint b);

// Searches the diamond finder from the own point to the target on the floor window at the view's
// top-left point, and writes the waypoints into the finder (by line of sight along the path found, or
// the last clear point on the straight approach). Returns the waypoint count. Equal cells are the
// caller's (a straight walk); a cell outside the window is never searched and takes the approach.
int32_t PlanDiamondWalk(Tqo_FindDiamondPath& finder, TDiamondFloor& floor, IntPoint own, IntPoint target,
                        IntPoint viewTopLeft);
