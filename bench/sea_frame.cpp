// Speed of one sea tick and frame: 40 ships, 60 cannon balls in flight and the hit and splash effects
// they leave, stepped by the ship manager's frame and drawn into the 800 x 600 picture (the ships'
// figures from the draw list and the effects on the scene canvas, balls and their shadows on the back
// surface); as a share of the 20 ms tick, by the wall
// clock and by the thread's processor time. Balls that landed are fired again within the frame, as the
// server's shots keep coming.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "actors/own/own_role.h"
#include "actors/view/map_ctrl.h"
#include "common/timers.h"
#include "features/sea/boat_manager.h"
#include "features/sea/sea_balls.h"
#include "features/sea/sea_live.h"
#include "media/mem_pictures.h"
#include "platform/message_box.h"
#include "scene/scene_ctrl.h"
#include "support/bench_texts.h"
#include "support/demo_world.h"
#include "support/display_bench.h"
#include "support/frame_timing.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/role_fixtures.h"
#include "support/sea_ship_files.h"
#include "support/test_dirs.h"

namespace {

constexpr int32_t kSeaShips = 40;
constexpr int32_t kSeaBalls = 60;
constexpr int32_t kSeaViewX = 2000;
constexpr int32_t kSeaViewY = 1500;

class SeaFrameBench : public DisplayBench {
 public:
  SeaFrameBench() {
    MessageBoxCapture = [](const std::string&) {};
    WriteNoiseGlyphFiles(root_);
    // The effect frames stacked in one entry each, as the ship archives hold them.
    root_.Write("pic/DoxShip.mrg", MakeMrgArchive({{"Ammu01", MakeSolidPicture8Entry(70, 50 * 9, 0x0841)},
                                                   {"Ammu02", MakeSolidPicture8Entry(230, 210 * 15, 0x1082)},
                                                   {"Ammu03", MakeSolidPicture8Entry(250, 210 * 18, 0x1082)},
                                                   {"BigW", MakeSolidPicture8Entry(78, 105 * 6, 0x0010)},
                                                   {"SmlW", MakeSolidPicture8Entry(23, 48 * 6, 0x0010)}}));
    root_.Write("pic/DoxShip01.mrg",
                MakeMrgArchive({{"mwood", MakeSolidPicture8Entry(248, 247 * 6, 0x2104)},
                                {"bfire5", MakeSolidPicture8Entry(110, 110 * 11, 0x8000)}}));
    // The ship figures in the first NPC archive, drawn by the renderer as in the sea scene.
    RoleDataFixture roles;
    for (const MrgFixtureEntry& entry : ShipFigureEntries())
      roles.archives["role\\NPC.mrg"].emplace_back(entry.name, entry.bytes);
    roles.Write(root_.Path());
    OpenDisplay(root_);
    role_ = std::make_unique<ScopedMainRole>();
    UsePictures({{"seaf64", MakeSolidStrip16Entry(21, 136, 6)}});
    canvas_.SetSize(800, 600);
    FrameCanvas = &canvas_;
    CreateOwnRole(4321);
    SeaServices = &SeaLive();
    qo_MapCtrl = &view_;
    qo_SceneCtrl = &scene_;
    scene_.SceneId = 9804;
    scene_.SceneMode = smTileMap;
    view_.ViewX = kSeaViewX;
    view_.ViewY = kSeaViewY;
    TDox_BoatManager& manager = EnsureBoatManager();
    for (int32_t i = 0; i < kSeaShips; ++i) {
      manager.AddBoat(2000 + i, static_cast<uint8_t>(1 + i % 6), "ship", kSeaViewX + 40 + (i % 8) * 95,
                      kSeaViewY + 60 + (i / 8) * 100, 200, 200);
    }
    Refill();
  }
  ~SeaFrameBench() override {
    FreeBoatManager();
    SeaServices = nullptr;
    qo_MapCtrl = nullptr;
    qo_SceneCtrl = nullptr;
    FreeOwnRole();
    FrameCanvas = nullptr;
    CloseDisplay();
  }
  void TestBody() override {}

  // Ships fire until 60 balls fly; every tenth shot leaves a hit on its target.
  void Refill() {
    TDox_BoatManager& manager = *Dox_BoatManager;
    while (manager.ballCount < kSeaBalls) {
      const int32_t shooter = 2000 + static_cast<int32_t>(shots_ % kSeaShips);
      const int32_t target = 2000 + static_cast<int32_t>((shots_ + 7) % kSeaShips);
      const TDox_Boat* to = manager.GetBoat(manager.FindBoatIndex(target));
      FireCannonBall(manager, shooter, to->x, to->y, static_cast<uint16_t>(shots_ + 1),
                     static_cast<uint8_t>(1 + shots_ % 6), static_cast<uint8_t>(20 + shots_ % 25), 0,
                     static_cast<uint8_t>(1 + shots_ % 3));
      if (shots_ % 10 == 0)
        ShowImpact(manager, 1, to->shipClass, to->x, to->y, target, shots_ % 20 == 0 ? 0 : 1);
      ++shots_;
    }
  }

  void Frame() {
    FrameTick += 20;
    Dox_BoatManager->Tick();
    view_.DrawCount = 0;
    Dox_BoatManager->AddToDrawList(view_.ViewX, view_.ViewY);
    for (const TDrawEntry& entry : view_.DrawEntries()) {
      if (IsSceneKind(entry.Object, TSceneObjectKind::Boat))
        static_cast<TDox_Boat*>(AsSceneObject(entry.Object))->Draw(view_.ViewX, view_.ViewY);
    }
    SeaLive().DrawSeaEffects(view_.ViewX, view_.ViewY);
    DrawCannonBallsOf(*Dox_BoatManager, view_.ViewX, view_.ViewY);
  }

  int32_t Balls() const { return Dox_BoatManager->ballCount; }
  int32_t ShipsDrawn() const { return view_.DrawCount; }

 private:
  ScratchDir root_;
  Tqo_PlainPic canvas_;
  std::unique_ptr<ScopedMainRole> role_;
  Tqo_SceneCtrl scene_;
  Tqo_MapCtrl view_;
  uint32_t shots_ = 0;
};

void BM_SeaFrame(benchmark::State& state) {
  SeaFrameBench bench;
  int64_t fewest = kSeaBalls;
  const FrameTimes frame = TimeEachIteration(state, [&] {
    bench.Frame();
    fewest = std::min<int64_t>(fewest, bench.Balls());
    bench.Refill();
  });
  SetFrameCounters(state, frame, FrameTimes{});
  state.counters["fewest_balls"] = static_cast<double>(fewest);
  state.counters["ships_drawn"] = static_cast<double>(bench.ShipsDrawn());
}
BENCHMARK(BM_SeaFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", FastestRun);

}  // namespace
