// Speed of the blitters against a hot memcpy of the same bytes and SDL's colour-keyed blit, side by
// side in one run: full-frame copy, keyed pastes (key in runs and at random pixels), the keyed 50 %
// blend, the light map (also the scene's one level with and without the record of its rows) and a
// whole composed frame. Every case is first checked against a plain per-pixel reference; the ratios to
// the goals are printed at the end. --width=sse|avx2|avx512 times the blitters of one vector width
// instead of the widest the processor has.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "media/blitters.h"
#include "media/mem_pictures.h"
#include "media/opaque_spans.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "support/bench_texts.h"
#include "support/blitter_width_switch.h"

namespace {

constexpr int32_t kW = 800, kH = 600, kSprite = 128;

uint32_t NextRandom(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

// Pictures of the benchmarks: a busy background, sprites with the key (0) in runs (a disc on a
// transparent ground, a hole in the middle) or at random pixels, and a full frame of each kind.
enum class KeyLayout { Runs, Random };

void FillPicture(Tqo_PlainPic& p, int32_t w, int32_t h, KeyLayout layout, uint32_t seed) {
  p.SetSize(w, h);
  p.SetUseKey(true);
  p.SetKeyColor(0);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      uint16_t colour = static_cast<uint16_t>(NextRandom(seed) | 1);
      bool key;
      if (layout == KeyLayout::Random) {
        key = NextRandom(seed) % 100 < 45;
      } else {
        // 128-pixel tiles: a disc with a hole, about 45 % of the pixels transparent.
        int32_t dx = x % kSprite - kSprite / 2, dy = y % kSprite - kSprite / 2;
        int32_t d2 = dx * dx + dy * dy;
        key = d2 > 62 * 62 || d2 < 18 * 18;
      }
      p.Row(y)[x] = key ? 0 : colour;
    }
  }
}

struct Pictures {
  Tqo_PlainPic background, frameRuns, frameRandom, spriteRuns, spriteRandom, canvas, light;
  Pictures() {
    FillPicture(background, kW, kH, KeyLayout::Random, 7);
    for (int32_t i = 0; i < kW * kH; ++i) background.pixels[i] |= 0x0821;  // opaque everywhere
    FillPicture(frameRuns, kW, kH, KeyLayout::Runs, 11);
    FillPicture(frameRandom, kW, kH, KeyLayout::Random, 13);
    FillPicture(spriteRuns, kSprite, kSprite, KeyLayout::Runs, 17);
    FillPicture(spriteRandom, kSprite, kSprite, KeyLayout::Random, 19);
    canvas.SetSize(kW, kH);
    light.SetSize(kW, kH);
    uint32_t seed = 23;
    for (int32_t i = 0; i < kW * kH; ++i) light.pixels[i] = static_cast<uint16_t>(NextRandom(seed) % 200);
  }
};

Pictures& Pics() {
  static Pictures p;
  return p;
}

// The per-pixel references, written straight from the rules.
uint16_t RefAlpha(uint16_t s, uint16_t d, int a) {
  auto ch = [&](int sc, int dc) { return (dc + (((sc - dc + 64) * a) >> 8) - (a >> 2)) & 0xFFFF; };
  return static_cast<uint16_t>((ch(s >> 11, d >> 11) << 11) | (ch((s >> 5) & 63, (d >> 5) & 63) << 5) |
                               ch(s & 31, d & 31));
}

uint16_t RefLight(uint16_t s, uint16_t l, uint16_t c) {
  auto ch = [&](int sc, int cc, int max) { return std::min(max, ((sc * l) >> 6) + cc); };
  return static_cast<uint16_t>((ch(s >> 11, c >> 11, 31) << 11) |
                               (ch((s >> 5) & 63, (c >> 5) & 63, 63) << 5) | ch(s & 31, c & 31, 31));
}

// Reference paste of a whole picture at (x, y), clipped: key 0 or none, optionally alpha 128.
void RefPaste(std::vector<uint16_t>& dst, const Tqo_PlainPic& src, int32_t x, int32_t y, bool key,
              int alpha) {
  for (int32_t sy = 0; sy < src.height; ++sy) {
    for (int32_t sx = 0; sx < src.width; ++sx) {
      int32_t dx = x + sx, dy = y + sy;
      if (dx < 0 || dy < 0 || dx >= kW || dy >= kH) continue;
      uint16_t s = src.Row(sy)[sx];
      uint16_t& d = dst[static_cast<size_t>(dy) * kW + dx];
      if (key && s == 0) continue;
      d = alpha ? RefAlpha(s, d, alpha) : s;
    }
  }
}

std::vector<uint16_t> CanvasPixels() {
  return std::vector<uint16_t>(Pics().canvas.pixels, Pics().canvas.pixels + kW * kH);
}

void Check(benchmark::State& state, bool ok) {
  if (!ok) state.SkipWithError("result differs from the reference");
}

void SetPixels(benchmark::State& state, int64_t pixels) {
  state.SetItemsProcessed(state.iterations() * pixels);
  state.SetBytesProcessed(state.iterations() * pixels * 2);
}

// A hot memcpy of `pixels` 16-bit pixels. Both buffers lie in one allocation, the copy 1 KiB past the
// source's end: two separate vectors of 32 KiB came 16 bytes apart modulo 4 KiB, a distance at which
// the processor's string copy runs many times slower than at any other, and the sprite's yardstick
// was then a tenth of a real memcpy.
void BM_Memcpy(benchmark::State& state) {
  const auto pixels = static_cast<size_t>(state.range(0));
  std::vector<uint16_t> both(2 * pixels + 512, 1);
  const uint16_t* a = both.data();
  uint16_t* b = both.data() + pixels + 512;
  for (auto _ : state) {
    std::memcpy(b, a, pixels * 2);
    benchmark::DoNotOptimize(b);
    benchmark::ClobberMemory();
  }
  SetPixels(state, static_cast<int64_t>(pixels));
}

// The sprite's rows copied with memcpy, without a key, to where BM_KeyedPaste/0/0 pastes it: what the
// placement alone costs beside the hot memcpy of the same bytes in one piece (the destination's rows lie
// 1,600 bytes apart and each of them spans five cache lines).
void BM_MemcpySpriteRows(benchmark::State& state) {
  Pictures& p = Pics();
  const Tqo_PlainPic& src = p.spriteRuns;
  for (auto _ : state) {
    for (int32_t y = 0; y < src.height; ++y)
      std::memcpy(p.canvas.Row(200 + y) + 300, src.Row(y), static_cast<size_t>(src.width) * 2);
    benchmark::ClobberMemory();
  }
  SetPixels(state, int64_t{src.width} * src.height);
}

void BM_OpaqueCopyFrame(benchmark::State& state) {
  Pictures& p = Pics();
  p.canvas.PastePicture(0, 0, p.background, false);
  Check(state, std::equal(p.canvas.pixels, p.canvas.pixels + kW * kH, p.background.pixels));
  for (auto _ : state) {
    p.canvas.PastePicture(0, 0, p.background, false);
    benchmark::ClobberMemory();
  }
  SetPixels(state, kW * kH);
}

// The keyed picture of a case: range(0) 0 = sprite, 1 = frame; range(1) 0 = key in runs, 1 = random key.
const Tqo_PlainPic& KeyedSource(const benchmark::State& state) {
  Pictures& p = Pics();
  bool frame = state.range(0) == 1, random = state.range(1) == 1;
  return frame ? (random ? p.frameRandom : p.frameRuns) : (random ? p.spriteRandom : p.spriteRuns);
}

// The keyed paste of `src` at (x, y) on a plain canvas, checked against the reference once, then timed.
void MeasureKeyedPaste(benchmark::State& state, const Tqo_PlainPic& src, int32_t x, int32_t y) {
  Pictures& p = Pics();
  std::fill_n(p.canvas.pixels, kW * kH, 0x1111);
  std::vector<uint16_t> ref = CanvasPixels();
  RefPaste(ref, src, x, y, true, 0);
  p.canvas.PastePicture(x, y, src, true);
  Check(state, CanvasPixels() == ref);
  for (auto _ : state) {
    p.canvas.PastePicture(x, y, src, true);
    benchmark::ClobberMemory();
  }
  SetPixels(state, int64_t{src.width} * src.height);
}

// Keyed paste: range(0) 0 = sprite, 1 = frame; range(1) 0 = key in runs, 1 = random key.
void BM_KeyedPaste(benchmark::State& state) {
  bool frame = state.range(0) == 1;
  MeasureKeyedPaste(state, KeyedSource(state), frame ? 0 : 300, frame ? 0 : 200);
}

// The sprite with the key in runs, placed where its first destination row starts on a 64-byte line
// (near x = 300, y = 200): every vector then loads and stores within one cache line, as the source's do.
// Beside BM_KeyedPaste/0/0 it shows what a placement that splits the destination's vectors costs.
void BM_KeyedPasteLineAligned(benchmark::State& state) {
  Pictures& p = Pics();
  int32_t y = 200, x = 300;
  while (reinterpret_cast<uintptr_t>(p.canvas.Row(y) + x) % 64 != 0) --x;
  MeasureKeyedPaste(state, p.spriteRuns, x, y);
}

// The keyed paste of a kept sprite through the spans of its rows (made before the timing, as a kept
// picture makes them on its first paste): range(1) 0 = key in runs, 1 = random key.
void BM_KeyedSpansPaste(benchmark::State& state) {
  Pictures& p = Pics();
  Tqo_PlainPic& src = state.range(1) == 1 ? p.spriteRandom : p.spriteRuns;
  TOpaqueSpans spans;
  spans.Build(src.pixels, src.width, src.height, src.pitch, src.keyColor);
  src.opaqueSpans = &spans;
  MeasureKeyedPaste(state, src, 300, 200);
  src.opaqueSpans = nullptr;
}

void BM_KeyedHalfBlendFrame(benchmark::State& state) {
  Pictures& p = Pics();
  std::copy_n(p.background.pixels, kW * kH, p.canvas.pixels);
  std::vector<uint16_t> ref = CanvasPixels();
  RefPaste(ref, p.frameRuns, 0, 0, true, 128);
  p.canvas.PasteAlpha(0, 0, p.frameRuns, 128, true);
  Check(state, CanvasPixels() == ref);
  for (auto _ : state) {
    p.canvas.PasteAlpha(0, 0, p.frameRuns, 128, true);
    benchmark::ClobberMemory();
  }
  SetPixels(state, kW * kH);
}

void BM_LightMapFrame(benchmark::State& state) {
  Pictures& p = Pics();
  std::vector<uint16_t> out(kW * kH);
  MmxApplyLightMap(p.background.pixels, out.data(), p.light.pixels, 0x0841, kH, kW * 2);
  bool ok = true;
  for (int32_t i = 0; i < kW * kH; ++i)
    ok = ok && out[i] == RefLight(p.background.pixels[i], p.light.pixels[i], 0x0841);
  Check(state, ok);
  for (auto _ : state) {
    MmxApplyLightMap(p.background.pixels, out.data(), p.light.pixels, 0x0841, kH, kW * 2);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  SetPixels(state, kW * kH);
}

// The scene's light at one level, as each world frame makes and applies it: the fill at the level, then
// the frame lit through it. range(0) 1 = through the record of the rows (the fill and the apply leave
// the rows unread), 0 = without it (the fill compares each row, the apply tests each for one level).
void BM_LightMapSceneLevel(benchmark::State& state) {
  Pictures& p = Pics();
  const bool known = state.range(0) == 1;
  Tqo_PlainPic light;
  light.SetSize(kW, kH);
  TLightRowLevels rows;
  std::vector<uint16_t> out(kW * kH);
  const auto frame = [&] {
    if (known) {
      rows.Fill(light, 48, 0, kH);
      MmxApplyLightMap(p.background.pixels, out.data(), light.pixels, 0, kH, kW * 2, rows.LevelsOf(light));
    } else {
      FillLightRows(light.pixels, 48, kH);
      MmxApplyLightMap(p.background.pixels, out.data(), light.pixels, 0, kH, kW * 2);
    }
  };
  frame();
  bool ok = true;
  for (int32_t i = 0; i < kW * kH; ++i) ok = ok && out[i] == RefLight(p.background.pixels[i], 48, 0);
  Check(state, ok);
  for (auto _ : state) {
    frame();
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  SetPixels(state, kW * kH);
}

// SDL's colour-keyed blit of the same picture: range(0) 0 = sprite, 1 = frame; range(1) as above.
void BM_SdlKeyedBlit(benchmark::State& state) {
  bool frame = state.range(0) == 1;
  const Tqo_PlainPic& src = KeyedSource(state);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(src.pixels, src.width, src.height, 16, src.pitch,
                                                      SDL_PIXELFORMAT_RGB565);
  SDL_Surface* d = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 16, SDL_PIXELFORMAT_RGB565);
  SDL_SetColorKey(s, SDL_TRUE, 0);
  SDL_Rect at{frame ? 0 : 300, frame ? 0 : 200, 0, 0};
  SDL_FillRect(d, nullptr, 0x1111);
  SDL_BlitSurface(s, nullptr, d, &at);
  std::vector<uint16_t> ref(kW * kH, 0x1111);
  RefPaste(ref, src, at.x, at.y, true, 0);
  bool ok = true;
  for (int32_t y = 0; y < kH; ++y) {
    const auto* row =
        reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(d->pixels) + y * d->pitch);
    ok = ok && std::equal(row, row + kW, ref.begin() + static_cast<ptrdiff_t>(y) * kW);
  }
  Check(state, ok);
  for (auto _ : state) {
    at = SDL_Rect{frame ? 0 : 300, frame ? 0 : 200, 0, 0};
    SDL_BlitSurface(s, nullptr, d, &at);
    benchmark::ClobberMemory();
  }
  SetPixels(state, int64_t{src.width} * src.height);
  SDL_FreeSurface(s);
  SDL_FreeSurface(d);
}

// One world frame: background, 100 keyed sprites, 20 keyed half-transparent sprites, the light map
// onto the locked back surface, then 1,000 glyphs of window texts drawn onto the back surface.
struct SpriteAt {
  int32_t x, y;
};

std::vector<SpriteAt> SpritePlaces(int n, uint32_t seed) {
  std::vector<SpriteAt> at;
  for (int i = 0; i < n; ++i) {
    at.push_back({static_cast<int32_t>(NextRandom(seed) % (kW + 64)) - 64,
                  static_cast<int32_t>(NextRandom(seed) % (kH + 64)) - 64});
  }
  return at;
}

// The glyph files and the text renderer of the frame's window texts.
struct TextLayer {
  explicit TextLayer(TDirectDraw& ddraw) : renderer(ddraw) {}
  BenchTextRenderer renderer;
  std::vector<std::string> lines = MakeGlyphLines(1000);
};

void ComposeFrame(TDXDraw& dx, const std::vector<SpriteAt>& keyed, const std::vector<SpriteAt>& half,
                  const TextLayer* text) {
  Pictures& p = Pics();
  p.canvas.PastePicture(0, 0, p.background, false);
  for (size_t i = 0; i < keyed.size(); ++i) {
    p.canvas.PastePicture(keyed[i].x, keyed[i].y, i % 2 ? p.spriteRuns : p.spriteRandom, true);
  }
  for (const SpriteAt& at : half) p.canvas.PasteAlpha(at.x, at.y, p.spriteRuns, 128, true);
  TSurfaceDesc desc;
  if (!dx.Surface().Lock(desc)) return;
  MmxApplyLightMap(p.canvas.pixels, desc.pixels, p.light.pixels, 0, kH, desc.pitch);
  dx.Surface().Unlock();
  if (!text) return;
  int32_t y = 0;
  for (const std::string& line : text->lines) {
    y = qo_Chinese->DrawText(10, y % 560, 0, 0xFFFF, 0, 780, 16, line, dx.Surface(), true);
  }
}

void BM_ComposeWorldFrame(benchmark::State& state) {
  Pictures& p = Pics();
  TDXDraw dx;
  dx.Initialize(kW, kH);
  std::vector<SpriteAt> keyed = SpritePlaces(100, 29), half = SpritePlaces(20, 31);
  ComposeFrame(dx, keyed, half, nullptr);
  std::vector<uint16_t> ref(p.background.pixels, p.background.pixels + kW * kH);
  for (size_t i = 0; i < keyed.size(); ++i) {
    RefPaste(ref, i % 2 ? p.spriteRuns : p.spriteRandom, keyed[i].x, keyed[i].y, true, 0);
  }
  for (const SpriteAt& at : half) RefPaste(ref, p.spriteRuns, at.x, at.y, true, 128);
  bool ok = true;
  for (int32_t i = 0; i < kW * kH; ++i) {
    ok = ok && dx.Surface().Row(i / kW)[i % kW] == RefLight(ref[i], p.light.pixels[i], 0);
  }
  Check(state, ok);
  // The pixels are checked without the texts (whose drawing has tests of its own); the time includes them.
  TextLayer text(dx.DDraw());
  for (auto _ : state) {
    ComposeFrame(dx, keyed, half, &text);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_Memcpy)->Arg(kW* kH)->Arg(kSprite* kSprite);
BENCHMARK(BM_MemcpySpriteRows);
BENCHMARK(BM_OpaqueCopyFrame);
BENCHMARK(BM_KeyedPaste)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1});
BENCHMARK(BM_KeyedPasteLineAligned);
BENCHMARK(BM_KeyedSpansPaste)->Args({0, 0})->Args({0, 1});
BENCHMARK(BM_SdlKeyedBlit)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1});
BENCHMARK(BM_KeyedHalfBlendFrame);
BENCHMARK(BM_LightMapFrame);
BENCHMARK(BM_LightMapSceneLevel)->Arg(0)->Arg(1);
BENCHMARK(BM_ComposeWorldFrame)->Unit(benchmark::kMicrosecond);

// Keeps the seconds per iteration of every case, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (!r.error_occurred && r.iterations > 0)
        seconds[r.benchmark_name()] = r.real_accumulated_time / r.iterations;
    }
  }
  std::map<std::string, double> seconds;
};

void PrintRatio(const char* what, double ratio, const char* goal, bool met) {
  std::printf("  %-48s %8.2f   goal %-10s %s\n", what, ratio, goal, met ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  if (!TakeBlitterWidthSwitch(argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.seconds;
  auto has = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) {
      if (!t.count(n)) return false;
    }
    return true;
  };
  const char* memFrame = "BM_Memcpy/480000";
  const char* memSprite = "BM_Memcpy/16384";
  std::printf("\nMpixel/s:\n");
  for (const auto& [name, s] : t) {
    if (name.find("Compose") != std::string::npos) continue;
    size_t slash = name.find('/');
    bool sprite = name == memSprite || name == "BM_KeyedPasteLineAligned" || name == "BM_MemcpySpriteRows" ||
                  name.find("/0/") != std::string::npos ||
                  (slash != std::string::npos && name.compare(slash, 3, "/0/") == 0);
    double pixels = sprite ? kSprite * kSprite : kW * kH;
    std::printf("  %-34s %10.0f\n", name.c_str(), pixels / s / 1e6);
  }
  std::printf("\nRatios (same run, %s kernels):\n", BlitterWidthName(CurrentBlitterWidth()));
  if (has({memFrame, "BM_OpaqueCopyFrame"})) {
    double r = t[memFrame] / t["BM_OpaqueCopyFrame"];
    PrintRatio("opaque frame copy / memcpy", r, ">= 0.75", r >= 0.75);
  }
  // The keyed pastes of a sprite (0) and of a frame (1).
  for (const char* size : {"0", "1"}) {
    std::string mem = size[0] == '0' ? memSprite : memFrame, what = size[0] == '0' ? "sprite" : "frame";
    std::string runs = std::string("BM_KeyedPaste/") + size + "/0",
                random = std::string("BM_KeyedPaste/") + size + "/1";
    std::string sdlRuns = std::string("BM_SdlKeyedBlit/") + size + "/0";
    std::string sdlRandom = std::string("BM_SdlKeyedBlit/") + size + "/1";
    if (!t.count(mem) || !t.count(runs) || !t.count(random) || !t.count(sdlRuns) || !t.count(sdlRandom))
      continue;
    double r = t[mem] / t[runs];
    PrintRatio(("keyed " + what + " paste (runs) / memcpy").c_str(), r, ">= 0.45", r >= 0.45);
    r = t[mem] / t[random];
    PrintRatio(("keyed " + what + " paste (random) / memcpy").c_str(), r, ">= 0.45", r >= 0.45);
    r = t[random] / t[runs];
    PrintRatio((what + ": random-key time / run-key time").c_str(), r, "<= 1.10", r <= 1.10);
    r = t[sdlRuns] / t[runs];
    PrintRatio((what + ": SDL keyed blit time / ours (runs)").c_str(), r, ">= 5", r >= 5);
    r = t[sdlRandom] / t[random];
    PrintRatio((what + ": SDL keyed blit time / ours (random)").c_str(), r, ">= 5", r >= 5);
  }
  // Beside the goals, without one: the placement's own cost, and the keyed paste against a copy that
  // pays it too.
  if (has({memSprite, "BM_MemcpySpriteRows", "BM_KeyedPaste/0/0"})) {
    std::printf("  %-48s %8.2f\n", "memcpy of the sprite's rows in place / memcpy",
                t[memSprite] / t["BM_MemcpySpriteRows"]);
    std::printf("  %-48s %8.2f\n", "keyed sprite paste (runs) / rows' memcpy in place",
                t["BM_MemcpySpriteRows"] / t["BM_KeyedPaste/0/0"]);
  }
  if (has({memSprite, "BM_KeyedPasteLineAligned"})) {
    double r = t[memSprite] / t["BM_KeyedPasteLineAligned"];
    PrintRatio("keyed sprite paste (runs, line-aligned) / memcpy", r, ">= 0.75", r >= 0.75);
  }
  for (const char* layout : {"0", "1"}) {
    std::string spans = std::string("BM_KeyedSpansPaste/0/") + layout;
    if (!has({memSprite, spans.c_str()})) continue;
    double r = t[memSprite] / t[spans];
    PrintRatio((std::string("kept sprite paste through spans (") + (layout[0] == '0' ? "runs" : "random") +
                ") / memcpy")
                   .c_str(),
               r, ">= 0.75", r >= 0.75);
  }
  if (has({memFrame, "BM_KeyedHalfBlendFrame"})) {
    double r = t[memFrame] / t["BM_KeyedHalfBlendFrame"];
    PrintRatio("keyed 50 % blend / memcpy", r, ">= 0.35", r >= 0.35);
  }
  if (has({memFrame, "BM_LightMapFrame"})) {
    double r = t[memFrame] / t["BM_LightMapFrame"];
    PrintRatio("light map / memcpy", r, ">= 0.18", r >= 0.18);
  }
  if (has({"BM_ComposeWorldFrame"})) {
    double share = t["BM_ComposeWorldFrame"] / 0.020 * 100;
    std::printf("  %-48s %7.2f%%   goal %-10s %s   (%.0f us)\n", "whole-frame compose / 20 ms tick", share,
                "<= 2 %", share <= 2 ? "met" : "MISSED", t["BM_ComposeWorldFrame"] * 1e6);
  }
  benchmark::Shutdown();
  return 0;
}
