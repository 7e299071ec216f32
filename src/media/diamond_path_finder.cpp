// The diamond-grid path finder: open list threaded through the cells, best-first search, corners.
#include "media/diamond_path_finder.h"

#include <algorithm>
#include <cstdlib>

#include "common/errors.h"

namespace {

// Neighbour offsets (du, dv) in the order they are tried; straight and diagonal steps cost the same.
constexpr DiamondPos kNeighbours[8] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};

constexpr int32_t kStepCost = 10;
constexpr int32_t kTurnCost = 11;
constexpr int32_t kNoBest = 100000;  // above every 16-bit estimate

constexpr DiamondCell kResetCell = {0, 0, 0, -1, -1, 1, -1, -1, -1, -1};

}  // namespace

void Tqo_FindDiamondPath::SetGridSize(int32_t vCount, int32_t uCount) {
  CheckRange(vCount, 0, kMaxSide);
  CheckRange(uCount, 0, kMaxSide);
  cells_.assign(static_cast<size_t>(uCount) * static_cast<size_t>(vCount), kResetCell);
  vCount_ = vCount;
  uCount_ = uCount;
}

void Tqo_FindDiamondPath::SetMaxLength(int32_t n) {
  if (n < 0) throw ERangeError();
  maxLength_ = n;
  turnCells_.assign(static_cast<size_t>(n), DiamondPos{});
  waypoints_.assign(static_cast<size_t>(n), IntPoint{});
  turnCount_ = 0;
  waypointCount_ = 0;
}

void Tqo_FindDiamondPath::Reset() {
  for (DiamondCell& c : cells_) {
    c.ParentU = c.ParentV = -1;
    c.PrevU = c.PrevV = -1;
    c.NextU = c.NextV = -1;
    c.Open = 1;
  }
}

const DiamondCell& Tqo_FindDiamondPath::Cells(int32_t u, int32_t v) const {
  if (!Inside(u, v)) throw ERangeError();
  return cells_[static_cast<size_t>(u) * vCount_ + v];
}

void Tqo_FindDiamondPath::SetCell(int32_t u, int32_t v, uint8_t blocked) {
  if (!Inside(u, v)) throw ERangeError();
  At({u, v}).Blocked = blocked;
}

void Tqo_FindDiamondPath::SetWaypoint(int32_t index, IntPoint point) {
  CheckRange(index, 0, maxLength_ - 1);
  waypoints_[static_cast<size_t>(index)] = point;
}

void Tqo_FindDiamondPath::SetWaypointCount(int32_t count) {
  CheckRange(count, 0, maxLength_);
  waypointCount_ = count;
}

bool Tqo_FindDiamondPath::Linked(int8_t a, int8_t b, DiamondPos& p) const {
  if (a < 0 || !Inside(a, b)) return false;
  p = DiamondPos{a, b};
  return true;
}

int16_t Tqo_FindDiamondPath::EstimateAt(int32_t cost, DiamondPos p) const {
  // 64-bit: a goal outside the grid may lie anywhere.
  const int64_t remaining = std::max(std::llabs(int64_t{goal_.u} - p.u), std::llabs(int64_t{goal_.v} - p.v));
  return RangeChecked<int16_t>(cost + 10 * remaining);
}

void Tqo_FindDiamondPath::Expand(DiamondPos c) {
  DiamondCell& cell = At(c);
  DiamondPos parent;
  const bool hasParent = Linked(cell.ParentU, cell.ParentV, parent);
  const DiamondPos reachedBy = hasParent ? DiamondPos{c.u - parent.u, c.v - parent.v} : DiamondPos{};
  for (const DiamondPos& d : kNeighbours) {
    const DiamondPos n{c.u + d.u, c.v + d.v};
    if (!Inside(n.u, n.v)) continue;
    DiamondCell& next = At(n);
    if (next.Blocked != 0 || next.Open == 0) continue;
    const int32_t stepCost = (!hasParent || d == reachedBy) ? kStepCost : kTurnCost;
    const int32_t cost = cell.Cost + stepCost;
    const bool fresh = next.ParentU == -1;
    if (!fresh && cost >= next.Cost) continue;
    next.Cost = RangeChecked<int16_t>(cost);
    next.Estimate = EstimateAt(cost, n);
    next.ParentU = static_cast<int8_t>(c.u);  // sides hold at most 128 cells: indices fit
    next.ParentV = static_cast<int8_t>(c.v);
    if (fresh) {  // appended at the tail; an improved cell keeps its place
      next.PrevU = static_cast<int8_t>(tail_.u);
      next.PrevV = static_cast<int8_t>(tail_.v);
      DiamondCell& tail = At(tail_);
      tail.NextU = static_cast<int8_t>(n.u);
      tail.NextV = static_cast<int8_t>(n.v);
      tail_ = n;
    }
  }
}

bool Tqo_FindDiamondPath::FindBestOpen(DiamondPos& best) {
  int32_t bestEstimate = kNoBest;
  bool found = false;
  DiamondPos p;
  const DiamondCell& head = At(start_);
  bool more = Linked(head.NextU, head.NextV, p);
  // Every cell appears in the list at most once; the bound only guards a list left inconsistent by a
  // search that was not preceded by Reset.
  for (size_t visited = 0; more && visited < cells_.size(); ++visited) {
    const DiamondCell& c = At(p);
    if (c.Open == 1 && c.Estimate < bestEstimate) {  // strict: the first of equal estimates wins
      bestEstimate = c.Estimate;
      best = p;
      found = true;
    }
    more = Linked(c.NextU, c.NextV, p);
  }
  return found;
}

bool Tqo_FindDiamondPath::Search(int32_t startU, int32_t startV, int32_t goalU, int32_t goalV) {
  if (startU == goalU && startV == goalV) return true;
  if (!Inside(startU, startV)) throw ERangeError();
  start_ = DiamondPos{startU, startV};
  goal_ = DiamondPos{goalU, goalV};
  DiamondCell& start = At(start_);
  start.Cost = 0;
  start.Estimate = EstimateAt(0, start_);
  tail_ = start_;
  Expand(start_);
  start.Open = 0;
  // Each round closes one open cell, so the search ends within the grid's cell count.
  for (;;) {
    DiamondPos best;
    if (!FindBestOpen(best)) return false;
    if (best == goal_) break;  // the goal counts when it is taken, not when it is first reached
    Expand(best);
    At(best).Open = 0;
  }
  BuildTurnCells();
  return true;
}

// Walks from the goal along the parents to the start and calls visit(cell) for the goal and for every
// cell entered by another step than the one that leaves it towards the goal.
template <typename Visit>
void Tqo_FindDiamondPath::WalkCorners(Visit visit) {
  DiamondPos c = goal_;
  DiamondPos laterStep{};
  bool first = true;
  for (size_t walked = 0; !(c == start_) && walked < cells_.size(); ++walked) {
    DiamondPos parent;
    if (!Linked(At(c).ParentU, At(c).ParentV, parent)) break;
    const DiamondPos step{c.u - parent.u, c.v - parent.v};
    if (first || !(step == laterStep)) visit(c);
    first = false;
    laterStep = step;
    c = parent;
  }
}

void Tqo_FindDiamondPath::BuildTurnCells() {
  // Count first, so that a path with too many corners changes nothing.
  int32_t count = 0;
  WalkCorners([&count](DiamondPos) { ++count; });
  if (count > maxLength_) throw ERangeError();
  turnCount_ = 0;
  WalkCorners([this](DiamondPos c) { turnCells_[static_cast<size_t>(turnCount_++)] = c; });
}
