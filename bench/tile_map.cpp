// Speed of the tile maps: loading a map of the largest size the format allows (640 × 480 tiles, four
// full placement lists, the walk mask, five terrain textures), and drawing the full 800 × 600 ground
// with its objects from a warm tile cache, also as a ratio to one full-frame opaque copy timed in the
// same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/message_box.h"
#include "scene/tile_map.h"
#include "support/jpeg_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"
#include "support/tile_map_writer.h"

namespace {

std::string Texture(uint32_t seed) {
  std::vector<uint8_t> rgb(480 * 384 * 3);
  for (size_t i = 0; i < rgb.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    rgb[i] = static_cast<uint8_t>(seed >> 24);
  }
  const std::vector<uint8_t> jpeg = EncodeJpeg(rgb, 480, 384, 3, 85);
  return std::string(jpeg.begin(), jpeg.end());
}

std::string Picture8(int32_t width, int32_t height) {
  Picture8Entry entry;
  entry.width = width;
  entry.height = height;
  entry.palette = {0, 0x1234, 0xFFFF};
  std::vector<uint8_t> indices(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>(i % 7 == 0 ? 0 : 1 + i % 2);
  entry.packed = PackPicture8Rows(indices, width, height);
  return entry.Bytes();
}

// The largest map: grass and dirt in patches with ponds, cliffs and coasts, every list full.
TileMapFixture LargestMap() {
  TileMapFixture map;
  map.Resize(kMaxTileColumns, kMaxTileRows);
  for (int32_t tx = 0; tx < kMaxTileColumns; ++tx) {
    for (int32_t ty = 0; ty < kMaxTileRows; ++ty) {
      TileRecord& t = map.At(tx, ty);
      t.terrain = (tx / 5 + ty / 4) % 3 == 0 ? 0 : (tx / 7 + ty / 7) % 5 == 0 ? 80 : 44;
      t.blendColumn = static_cast<uint8_t>((tx + ty) % 2);
      if ((tx + 3 * ty) % 23 == 0) t.cliff = 13;
      if ((2 * tx + ty) % 29 == 0) t.coast = 4;
    }
  }
  for (int32_t list = 0; list < kPlacementLists; ++list) {
    for (int32_t i = 0; i < kMaxPlacements; ++i) {
      map.lists[static_cast<size_t>(list)].push_back(
          {100 + i % 4, (i * 37 + list * 5) % kMaxTileColumns, (i * 11 + list * 3) % kMaxTileRows});
    }
  }
  return map;
}

// A resource root with the archives of the largest map, made once for the run.
struct Resources {
  Resources() {
    MessageBoxCapture = [](const std::string&) {};
    ResourceRoot = dir.Path();
    dir.Write("pic/MapMrg5.mrg", MakeMrgArchive({{"1000", LargestMap().Packed()}}));
    dir.Write("pic/Lir_J5.mrg", MakeMrgArchive({{"Dirt1", Texture(1)},
                                                {"Grass1", Texture(2)},
                                                {"Water1", Texture(3)},
                                                {"Water2", Texture(4)},
                                                {"Water3", Texture(5)}}));
    dir.Write("pic/Lir_J.mrg", MakeMrgArchive({{"Dirt1", Texture(1)}}));
    dir.Write("pic/Lir_Com5.mrg", MakeMrgArchive({{"Mask3", Picture8(96, 384)}}));
    dir.Write("pic/Lir_Com.mrg", MakeMrgArchive({{"Coast", Picture8(432, 1488)},
                                                 {"Mt1", Picture8(432, 2108)},
                                                 {"Obj100", Picture8(96, 144)},
                                                 {"Obj101", Picture8(48, 96)},
                                                 {"Obj102", Picture8(144, 144)},
                                                 {"Obj103", Picture8(96, 48)}}));
    std::string index;
    std::string records;
    for (int32_t code = 100; code < 104; ++code) {
      AddObjectDefinition(index, records,
                          {.code = code,
                           .fileName = "Obj" + std::to_string(code) + ".bmp",
                           .anchorY = 48,
                           .frameCount = static_cast<uint8_t>(code == 100 ? 3 : 255),
                           .frameDelay = 2});
    }
    dir.Write("dat/SeaBK.mrg", MakeMrgArchive({}));
    dir.Write("pic/Comt2.Pos", index);
    dir.Write("pic/S02.pak", records);
    canvas.SetSize(800, 600);
    frame.SetSize(800, 600);
    drawer = std::make_unique<TLir_Draw>();
    drawer->Canvas = &canvas;
    drawer->SetPictureBudget(3145728);
  }
  ScratchDir dir;
  Tqo_PlainPic canvas;
  Tqo_PlainPic frame;
  std::unique_ptr<TLir_Draw> drawer;
};

Resources& Shared() {
  static Resources resources;
  return resources;
}

double copyNanoseconds = 0;

void BM_FullFrameOpaqueCopy(benchmark::State& state) {
  Resources& r = Shared();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    r.canvas.PastePicture(0, 0, r.frame, false);
    benchmark::ClobberMemory();
  }
  copyNanoseconds =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullFrameOpaqueCopy);

void BM_LoadLargestTileMap(benchmark::State& state) {
  Resources& r = Shared();
  for (auto _ : state) {
    r.drawer->LoadMap("1000");
    benchmark::DoNotOptimize(r.drawer->Width);
  }
}
BENCHMARK(BM_LoadLargestTileMap)->Unit(benchmark::kMillisecond);

// One frame of the tile-map view: ground with coasts, cliffs and ground objects, the collected list-1
// objects, then the upper and top objects; the view stands still, so the cache is warm after the first.
void BM_DrawGroundWithObjectsWarm(benchmark::State& state) {
  Resources& r = Shared();
  TLir_Draw& d = *r.drawer;
  if (d.Width == 0) d.LoadMap("1000");
  std::vector<int32_t> sorted;
  const int32_t viewX = 300 * 48 + 20;
  const int32_t viewY = 200 * 48 + 30;
  auto frame = [&] {
    d.DrawGround(viewX, viewY, sorted);
    for (size_t i = 0; i < sorted.size(); ++i)
      d.DrawSortedObject(viewX, viewY, sorted[i], static_cast<int32_t>(i));
    d.DrawUpperObjects();
    d.DrawTopObjects();
  };
  for (int32_t i = 0; i < 30; ++i) frame();  // every water frame painted once
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  if (copyNanoseconds > 0) state.counters["x_full_copy"] = ns / copyNanoseconds;
  state.counters["objects"] = static_cast<double>(sorted.size());
}
BENCHMARK(BM_DrawGroundWithObjectsWarm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
