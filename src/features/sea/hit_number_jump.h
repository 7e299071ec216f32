// The jumping numbers of the sea zone (TPWA_HitNumJump): a value of up to six digits shown at a map point
// for 2000 ms, each digit (TPWA_SingleNumJump) lifted along the jump table, the higher digits first.
#pragma once

#include <array>
#include <cstdint>

#include "platform/rect.h"

class TPWA_SingleNumJump {
 public:
  static constexpr int32_t kLastStep = 21;

  // Placed at (x, y) (kept to 16 bits) showing the decimal digit, starting at the step.
  void SetUp(int32_t digitX, int32_t digitY, int32_t digit, int32_t startStep);
  // Draws itself on the scene canvas, lifted by the jump table, then goes one step on.
  void Draw(int32_t viewX, int32_t viewY);

  int32_t x = 0;
  int32_t y = 0;
  int32_t digit = 0;
  TRect source;
  int32_t step = 0;
};

class TPWA_HitNumJump {
 public:
  static constexpr int32_t kDigits = 6;
  static constexpr int32_t kLargest = 999999;
  static constexpr uint32_t kShownMs = 2000;

  // Shows the value (kept within 0..999,999) with its ones digit at x + 60; the drawing starts it.
  void Restart(int32_t value, int32_t x, int32_t y);
  // At the first call the showing starts; after 2000 ms it is finished and draws nothing more.
  void Draw(int32_t viewX, int32_t viewY);

  int32_t value = 0;
  bool finished = false;
  bool started = false;
  uint32_t startTime = 0;
  int32_t digitCount = 0;
  std::array<TPWA_SingleNumJump, kDigits> digits;
};

// How far a digit is lifted at a step 0..21.
int32_t JumpLift(int32_t step);
