// TDox_Fire, one spark of a fire show: a picture strip chosen by the show's kind, a start point near the
// show's map point, and a path that rises and spreads by the show's spread.
#pragma once

#include <cstdint>

#include "platform/rect.h"

class TDirectDrawSurface;

class TDox_Fire {
 public:
  // The spark's strip: 16 frames of kFrameSize x kFrameSize side by side; frame 15 is the fading one.
  static constexpr int32_t kFrameSize = 24;
  static constexpr int32_t kFrames = 16;
  static constexpr int32_t kFadeFrame = 15;
  // A spark moves at most once in this many milliseconds.
  static constexpr uint32_t kStepMs = 30;

  // Kind 1..5 chooses the picture, spread 1..5 the motion values (others are taken as 1); the start
  // point is the map point moved by a random 0..1 to the right and 0..9 down.
  TDox_Fire(int32_t kind, int32_t spread, int32_t mapX, int32_t mapY);

  // The picture of a kind: "fre012", "fre013", "fre015", "fre014", "fre011"; empty outside 1..5.
  static const char* PictureName(int32_t kind);

  // One step of the show's age (1..99), at most once per kStepMs of the frame tick: a new frame (the
  // fading one late in the show), then the move along the path.
  void Step(int32_t age);
  // The current frame at the spark's map point minus the view, onto the target.
  void Draw(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) const;

  int32_t Kind = 0;
  int32_t X = 0;  // map pixels
  int32_t Y = 0;
  int32_t Speed = 0;      // sideways pixels per step (signed: to the left when negative)
  int16_t StepBonus = 0;  // added to the speed once by the show
  int16_t Rise = 0;       // pixels the spark climbs in its first step; each step climbs one less
  uint8_t MotionKind = 0;  // 0 straight, 1 drifting left, 2 drifting right
  int32_t Frame = 0;
  TRect Source{};
  int32_t PictureId = -1;
  uint32_t LastStep = 0;
  int32_t Steps = 0;
};
