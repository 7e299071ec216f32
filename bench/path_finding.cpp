// Speed of the path finders: the wave search across a 300 x 300 grid with obstacles and on the
// walkers' 51 x 39 grid, and the diamond search on the 28 x 28 floor window.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "media/diamond_path_finder.h"
#include "media/path_finder.h"

namespace {

// A deterministic obstacle map: about a quarter of the cells blocked at random (a fixed linear
// congruential sequence), plus walls with gaps every 40 columns; the corners stay free.
std::vector<uint8_t> ObstacleMap(int32_t columns, int32_t rows) {
  std::vector<uint8_t> blocked(static_cast<size_t>(columns) * rows, 0);
  uint32_t seed = 12345;
  for (uint8_t& cell : blocked) {
    seed = seed * 1103515245u + 12345u;
    cell = ((seed >> 16) & 3) == 0;
  }
  for (int32_t x = 40; x < columns; x += 40) {
    for (int32_t y = 0; y < rows; ++y) {
      if (y % 60 >= 5) blocked[static_cast<size_t>(y) * columns + x] = 1;
    }
  }
  blocked.front() = 0;
  blocked.back() = 0;
  return blocked;
}

void MarkGrid(Tqo_FindPath& finder, const std::vector<uint8_t>& blocked) {
  for (int32_t y = 0; y < finder.Rows(); ++y) {
    for (int32_t x = 0; x < finder.Columns(); ++x) {
      finder.SetCell(x, y, blocked[static_cast<size_t>(y) * finder.Columns() + x] ? -1 : 0);
    }
  }
}

void SetRate(benchmark::State& state) {
  state.counters["searches/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Marks the grid afresh (a search leaves its wave numbers behind) and searches corner to corner.
void WaveSearch(benchmark::State& state, int32_t columns, int32_t rows) {
  const std::vector<uint8_t> blocked = ObstacleMap(columns, rows);
  Tqo_FindPath finder;
  finder.SetGridSize(columns, rows);
  finder.SetMaxLength(4 * (columns + rows));
  int32_t points = 0;
  for (auto _ : state) {
    MarkGrid(finder, blocked);
    if (!finder.FindPath(0, 0, columns - 1, rows - 1)) {
      state.SkipWithError("no path through the obstacle map");
      return;
    }
    finder.ExtractTurnPoints();
    points = finder.PathCount();
    benchmark::DoNotOptimize(finder.TurnCount());
  }
  SetRate(state);
  state.counters["path points"] = points;
}

void BM_WaveSearch300x300(benchmark::State& state) {
  WaveSearch(state, 300, 300);
}
BENCHMARK(BM_WaveSearch300x300)->Unit(benchmark::kMicrosecond);

void BM_WaveSearch51x39(benchmark::State& state) {
  WaveSearch(state, 51, 39);
}
BENCHMARK(BM_WaveSearch51x39)->Unit(benchmark::kMicrosecond);

// The marking alone, to tell the search's share of the figures above.
void BM_MarkGrid300x300(benchmark::State& state) {
  const std::vector<uint8_t> blocked = ObstacleMap(300, 300);
  Tqo_FindPath finder;
  finder.SetGridSize(300, 300);
  for (auto _ : state) {
    MarkGrid(finder, blocked);
    benchmark::DoNotOptimize(finder.GetCell(299, 299));
  }
}
BENCHMARK(BM_MarkGrid300x300)->Unit(benchmark::kMicrosecond);

// Reset, mark and search across the floor window, as the house walkers do.
void BM_DiamondSearch28x28(benchmark::State& state) {
  const std::vector<uint8_t> blocked = ObstacleMap(28, 28);
  Tqo_FindDiamondPath finder;
  finder.SetGridSize(28, 28);
  finder.SetMaxLength(224);
  for (auto _ : state) {
    finder.Reset();
    for (int32_t u = 0; u < 28; ++u) {
      for (int32_t v = 0; v < 28; ++v) finder.SetCell(u, v, blocked[static_cast<size_t>(u) * 28 + v]);
    }
    if (!finder.Search(0, 0, 27, 27)) {
      state.SkipWithError("no path through the obstacle map");
      return;
    }
    benchmark::DoNotOptimize(finder.TurnCount());
  }
  SetRate(state);
}
BENCHMARK(BM_DiamondSearch28x28)->Unit(benchmark::kMicrosecond);

}  // namespace
