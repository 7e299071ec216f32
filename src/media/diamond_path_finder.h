// Tqo_FindDiamondPath: best-first (A*) path finding on the diamond grid of house and guild-hall
// floors, where a step costs 10, or 11 when it changes direction; the result is the path's corners.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "media/grid_geometry.h"

// A cell of the diamond grid, addressed by its first index u and its second index v.
struct DiamondPos {
  int32_t u = 0;
  int32_t v = 0;
  friend bool operator==(const DiamondPos&, const DiamondPos&) = default;
};

// One cell record. The open list is threaded through the cells by the Prev/Next links, headed by the
// start cell; closed cells stay linked and are skipped by their Open flag. The record lives only in
// memory, so its fields keep their natural alignment.
struct DiamondCell {
  uint8_t Blocked;   // 0 walkable, anything else blocked
  int16_t Cost;      // cost of the best known way from the start
  int16_t Estimate;  // Cost + 10 x the remaining distance
  int8_t ParentU;    // the cell this one is best reached from; -1: no way known yet
  int8_t ParentV;
  uint8_t Open;  // 1 not closed yet, 0 closed (expanded)
  int8_t PrevU;  // previous cell in the open list; -1 none
  int8_t PrevV;
  int8_t NextU;  // next cell in the open list; -1 none
  int8_t NextV;
};

// Sized once, then before every search Reset and every cell set. Links hold cell indices in signed
// bytes, so a side holds at most 128 cells; a search allocates nothing.
class Tqo_FindDiamondPath {
 public:
  static constexpr int32_t kMaxSide = 128;

  // Sizes the grid to uCount x vCount cells, all walkable and reset. A side outside 0 .. 128 raises
  // ERangeError.
  void SetGridSize(int32_t vCount, int32_t uCount);
  // Capacity of TurnCells and Waypoints; negative raises ERangeError.
  void SetMaxLength(int32_t n);
  // Forgets the last search: every cell without parent and links, and open. Blocked, Cost and
  // Estimate stay.
  void Reset();
  // Marks a cell walkable (0) or blocked; a cell outside the grid raises ERangeError.
  void SetCell(int32_t u, int32_t v, uint8_t blocked);

  // Searches from start to goal. True at once when they are equal; otherwise true when a path was
  // found, with TurnCells holding the goal and then every corner towards the start. False leaves
  // TurnCells as it was. A start outside the grid raises ERangeError; the goal may lie outside (it is
  // never reached). ERangeError also when a cost leaves 16 bits or the corners exceed MaxLength.
  bool Search(int32_t startU, int32_t startV, int32_t goalU, int32_t goalV);

  // Cells[u][v]; ERangeError outside the grid.
  const DiamondCell& Cells(int32_t u, int32_t v) const;
  int32_t VCount() const { return vCount_; }
  int32_t UCount() const { return uCount_; }
  DiamondPos Start() const { return start_; }
  DiamondPos Goal() const { return goal_; }
  DiamondPos Tail() const { return tail_; }
  int32_t MaxLength() const { return maxLength_; }
  int32_t TurnCount() const { return turnCount_; }
  std::span<const DiamondPos> TurnCells() const {
    return {turnCells_.data(), static_cast<size_t>(turnCount_)};
  }

  // The map points the walkers compute from TurnCells; the finder only holds them. Index and count
  // lie within 0 .. MaxLength (else ERangeError).
  int32_t WaypointCount() const { return waypointCount_; }
  std::span<const IntPoint> Waypoints() const {
    return {waypoints_.data(), static_cast<size_t>(waypointCount_)};
  }
  void SetWaypoint(int32_t index, IntPoint point);
  void SetWaypointCount(int32_t count);

 private:
  bool Inside(int32_t u, int32_t v) const { return u >= 0 && u < uCount_ && v >= 0 && v < vCount_; }
  DiamondCell& At(DiamondPos p) { return cells_[static_cast<size_t>(p.u) * vCount_ + p.v]; }
  // The cell a link or parent (a, b) names, or false when it names none inside the grid.
  bool Linked(int8_t a, int8_t b, DiamondPos& p) const;
  int16_t EstimateAt(int32_t cost, DiamondPos p) const;
  void Expand(DiamondPos c);
  bool FindBestOpen(DiamondPos& best);
  template <typename Visit>
  void WalkCorners(Visit visit);
  void BuildTurnCells();

  std::vector<DiamondCell> cells_;  // u-major: Cells[u][v]
  int32_t vCount_ = 0;
  int32_t uCount_ = 0;
  DiamondPos start_{};
  DiamondPos goal_{};
  DiamondPos tail_{};
  int32_t maxLength_ = 0;
  int32_t turnCount_ = 0;
  std::vector<DiamondPos> turnCells_;
  int32_t waypointCount_ = 0;
  std::vector<IntPoint> waypoints_;
};
