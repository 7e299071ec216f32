// The quick-blade duel (scene game 28): eight arrows shuffle for four seconds and stop; the player types
// them with the arrow keys within three seconds. All eight right and the player's fighter strikes; a
// wrong key or the time running out and the opponent strikes. Five won exchanges win the duel, five lost
// ones lose it. Keys only, no mouse.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/minigames/scene_mini_game.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

class TGup_FastBlade : public TSceneMiniGame {
 public:
  static constexpr int32_t kArrows = 8;
  static constexpr int32_t kRounds = 5;

  TGup_FastBlade();
  ~TGup_FastBlade() override;

  void Tick(int32_t pointerX, int32_t pointerY) override;
  void Paint() override;
  void KeyDown(uint16_t key, uint8_t shift) override;

  // A fresh row of arrows while the duel is open; otherwise the shuffling stops.
  void NewSequence();
  // One of the timed steps: 1 the left fighter's attack frames, 2 the right fighter's, 3 the input
  // limit, 4 the blood's pause, 5 the end pause. True when step 5 ended the game.
  bool Animate(int32_t kind);

  std::array<uint8_t, kArrows> Arrows{};  // 0 up, 1 down, 2 left, 3 right
  std::array<uint8_t, kArrows> Typed{};
  int32_t TypedCount = 0;
  int32_t Wins = 0;
  int32_t Lives = kRounds;
  float Countdown = 3.0F;
  bool Shuffling = true;
  bool InputRowShown = false;
  bool TypedShown = false;
  bool InputEnabled = false;
  bool InputTiming = false;
  bool TimedOut = false;
  bool LeftAttack = false;
  bool LeftSecond = false;
  bool RightAttack = false;
  bool RightSecond = false;
  bool BloodShown = false;
  bool ExchangeOver = false;
  bool EndStampPending = true;
  bool Ending = false;
  int32_t Step = 0;        // the attack frames shown in this exchange
  int32_t ResultText = 0;  // 1 "Winer!", 2 "Loser!"
  uint32_t ShuffleStepStamp = 0;
  uint32_t ShuffleStartStamp = 0;
  uint32_t CountdownStamp = 0;
  uint32_t LeftStamp = 0;
  uint32_t RightStamp = 0;
  uint32_t BloodStamp = 0;
  uint32_t InputStartStamp = 0;
  uint32_t EndStamp = 0;

 private:
  // One fighter's attack frames; the flags and the stamp are that fighter's.
  void AnimateAttack(bool& attack, bool& second, uint32_t& stamp);
  void PaintBars() const;
  void PaintBlood(int32_t x, int32_t y);

  std::unique_ptr<Tqo_PlainPic> background_;
  std::unique_ptr<Tqo_Mem8bit> leftBar_, rightBar_, leftStand_, rightStand_, targetArrows_, inputRow_,
      inputSlot_, typedArrows_, leftAttack1_, leftAttack2_, rightHit_, rightAttack1_, rightAttack2_, leftHit_,
      blood_;
};
