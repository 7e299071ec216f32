// Speed of the art effects: one battle frame playing 30 effects from a warm picture cache (the share of
// the 20 ms frame is printed as a counter), and the cold decoding of one effect's ten pages of pictures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "battle/arts/art_effect_records.h"
#include "battle/arts/picture_cache.h"
#include "media/mem_pictures.h"
#include "support/art_effect_writer.h"

namespace {

constexpr int32_t kBenchPages = 10;
constexpr int32_t kBenchCell = 120;

// Ten archives' worth of effects: effect i has ten pages of two 120 × 120 frames each, twenty pictures of
// its own, and walks (kind 1) to its target.
struct ArtEffectBench {
  ArtEffectBench() {
    std::vector<MrgFixtureEntry> pictures;
    std::vector<MrgFixtureEntry> entries;
    for (int32_t effect = 0; effect < 30; ++effect) {
      KkfEntry entry;
      entry.kind = 1;
      entry.interval = 20;
      for (int32_t page = 0; page < kBenchPages; ++page) {
        KkfPage p;
        for (int32_t f = 0; f < 2; ++f) {
          const std::string name = std::to_string(1000 + effect * 20 + page * 2 + f);
          pictures.push_back(
              {name, MakeSolidPicture8Entry(kBenchCell, kBenchCell, static_cast<uint16_t>(0x0841 * f + 1))});
          p.frames.push_back({static_cast<int16_t>(f * 20), 0, 1, name, TRect{0, 0, kBenchCell, kBenchCell}});
        }
        entry.pages.push_back(p);
      }
      entries.push_back({std::to_string(100000 + effect * 100 + 1), entry.Bytes()});
    }
    around.SetEffectArchive(1, entries);
    around.SetPictureArchive(1, pictures);
    cache.SetCapacity(PictureCacheCapacityOf(3));
    qo_CachePictures = &cache;
    effects = std::make_unique<TVO_KFEffects>(around);
    for (int32_t effect = 0; effect < 30; ++effect) {
      int32_t artClass = 0;
      records.push_back(effects->LoadArtEffect(100000 + effect * 100 + 1, artClass, effect, 0));
    }
  }
  ~ArtEffectBench() { qo_CachePictures = nullptr; }

  ArtEffectArchives around;
  Tqo_CachePictures cache;
  std::unique_ptr<TVO_KFEffects> effects;
  std::vector<int32_t> records;
};

void PlayThirty(ArtEffectBench& bench) {
  for (size_t i = 0; i < bench.records.size(); ++i) {
    const int32_t x = 60 + static_cast<int32_t>(i % 6) * 120;
    const int32_t y = 80 + static_cast<int32_t>(i / 6) * 100;
    bench.effects->PlayInBattle(x, y, 700 - x, 560 - y, bench.records[i]);
  }
}

void BM_BattleFrameOfThirtyArtEffects(benchmark::State& state) {
  ArtEffectBench bench;
  for (int32_t warm = 0; warm < 200; ++warm) PlayThirty(bench);
  for (auto _ : state) {
    PlayThirty(bench);
    benchmark::DoNotOptimize(bench.around.work->pixels);
  }
  state.counters["fraction of the 20 ms frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 0.02,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleFrameOfThirtyArtEffects)->Unit(benchmark::kMicrosecond);

void BM_ColdDecodingOfOneEffect(benchmark::State& state) {
  ArtEffectBench bench;
  TVO_KFHandle& record = *bench.effects->Record(bench.records[0]);
  for (auto _ : state) {
    bench.cache.Clear();
    for (EffectPicture& picture : record.pictures)
      benchmark::DoNotOptimize(bench.cache.GetPicture(picture.request));
  }
  state.counters["pictures"] = static_cast<double>(record.pictures.size());
}
BENCHMARK(BM_ColdDecodingOfOneEffect)->Unit(benchmark::kMicrosecond);

}  // namespace
