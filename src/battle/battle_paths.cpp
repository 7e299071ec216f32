// Area spreading and walk paths on the battle grid: the walking and action costs flooded out from a
// cell, the side weights that make cells near other sides dearer, the straight screen line test, the
// waypoints of a walk and their following, the AI's open-cell search and single steps.
#include <algorithm>
#include <cstdlib>

#include "battle/battle_numbers.h"
#include "battle/battle_paths.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/presentation/battle_grid_geometry.h"
#include "battle/siege_objects.h"

namespace {

constexpr uint16_t kBlockedCost = 99;

uint16_t AddCost(uint32_t a, uint32_t b) {
  return static_cast<uint16_t>(std::min<uint32_t>(65535u, a + b));
}

// The square y0 - r .. y0 + r by x0 - r .. x0 + r around a source, less the cells outside the grid.
struct SpreadSquare {
  int32_t y0, x0, r, last;
  bool Holds(int32_t y, int32_t x) const {
    return y >= 0 && x >= 0 && y <= last && x <= last && std::abs(y - y0) <= r && std::abs(x - x0) <= r;
  }
  // Calls visit(y, x) for the cells of ring d (grid distance d from the source) in scan order: rows
  // ascending, then columns ascending. A ring cell lies inside the square whenever d <= r.
  template <typename Visit>
  void ForRing(int32_t d, Visit&& visit) const {
    for (int32_t y = y0 - d; y <= y0 + d; ++y) {
      const int32_t rest = d - std::abs(y - y0);
      if (Holds(y, x0 - rest)) visit(y, x0 - rest);
      if (rest != 0 && Holds(y, x0 + rest)) visit(y, x0 + rest);
    }
  }
};

// The four neighbours of a cell in scan order: up, left, right, down.
constexpr int32_t kNeighbourDy[4] = {-1, 0, 0, 1};
constexpr int32_t kNeighbourDx[4] = {0, -1, 1, 0};

// Rings 2..r of a walking or step spread: every field cell of ring d looks at its field neighbours
// inside the square in scan order and, whenever one is cheaper than the last one taken (or the cell
// is still at 99), settles its cost through it. `cost` is the cost field spread; settle(y, x, cell,
// through) writes the cell's cost. Settling writes only the cell itself, from `through` and the cell's
// own fields, and no neighbour of a ring cell lies on its ring: so the cell is settled once, through
// the last neighbour taken, with the same result as settling it through each in turn.
template <typename Settle>
void SpreadRings(TQM_Fight& fight, const SpreadSquare& square, uint16_t BattleCell::*cost, Settle&& settle) {
  for (int32_t d = 2; d <= square.r; ++d) {
    square.ForRing(d, [&](int32_t y, int32_t x) {
      if (!fight.OccupancyAt(y, x).InField) return;
      BattleCell& cell = fight.CellAt(y, x);
      uint32_t best = cell.*cost;
      bool taken = false;
      for (int32_t n = 0; n < 4; ++n) {
        const int32_t ny = y + kNeighbourDy[n], nx = x + kNeighbourDx[n];
        if (!square.Holds(ny, nx) || !fight.OccupancyAt(ny, nx).InField) continue;
        const uint32_t through = fight.CellAt(ny, nx).*cost;
        if (through < best || best == kBlockedCost) {
          best = through;
          taken = true;
        }
      }
      if (taken) settle(y, x, cell, best);
    });
  }
}

}  // namespace

void AddSideWeights(TQM_Fight& fight, int32_t y, int32_t x, int32_t side) {
  if (!TQM_Fight::InGrid(y, x)) return;
  BattleCell& cell = fight.CellAt(y, x);
  const int32_t lastSide = std::min<int32_t>(fight.MaxSide, kSideWeightSlots - 1);
  uint32_t total = 0;
  for (int32_t k = 0; k <= lastSide; ++k) total += cell.SideWeight[static_cast<size_t>(k)];
  cell.WeightTotal = static_cast<uint16_t>(std::min<uint32_t>(total, 65535u));
  // A side number beyond the weight table (255) has put no weight anywhere.
  const int32_t own = side >= 0 && side < kSideWeightSlots ? cell.SideWeight[static_cast<size_t>(side)] : 0;
  cell.WeightOthers = static_cast<uint16_t>(std::max<int32_t>(0, cell.WeightTotal - own));
  cell.MoveCost = AddCost(cell.MoveCost, cell.WeightOthers);
}

void SpreadArea(TQM_Fight& fight, int32_t y0, int32_t x0, int32_t side, int32_t range, int32_t mode) {
  const int32_t r =
      mode == 1 ? fight.CampOne[0].LeapRadius : (fight.WarKind == kWarKindHeroBattle ? range : 13);
  const SpreadSquare square{y0, x0, r, std::min<int32_t>(fight.GridSize, kGridLimit)};
  if (TQM_Fight::InGrid(y0, x0)) fight.CellAt(y0, x0).MoveCost = 1;
  for (int32_t y = y0 - r; y <= y0 + r; ++y) {
    for (int32_t x = x0 - r; x <= x0 + r; ++x) {
      if (!square.Holds(y, x)) continue;
      BattleCell& cell = fight.CellAt(y, x);
      cell.MoveCost = kBlockedCost;
      const Occupancy& occupancy = fight.OccupancyAt(y, x);
      if (occupancy.InField && std::abs(y - y0) + std::abs(x - x0) == 1) {
        cell.MoveCost = mode == 1 ? 1 : occupancy.StepCost;
        AddSideWeights(fight, y, x, side);
      }
    }
  }
  SpreadRings(fight, square, &BattleCell::MoveCost,
              [&](int32_t y, int32_t x, BattleCell& cell, uint32_t through) {
                cell.MoveCost = mode == 1 ? 1 : AddCost(through, fight.OccupancyAt(y, x).StepCost);
                AddSideWeights(fight, y, x, side);
              });
}

void SpreadStepArea(TQM_Fight& fight, int32_t y0, int32_t x0, int32_t radius) {
  const SpreadSquare square{y0, x0, radius, std::min<int32_t>(fight.GridSize, kGridLimit)};
  if (TQM_Fight::InGrid(y0, x0)) fight.CellAt(y0, x0).ActionCost = 1;
  for (int32_t y = y0 - radius; y <= y0 + radius; ++y) {
    for (int32_t x = x0 - radius; x <= x0 + radius; ++x) {
      if (!square.Holds(y, x) || !fight.OccupancyAt(y, x).InField) continue;
      fight.CellAt(y, x).ActionCost = std::abs(y - y0) + std::abs(x - x0) == 1 ? 1 : kBlockedCost;
    }
  }
  SpreadRings(
      fight, square, &BattleCell::ActionCost,
      [](int32_t, int32_t, BattleCell& cell, uint32_t through) { cell.ActionCost = AddCost(through, 1); });
}

void SpreadActionArea(TQM_Fight& fight, int32_t y0, int32_t x0, int32_t side, int32_t radius, int32_t mode) {
  // The doubled radius is kept to a byte, as the radius is one.
  const int32_t r = std::clamp(mode == 3 ? radius * 2 : radius, -1, 255);
  const SpreadSquare square{y0, x0, r, std::min<int32_t>(fight.GridSize, kGridLimit)};
  const bool pieceRules = fight.WarKind == kWarKindHeadquarters || fight.WarKind == kWarKindNpcTournament ||
                          fight.WarKind == kWarKindRoleCampaign || fight.WarKind == kWarKindSiegeEngine;
  if (TQM_Fight::InGrid(y0, x0)) fight.CellAt(y0, x0).ActionCost = 1;
  for (int32_t y = y0 - r; y <= y0 + r; ++y) {
    for (int32_t x = x0 - r; x <= x0 + r; ++x) {
      if (!square.Holds(y, x)) continue;
      const Occupancy& occupancy = fight.OccupancyAt(y, x);
      if (!occupancy.InField) continue;
      BattleCell& cell = fight.CellAt(y, x);
      cell.ActionCost = kBlockedCost;
      if (GridDistance(y, x, y0, x0) != 1) continue;
      cell.ActionCost = occupancy.StepCost;
      if (pieceRules && OwnPieceOnCell(fight, y, x, side)) cell.ActionCost = 100;
    }
  }
  // Candidates around a ring cell in scan order: the (-1, -1) diagonal, up, left, right, down and the
  // (+1, +1) diagonal. The diagonal ones let an action area reach along that diagonal more cheaply.
  constexpr int32_t kDy[6] = {-1, -1, 0, 0, 1, 1};
  constexpr int32_t kDx[6] = {-1, 0, -1, 1, 0, 1};
  for (int32_t d = 2; d <= r; ++d) {
    square.ForRing(d, [&](int32_t y, int32_t x) {
      const Occupancy& occupancy = fight.OccupancyAt(y, x);
      if (!occupancy.InField) return;
      BattleCell& cell = fight.CellAt(y, x);
      uint32_t w = cell.ActionCost;
      const bool onSourceDiagonal = (y0 - y) == (x0 - x);
      for (int32_t n = 0; n < 6; ++n) {
        const int32_t ny = y + kDy[n], nx = x + kDx[n];
        if (!square.Holds(ny, nx) || !fight.OccupancyAt(ny, nx).InField) continue;
        const uint32_t through = fight.CellAt(ny, nx).ActionCost;
        if (kDy[n] != kDx[n]) {
          if (w > 99 && onSourceDiagonal) continue;
          if (through < w || w == kBlockedCost) {
            w = through;
            cell.ActionCost = AddCost(w, occupancy.StepCost);
          }
        } else if (GridDistance(ny, nx, y0, x0) < d && ny != y0 && nx != x0) {
          w = through;
          cell.ActionCost = AddCost(w, occupancy.StepCost);
        }
      }
    });
  }
}

bool LineIsClear(const TQM_Fight& fight, int32_t y1, int32_t x1, int32_t y0, int32_t x0, int32_t /*camp*/,
                 uint8_t& lastY, uint8_t& lastX) {
  lastY = lastX = 0;
  if (!TQM_Fight::InGrid(y0, x0) || !TQM_Fight::InGrid(y1, x1)) return false;
  int32_t px = fight.CellAt(y0, x0).PointX, py = fight.CellAt(y0, x0).PointY;
  const int32_t tx = fight.CellAt(y1, x1).PointX, ty = fight.CellAt(y1, x1).PointY;
  BattleCellPos sample{};
  for (int32_t steps = 0;;) {
    const int32_t dx = std::abs(tx - px), dy = std::abs(ty - py);
    const int32_t a = dx < dy ? dy / (dx + 1) : 0;
    const int32_t b = dy < dx ? dx / (dy + 1) : 0;
    const int32_t stepX = 8 / (a + 1), stepY = 8 / (b + 1);
    if (px < tx) px += stepX + 1;
    if (px > tx) px -= stepX + 1;
    if (py < ty) py += stepY + 1;
    if (py > ty) py -= stepY + 1;
    for (int32_t o = -8; o <= 8; o += 8) {
      lastY = static_cast<uint8_t>(std::min(sample.Y, 255));
      lastX = static_cast<uint8_t>(std::min(sample.X, 255));
      sample = ScreenToCell(px + 48 + o, py + 16 + o, fight.ViewX, fight.ViewY, fight.FieldWidth,
                            fight.FieldHeight);
      const bool isEnd = (sample.Y == y1 && sample.X == x1) || (sample.Y == y0 && sample.X == x0);
      // A sample past the cell array (a line along the grid's far edge) has no ground that blocks.
      if (!isEnd && TQM_Fight::InGrid(sample.Y, sample.X) && fight.CellAt(sample.Y, sample.X).MoveCost > 10)
        return false;
    }
    ++steps;
    if (steps > 800 || (std::abs(px - tx) <= 10 && std::abs(py - ty) <= 10)) return true;
  }
}

void PlanWalkPath(TQM_Fight& fight, int32_t direction, int32_t y, int32_t x, int32_t ty, int32_t tx,
                  int32_t camp, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize || (camp != 1 && camp != 2)) return;
  if (!TQM_Fight::InGrid(y, x)) return;
  Human& h = camp == 1 ? fight.CampOne[static_cast<size_t>(slot)] : fight.CampTwo[static_cast<size_t>(slot)];
  auto append = [&h](int32_t wy, int32_t wx) {
    if (h.WaypointCount >= h.Waypoints.size()) return;
    h.Waypoints[h.WaypointCount] =
        Waypoint{.CellX = static_cast<uint8_t>(wx), .CellY = static_cast<uint8_t>(wy)};
    ++h.WaypointCount;
  };
  int32_t incoming = direction;
  if (direction == 0) {
    h.WaypointCount = 1;
    h.Waypoints[0] = Waypoint{.CellX = static_cast<uint8_t>(x), .CellY = static_cast<uint8_t>(y)};
    for (size_t k = 1; k <= 5; ++k) h.Waypoints[k] = Waypoint{};
    if (LineIsClear(fight, y, x, ty, tx, camp, fight.LastClearY, fight.LastClearX)) {
      incoming = 5;
    } else if (fight.LastClearY != 0 && fight.LastClearX != 0) {
      // Try the field around the last free cell of the line: when the destination can be reached
      // from there, the walk ends at that cell and the fighter goes straight to it.
      SpreadArea(fight, fight.LastClearY, fight.LastClearX, h.Side, h.MoveRange, 0);
      const int32_t around[4][2] = {{y, x + 1}, {y, std::max(0, x - 1)}, {y + 1, x}, {std::max(0, y - 1), x}};
      bool reachable = false;
      for (const auto& cell : around) {
        if (TQM_Fight::InGrid(cell[0], cell[1]) && fight.CellAt(cell[0], cell[1]).MoveCost < 99 &&
            fight.OccupancyAt(cell[0], cell[1]).InField) {
          reachable = true;
          break;
        }
      }
      if (reachable) {
        ty = fight.LastClearY;
        tx = fight.LastClearX;
      } else {
        SpreadArea(fight, ty, tx, h.Side, h.MoveRange, 0);
      }
    }
  }
  if (incoming == 5) {
    // A clear straight line: the destination again as the first leg's end, then the target.
    append(y, x);
    append(ty, tx);
    h.WaypointNo = static_cast<uint8_t>(h.WaypointCount - 1);
    return;
  }
  // Descend MoveCost from the destination towards the target, recording the turning cells.
  // Moves 1..4 are E, W, S, N; 5..8 mean the target is the E, W, S or N neighbour.
  constexpr int32_t kDy[5] = {0, 0, 0, 1, -1};
  constexpr int32_t kDx[5] = {0, 1, -1, 0, 0};
  constexpr int32_t kOrder[5][4] = {{1, 2, 3, 4}, {1, 2, 3, 4}, {2, 1, 3, 4}, {3, 1, 2, 4}, {4, 1, 2, 3}};
  while (TQM_Fight::InGrid(y, x)) {
    int32_t next = 0;
    int32_t ny = y, nx = x;
    const int32_t* order = kOrder[incoming >= 1 && incoming <= 4 ? incoming : 0];
    for (int32_t k = 0; k < 4 && next == 0; ++k) {
      const int32_t m = order[k];
      if (ty == y + kDy[m] && tx == x + kDx[m]) next = m + 4;
    }
    if (next == 0) {
      const uint16_t here = fight.CellAt(y, x).MoveCost;
      for (int32_t k = 0; k < 4 && next == 0; ++k) {
        const int32_t m = order[k];
        const int32_t cy = y + kDy[m], cx = x + kDx[m];
        if (!TQM_Fight::InGrid(cy, cx) || !fight.OccupancyAt(cy, cx).InField) continue;
        const uint16_t cost = fight.CellAt(cy, cx).MoveCost;
        if (cost < here && cost < 99) {
          next = m;
          ny = cy;
          nx = cx;
        }
      }
    }
    if (next >= 1 && next <= 4) {
      if (next != incoming && incoming != 0) append(y, x);
    } else if (next >= 5) {
      if (next != incoming + 4) append(y, x);
      append(ty, tx);
      h.WaypointNo = static_cast<uint8_t>(h.WaypointCount - 1);
    } else if (incoming != 0) {
      append(y, x);
    }
    if (next < 1 || next > 4 || h.WaypointCount >= 7) return;
    incoming = next;
    y = ny;
    x = nx;
  }
}

void FollowWaypoints(TQM_Fight& fight, int32_t camp, int32_t slot) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize || (camp != 1 && camp != 2)) return;
  Human& h = camp == 1 ? fight.CampOne[static_cast<size_t>(slot)] : fight.CampTwo[static_cast<size_t>(slot)];
  auto usable = [&fight](const Waypoint& e) {
    return TQM_Fight::InGrid(e.CellY, e.CellX) && fight.OccupancyAt(e.CellY, e.CellX).InField &&
           (e.CellX != 0 || e.CellY != 0);
  };
  // A waypoint number beyond the list (no list was planned) falls back to the own cell as well.
  if (h.WaypointNo >= h.Waypoints.size() || !usable(h.Waypoints[h.WaypointNo])) {
    h.WaypointNo = 0;
    h.Waypoints[0] = Waypoint{.CellX = h.CellX, .CellY = h.CellY};
  }
  const Waypoint& e = h.Waypoints[h.WaypointNo];
  if (!TQM_Fight::InGrid(e.CellY, e.CellX)) return;
  const BattleCell& cell = fight.CellAt(e.CellY, e.CellX);
  h.WaypointX = cell.PointX - 81 - fight.ViewX;
  h.WaypointY = cell.PointY - 91 - fight.ViewY;
  if (std::abs(h.ScreenX - h.WaypointX) > 10 || std::abs(h.ScreenY - h.WaypointY) > 10) return;
  if (h.WaypointNo == 0) return;
  const Waypoint& ahead = h.Waypoints[h.WaypointNo - 1u];
  if (TQM_Fight::InGrid(ahead.CellY, ahead.CellX)) {
    const BattleCell& to = fight.CellAt(ahead.CellY, ahead.CellX);
    h.Facing = FacingTowards(to.PointX, to.PointY, cell.PointX, cell.PointY, h.Facing);
  }
  --h.WaypointNo;
}

void FindOpenCell(const TQM_Fight& fight, int32_t slot, int32_t& y, int32_t& x) {
  y = x = 0;
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return;
  const Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  const int32_t r = h.MoveRange;
  const int32_t top = std::max(0, h.CellY - r), bottom = std::min(last, h.CellY + r);
  const int32_t left = std::max(0, h.CellX - r), right = std::min(last, h.CellX + r);
  uint16_t best = kBlockedCost;
  for (int32_t cy = top; cy <= bottom; ++cy) {
    for (int32_t cx = left; cx <= right; ++cx) {
      if (!fight.OccupancyAt(cy, cx).InField || fight.CellAt(cy, cx).MoveCost > best) continue;
      // Neighbours off the grid (before the first or past the last row or column) are not examined.
      bool open = true;
      for (int32_t ny = cy - 1; ny <= cy + 1 && open; ++ny)
        for (int32_t nx = cx - 1; nx <= cx + 1 && open; ++nx)
          if ((ny != cy || nx != cx) && ny >= 0 && nx >= 0 && ny <= last && nx <= last &&
              fight.CellAt(ny, nx).MoveCost >= kBlockedCost)
            open = false;
      if (!open) continue;
      y = cy;
      x = cx;
      best = fight.CellAt(cy, cx).MoveCost;
    }
  }
}

void StepCell(const TQM_Fight& fight, int32_t direction, int32_t& y, int32_t& x) {
  constexpr int32_t kDy[8] = {1, 0, -1, -1, -1, 0, 1, 1};
  constexpr int32_t kDx[8] = {1, 1, 1, 0, -1, -1, -1, 0};
  if (direction < 0 || direction > 7) {
    y = x = 0;
    return;
  }
  const size_t d = static_cast<size_t>(direction);
  auto clip = [](int32_t v) { return std::clamp(v, 0, kGridLimit); };
  const int32_t fy = clip(y + kDy[d]), fx = clip(x + kDx[d]);
  if (fight.OccupancyAt(fy, fx).InField) {
    y = fy;
    x = fx;
    return;
  }
  y = clip(y - kDy[d]);
  x = clip(x - kDx[d]);
}
