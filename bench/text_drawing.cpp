// Speed of text drawing: 1,000 glyphs per iteration (chat-like lines mixing GB characters from a pool
// of 300 and ASCII words) onto an 800 x 600 surface or picture, with warm caches, with cold caches (a
// new colour each iteration, so every glyph is rendered at its first use), and in the medium size,
// which has no cache.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "media/mem_pictures.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "support/bench_texts.h"

namespace {

constexpr int kGlyphsPerIteration = 1000;

struct Bench {
  TDirectDraw ddraw;
  std::unique_ptr<TDirectDrawSurface> surface;
  Tqo_PlainPic picture;
  BenchTextRenderer text{ddraw};
  std::vector<std::string> lines = MakeGlyphLines(kGlyphsPerIteration);

  Bench() {
    surface = std::make_unique<TDirectDrawSurface>(ddraw);
    surface->SetSize(800, 600);
    picture.SetSize(800, 600);
  }
};

// Runs `draw(line, y, iteration)` for every line, one line height apart; one item is one glyph.
template <typename Draw>
void OverLines(benchmark::State& state, Draw draw) {
  Bench b;
  int64_t iteration = 0;
  for (auto _ : state) {
    int32_t y = 0;
    for (const std::string& line : b.lines) y = draw(b, line, y % 560, iteration);
    benchmark::DoNotOptimize(y);
    ++iteration;
  }
  state.SetItemsProcessed(state.iterations() * kGlyphsPerIteration);
  state.SetLabel("items = glyphs");
}

void BM_DrawText_WarmCache(benchmark::State& state) {
  OverLines(state, [](Bench& b, const std::string& line, int32_t y, int64_t) {
    return qo_Chinese->DrawText(10, y, 0, 0xFFFF, 0, 780, 16, line, *b.surface, true);
  });
}

void BM_DrawText_BoldShadow_WarmCache(benchmark::State& state) {
  OverLines(state, [](Bench& b, const std::string& line, int32_t y, int64_t) {
    return qo_Chinese->DrawText(10, y, 1, 0xFFE0, 0, 780, 16, line, *b.surface, true);
  });
}

void BM_DrawText_ColdCache(benchmark::State& state) {
  OverLines(state, [](Bench& b, const std::string& line, int32_t y, int64_t iteration) {
    const auto colour = static_cast<int32_t>(0x0841 + iteration % 0xF000);
    return qo_Chinese->DrawText(10, y, 1, colour, 0, 780, 16, line, *b.surface, true);
  });
}

void BM_DrawTextOnPicture_WarmCache(benchmark::State& state) {
  OverLines(state, [](Bench& b, const std::string& line, int32_t y, int64_t) {
    return qo_Chinese->DrawTextOnPicture(10, y, 0, 0xFFFF, 0, 780, 16, line, b.picture, true);
  });
}

void BM_DrawLargeText_WarmCache(benchmark::State& state) {
  OverLines(state, [](Bench& b, const std::string& line, int32_t y, int64_t) {
    return qo_Chinese->DrawLargeText(10, y, 0, 0xFFFF, 0, 780, 26, line, *b.surface, true);
  });
}

void BM_DrawMediumText_Uncached(benchmark::State& state) {
  OverLines(state, [](Bench& b, const std::string& line, int32_t y, int64_t) {
    return qo_Chinese->DrawMediumText(10, y, 0, 0xFFFF, 0, 780, 20, line, *b.surface, true);
  });
}

}  // namespace

BENCHMARK(BM_DrawText_WarmCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawText_BoldShadow_WarmCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawText_ColdCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawTextOnPicture_WarmCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawLargeText_WarmCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawMediumText_Uncached)->Unit(benchmark::kMicrosecond);
