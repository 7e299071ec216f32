// Speed of the following pets: one 20 ms frame of 100 persons' pets walking after their owners (each
// pet's tick: notices, leg, animation, bubble) and their entries in the frame's draw list. The figure
// to report is the time per frame against the 20 ms tick.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/timers.h"
#include "features/companions/pet.h"
#include "features/kit/companion_live.h"
#include "services/scene_services.h"
#include "support/null_scene_services.h"

namespace {

constexpr int32_t kPetOwners = 100;
constexpr uint32_t kPetTickMs = 20;

class PetBenchScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return smSceneMap; }
};

// 100 persons on an open scene map, each with a pet of one of the nineteen kinds.
struct PetScene {
  PetScene() {
    SceneServices = &scene;
    qo_MapCtrl = &view;
    qo_ManManager = &persons;
    CompanionServices = &CompanionLive();
    CreateOwnRole(1);
    persons.EnterScene(400, 300);
    for (int32_t i = 1; i < kPetOwners; ++i) persons.FindOrAddMan(1000 + i);
    for (int32_t slot = 0; slot < persons.Top(); ++slot) {
      Tqo_Man& person = *persons.GetMan(slot);
      person.Speed = 260;
      CompanionLive().AttachPetToMan(person, 52001 + slot % 19, "Q");
    }
  }
  ~PetScene() {
    for (int32_t slot = 0; slot < persons.Top(); ++slot)
      CompanionLive().DetachPetFromMan(*persons.GetMan(slot));
    FreeOwnRole();
    CompanionServices = nullptr;
    SceneServices = nullptr;
    qo_MapCtrl = nullptr;
    qo_ManManager = nullptr;
  }
  // Every pet set off after its owner's new destination a few hundred pixels away.
  void StartWalks() {
    for (int32_t slot = 0; slot < persons.Top(); ++slot) {
      Tqo_Man& person = *persons.GetMan(slot);
      person.Pet->X = 100 + (slot * 37) % 600;
      person.Pet->Y = 100 + (slot * 53) % 400;
      person.Facing = static_cast<uint8_t>(slot % 8);
      CompanionLive().PetFollowOwnerTo(person, person.Pet->X + 300, person.Pet->Y + 200);
    }
  }
  PetBenchScene scene;
  Tqo_MapCtrl view;
  Tqo_ManManager persons;
};

// The walks start again every 100 frames (2 s, shorter than any leg), outside the timing.
void BM_FollowingPetsOneFrame(benchmark::State& state) {
  PetScene pets;
  int64_t frame = 0;
  for (auto _ : state) {
    if (frame++ % 100 == 0) {
      state.PauseTiming();
      pets.StartWalks();
      state.ResumeTiming();
    }
    FrameTick += kPetTickMs;
    pets.view.DrawCount = 0;
    for (int32_t slot = 0; slot < pets.persons.Top(); ++slot) {
      Tqo_Man& person = *pets.persons.GetMan(slot);
      CompanionLive().TickPet(person);
      CompanionLive().AddPetToDrawList(person);
    }
    benchmark::DoNotOptimize(pets.view.DrawCount);
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FollowingPetsOneFrame);

}  // namespace
