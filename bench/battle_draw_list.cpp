// Speed of the battle screen's draw list: one frame's build and foot-line order of the fullest list,
// 500 combatants and 2,250 scene elements in view (2,751 entries with the spare), scattered over the
// screen with many equal foot lines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/fight_state.h"
#include "battle/presentation/draw_order.h"
#include "scene/scene_map.h"

namespace {

constexpr int32_t kCamp = TQM_Fight::kCampSize;
constexpr int32_t kElements = TQM_Fight::kDrawListSize - 1 - 2 * kCamp;

void BM_BattleDrawListFrame(benchmark::State& state) {
  auto fight = std::make_unique<TQM_Fight>();
  fight->WarKind = 1;
  fight->CampOneCount = fight->CampTwoCount = kCamp;
  uint32_t seed = 4711;
  const auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 8) % range);
  };
  for (int32_t i = 0; i < 2 * kCamp; ++i) {
    Human& h =
        i < kCamp ? fight->CampOne[static_cast<size_t>(i)] : fight->CampTwo[static_cast<size_t>(i - kCamp)];
    h.ScreenX = next(800);
    h.ScreenY = next(150) * 4;
  }
  CollectFighters(*fight);
  std::vector<TSortedElement> elements;
  for (int32_t k = 0; k < kElements; ++k) elements.push_back({k, next(150) * 4});
  int64_t sum = 0;
  for (auto _ : state) {
    fight->SceneryCount = kElements;
    BuildBattleDrawList(*fight, elements);
    for (const int32_t p : SortedDrawPositions(*fight, fight->SceneryCount)) sum += p;
    benchmark::DoNotOptimize(sum);
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleDrawListFrame);

}  // namespace
