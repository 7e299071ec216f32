// Rising stones (kind 4): logs and rocks rise slowly from below the playfield while drifting sideways;
// the player's figure stands on them, runs toward the pointer, hops with the mouse buttons and must last
// the countdown without leaving the field and without losing its health to the spikes along the top and
// to the rocks. TFlyStone is the game object: it holds the field, the six stones, the countdown and the
// figure (TPlayerJump).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/minigames/scene_mini_game.h"

class TDox_Number;
class TFlyStone;
class Tqo_Mem8bit;
class Tqo_PlainPic;

// One stone: the top-left of its picture (playfield coordinates), the starts of its drift and rise, the
// bounds it drifts between and the one it heads for, its kind (1 trunk, 2 and 3 rocks, 4 a trunk that
// breaks) and its animation.
struct RisingStone {
  int32_t x = 0;
  int32_t y = 0;
  int32_t driftStartX = 0;
  int32_t riseStartY = 0;
  int32_t leftBound = 0;
  int32_t rightBound = 0;
  int32_t currentBound = 0;
  int32_t kind = 1;
  uint16_t animationFrame = 0;
  uint32_t driftStamp = 0;
  uint32_t riseStamp = 0;
  uint32_t animationStamp = 0;
};

inline constexpr size_t kRisingStoneCount = 6;

// The figure: the top-left of its 72 × 84 frame.
class TPlayerJump {
 public:
  explicit TPlayerJump(TFlyStone& field);
  ~TPlayerJump();
  TPlayerJump(const TPlayerJump&) = delete;
  TPlayerJump& operator=(const TPlayerJump&) = delete;

  // The run toward the pointer's x (playfield), the fall, the stones, the hops, the spikes, the end.
  void Tick(int32_t pointerX);
  void Paint();
  // The health bar over the figure, on the display's back surface after the frame's light pass.
  void DrawHealthBar() const;
  // A press of the left button asks for a hop to the left, of the right button for one to the right.
  void RequestJump(bool right);

  int32_t x = 0;
  int32_t y = 0;
  int32_t stepStartX = 0;
  int32_t stepStartY = 0;
  int32_t dx = 0;  // the pointer's x less the figure's centre
  int32_t halfWidth = 42;
  std::unique_ptr<Tqo_Mem8bit> sheet;  // Jump01
  uint32_t damageStamp = 0;
  int32_t health = 37;
  uint16_t fallAcceleration = 7;
  uint16_t runSpeed = 45;
  uint32_t stepStamp = 0;
  uint32_t frameStamp = 0;
  uint32_t endStamp = 0;
  uint16_t runFrame = 1;
  uint16_t idleFrame = 1;
  bool airborne = false;
  bool dead = false;
  bool resultPending = true;
  bool runningLeft = false;
  bool runningRight = false;
  bool jumpLeft = false;
  bool jumpRight = false;

 private:
  void Restep();
  TFlyStone& field_;
};

class TFlyStone : public TSceneMiniGame {
 public:
  TFlyStone();
  ~TFlyStone() override;

  // The field's step, then the figure's with the aimed pointer's x.
  void Tick(int32_t pointerX, int32_t pointerY) override;
  // The field, then the figure.
  void Paint() override;
  // The figure's health bar.
  void PaintOverLight() override;
  // The left button asks for a hop to the left, the right button for one to the right.
  void MouseDown(int32_t button, int32_t x, int32_t y) override;

  // The field's own step: more stones in play, their drift and rise, the figure held at the start.
  void StepField();
  void PaintField();
  // A stone that rose out of the field comes back from below with a new place and kind.
  void RespawnStone(RisingStone& stone);

  std::unique_ptr<Tqo_PlainPic> background;
  uint32_t activationStamp = 0;
  uint32_t countdownStamp = 0;
  uint32_t trunkLandingStamp = 0;
  int32_t countdown = 60;
  std::string kinds;
  int32_t activeCount = 1;
  uint16_t riseSpeed = 7;
  uint16_t driftSpeed = 20;
  int32_t currentWidth = 168;  // the size of the stone kind examined last
  int32_t currentHeight = 34;
  std::array<RisingStone, kRisingStoneCount> stones{};
  bool onTrunk = false;
  std::unique_ptr<Tqo_Mem8bit> trunk;
  std::unique_ptr<Tqo_Mem8bit> rock01;
  std::unique_ptr<Tqo_Mem8bit> rock02;
  std::unique_ptr<Tqo_Mem8bit> rock03;
  std::unique_ptr<TDox_Number> board;
  std::unique_ptr<TPlayerJump> player;

 private:
  // A new left end and drift bounds for a stone, with the current width; the bound it heads for by the
  // parity of a draw below `parityRange`.
  void PlaceStone(RisingStone& stone, uint32_t parityRange);
};
