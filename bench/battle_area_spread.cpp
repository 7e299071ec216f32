// Speed of the own fighter's area spreading on the largest battle grid (251 x 251 cells) with 40
// combatants standing round it: the walking spread, and the walking and action spreads with the
// combined range display that a battle step runs when the own fighter's command changes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

#include "battle/battle_paths.h"
#include "battle/battle_ranges.h"
#include "battle/fight_state.h"
#include "support/battle_field_fixture.h"

namespace {

constexpr int32_t kSpreadBenchFighters = 40;

// The share of the 20 ms battle tick that one pass of the loop takes, in per cent.
void ReportTickShare(benchmark::State& state, std::chrono::steady_clock::time_point start) {
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const double perPass =
      spent.count() / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["tick_share_%"] = perPass / 0.020 * 100.0;
}

std::unique_ptr<TQM_Fight> SpreadBenchBattle() {
  auto fight = std::make_unique<TQM_Fight>();
  // Rough and blocked ground scattered over the field.
  ScatteredBenchField field(*fight);
  auto draw = [&field](int32_t n) { return field.Draw(n); };
  // Twenty fighters a camp within a dozen cells of the centre, each weighing on its cell.
  for (int32_t k = 0; k < kSpreadBenchFighters; ++k) {
    Human& h = k < kSpreadBenchFighters / 2
                   ? fight->CampOne[static_cast<size_t>(k)]
                   : fight->CampTwo[static_cast<size_t>(k - kSpreadBenchFighters / 2)];
    h.InUse = 1;
    h.Side = static_cast<uint8_t>(k < kSpreadBenchFighters / 2 ? 1 : 2);
    h.CellY = static_cast<uint8_t>(113 + draw(25));
    h.CellX = static_cast<uint8_t>(113 + draw(25));
    fight->CellAt(h.CellY, h.CellX).SideWeight[h.Side] += 50;
  }
  Human& own = fight->CampOne[0];
  own.CellY = own.CellX = 125;
  own.Placed = 1;
  own.MoveRange = 5;
  own.LeapRadius = 4;
  own.ArtRange = 6;
  own.ArtArea = 1;
  own.AttackPattern = 3;
  fight->Selection[1] = 3;
  fight->CursorCellY = 127;
  fight->CursorCellX = 128;
  CollectFighters(*fight);
  return fight;
}

// Runs one pass per iteration on a fresh battle and reports the pass's share of the tick.
template <typename Pass>
void RunSpreadBench(benchmark::State& state, Pass&& pass) {
  auto fight = SpreadBenchBattle();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) pass(*fight, fight->CampOne[0]);
  ReportTickShare(state, start);
}

void BM_OwnFighterWalkSpread(benchmark::State& state) {
  RunSpreadBench(state, [](TQM_Fight& fight, const Human& own) {
    SpreadArea(fight, own.CellY, own.CellX, own.Side, own.MoveRange, 0);
    benchmark::DoNotOptimize(fight.CellAt(126, 126).MoveCost);
  });
}
BENCHMARK(BM_OwnFighterWalkSpread);

void BM_OwnFighterSpreadsAndRangeDisplay(benchmark::State& state) {
  RunSpreadBench(state, [](TQM_Fight& fight, const Human& own) {
    SpreadArea(fight, own.CellY, own.CellX, own.Side, own.MoveRange, 0);
    SpreadActionArea(fight, own.CellY, own.CellX, own.Side, own.ArtRange, own.AttackPattern);
    ShowRange(fight, 3, 0);
    benchmark::DoNotOptimize(fight.CellAt(127, 128).ZoneMark);
  });
}
BENCHMARK(BM_OwnFighterSpreadsAndRangeDisplay);

}  // namespace
