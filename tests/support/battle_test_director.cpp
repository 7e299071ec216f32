// The battle director of battle tests.
#include "support/battle_test_director.h"

#include "battle/battle_step.h"
#include "battle/fight_state.h"

// Builds a battle state, points the global QM_Fight at it before any set-up call runs, and steps
// it frame by frame. Scene fields and field size must be in place before RunMapSetUp.
BattleTestDirector::BattleTestDirector(const TestBattleFields& fields) {
  fight_ = std::make_unique<TQM_Fight>();
  QM_Fight = fight_.get();
  StartBattleState(*fight_, {.WarKind = fields.scene.WarKind, .BattleNumber = fields.scene.BattleId});
  ApplySceneFields(*fight_, fields.scene);
  fight_->NpcHost = fields.npcHost;
  fight_->FieldWidth = fields.fieldWidth;
  fight_->FieldHeight = fields.fieldHeight;
  RunMapSetUp(*fight_);
}

BattleTestDirector::~BattleTestDirector() {
  // A director made later may own the global by now, so it is cleared only while it still points
  // here.
  if (QM_Fight == fight_.get()) QM_Fight = nullptr;
}

int32_t BattleTestDirector::Tick(int frames) {
  int32_t answer = 0;
  for (int i = 0; i < frames; ++i) answer = ::Tick(*fight_);
  return answer;
}
