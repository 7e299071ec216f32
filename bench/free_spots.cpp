// Speed of the map view's free-spot search: the occupancy grid of 101 x 101 cells built around a point
// of a scene map and the ring search out of a walled cell, as each NPC, hunter or follower placement
// runs it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "actors/view/map_ctrl.h"
#include "services/scene_services.h"
#include "support/null_scene_services.h"

namespace {

// A 350 x 350 scene map with about a quarter of the cells blocked (a fixed linear congruential sequence).
class BenchSceneMap : public TNullSceneServices {
 public:
  static constexpr int32_t kSide = 350;
  BenchSceneMap() : blocked_(kSide * kSide) {
    uint32_t seed = 2024;
    for (auto& cell : blocked_) {
      seed = seed * 1103515245u + 12345u;
      cell = ((seed >> 16) & 3) == 0;
    }
  }
  int32_t SceneMode() override { return smSceneMap; }
  bool IsSceneCellBlocked(int32_t row, int32_t column) override {
    if (row < 0 || row >= kSide || column < 0 || column >= kSide) return true;
    return blocked_[static_cast<size_t>(row * kSide + column)] != 0;
  }

 private:
  std::vector<uint8_t> blocked_;
};

void BM_FindFreeSpotNear(benchmark::State& state) {
  BenchSceneMap map;
  SceneServices = &map;
  Tqo_MapCtrl view;
  for (auto _ : state) {
    uint16_t x = 3000, y = 3000;
    benchmark::DoNotOptimize(view.FindFreeSpotNear(x, y, 50));
    benchmark::DoNotOptimize(x + y);
  }
  SceneServices = nullptr;
  state.counters["searches/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FindFreeSpotNear);

}  // namespace
