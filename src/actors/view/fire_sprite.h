// TDox_Fire, one flickering sprite of a fire show: a picture strip chosen by the show's kind, and a
// thrown path (rise, fall, bounce) chosen by its motion class.
#pragma once

#include <cstdint>

#include "platform/rect.h"

class TDirectDrawSurface;

class TDox_Fire {
 public:
  // The strip holds 16 frames side by side; frame 15 is the dying one.
  static constexpr int32_t kFrames = 16;
  static constexpr int32_t kDyingFrame = 15;
  // A sprite moves at most once in this many milliseconds of the frame tick.
  static constexpr uint32_t kStepMs = 30;

  // Picture kind 1..5 and motion class 1..5 (others are taken as 1); the throw starts at the map point
  // moved by a random 0..1 to the right and 0..9 down, at a random depth 0..9 and angle 0..359, with a
  // random speed below the class's speed range.
  TDox_Fire(int32_t kind, int32_t motionClass, int32_t mapX, int32_t mapY);

  // The picture of a kind: "fre012", "fre013", "fre015", "fre014", "fre011"; empty outside 1..5.
  static const char* PictureName(int32_t kind);
  // The frame size of a kind (kind 1 for kinds outside 1..5).
  static int32_t FrameWidth(int32_t kind);
  static int32_t FrameHeight(int32_t kind);

  // One step with the show's age (frames since it started, below 100), at most once per kStepMs: a new
  // flicker frame (more and more often the dying frame late in the show), then the move.
  void Step(int32_t age);
  // The current frame at the sprite's map point minus the view, with transparency, onto the target.
  void Draw(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) const;

  // The throw: its start point and depth, and the distance covered so far.
  int32_t BaseX = 0;
  int32_t BaseY = 0;
  int32_t BaseDepth = 0;
  int32_t Distance = 0;
  // The current position (map pixels) and depth.
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Depth = 0;
  uint8_t Frame = 0;  // 0..15
  uint8_t Kind = 0;   // 1..5
  uint8_t MotionClass = 0;
  // Values of the motion class.
  uint8_t DepthDivisor = 1;
  uint8_t SpeedRange = 1;
  uint8_t Gravity = 0;
  int32_t FirstFall = 0;
  int16_t HeightOffset = 0;  // the show adds it to the speed once
  int16_t Lift = 0;          // halved at each landing
  uint8_t Mode = 0;          // 0: reals and a turning angle; 1: the fall in integers and a first long fall
  uint16_t Angle = 0;        // used as radians
  int32_t Speed = 0;         // halved at each landing; 0 stands still
  bool FirstThrow = true;
  int32_t PictureId = -1;
  TRect Source{};
  uint32_t LastStep = 0;

 private:
  void Move();
  void UpdateSource();
};
