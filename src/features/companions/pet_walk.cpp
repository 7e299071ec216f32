// The following pet's walking: its place beside the owner's destination, the straight legs at the
// owner's speed, the animation, and the errand walk away from the owner with its path check.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/timers.h"
#include "features/companions/pet.h"
#include "media/path_finder.h"
#include "services/housing_services.h"
#include "services/scene_services.h"

namespace {

// A leg this long or longer on either axis is a jump.
constexpr int32_t kPetJumpDistance = 3000;
constexpr int32_t kPetSpeedBonus = 40;
constexpr int32_t kPetStrideTime = 26000;

// The errand walk's step in each facing.
constexpr int32_t kPetErrandStepX[8] = {0, -40, -40, -40, 0, 40, 40, 40};
constexpr int32_t kPetErrandStepY[8] = {-30, -30, 0, 30, 30, 30, 0, -30};

// The grids of the errand path check: cell size, columns, rows, and the highest cell column or row the
// pet may stand on before it counts as lost.
struct TPetGrid {
  int32_t cell;
  int32_t columns;
  int32_t rows;
  int32_t lastInside;
};
constexpr TPetGrid kPetSceneGrid{20, 41, 31, 15};
constexpr TPetGrid kPetTileGrid{16, 51, 39, 19};
constexpr int32_t kPetFirstInside = 3;

// The pets' own path finders, one per map kind: the shared finders of the scene hold the turn points
// of walks in progress, which the pets' per-frame checks must not overwrite.
Tqo_FindPath& PetFinder(bool sceneMap) {
  static Tqo_FindPath tileFinder;
  static Tqo_FindPath sceneFinder;
  return sceneMap ? sceneFinder : tileFinder;
}

// The point on walkable ground near the own person (the map view's follower snap).
void PetSnapPoint(int32_t mode, int32_t& x, int32_t& y) {
  const Tqo_Man* own = OwnPersonOrNull();
  if (qo_MapCtrl == nullptr || own == nullptr) return;
  qo_MapCtrl->SnapFollowerPoint(mode, IntPoint{own->GetX(), own->GetY()}, x, y);
}

}  // namespace

void Tfy_Pet::PickTarget(int32_t x, int32_t y) {
  const int32_t mode = CurrentSceneMode();
  // The multiples of the side offsets: behind the owner when it faces up or down, beside it on the
  // diagonals, below it when it faces left or right. Other map modes spread them wider than tile maps.
  struct TPetSpread {
    int32_t behind;
    int32_t diagonal;
    int32_t below;
  };
  const TPetSpread spread = mode == smTileMap ? TPetSpread{2, 1, 1} : TPetSpread{3, 2, 3};
  int32_t px = x;
  int32_t py = y;
  if (mode == smTileMap || mode == smSceneMap || mode == smHall || mode == smHouse) {
    switch (Owner != nullptr ? Owner->Facing : 0) {
      case 0:
        px = x - spread.behind * SideX;
        py = y - 3 * Lead / 2;  // truncated toward zero: a lead of -10 gives -15
        break;
      case 4:
        px = x - spread.behind * SideX;
        py = y - Lead;
        break;
      case 1:
      case 5:
        px = x - spread.diagonal * SideX;
        py = y + spread.diagonal * SideY;
        break;
      case 2:
      case 6:
        py = y + spread.below * SideY;
        break;
      default:
        px = x + spread.diagonal * SideX;
        py = y + spread.diagonal * SideY;
        break;
    }
  }
  StartLeg(px, py);
}

void Tfy_Pet::StepToward(int32_t x, int32_t y) {
  StartLeg(x, y);
}

void Tfy_Pet::StartLeg(int32_t x, int32_t y) {
  // Map coordinates are 16-bit and never negative.
  x = static_cast<uint16_t>(std::max(x, 0));
  y = static_cast<uint16_t>(std::max(y, 0));
  PetSnapPoint(CurrentSceneMode(), x, y);
  TargetX = x;
  TargetY = y;
  StartX = X;
  StartY = Y;
  LegStart = FrameTick;
  Facing = Tqo_Man::FacingTowards(X, Y, TargetX, TargetY);
  Moving = 1;
}

void Tfy_Pet::Stop() {
  TargetX = StartX = X;
  TargetY = StartY = Y;
  LegStart = FrameTick;
  Moving = 0;
}

int32_t Tfy_Pet::WalkSpeed() const {
  return (Owner != nullptr ? Owner->GetEffectiveSpeed() : 0) + kPetSpeedBonus;
}

void Tfy_Pet::Tick() {
  UpdateNotices();
  Move();
  Animate();
  ExpireBubble();
  WalkOnErrand();
}

void Tfy_Pet::Move() {
  if (Moving != 1) return;
  const uint32_t now = FrameTick;
  const int64_t dx = int64_t{TargetX} - StartX;
  const int64_t dy = int64_t{TargetY} - StartY;
  if (dx == 0 && dy == 0) {
    Moving = 0;
    return;
  }
  if (dx < -kPetJumpDistance || dx >= kPetJumpDistance || dy < -kPetJumpDistance || dy >= kPetJumpDistance) {
    X = TargetX;
    Y = TargetY;
    Moving = 0;
    return;
  }
  const int64_t v = WalkSpeed();
  const int64_t dt = now - LegStart;
  const auto dist = static_cast<float>(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
  const auto along = [&](int64_t delta, int32_t start) {
    const auto sum =
        static_cast<float>(static_cast<double>(start) +
                           static_cast<double>(delta * v * dt) / (static_cast<double>(dist) * 2000.0));
    return static_cast<int64_t>(std::trunc(sum));
  };
  int64_t nx = along(dx, StartX);
  int64_t ny = along(dy, StartY);
  if ((nx + ny) % 2 != 0) ++nx;
  // Never past the target.
  nx = dx >= 0 ? std::min<int64_t>(nx, TargetX) : std::max<int64_t>(nx, TargetX);
  ny = dy >= 0 ? std::min<int64_t>(ny, TargetY) : std::max<int64_t>(ny, TargetY);
  // Never backwards: a value behind the position restarts the leg from here.
  const auto advance = [&](int32_t& pos, int64_t value, int32_t target) {
    if ((pos <= target && value >= pos) || (pos > target && value < pos)) {
      pos = static_cast<int32_t>(value);
    } else {
      StartX = X;
      StartY = Y;
      LegStart = now;
    }
  };
  advance(X, nx, TargetX);
  advance(Y, ny, TargetY);
  if (X == TargetX && Y == TargetY) Moving = 0;
}

uint32_t Tfy_Pet::CurrentFramePeriod() const {
  if (Moving != 1) return FramePeriod;
  const int32_t v = WalkSpeed();
  // A speed of 0 or less would divide by zero: the standing period then.
  return v > 0 ? static_cast<uint32_t>(kPetStrideTime / v) : FramePeriod;
}

void Tfy_Pet::Animate() {
  const uint32_t period = CurrentFramePeriod();
  if (FramePeriod == 0 || FrameTick - FrameStamp <= period) return;
  FrameStamp = FrameTick;
  Frame = static_cast<uint8_t>(Frame + 1 >= FrameCount ? 0 : Frame + 1);
}

void Tfy_Pet::WalkOnErrand() {
  const int32_t mode = CurrentSceneMode();
  if ((mode != smTileMap && mode != smSceneMap) || Out != 1 || Lost != 0) return;
  const size_t facing = Facing & 7u;
  CheckPath(X + kPetErrandStepX[facing], Y + kPetErrandStepY[facing]);
}

void Tfy_Pet::CheckPath(int32_t x, int32_t y) {
  const bool sceneMap = CurrentSceneMode() == smSceneMap;
  const TPetGrid& grid = sceneMap ? kPetSceneGrid : kPetTileGrid;
  const int32_t viewX = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
  const int32_t viewY = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
  const int32_t originX = viewX / grid.cell;
  const int32_t originY = viewY / grid.cell;
  const int32_t fromX = X / grid.cell - originX;
  const int32_t fromY = Y / grid.cell - originY;
  const int32_t toX = x / grid.cell - originX;
  const int32_t toY = y / grid.cell - originY;
  if (fromX == toX && fromY == toY) {
    StepToward(x, y);
    return;
  }
  if (fromX < kPetFirstInside || fromY < kPetFirstInside || fromX > grid.lastInside ||
      fromY > grid.lastInside) {
    Lost = 1;
    return;
  }
  Tqo_FindPath& finder = PetFinder(sceneMap);
  finder.SetGridSize(grid.columns, grid.rows);
  finder.SetMaxLength(grid.columns * grid.rows);
  for (int32_t row = 0; row < grid.rows; ++row) {
    for (int32_t column = 0; column < grid.columns; ++column) {
      bool blocked = false;
      if (SceneServices != nullptr) {
        blocked = sceneMap ? SceneServices->IsSceneCellBlocked(originY + row, originX + column)
                           : SceneServices->IsTileCellBlocked(originX + column, originY + row);
      }
      finder.SetCell(column, row, blocked ? Tqo_FindPath::kBlocked : 0);
    }
  }
  // The next point lies one step away, inside the grid, since the pet stands well inside it.
  const bool inside = toX >= 0 && toX < grid.columns && toY >= 0 && toY < grid.rows;
  if (!inside) {
    Lost = 1;
    return;
  }
  finder.StraightPath(fromX, fromY, toX, toY);
  const int32_t straight = finder.PathCount();
  const auto path = finder.Path();
  if (straight > 1 && path.back().x == toX && path.back().y == toY) {
    StepToward(x, y);
    return;
  }
  if (finder.GetCell(toX, toY) == Tqo_FindPath::kBlocked) {
    Lost = 1;
    if (straight >= 2) StepToward(x, y);
    return;
  }
  if (finder.FindPath(fromX, fromY, toX, toY)) {
    finder.ExtractTurnPoints();
    StepToward(x, y);
  } else if (straight >= 2) {
    StepToward(x, y);
  }
}
