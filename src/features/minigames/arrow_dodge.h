// Arrow dodging (kind 3): seven archers walk between way points in the upper left of the playfield and
// shoot arrows diagonally down to the right; the player's figure follows the pointer inside the lower
// right of the field and must stay unhit for the countdown. TEnemyFight is the game object: it holds the
// archers, their arrows (TArrow), the figure (TPlayer) and the countdown board.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/minigames/scene_mini_game.h"

class TDox_Number;
class TEnemyFight;
class Tqo_Mem8bit;
class Tqo_PlainPic;

// One archer: the leg it walks toward a way point, its position (the top-left of its 108 × 108 frame,
// playfield coordinates), its shooting animation and its arrow.
struct Archer {
  int32_t targetX = 0;
  int32_t targetY = 0;
  int32_t dx = 0;
  int32_t dy = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t legStartX = 0;
  int32_t legStartY = 0;
  uint16_t shootingCounter = 0;
  bool shooting = false;
  int8_t shootingFrame = 0;
  uint32_t legStamp = 0;
  uint32_t shotStamp = 0;
  uint32_t animationStamp = 0;
  int32_t arrowX = 0;
  int32_t arrowY = 0;
  int32_t arrowStartX = 0;
  int32_t arrowStartY = 0;
  bool arrowDone = false;
};

inline constexpr size_t kArcherCount = 7;

// The figure the player steers: the top-left of its 108 × 108 frame, its anchor (the feet) at (54, 72).
class TPlayer {
 public:
  explicit TPlayer(TEnemyFight& field);
  ~TPlayer();
  TPlayer(const TPlayer&) = delete;
  TPlayer& operator=(const TPlayer&) = delete;

  // Moves the anchor toward the pointer (playfield coordinates), kept inside the lower right triangle.
  void Tick(int32_t pointerX, int32_t pointerY);
  void Paint();
  void CheckArrowHit();

  int32_t x = 0;
  int32_t y = 0;
  int32_t stepStartX = 0;
  int32_t stepStartY = 0;
  int32_t anchorX = 54;
  int32_t anchorY = 72;
  int32_t dx = 0;
  int32_t dy = 0;
  uint32_t speed = 50;
  uint32_t lastPaintStamp = 0;
  uint32_t walkFrameStamp = 0;
  uint32_t deathFrameStamp = 0;
  uint32_t endStamp = 0;
  uint16_t walkFrame = 1;
  uint16_t deathFrame = 0;
  bool dead = false;
  bool resultPending = true;
  std::unique_ptr<Tqo_Mem8bit> sheet;  // Dodge02

 private:
  TEnemyFight& field_;
};

// The archers' arrows: one per archer, flying from the archer's bow down to the right.
class TArrow {
 public:
  explicit TArrow(TEnemyFight& field);
  ~TArrow();
  TArrow(const TArrow&) = delete;
  TArrow& operator=(const TArrow&) = delete;

  void Tick();
  void Paint() const;

  uint32_t volleyStamp = 0;  // the creation: the first volley leaves 2000 ms later
  uint16_t speed = 40;
  bool volleyStarted = false;
  std::unique_ptr<Tqo_Mem8bit> sheet;  // its own copy of Dodge01

 private:
  TEnemyFight& field_;
};

class TEnemyFight : public TSceneMiniGame {
 public:
  TEnemyFight();
  ~TEnemyFight() override;

  // The figure's step with the aimed pointer, then the field's.
  void Tick(int32_t pointerX, int32_t pointerY) override;
  // The field, then the figure.
  void Paint() override;

  // The field's own step: the end, the archers' legs, the arrows.
  void StepField();
  void PaintField();
  // The drawing order of the final picture: the archers by ascending y, equal y by number.
  void SortArchersByDepth();

  uint32_t walkFrameStamp = 0;
  uint32_t countdownStamp = 0;
  int32_t countdown = 62;
  uint16_t walkSpeed = 20;
  int32_t walkFrame = 1;
  std::vector<int32_t> drawingOrder;  // empty until the final picture sorts it
  std::array<Archer, kArcherCount> archers{};
  std::unique_ptr<Tqo_PlainPic> background;
  std::unique_ptr<Tqo_Mem8bit> sheet;  // Dodge01: archers, shooting archers, arrow
  std::unique_ptr<TDox_Number> board;
  std::unique_ptr<TPlayer> player;
  std::unique_ptr<TArrow> arrows;

 private:
  void StartLeg(Archer& archer, size_t index, bool fromStart);
};
