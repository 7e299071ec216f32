// Speed of one frame of a furnished house interior into the 800 x 600 picture: the room's ground, a full
// working table of 120 pieces with a picture each in the three layers (360 pictures, animated ones
// among them), the flat layer drawn by the scene and every upright picture in its sorted order with
// the see-through pass around the own person; also the editing frame (all three layers) and the
// re-sort of the three layers after a placement; each as a share of the 20 ms tick and as a ratio to
// one full-frame opaque copy timed in the same run, by the wall clock and by the thread's processor
// time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/house_interior.h"
#include "features/housing/house_piece_record.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/message_box.h"
#include "services/actor_services.h"
#include "support/frame_timing.h"
#include "support/house_piece_files.h"
#include "support/mrg_writer.h"
#include "support/null_actor_services.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"

namespace {

constexpr int32_t kPieces = TZEB_KDraw::kPieceSlots;
constexpr int32_t kViewX = 200;
constexpr int32_t kViewY = 200;
constexpr uint16_t kFlatPicture = 101;
constexpr uint16_t kBedPicture = 113;
constexpr uint16_t kAnimatedPicture = 120;  // four frames, 120..123

// A piece picture: a coloured body in a diamond-and-box outline, the corners transparent (index 0), so
// the keyed paste skips about a quarter of it as real furniture does.
std::string BenchPiecePicture(int32_t width, int32_t height, uint16_t colour) {
  Picture8Entry entry;
  entry.width = width;
  entry.height = height;
  entry.palette = {0, colour, static_cast<uint16_t>(colour ^ 0x0841)};
  std::vector<uint8_t> indices(static_cast<size_t>(width) * height, 0);
  for (int32_t y = 0; y < height; ++y) {
    const int32_t inset = std::max(0, (height / 4 - y) * width / height);
    for (int32_t x = inset; x < width - inset; ++x)
      indices[static_cast<size_t>(y * width + x)] = static_cast<uint8_t>(1 + (x / 8 + y / 8) % 2);
  }
  entry.packed = PackPicture8Rows(indices, width, height);
  return entry.Bytes();
}

// The own person stands among the furniture, so that the upright pictures around its feet are drawn
// see-through.
class BenchOwnPerson : public TNullActorServices {
 public:
  int32_t OwnX() override { return x; }
  int32_t OwnY() override { return y; }
  int32_t x = 0;
  int32_t y = 0;
};

// The house drawer with the room's ground as one opaque 800 x 600 picture (the scene map's room
// picture in the running client).
class BenchHouseDrawer : public TZEB_KDraw {
 public:
  Tqo_PlainPic Ground;

 protected:
  void DrawGround(int32_t /*viewX*/, int32_t /*viewY*/) override {
    Canvas()->PastePicture(0, 0, Ground, false);
  }
};

class HouseInteriorBench {
 public:
  HouseInteriorBench() : savedRoot_(ResourceRoot), savedActors_(ActorServices) {
    MessageBoxCapture = [](const std::string&) {};
    ResourceRoot = root_.Path();
    WriteHousePieceFiles(root_.Path());
    // The fixture's pictures at furniture sizes: a 96 x 48 floor piece, a 192 x 160 bed (wider than
    // 96: centred on its cell), a 64 x 128 animated lamp.
    std::vector<MrgFixtureEntry> entries = HousePieceArchiveEntries();
    for (MrgFixtureEntry& e : entries) {
      if (e.name == "t00101") e.bytes = BenchPiecePicture(96, 48, 0x8410);
      if (e.name == "t00113") e.bytes = BenchPiecePicture(192, 160, 0x4208);
      for (int32_t f = 0; f < 4; ++f) {
        if (e.name == TKZEB_CachePic::PictureName(kAnimatedPicture + f))
          e.bytes = BenchPiecePicture(64, 128, static_cast<uint16_t>(0x1111 * (f + 1)));
      }
    }
    root_.Write("pic/HomeObj.mrg", MakeMrgArchive(entries));
    drawer_.LoadFiles();
    drawer_.Ground.SetSize(800, 600);
    std::fill_n(drawer_.Ground.pixels, 800 * 600, uint16_t{0x2945});
    canvas_.SetSize(800, 600);
    copySource_.SetSize(800, 600);
    drawer_.CanvasOverride = &canvas_;
    drawer_.Ox = 1600;
    drawer_.Oy = 1200;
    drawer_.FloorPiece = [](int32_t slot) {
      return HousePieceRecord{.Kind = static_cast<int16_t>(1 + slot % 77), .CellI = 0, .CellJ = 0};
    };
    // 120 pieces on a 12 x 10 block of cells in view: a floor picture, an upright picture (every third
    // one animated) and a top picture each.
    for (int32_t s = 0; s < kPieces; ++s) {
      const int32_t i = 28 + s % 12;
      const int32_t j = 26 + s / 12;
      const auto slot = static_cast<int16_t>(s);
      drawer_.AddLayerPicture(kFlatPicture, i, j, slot, 0);
      drawer_.AddLayerPicture(s % 3 == 0 ? kAnimatedPicture : kBedPicture, i, j, slot, 1);
      drawer_.AddLayerPicture(kFlatPicture, i, j, slot, 2);
    }
    const IntPoint middle = drawer_.CellToPoint(34, 31);
    person_.x = middle.x;
    person_.y = middle.y;
    ActorServices = &person_;
  }
  ~HouseInteriorBench() {
    ActorServices = savedActors_;
    ResourceRoot = savedRoot_;
  }

  void OpaqueCopy() { canvas_.PastePicture(0, 0, copySource_, false); }
  // The play frame: the scene's part, then the upright pictures as the map view hands them over.
  void PlayFrame() {
    drawer_.DrawPlayScene(kViewX, kViewY, upright_);
    for (const int32_t entry : upright_) drawer_.DrawUprightEntry(kViewX, kViewY, entry);
  }
  void EditFrame() { drawer_.DrawEditScene(kViewX, kViewY); }
  void SortLayers() {
    for (TPictureLayer& layer : drawer_.Layers) TZEB_KDraw::SortLayer(layer);
  }
  // What one play frame leaves out, empty when it draws the ground, the pictures and the see-through.
  std::string Missing() {
    std::fill_n(canvas_.pixels, 800 * 600, uint16_t{0});
    drawer_.PictureStore->LastSeeThroughSlot = -1;
    PlayFrame();
    std::string missing;
    if (upright_.size() != static_cast<size_t>(kPieces)) missing += " upright pictures";
    int32_t ground = 0;
    int32_t pieces = 0;
    for (int32_t p = 0; p < 800 * 600; ++p) {
      ground += canvas_.pixels[p] == 0x2945 ? 1 : 0;
      pieces += canvas_.pixels[p] != 0x2945 && canvas_.pixels[p] != 0 ? 1 : 0;
    }
    if (ground == 0) missing += " ground";
    if (pieces < 100000) missing += " furniture";
    if (drawer_.PictureStore->LastSeeThroughSlot < 0) missing += " see-through";
    return missing;
  }

 private:
  ScratchDir root_;
  std::string savedRoot_;
  TActorServices* savedActors_;
  BenchOwnPerson person_;
  BenchHouseDrawer drawer_;
  Tqo_PlainPic canvas_;
  Tqo_PlainPic copySource_;
  std::vector<int32_t> upright_;
};

HouseInteriorBench& Shared() {
  static HouseInteriorBench bench;
  return bench;
}

FrameTimes copyTimes;

void BM_FullFrameOpaqueCopy(benchmark::State& state) {
  HouseInteriorBench& b = Shared();
  copyTimes = TimeEachIteration(state, [&b] { b.OpaqueCopy(); });
}
BENCHMARK(BM_FullFrameOpaqueCopy);

void BM_HouseInteriorPlayFrame(benchmark::State& state) {
  HouseInteriorBench& b = Shared();
  const std::string missing = b.Missing();
  if (!missing.empty()) {
    state.SkipWithError(("the frame draws no" + missing).c_str());
    return;
  }
  for (int32_t i = 0; i < 10; ++i) b.PlayFrame();  // the picture store warm
  SetFrameCounters(state, TimeEachIteration(state, [&b] { b.PlayFrame(); }), copyTimes);
}
BENCHMARK(BM_HouseInteriorPlayFrame)->Unit(benchmark::kMicrosecond);

void BM_HouseInteriorEditFrame(benchmark::State& state) {
  HouseInteriorBench& b = Shared();
  for (int32_t i = 0; i < 10; ++i) b.EditFrame();
  SetFrameCounters(state, TimeEachIteration(state, [&b] { b.EditFrame(); }), copyTimes);
}
BENCHMARK(BM_HouseInteriorEditFrame)->Unit(benchmark::kMicrosecond);

// The three layers sorted again (each placement or removal does it for its layer).
void BM_HouseLayerSort(benchmark::State& state) {
  HouseInteriorBench& b = Shared();
  SetFrameCounters(state, TimeEachIteration(state, [&b] { b.SortLayers(); }), copyTimes);
}
BENCHMARK(BM_HouseLayerSort)->Unit(benchmark::kMicrosecond);

}  // namespace
