// Speed of the second half of an AI turn on the largest battle grid (251 x 251 cells): thirty camp-2
// fighters, each acting on a person of the other side, most of them too far to strike and so walking
// (the area spread, the cell search with its retries and the walk path), the rest striking.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>

#include "battle/battle_grid.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fighter_ai.h"
#include "battle/fighter_ai_actions.h"
#include "common/random_numbers.h"
#include "support/battle_field_fixture.h"

namespace {

constexpr int32_t kActionBenchFighters = 30;

std::unique_ptr<TQM_Fight> ActionBenchBattle() {
  auto fight = std::make_unique<TQM_Fight>();
  ScatteredBenchField field(*fight);
  auto draw = [&field](int32_t n) { return field.Draw(n); };
  const FighterAI ai{.SightRange = 20,
                     .MayWander = 1,
                     .AttackReach = 2,
                     .PreferredAction = 2,
                     .TargetingOn = 1,
                     .ChaseRange = 20};
  for (int32_t k = 0; k < kActionBenchFighters; ++k) {
    Human& person = fight->CampOne[static_cast<size_t>(k)];
    person.InUse = 1;
    person.Side = 1;
    person.Id = 1000 + k;
    person.CellY = static_cast<uint8_t>(100 + draw(50));
    person.CellX = static_cast<uint8_t>(100 + draw(50));
    Human& npc = fight->CampTwo[static_cast<size_t>(k)];
    npc.InUse = 1;
    npc.Side = 2;
    npc.Number = 1234;
    npc.Id = NpcFighterId(k, 1234);
    npc.MoveRange = 5;
    npc.CellY = static_cast<uint8_t>(person.CellY + (k % 5 == 0 ? 1 : 8));
    npc.CellX = person.CellX;
    fight->AiRecords[static_cast<size_t>(k)] = ai;
    std::memcpy(npc.AiCopy.data(), &ai, sizeof ai);
    AddFootprintWeight(*fight, 1, npc.CellY, 0, npc.Side, npc.CellX);
  }
  RecountCamps(*fight);
  CollectFighters(*fight);
  return fight;
}

// Each pass lets all the fighters act once from where they started, ready to act (their weight on the
// grid goes back to their start cells too).
void BM_ThirtyFightersActOnTheirTargets(benchmark::State& state) {
  auto fight = ActionBenchBattle();
  const std::array<Human, TQM_Fight::kCampSize> start = fight->CampTwo;
  RandSeed = 1;
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int32_t k = 0; k < kActionBenchFighters; ++k) {
      Human& npc = fight->CampTwo[static_cast<size_t>(k)];
      RemoveFootprintWeight(*fight, 1, npc.CellY, 0, npc.Side, npc.CellX);
      npc = start[static_cast<size_t>(k)];
      AddFootprintWeight(*fight, 1, npc.CellY, 0, npc.Side, npc.CellX);
      npc.Placed = 1;
      npc.TargetKind = 1;
      npc.TargetIndex = k;
      ActOnTarget(*fight, k, k,
                  GridDistance(npc.CellY, npc.CellX, fight->Fighters[k].CellY, fight->Fighters[k].CellX));
    }
    benchmark::DoNotOptimize(fight->CampTwo[0].CellY);
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
  const double perPass =
      spent.count() / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["tick_share_%"] = perPass / 0.020 * 100.0;
}
BENCHMARK(BM_ThirtyFightersActOnTheirTargets);

}  // namespace
