// The fly-stabbing game (kind 27): fifteen flies buzz about above a figure that stabs to the left, upward
// or to the right with the arrow keys; every living fly whose corner lies in the stab's zone dies. All
// must die within 50 seconds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/minigames/scene_mini_game.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

// One fly: the top-left corner of its 45-pixel-high frame in playfield coordinates, its heading and
// wing beat. The flies share the game's "FlyLR" sheet.
class Txt_Fly {
 public:
  explicit Txt_Fly(const Tqo_Mem8bit* picture) : picture_(picture) {}

  // One step in the heading when `moving` (each moving axis by its own random 0..7), the turn away from
  // the edges of the buzzing area, and the drawing with the wing beat (the first frame while hovering).
  void MoveAndPaint(bool moving);
  // A dead fly drops 3 pixels a frame, drawn with its other facing until it is below y 699.
  void PaintFalling();
  static bool IsInZone(const TRect& zone, int32_t x, int32_t y) { return zone.Contains(x, y); }

  uint32_t wingStamp = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t direction = 1;  // 1 down, 2 down-right, 3 right, 4 up-right, 5 up, 6 up-left, 7 left, 8 down-left
  uint32_t turnStamp = 0;
  bool dead = false;
  bool hovering = false;

 private:
  const Tqo_Mem8bit* picture_;
};

class Txt_FlapFly : public TSceneMiniGame {
 public:
  static constexpr int32_t kFlyCount = 15;
  static constexpr uint16_t kKeyEscape = 27;
  static constexpr uint16_t kKeyLeft = 37;
  static constexpr uint16_t kKeyUp = 38;
  static constexpr uint16_t kKeyRight = 39;

  Txt_FlapFly();
  ~Txt_FlapFly() override;

  // The flies' turns: each fly may turn, go on or hover every 1200 ms.
  void Tick(int32_t pointerX, int32_t pointerY) override;
  // Draws the frame and decides the game.
  void Paint() override;
  void KeyDown(uint16_t key, uint8_t shift) override;
  void KeyUp(uint16_t key, uint8_t shift) override;
  // The start of a round: every fly alive at a random place and heading.
  void Reset();

  int32_t pose = 0;  // 0 none yet, 1 left, 2 up, 3 right
  TRect leftZone{};
  TRect upZone{};
  TRect rightZone{};
  int32_t flyCount = kFlyCount;
  int32_t fliesRemaining = 0;
  int32_t hitFlash = 0;  // the zone (1..3) of the last stab that killed, 0 none
  uint32_t startStamp = 0;
  uint32_t lastStabStamp = 0;
  uint32_t winStamp = 0;
  bool ready = true;
  std::array<std::unique_ptr<Txt_Fly>, kFlyCount> flies;

 private:
  const Tqo_Mem8bit* PoseFigure() const;
  void PaintHitFlash();

  std::unique_ptr<Tqo_PlainPic> background_;
  std::unique_ptr<Tqo_Mem8bit> figure_;
  std::unique_ptr<Tqo_Mem8bit> figureLeft_;
  std::unique_ptr<Tqo_Mem8bit> figureUp_;
  std::unique_ptr<Tqo_Mem8bit> figureRight_;
  std::unique_ptr<Tqo_Mem8bit> hit_;
  std::unique_ptr<Tqo_Mem8bit> panel_;
  std::unique_ptr<Tqo_Mem8bit> flyPicture_;
};
