// Speed of the child actors: one 20 ms frame of the child manager with 100 children walking across a
// tile map (their frame update, then their draw-list entries), reported as frames a second.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "actors/own/own_role.h"
#include "actors/view/map_ctrl.h"
#include "common/timers.h"
#include "features/companions/child_manager.h"
#include "services/scene_services.h"
#include "support/null_scene_services.h"

namespace {

constexpr int32_t kChildren = 100;
constexpr uint32_t kTickMs = 20;

class ChildBenchScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return smTileMap; }
  int32_t SceneId() override { return 1000; }
};

// 100 children of other players in the scene, each walking a few hundred pixels within the view.
struct WalkingChildren {
  WalkingChildren() {
    SceneServices = &scene;
    qo_MapCtrl = &view;
    Dox_ChildManager = &manager;
    CreateOwnRole(1);
    FrameTick = 100000;
    for (int32_t i = 0; i < kChildren; ++i) {
      TDox_ChildMan& child = *manager.ChildAt(manager.CreateChild(1000 + i + kChildOwnerIdOffset));
      child.Scene = 1000;
    }
  }
  ~WalkingChildren() {
    FreeOwnRole();
    Dox_ChildManager = nullptr;
    SceneServices = nullptr;
    qo_MapCtrl = nullptr;
  }
  // Every child back at its starting point and walking again.
  void StartWalks() {
    for (int32_t i = 0; i < kChildren; ++i) {
      TDox_ChildMan& child = *manager.ChildAt(i);
      child.PlaceAt(60 + (i * 37) % 500, 40 + (i * 53) % 300, 4);
      child.WalkTo(child.X + 240, child.Y + 160);
    }
  }
  ChildBenchScene scene;
  Tqo_MapCtrl view;
  TDox_ChildManager manager;
};

// The walks are started again every 100 frames (2 s, less than any walk takes), outside the timing.
void BM_ChildrenWalkOneFrame(benchmark::State& state) {
  WalkingChildren walking;
  int64_t frame = 0;
  for (auto _ : state) {
    if (frame++ % 100 == 0) {
      state.PauseTiming();
      walking.StartWalks();
      state.ResumeTiming();
    }
    FrameTick += kTickMs;
    walking.manager.UpdateFrame();
    walking.view.DrawCount = 0;
    walking.manager.AddToDrawList(0, 0);
    benchmark::DoNotOptimize(walking.view.DrawCount);
  }
  if (walking.view.DrawCount != kChildren) state.SkipWithError("not every child entered the draw list");
  // Frames a second; the share of the 20 ms tick is 50 / (frames/s).
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChildrenWalkOneFrame);

}  // namespace
