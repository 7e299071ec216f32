// The bird-catching game (kinds 5, 25 and 64, the last an event game): birds fly across the playfield, the
// player grabs one with the left button, carries it to the open cage of four and lets go there; every
// bird must be caged within 60 seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/scene_mini_game.h"
#include "platform/rect.h"

class TDox_Number;
class Tqo_Mem8bit;
class Tqo_PlainPic;

// One bird: its 60 × 58 frame's top-left corner in playfield coordinates and its current leg of flight.
struct BirdRecord {
  int32_t x = 0;
  int32_t y = 0;
  int32_t legStartX = 0;
  int32_t legStartY = 0;
  int32_t targetX = 0;
  int32_t targetY = 0;
  int32_t dx = 0;
  int32_t dy = 0;
  bool caught = false;
  bool held = false;
  uint8_t direction = 0;  // 1 heading right, 2 heading left, 3 vertical
  uint32_t legStamp = 0;
};

class TBird : public TSceneMiniGame {
 public:
  static constexpr int32_t kCageCount = 4;
  // The catching rectangles of the cages, in playfield coordinates.
  static constexpr TRect kCageRects[kCageCount] = {
      {35, 35, 145, 151}, {490, 35, 600, 151}, {35, 345, 145, 461}, {490, 345, 600, 461}};

  // `kind` 5, 25 or 64; `speedClass` 1..5 (speed and the interval of the ticking sound); `birdCount`
  // birds, of which a third fly at first.
  TBird(int32_t kind, int32_t speedClass, int32_t birdCount);
  ~TBird() override;

  // The pointer arrives in playfield coordinates.
  void Tick(int32_t pointerX, int32_t pointerY) override;
  void Paint() override;
  // The left button: the press and the release in screen coordinates, kept in playfield coordinates
  // until the next tick; the pointer shows the open hand (17) while pressed, the arrow hand (16) after.
  void MouseDown(int32_t button, int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  void Press(int32_t x, int32_t y);
  void Release(int32_t x, int32_t y);

  // "剩 n 只" under the bird count, prepared for the interface's language.
  std::string RemainingText() const;

  int32_t kind = 0;
  int32_t speed = 0;
  std::vector<BirdRecord> birds;
  uint32_t wingStamp = 0;
  uint32_t countdownStamp = 0;
  uint32_t cageBlinkStamp = 0;
  uint32_t endStamp = 0;
  uint8_t wingFrame = 1;  // 1..8
  uint8_t cageBlink = 1;  // 1 or 2
  int32_t countdown = 63;
  int32_t birdsRemaining = 0;
  int32_t birdsActive = 0;
  uint16_t openCage = 1;  // 1..4
  uint16_t soundInterval = 0;
  bool grabbedThisPress = false;
  bool resultPending = false;
  int32_t pressX = 0;
  int32_t pressY = 0;
  int32_t releaseX = 0;
  int32_t releaseY = 0;

 private:
  bool TryGrab(int32_t birdX, int32_t birdY);
  bool TryCage();
  void PaintCages();
  void StepBird(BirdRecord& bird, int32_t pointerX, int32_t pointerY);
  void DrawBird(const BirdRecord& bird) const;

  std::unique_ptr<Tqo_PlainPic> background_;
  std::unique_ptr<Tqo_Mem8bit> birdSheet_;
  std::unique_ptr<Tqo_Mem8bit> cageSheet_;
  std::unique_ptr<TDox_Number> board_;
};
