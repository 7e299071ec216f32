// Speed of the map view's draw list: one frame of 200 persons entered (in scattered order, as the
// person manager's slots deliver them, and in screen order) and walked back to front.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "actors/view/map_ctrl.h"
#include "ui/object.h"

namespace {

constexpr int32_t kPersons = 200;

struct BenchPerson : TObject {
  int32_t x = 0;
  int32_t y = 0;
};

// Persons scattered over an 800 x 600 view (a fixed linear congruential sequence), some on equal rows.
using Persons = std::vector<std::unique_ptr<BenchPerson>>;

Persons ScatteredPersons() {
  Persons persons;
  uint32_t seed = 4711;
  for (int32_t i = 0; i < kPersons; ++i) {
    auto& person = *persons.emplace_back(std::make_unique<BenchPerson>());
    seed = seed * 1103515245u + 12345u;
    person.x = static_cast<int32_t>((seed >> 8) % 800);
    seed = seed * 1103515245u + 12345u;
    person.y = static_cast<int32_t>((seed >> 8) % 150) * 4;
  }
  return persons;
}

void Frame(benchmark::State& state, const Persons& persons) {
  Tqo_MapCtrl view;
  int64_t sum = 0;
  for (auto _ : state) {
    view.PaintMap();
    for (const auto& person : persons) view.AddToDrawList(person.get(), 0, person->x, person->y);
    for (const TDrawEntry& entry : view.DrawEntries())
      sum += static_cast<const BenchPerson*>(entry.Object)->x;
    benchmark::DoNotOptimize(sum);
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DrawListScattered(benchmark::State& state) {
  Frame(state, ScatteredPersons());
}
BENCHMARK(BM_DrawListScattered);

void BM_DrawListInScreenOrder(benchmark::State& state) {
  Persons persons = ScatteredPersons();
  std::sort(persons.begin(), persons.end(),
            [](const auto& a, const auto& b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
  Frame(state, persons);
}
BENCHMARK(BM_DrawListInScreenOrder);

}  // namespace
