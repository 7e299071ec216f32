// Speed of the persons' overlays: 200 persons with a speech bubble, an emote and a full name plate
// (honour title, school, guild, craft title, second name and name) drawn onto the 800 x 600 screen
// surface, also as a ratio to one full-frame opaque copy of that surface timed in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "platform/display_surfaces.h"
#include "services/shell_services.h"
#include "support/bench_texts.h"
#include "support/null_shell_services.h"

namespace {

constexpr int32_t kPersons = 200;

// Every plate line switched on.
class AllOptionsOn : public TNullShellServices {
 public:
  bool Option(int32_t /*number*/) override { return true; }
};

// Member order matters: `ddraw` comes first because `text` is built from it, and reverse
// destruction lets it outlive the surfaces and the renderer. The constructor points process-wide
// globals at members, so two scenes must not live at once.
struct Scene {
  TDirectDraw ddraw;
  std::unique_ptr<TDirectDrawSurface> screen;
  std::unique_ptr<TDirectDrawSurface> frame;
  BenchTextRenderer text{ddraw};
  Tqo_PlayerManager players;
  Tqo_ManManager persons;
  AllOptionsOn options;

  Scene() {
    screen = std::make_unique<TDirectDrawSurface>(ddraw);
    screen->SetSize(800, 600);
    frame = std::make_unique<TDirectDrawSurface>(ddraw);
    frame->SetSize(800, 600);
    frame->Fill(0x4208);
    qo_PlayerManager = &players;
    qo_ManManager = &persons;
    ShellServices = &options;
    ActorHooks.orgName = [](uint16_t) { return GB("铁掌帮"); };
    FrameTick = 100000;
    for (int32_t i = 0; i < kPersons; ++i) {
      Tqo_Man& person = *persons.GetMan(persons.FindOrAddMan(1000 + i));
      // Twenty persons to a row, ten rows: the last one, i = 199, stands at x = 60 + 19 * 38 = 782
      // and y = 200 + 9 * 40 = 560, still within 800 x 600.
      person.PlaceAt(60 + (i % 20) * 38, 200 + (i / 20) * 40, 4);
      person.SetName(GB("张三丰") + Format("%d", i));
      Tqo_Player& player = *players.FindPlayer(1000 + i);
      player.SecondName.assign(GB("江湖客"));
      player.FactionId = static_cast<uint16_t>(10 + i % 32);
      player.OrgId = static_cast<uint16_t>(1 + i % 5);
      // Runs from 1 to 200, so it fits the byte without wrapping; more than 255 persons would wrap
      // to 0.
      person.TitleNumber = static_cast<uint8_t>(1 + i);
      person.MoralValue = i * 7 - 700;
      person.Say(GB("大家好，今天天气不错"), false);
      person.ShowEmote(i % 28, 0);
    }
    players.WarGodId = 1000;
  }
  // The body runs before the members are destroyed, so no global is left pointing at a dead
  // manager.
  ~Scene() {
    ShellServices = nullptr;
    qo_ManManager = nullptr;
    qo_PlayerManager = nullptr;
    ActorHooks = TActorHooks{};
  }
};

// Built at the first call and kept until exit; both benchmarks call it before reading the clock,
// so the set-up stays out of their figures.
Scene& Shared() {
  static Scene scene;
  return scene;
}

// Nanoseconds per copy, left for the overlay benchmark; stays 0 if a filter skips the copy.
double copyNanoseconds = 0;

void BM_FullFrameOpaqueCopy(benchmark::State& state) {
  Scene& s = Shared();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    s.screen->Draw(0, 0, *s.frame, false);
    benchmark::ClobberMemory();
  }
  // The library may call this function repeatedly with growing iteration counts; the last call's
  // average stands.
  copyNanoseconds =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullFrameOpaqueCopy);

void BM_OverlaysOf200Persons(benchmark::State& state) {
  Scene& s = Shared();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int32_t slot = 0; slot < kPersons; ++slot) {
      Tqo_Man& person = *s.persons.GetMan(slot);
      // The same value on every pass, so time stands still however many iterations run.
      FrameTick = 100000 + 1000;  // bubbles and emotes still shown
      person.DrawStatusIcon(0, 0, *s.screen);
      person.DrawBubble(0, 0, *s.screen);
      person.DrawEmoteAndEffects(0, 0, *s.screen);
      person.DrawNamePlate(0, 0, *s.screen);
      person.DrawFightMark(0, 0, *s.screen);
    }
    benchmark::ClobberMemory();
  }
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  // For example, 3,000,000 ns per frame against 150,000 ns per copy gives 20.
  if (copyNanoseconds > 0) state.counters["x_full_copy"] = ns / copyNanoseconds;
  state.SetItemsProcessed(state.iterations() * kPersons);
}
BENCHMARK(BM_OverlaysOf200Persons)->Unit(benchmark::kMicrosecond);

}  // namespace
