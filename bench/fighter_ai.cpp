// Speed of one AI turn of 30 NPC fighters on a 250 x 250 grid: every fighter passes its pacing die and
// takes its turn (rest test, target choice over 60 fighters, action or random walk) against 30
// persons standing at distances from 1 to beyond its sight; the share of the 20 ms frame is printed
// as a counter.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fighter_ai.h"
#include "battle/fighter_ai_turn.h"
#include "common/random_numbers.h"
#include "support/battle_field_fixture.h"

namespace {

// Every die shows 0: each fighter acts on its pacing die and none of them (all at full life) rests.
uint32_t FighterAiBenchDie(uint32_t /*range*/) {
  return 0;
}

void BM_FighterAiTurnThirty(benchmark::State& state) {
  auto fight = std::make_unique<TQM_Fight>();
  LayOpenBenchField(*fight);
  const FighterAI ai{.SightRange = 20,
                     .MayWander = 1,
                     .AttackReach = 2,
                     .TargetingOn = 1,
                     .ChaseRange = 20,
                     .AiSpare12 = 100};
  // NPC i stands on row 20 + 7 i; its person stands 1 + 2 i columns away (the farthest out of sight).
  for (int32_t i = 0; i < 30; ++i) {
    Human& npc = fight->CampTwo[static_cast<size_t>(i)];
    Human& person = fight->CampOne[static_cast<size_t>(i)];
    for (Human* h : {&npc, &person}) {
      h->InUse = 1;
      h->Placed = 1;
      h->Life = h->MaxLife = 1000;
      h->TargetIndex = -1;
      h->OwnerSlot = h->PartnerSlot = -1;
      h->MoveRange = 5;
      h->CellY = static_cast<uint8_t>(20 + 7 * i);
    }
    npc.Side = 2;
    npc.Number = 5000 + i;
    npc.Id = NpcFighterId(i, npc.Number);
    npc.CellX = 100;
    person.Side = 1;
    person.Id = person.Number = 1000 + i;
    person.CellX = static_cast<uint8_t>(100 + 1 + 2 * i);
    fight->AiRecords[static_cast<size_t>(i)] = ai;
    CopyFighterAI(*fight, i);
  }
  RecountCamps(*fight);
  CollectFighters(*fight);
  uint32_t (*savedDie)(uint32_t) = AiRandom;
  AiRandom = FighterAiBenchDie;
  for (auto _ : state) {
    for (int32_t i = 0; i < 30; ++i) {
      // Each turn starts from the same stand: full gauge, on its first cell, its walk finished.
      Human& npc = fight->CampTwo[static_cast<size_t>(i)];
      npc.ActionGauge = 50;
      npc.CellY = static_cast<uint8_t>(20 + 7 * i);
      npc.CellX = 100;
      npc.Placed = 1;
      RunFighterAI(*fight, i);
    }
    benchmark::DoNotOptimize(fight->CampTwo[0].TargetIndex);
  }
  AiRandom = savedDie;
  state.counters["fraction of the 20 ms frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 0.02,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FighterAiTurnThirty)->Unit(benchmark::kMicrosecond);

}  // namespace
