// Speed of the persons' walking: one 20 ms tick of the persons manager's step with 200 persons walking
// across the map (the own person's pending walk included), and one click's windowed search on a tile
// map whose way runs round a wall.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "actors/actor_hooks.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/timers.h"
#include "media/path_finder.h"
#include "services/scene_services.h"
#include "support/null_scene_services.h"

namespace {

constexpr int32_t kPersons = 200;
constexpr uint32_t kTickMs = 20;

// An open tile map with a wall across row 20 that leaves one gap; the scene controller's finder B.
class BenchScene : public TNullSceneServices {
 public:
  BenchScene() {
    finder.SetGridSize(51, 39);
    finder.SetMaxLength(360);
  }
  int32_t SceneMode() override { return smTileMap; }
  bool IsTileCellBlocked(int32_t column, int32_t row) override {
    return column < 0 || row < 0 || (row == 20 && column != 45);
  }
  Tqo_FindPath* TileMapFinder() override { return &finder; }
  Tqo_FindPath finder;
};

// A scene of 200 persons, each walking toward a point a few hundred pixels away; the own person walks a
// path of several legs round the wall, continued by the per-tick step.
struct WalkingScene {
  WalkingScene() {
    SceneServices = &scene;
    qo_MapCtrl = &view;
    qo_ManManager = &persons;
    ActorHooks.continuePendingWalk = [this] { persons.ContinueWalk(); };
    CreateOwnRole(1);
    persons.EnterScene(400, 300);
    for (int32_t i = 1; i < kPersons; ++i) persons.FindOrAddMan(1000 + i);
  }
  ~WalkingScene() {
    FreeOwnRole();
    ActorHooks.continuePendingWalk = nullptr;
    SceneServices = nullptr;
    qo_MapCtrl = nullptr;
    qo_ManManager = nullptr;
  }
  // Every person back at its starting point and walking again.
  void StartWalks() {
    for (int32_t slot = 0; slot < persons.Top(); ++slot) {
      Tqo_Man* person = persons.GetMan(slot);
      if (person == persons.OwnPerson()) continue;
      const int32_t i = person->PersonId - 1000;
      person->MoveInstantly(100 + (i * 37) % 600, 100 + (i * 53) % 400);
      person->WalkTo(person->X + 300, person->Y + 200);
    }
    Tqo_Man* own = persons.OwnPerson();
    own->MoveInstantly(10 * 16 + 8, 5 * 16 + 8);
    persons.WalkOnTileMap(10 * 16 + 8, 35 * 16 + 8);
  }
  BenchScene scene;
  Tqo_MapCtrl view;
  Tqo_ManManager persons;
};

// The walks are started again every 100 ticks (2 s, less than any walk takes), outside the timing.
void BM_PersonsWalkOneTick(benchmark::State& state) {
  WalkingScene walking;
  int64_t tick = 0;
  for (auto _ : state) {
    if (tick++ % 100 == 0) {
      state.PauseTiming();
      walking.StartWalks();
      state.ResumeTiming();
    }
    FrameTick += kTickMs;
    walking.persons.Update();
  }
  state.counters["ticks/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PersonsWalkOneTick);

void BM_TileMapClickRoundAWall(benchmark::State& state) {
  WalkingScene walking;
  Tqo_Man* own = walking.persons.OwnPerson();
  for (auto _ : state) {
    own->X = 10 * 16 + 8;
    own->Y = 5 * 16 + 8;
    own->Action = kActionStand;
    walking.persons.WalkOnTileMap(10 * 16 + 8, 35 * 16 + 8);
    benchmark::DoNotOptimize(walking.persons.PathIndex);
  }
}
BENCHMARK(BM_TileMapClickRoundAWall);

}  // namespace
