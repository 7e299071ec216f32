// Speed of the team battle's set-up: the start of message 252 (sub-code 4, after the team list), which
// makes the battle state of kind 19 with its grid and makes the heroes its combatants, dispatched by the
// stage controller as the running client does; the battle is released between rounds, untimed. The
// first start of the program (`BM_FirstTeamBattleStart`, one round: the grid is the one the director
// prepared) and the later ones (the grid kept from the battle before) are timed apart.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "actors/own/own_role.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "scene/weather.h"
#include "shell/stage_ctrl.h"
#include "support/battle_team_bodies.h"
#include "support/battle_test_director.h"
#include "support/stage_harness.h"

namespace {

constexpr int32_t kOwnId = 4321;

// The world stage with the own role and the battle director.
class TeamBattleStage {
 public:
  TeamBattleStage() {
    for (int i = 0; i < 3; ++i) harness_.stage->LeaveStage();
    CreateOwnRole(kOwnId);
    ClearTeamBattleHeroes();
  }
  ~TeamBattleStage() {
    director_.reset();
    ClearTeamBattleHeroes();
    FreeOwnRole();
    FreeMapWeather();
  }
  TeamBattleStage(const TeamBattleStage&) = delete;
  TeamBattleStage& operator=(const TeamBattleStage&) = delete;

  // No battle (a new director, the last one gone with its battle), and the team list of the own hero and
  // two others sent.
  void BeforeStart() {
    director_.reset();
    ClearTeamBattleHeroes();
    director_ = std::make_unique<ScopedBattleDirector>();
    harness_.stage->Dispatch(252, TeamListBody(1, {{kOwnId, 1}, {7001, 2}, {7002, 3}}).Bytes());
  }
  void Start() {
    harness_.stage->Dispatch(252,
                             TeamStartBody(1, {{.id = kOwnId, .a = {.level = 1, .heroKind = 1, .team = 1}},
                                               {.id = 7001, .a = {.level = 1, .heroKind = 2, .team = 1}},
                                               {.id = 7002, .a = {.level = 1, .heroKind = 3, .team = 2}}})
                                 .Bytes());
  }

 private:
  StageHarness harness_;
  std::unique_ptr<ScopedBattleDirector> director_;
};

void RunStarts(benchmark::State& state) {
  TeamBattleStage stage;
  for (auto _ : state) {
    state.PauseTiming();
    stage.BeforeStart();
    state.ResumeTiming();
    stage.Start();
  }
  if (QM_Fight == nullptr || QM_Fight->WarKind != 19) state.SkipWithError("no team battle started");
}

void BM_FirstTeamBattleStart(benchmark::State& state) {
  RunStarts(state);
}
BENCHMARK(BM_FirstTeamBattleStart)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TeamBattleStart(benchmark::State& state) {
  RunStarts(state);
}
BENCHMARK(BM_TeamBattleStart)->Unit(benchmark::kMillisecond);

}  // namespace
