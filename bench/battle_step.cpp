// Speed of one battle tick (the step of both camps, the gauges, the animation, the view) with 40
// fighters walking and acting on a 250 x 250 grid, together with the spread of the own fighter's move
// area that follows its moves; the share of the 20 ms frame is printed as a counter.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "battle/battle_paths.h"
#include "battle/battle_step.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "support/battle_field_fixture.h"

namespace {

void BM_BattleTickForty(benchmark::State& state) {
  auto fight = std::make_unique<TQM_Fight>();
  LayOpenBenchField(*fight);
  fight->StartPhase = 2;
  // 20 fighters a side, spread over the grid, every other one walking and every third one acting.
  for (int32_t i = 0; i < 20; ++i) {
    for (int32_t camp = 1; camp <= 2; ++camp) {
      Human& h = (camp == 1 ? fight->CampOne : fight->CampTwo)[static_cast<size_t>(i)];
      h.InUse = 1;
      h.Side = static_cast<uint8_t>(camp);
      h.Number = 1000 + i;
      h.CellY = static_cast<uint8_t>(20 + i * 10);
      h.CellX = static_cast<uint8_t>(camp == 1 ? 30 + i * 5 : 200 - i * 5);
      h.GaugeInterval = 30;
      h.MoveRange = 6;
      h.TargetIndex = -1;
      h.TargetKind = 1;
      h.PartnerSlot = h.OwnerSlot = -1;
      const BattleCell& cell = fight->CellAt(h.CellY, h.CellX);
      h.DestX = h.WaypointX = cell.PointX - 81;
      h.DestY = h.WaypointY = cell.PointY - 91;
      h.Placed = i % 2 == 0;
      h.ScreenX = h.DestX - (h.Placed ? 0 : 200);
      h.ScreenY = h.DestY - (h.Placed ? 0 : 60);
      h.ActionKind = i % 3 == 0 ? 3 : 0;
      h.ActionPhase = i % 3 == 0 ? 1 : 0;
    }
  }
  RecountCamps(*fight);
  CollectFighters(*fight);
  Human& own = fight->CampOne[0];
  for (auto _ : state) {
    SpreadArea(*fight, own.CellY, own.CellX, own.Side, own.MoveRange, 0);
    benchmark::DoNotOptimize(Tick(*fight));
  }
  state.counters["fraction of the 20 ms frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 0.02,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleTickForty)->Unit(benchmark::kMicrosecond);

}  // namespace
