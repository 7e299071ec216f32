// The eagle-riding skill game (kind 8): a rider jumps from eagle to eagle flying to and fro at three
// heights of a valley; reaching the top eagle carries him one stage on, nine stages lead to the flight
// out of the valley. Ten lives and 121 seconds; the result is the number of stages climbed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/minigames/scene_game_table.h"
#include "features/minigames/scene_mini_game.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

// One eagle, in playfield pixels; its kind gives its speed and turning bounds.
struct EagleRecord {
  int32_t x = 0;
  int32_t y = 0;
  bool movingRight = true;
  bool movingLeft = false;
  uint16_t speed = 0;
  int16_t leftBound = -10;
  int16_t rightBound = 480;
  int8_t kind = 1;
  bool carrier = false;  // the rider stands on it
  uint32_t lastDraw = 0;
  uint32_t lastMove = 0;
};

class TBigEagle : public TSceneMiniGame {
 public:
  static constexpr int32_t kEagles = 3;
  static constexpr uint8_t kLastStage = 19;
  static constexpr uint8_t kLives = 10;
  static constexpr int16_t kSeconds = 121;

  TBigEagle();
  ~TBigEagle() override;

  void Tick(int32_t pointerX, int32_t pointerY) override;
  void Paint() override;
  void MouseDown(int32_t button, int32_t x, int32_t y) override;

  // The controller's write on a left press: a jump starts unless the rider is in the air, down or
  // getting up, or the valley is moving on.
  void StartJump();
  // The height the rider rises by in one step, t ms into his jump (single precision; falls below 0
  // once he comes down).
  static float JumpRise(uint32_t t);
  // The kind of eagle j (0..2) at stage s, from the stage table.
  static int8_t StageKind(int32_t stage, int32_t j);
  // Gives the eagles the kinds of the current stage.
  void SetStageKinds();

  std::array<EagleRecord, 4> Eagles{};  // the fourth is room for the renumbering
  uint8_t stage = 1;
  int32_t riderX = 0;
  int32_t riderY = 0;
  uint8_t riderState = 1;  // 0 fallen, 1 riding, 2 jumping, 3 falling, 4 getting up
  bool facingLeft = false;
  bool facingRight = true;
  int32_t fallFrame = 1;
  bool jumping = false;
  bool falling = false;
  uint32_t jumpTime = 0;
  uint8_t lives = kLives;
  int16_t countdown = kSeconds;
  int32_t offset = 480;  // the background scroll
  int32_t scroll = 0;
  bool pairFlag = true;
  int32_t scrollSpeed = 18;
  int32_t eagleFrame = 1;
  bool stageChange = false;
  bool failed = false;
  bool passed = false;
  uint32_t endTime = 0;
  uint32_t countdownTime = 0;
  uint32_t frameTime = 0;       // the eagles' wing frame and the scroll
  uint32_t fallFrameTime = 0;   // the rider's falling frames
  uint32_t changeStepTime = 0;  // the stage change's sinking steps

 private:
  void StepEagle(int32_t i);
  void LandOn(int32_t i);
  void PaintEagles();
  bool StepStageChange();
  void RenumberEagles();
  void PaintFinalFlight();
  void PaintEagle(const EagleRecord& eagle);
  void PaintRider();
  void PaintBackground();
  void PaintCounters();

  std::unique_ptr<Tqo_PlainPic> valley1_;
  std::unique_ptr<Tqo_PlainPic> valley2_;
  std::unique_ptr<Tqo_PlainPic> valley3_;
  std::unique_ptr<Tqo_Mem8bit> eagleSheet_;
  std::unique_ptr<Tqo_Mem8bit> riderSheet_;
  std::unique_ptr<Tqo_Mem8bit> upDownFrame_;
  std::unique_ptr<Tqo_Mem8bit> leftRightFrame_;
};
