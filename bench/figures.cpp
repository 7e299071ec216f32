// Benchmark of the figure drawing: 200 player figures per iteration (shadow, body and three equipment
// layers, all cache hits after the first) onto the 800 × 600 canvas at full and three-quarter size,
// and 200 non-player figures with their shadow figure, from small fixture frames.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "media/figure_drawing.h"
#include "media/mem_pictures.h"
#include "media/role_appearance.h"
#include "media/role_drawing.h"
#include "support/figure_scene.h"

namespace {

constexpr int kFigures = 200;
constexpr uint16_t kGarmentBase = 0x2000;

// One renderer over fixture parts: model 1 with its shadow and three equipment parts, figure 10001
// and the shadow figure, each with 8 frames per direction.
RoleScene& Scene() {
  static std::unique_ptr<RoleScene> scene = [] {
    auto s = std::make_unique<RoleScene>();
    s->items.Set(1, 100, "", "MA0102");
    s->items.Set(2, 101, "", "WA0100");
    s->items.Set(3, 102, "", "PA0103");
    s->data.files["role\\boy01.pal"] = MakeRolePaletteRecord("M1MA01", kGarmentBase) +
                                       MakeRolePaletteRecord("M1WA01", 0x2800) +
                                       MakeRolePaletteRecord("M1PA01", 0x3000);
    s->Add("role\\boy01.mrg", "role\\m10000.cp1", MakeTinyPart(8, 48, 80, 0x1000));
    s->Add("role\\boy01.mrg", "role\\b10s.cp1", MakeTinyPart(8, 40, 16, 0x1200));
    s->Add("role\\boy01.mrg", "role\\m1MA01.cp1", MakeTinyPart(8, 44, 64));
    s->Add("role\\boy01.mrg", "role\\m1WA01.cp1", MakeTinyPart(8, 24, 48));
    s->Add("role\\boy01.mrg", "role\\m1PA01.cp1", MakeTinyPart(8, 16, 16));
    s->AddFigure(10001, 1, MakeTinyPart(8, 48, 64, 0x4000));
    s->AddFigure(65005, 4, MakeTinyPart(1, 40, 16, 0x4400));
    s->Make();
    return s;
  }();
  return *scene;
}

// Figure i of the iteration: spread over the canvas, every direction and frame in turn.
struct Place {
  int32_t x, y, direction, frame;
};
Place PlaceOf(int i) {
  return {20 + (i % 20) * 38, 90 + (i / 20) * 52, i % 8, (i / 8) % 8};
}

bool GarmentDrawn(const Tqo_PlainPic& canvas) {
  for (int32_t y = 0; y < canvas.height; ++y) {
    for (int32_t x = 0; x < canvas.width; ++x) {
      if ((canvas.Row(y)[x] & 0xFF00) == kGarmentBase + 0x200) return true;
    }
  }
  return false;
}

void PlayerFigures(benchmark::State& state, bool small) {
  Tmainrole& role = *Scene().role;
  Tqo_PlainPic canvas;
  canvas.SetSize(800, 600);
  const EquipmentCodes codes{100, 101, 102};
  for (auto _ : state) {
    for (int i = 0; i < kFigures; ++i) {
      const Place p = PlaceOf(i);
      (small ? DrawRoleSmall : DrawRole)(role, p.x, p.y, &role, 1, 1, p.direction, p.frame, codes, canvas, 0,
                                         0, 1, 1, 0, 0, 0);
    }
    benchmark::DoNotOptimize(canvas.pixels);
    benchmark::ClobberMemory();
  }
  if (!GarmentDrawn(canvas)) state.SkipWithError("the figures were not drawn");
  state.counters["figures/s"] =
      benchmark::Counter(double(kFigures) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_DrawRole200(benchmark::State& state) {
  PlayerFigures(state, false);
}
BENCHMARK(BM_DrawRole200)->Unit(benchmark::kMicrosecond);

void BM_DrawRoleSmall200(benchmark::State& state) {
  PlayerFigures(state, true);
}
BENCHMARK(BM_DrawRoleSmall200)->Unit(benchmark::kMicrosecond);

void BM_DrawFigure200(benchmark::State& state) {
  Tmainrole& role = *Scene().role;
  Tqo_PlainPic canvas;
  canvas.SetSize(800, 600);
  for (auto _ : state) {
    for (int i = 0; i < kFigures; ++i) {
      const Place p = PlaceOf(i);
      DrawFigure(role, p.x, p.y, &role, 10001, 1, p.direction, p.frame, canvas, 0, false, true, true, 0, 0);
    }
    benchmark::DoNotOptimize(canvas.pixels);
    benchmark::ClobberMemory();
  }
  state.counters["figures/s"] =
      benchmark::Counter(double(kFigures) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawFigure200)->Unit(benchmark::kMicrosecond);

}  // namespace
