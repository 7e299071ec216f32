// The internal-force circles (scene game 29): six men in a row, each with a circle of internal force over
// his head that drains at random; a click on a man fills his circle by one step. A circle that runs
// empty loses the game, six circles that last 60 s win it. The game has no tick: Paint runs it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/timers.h"
#include "features/minigames/scene_mini_game.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

class Tmav_InterForce : public TSceneMiniGame {
 public:
  static constexpr int32_t kMen = 6;
  // A man's circle has lost all 16 steps past this.
  static constexpr uint8_t kLastDrain = 16;

  struct TForceMan {
    TRect hit;  // where a click reaches him; its width follows the tick's parity
    int32_t x = 0;
    int32_t y = 0;
    uint8_t drain = 0;  // steps the circle has lost, 0 full
    std::unique_ptr<Tqo_Mem8bit> standA;
    std::unique_ptr<Tqo_Mem8bit> standB;
    std::unique_ptr<Tqo_Mem8bit> life;  // 16 frames of 35 × 35, frame k showing drain k
  };

  Tmav_InterForce();
  ~Tmav_InterForce() override;

  void Paint() override;
  void MouseDown(int32_t button, int32_t x, int32_t y) override;
  // The random draining of one frame.
  void Drain();

  std::array<TForceMan, kMen> Men;
  bool Started = false;
  bool Finished = false;  // won
  bool Lost = false;
  uint32_t StartStamp = 0;
  uint32_t LastDrainStamp = 0;
  uint32_t LossStamp = 0;
  int32_t FallX = 15;  // the lost men's flight, carried from frame to frame
  int32_t FallY = 10;
  TvoTime WinPause;

 private:
  // The men's frame of a playing frame; false when a man's circle ran empty.
  bool PaintMen(bool oddTick);
  // The table-number end: the messages, then the end routine (the object is gone after it).
  void End();

  std::unique_ptr<Tqo_PlainPic> background_;
  std::unique_ptr<Tqo_Mem8bit> player_;
  std::unique_ptr<Tqo_Mem8bit> round_;
};
