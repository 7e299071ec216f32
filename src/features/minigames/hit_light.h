// The acupoint memory game (kinds 2, 18 and 46): acupoints on a figure light up one by one, then go dark,
// and the player clicks them in the order they lit. A passed stage leads to a stage two points longer up
// to the target length; one wrong acupoint fails the game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/minigames/scene_mini_game.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

// One acupoint: the top-left of its 22 × 22 light in playfield coordinates, the stamp of its animation
// (renewed while it lights, left alone once it is hit) and its animation frame.
struct AcupointRecord {
  int32_t x = 0;
  int32_t y = 0;
  uint32_t stamp = 0;
  uint16_t frame = 0;
};

inline constexpr int32_t kAcupointCount = 20;

class THitLight : public TSceneMiniGame {
 public:
  // points 0: stages of 3 up to 11 points; points n > 0: one graded stage of n points; mode set: stages
  // of 3 up to 7 points.
  THitLight(uint8_t points, bool mode);
  ~THitLight() override;

  void Tick(int32_t pointerX, int32_t pointerY) override;
  void Paint() override;
  // A left press in screen coordinates: the click that Tick checks, in playfield coordinates.
  void MouseDown(int32_t button, int32_t x, int32_t y) override;

  // The pending click, in playfield coordinates (pending while both are non-zero).
  void Press(int32_t x, int32_t y);

  std::unique_ptr<Tqo_PlainPic> background;
  uint32_t stepStamp = 0;
  uint32_t completionStamp = 0;
  uint32_t missStamp = 0;
  uint32_t endStamp = 0;
  std::unique_ptr<Tqo_Mem8bit> lights;   // Hit01: appearing, hit and miss frames
  std::unique_ptr<Tqo_Mem8bit> numbers;  // Hit02: the order numbers, plain and highlighted
  uint16_t stageSize = 3;
  uint16_t step = 0;  // seconds shown so far in the stage: the lights shown
  uint16_t nextIndex = 0;
  int16_t completedStage = 0;
  uint16_t missFrame = 0;
  uint16_t missX = 0;
  uint16_t missY = 0;
  std::vector<uint16_t> sequence;  // the stage's points in lighting order
  std::vector<uint16_t> hits;      // the points clicked correctly, in order
  std::array<AcupointRecord, kAcupointCount> points{};
  bool accepting = false;
  bool closed = false;
  bool failed = false;
  bool succeeded = false;
  uint8_t graded = 0;
  uint8_t target = 11;
  int32_t clickX = 0;
  int32_t clickY = 0;

 private:
  void DrawSequence();
  void CheckClick();
  void PaintStageTexts() const;
  void PaintLighting(uint32_t now);
  void PaintHits(uint32_t now);
  void PaintOrderNumbers() const;
  void PaintOutcome(uint32_t now);
  void StartNextStage(uint32_t now);
  int32_t SuccessResult() const;
  int32_t FailureResult() const;
};
