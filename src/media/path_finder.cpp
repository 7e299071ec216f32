// The grid path finder: straight lines, the wave search with its trace back, and turn points.
#include "media/path_finder.h"

#include <cstdlib>

#include "common/errors.h"

namespace {

// Neighbours in the order the wave visits them and the trace back prefers them: up, left, down,
// right, then the diagonals up-left, down-left, down-right, up-right.
constexpr IntPoint kNeighbours[8] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

// Direction codes of the unit steps, [dy + 1][dx + 1]; -1 for the step (0, 0).
constexpr int32_t kDirectionCodes[3][3] = {{1, 0, 7}, {2, -1, 6}, {3, 4, 5}};

// The direction code of a step between neighbouring points, -1 when it is none of the eight.
int32_t DirectionCode(int64_t dx, int64_t dy) {
  if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return -1;
  return kDirectionCodes[dy + 1][dx + 1];
}

int64_t Sign(int64_t v) {
  return (v > 0) - (v < 0);
}

}  // namespace

void Tqo_FindPath::SetGridSize(int32_t columns, int32_t rows) {
  if (columns < 0 || rows < 0) throw ERangeError();
  int32_t cellCount = CheckedMul(columns, rows);
  cells_.assign(static_cast<size_t>(cellCount), 0);
  waveA_.clear();
  waveB_.clear();
  waveA_.reserve(static_cast<size_t>(cellCount) + 8);
  waveB_.reserve(static_cast<size_t>(cellCount) + 8);
  columns_ = columns;
  rows_ = rows;
}

void Tqo_FindPath::SetMaxLength(int32_t n) {
  CheckRange(n, 0, INT16_MAX);
  maxLength_ = n;
  path_.assign(static_cast<size_t>(n), IntPoint{});
  turns_.assign(static_cast<size_t>(n), 0);
  pathCount_ = 0;
  turnCount_ = 0;
}

size_t Tqo_FindPath::CheckedIndex(int32_t x, int32_t y) const {
  if (!Inside(x, y)) throw ERangeError();
  return static_cast<size_t>(y) * columns_ + x;
}

int16_t Tqo_FindPath::GetCell(int32_t x, int32_t y) const {
  return cells_[CheckedIndex(x, y)];
}

void Tqo_FindPath::SetCell(int32_t x, int32_t y, int16_t value) {
  cells_[CheckedIndex(x, y)] = value;
}

void Tqo_FindPath::AppendPathPoint(int32_t x, int32_t y) {
  if (pathCount_ >= maxLength_) throw ERangeError();
  path_[static_cast<size_t>(pathCount_++)] = IntPoint{x, y};
}

void Tqo_FindPath::StraightPath(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  pathCount_ = 0;
  // 64-bit so that no pair of 32-bit ends overflows; the walk stops at the grid's edge anyway.
  const int64_t dx = int64_t{x1} - x0;
  const int64_t dy = int64_t{y1} - y0;
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const int64_t major = alongX ? std::llabs(dx) : std::llabs(dy);
  const int64_t minor = alongX ? std::llabs(dy) : std::llabs(dx);
  const int64_t stepMajor = Sign(alongX ? dx : dy);
  const int64_t stepMinor = Sign(alongX ? dy : dx);
  int64_t x = x0;
  int64_t y = y0;
  int64_t error = 0;  // starts at 0: the minor axis moves only once the error reaches the major length
  for (int64_t i = 0; i <= major; ++i) {
    if (x < 0 || x >= columns_ || y < 0 || y >= rows_) throw ERangeError();
    const int32_t cx = static_cast<int32_t>(x);
    const int32_t cy = static_cast<int32_t>(y);
    if (CellAt(cx, cy) == kBlocked) return;
    AppendPathPoint(cx, cy);
    (alongX ? x : y) += stepMajor;
    error += minor;
    if (error >= major) {
      error -= major;
      (alongX ? y : x) += stepMinor;
    }
  }
}

int32_t Tqo_FindPath::SpreadWave(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  int16_t& to = cells_[CheckedIndex(toX, toY)];
  if (to == kBlocked) return 0;
  to = 1;
  std::vector<IntPoint>* current = &waveA_;
  std::vector<IntPoint>* next = &waveB_;
  current->clear();
  current->push_back(IntPoint{toX, toY});
  if (toX == fromX && toY == fromY) return 1;
  for (int32_t wave = 2; wave <= maxLength_; ++wave) {
    next->clear();
    bool reached = false;
    for (const IntPoint& p : *current) {
      for (const IntPoint& d : kNeighbours) {
        const int32_t nx = p.x + d.x;  // p lies inside the grid: no overflow
        const int32_t ny = p.y + d.y;
        if (!Inside(nx, ny)) continue;
        const bool isFrom = nx == fromX && ny == fromY;
        int16_t& cell = CellAt(nx, ny);
        if (cell != 0 && !isFrom) continue;  // only 0 is free; the walker's own cell always enters
        cell = static_cast<int16_t>(wave);   // wave <= MaxLength <= 32767
        next->push_back(IntPoint{nx, ny});
        reached = reached || isFrom;
      }
    }
    if (reached) return wave;
    if (next->empty()) return 0;
    std::swap(current, next);
  }
  return 0;
}

bool Tqo_FindPath::TraceBack(int32_t fromX, int32_t fromY, int32_t waveCount) {
  pathCount_ = 0;
  AppendPathPoint(fromX, fromY);
  IntPoint current{fromX, fromY};
  for (int32_t v = waveCount - 1; v >= 1; --v) {
    bool stepped = false;
    for (const IntPoint& d : kNeighbours) {
      const int32_t nx = current.x + d.x;
      const int32_t ny = current.y + d.y;
      if (Inside(nx, ny) && CellAt(nx, ny) == v) {
        current = IntPoint{nx, ny};
        AppendPathPoint(nx, ny);
        stepped = true;
        break;
      }
    }
    // Only a cell value the wave did not write (a user value equal to a wave number) can lead into
    // a dead end; a path broken there is no path.
    if (!stepped) {
      pathCount_ = 0;
      return false;
    }
  }
  return true;
}

bool Tqo_FindPath::FindPath(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  pathCount_ = 0;
  const int32_t waveCount = SpreadWave(fromX, fromY, toX, toY);
  if (waveCount == 0) return false;
  return TraceBack(fromX, fromY, waveCount);
}

void Tqo_FindPath::ExtractTurnPoints() {
  turnCount_ = 0;
  int32_t previous = -1;
  int32_t direction = 0;
  for (int32_t i = 1; i < pathCount_; ++i) {
    const IntPoint& a = path_[static_cast<size_t>(i - 1)];
    const IntPoint& b = path_[static_cast<size_t>(i)];
    const int32_t code = DirectionCode(int64_t{b.x} - a.x, int64_t{b.y} - a.y);
    if (code >= 0) direction = code;  // a step of no known direction keeps the one before
    if (direction != previous) {
      turns_[static_cast<size_t>(turnCount_++)] = i - 1;  // at most PathCount - 1 <= MaxLength entries
      previous = direction;
    }
  }
}
