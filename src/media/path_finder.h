// Tqo_FindPath: the walkers' path finder on a rectangular grid of free and blocked cells (straight
// line first, a breadth-first wave search when the line is blocked, and the turn points of a path).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "media/grid_geometry.h"

// Cells hold 0 (free) or -1 (blocked); a wave search writes its wave numbers (1, 2, ...) into the
// cells it reaches, so the cells are set anew before every search. Sized once, then reused: a search
// allocates nothing.
class Tqo_FindPath {
 public:
  static constexpr int16_t kBlocked = -1;

  // Sizes the grid to columns x rows free cells (the old cells are dropped). Negative sizes raise
  // ERangeError, a grid too large to count in 32 bits EIntOverflow.
  void SetGridSize(int32_t columns, int32_t rows);
  // The longest path in points, 0 .. 32767 (the largest wave number a cell holds); else ERangeError.
  void SetMaxLength(int32_t n);

  // Cells[y][x]; a cell outside the grid raises ERangeError.
  int16_t GetCell(int32_t x, int32_t y) const;
  void SetCell(int32_t x, int32_t y, int16_t value);

  // The straight line from (x0, y0) towards (x1, y1) into Path, ending on the last cell before the
  // first blocked one (no points when (x0, y0) is blocked). A line that leaves the grid before it is
  // blocked, or one longer than MaxLength points, raises ERangeError.
  void StraightPath(int32_t x0, int32_t y0, int32_t x1, int32_t y1);

  // A shortest eight-way path from (fromX, fromY) to (toX, toY) into Path, the "from" cell first.
  // The "to" cell must lie inside the grid (else ERangeError) and be free of -1; the "from" cell may
  // hold anything and may even lie outside (then nothing is found). False (PathCount 0) when no way
  // of at most MaxLength points exists.
  bool FindPath(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);

  // Fills Turns with the index of every point of Path where a new walking direction begins.
  void ExtractTurnPoints();

  int32_t Columns() const { return columns_; }
  int32_t Rows() const { return rows_; }
  int32_t MaxLength() const { return maxLength_; }
  int32_t PathCount() const { return pathCount_; }
  int32_t TurnCount() const { return turnCount_; }
  // The valid points of the last path, first point first.
  std::span<const IntPoint> Path() const { return {path_.data(), static_cast<size_t>(pathCount_)}; }
  // The valid turn indices into Path.
  std::span<const int32_t> Turns() const { return {turns_.data(), static_cast<size_t>(turnCount_)}; }

 private:
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && x < columns_ && y >= 0 && y < rows_; }
  int16_t& CellAt(int32_t x, int32_t y) { return cells_[static_cast<size_t>(y) * columns_ + x]; }
  // The index of a cell in cells_; ERangeError outside the grid.
  size_t CheckedIndex(int32_t x, int32_t y) const;
  void AppendPathPoint(int32_t x, int32_t y);
  // Spreads the wave from the "to" cell; the wave number with which the "from" cell was reached, or
  // 0 when it was not.
  int32_t SpreadWave(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  bool TraceBack(int32_t fromX, int32_t fromY, int32_t waveCount);

  std::vector<int16_t> cells_;  // row-major: Cells[y][x]
  // The two frontier lists of the wave, WaveA and WaveB. Each cell is entered at most once per search and the
  // "from" cell at most eight times, so cells plus eight points always suffice.
  std::vector<IntPoint> waveA_;
  std::vector<IntPoint> waveB_;
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  int32_t maxLength_ = 0;
  int32_t pathCount_ = 0;
  std::vector<IntPoint> path_;
  int32_t turnCount_ = 0;
  std::vector<int32_t> turns_;
};
