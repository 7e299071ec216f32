// The bee-catching game (scene game 13): bees fly in from both sides of the garden and wander; the player
// grabs one with a press and lets it go over the one animated flower, a point per delivered bee, for 60
// one-second steps. The hand's state is the system pointer's shape (19 ready, 20 missed, 21 holding).
// All its steps run on the system millisecond counter.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/minigames/scene_mini_game.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

class CBee : public TSceneMiniGame {
 public:
  static constexpr int32_t kSlots = 5;
  static constexpr int32_t kHandReady = 19;
  static constexpr int32_t kHandMissed = 20;
  static constexpr int32_t kHandHolding = 21;

  struct TBeeSlot {
    int32_t state = -1;  // -1 free, 1 flying
    int32_t x = 0;
    int32_t y = 0;
    int32_t direction = 1;
    int32_t targetX = 0;
    int32_t targetY = 0;
  };
  struct TBeePoint {
    int32_t x, y;
  };
  // x 80..679, y 200..459, drawn in that order.
  static TBeePoint RandomBeePoint();
  // The three stamps of the game's steps belong to the game kind: they carry over from game to game.
  static void ResetStamps();

  CBee();
  ~CBee() override;

  void Tick(int32_t pointerX, int32_t pointerY) override;
  void Paint() override;
  void MouseDown(int32_t button, int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;

  void SpawnBee();
  void MoveBees();
  void Retarget(TBeeSlot& bee);
  // The first flying bee within 13 pixels of the point taken out: 1, or -1 for none.
  int32_t HitBee(int32_t x, int32_t y);

  std::array<TBeeSlot, kSlots> Bees{};
  int32_t TargetFlower = 0;
  int32_t FlowerFrame = 0;
  int32_t Score = 0;
  int32_t SecondsLeft = 60;
  int32_t Hand = kHandReady;

 private:
  void SetHand(int32_t shape);

  std::unique_ptr<Tqo_PlainPic> background_;
  std::unique_ptr<Tqo_Mem8bit> sprites_;
};
