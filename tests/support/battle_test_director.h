// The battle director of battle tests: a battle state made and started as the director makes it, with
// the scene fields a test chooses, StartUp run once and Tick run per frame; and the real director made
// for the length of a test.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/battle_director.h"
#include "battle/battle_step.h"

class TQM_Fight;

// The scene fields of a test battle (war kind 1 on side 1 unless chosen), the host flag and the
// battlefield size; start with designated initializers.
struct TestBattleFields {
  TBattleSceneFields scene{.WarKind = 1, .OwnSide = 1};
  uint8_t npcHost = 0;
  int32_t fieldWidth = 800;
  int32_t fieldHeight = 600;
};

class BattleTestDirector {
 public:
  // Makes the state (the global QM_Fight points at it), starts it for the war kind and battle number,
  // sets the scene fields and the field size, and runs the map set-up (with StartUp) as the director does.
  explicit BattleTestDirector(const TestBattleFields& fields = {});
  // Frees the state; QM_Fight is null again.
  ~BattleTestDirector();
  BattleTestDirector(const BattleTestDirector&) = delete;
  BattleTestDirector& operator=(const BattleTestDirector&) = delete;

  TQM_Fight& Fight() { return *fight_; }
  // `frames` drawn frames: Tick once each. The last Tick's answer.
  int32_t Tick(int frames = 1);

 private:
  std::unique_ptr<TQM_Fight> fight_;
};

// The program's battle director (QM, and the battle services it answers) while the object lives.
class ScopedBattleDirector {
 public:
  ScopedBattleDirector() { CreateBattleDirector(); }
  ~ScopedBattleDirector() { FreeBattleDirector(); }
  ScopedBattleDirector(const ScopedBattleDirector&) = delete;
  ScopedBattleDirector& operator=(const ScopedBattleDirector&) = delete;
  TQM& operator*() const { return *QM; }
  TQM* operator->() const { return QM; }
};
