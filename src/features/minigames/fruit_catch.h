// The fruit-catching game (scene games 12 and 54): fruit falls from the top of the picture and the
// player walks a figure along the bottom by clicking, catching the good fruit and dodging the bad kind.
// The game ends when the 60th good fruit is released. All its steps run on the system millisecond
// counter; Paint only draws.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/minigames/scene_mini_game.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

class CFruit : public TSceneMiniGame {
 public:
  static constexpr int32_t kSlots = 20;
  static constexpr int32_t kLastRelease = 60;

  // The figure and its walking rules.
  struct Role {
    int32_t x = 400;
    int32_t y = 405;
    int32_t state = 1;  // 1 standing, 2 walking
    int32_t direction = 0;
    int32_t frame = 0;
    int32_t targetX = 400;
    int32_t targetY = 405;
    int32_t effect = -1;  // 1 hit by the bad fruit, 2 caught a good one
    int32_t effectFrame = -1;

    void Step();
    void SetState(int32_t newState);
    TRect FrameRect() const;
    int32_t DrawX() const { return x - 60; }
    int32_t DrawY() const { return y - 55; }
  };

  struct TFruitSlot {
    int32_t state = -1;  // -1 free, 1 falling
    int32_t kind = -1;
    int32_t x = 0;
    int32_t y = 0;
  };

  // -1 for the good kinds 0..4, +1 for the bad kind 5.
  static int32_t FruitKindInfo(int32_t kind);
  // The four stamps of the game's steps belong to the game kind, not to one game: they carry over.
  static void ResetStamps();

  CFruit();
  ~CFruit() override;

  void Tick(int32_t pointerX, int32_t pointerY) override;
  void Paint() override;
  void MouseDown(int32_t button, int32_t x, int32_t y) override;

  void SpawnFruit();
  void FallStep();
  void CatchCheck();

  std::array<TFruitSlot, kSlots> Slots{};
  Role Figure;
  int32_t SplatX = 0;
  int32_t SplatY = 0;
  int32_t Released = 0;
  int32_t Score = 0;

 private:
  std::unique_ptr<Tqo_PlainPic> background_;
  std::unique_ptr<Tqo_Mem8bit> sprites_;
};
