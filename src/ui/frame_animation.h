// TB_Animation: a frame animation drawn from one horizontal strip picture, which can also travel along a
// path of points at a speed in pixels per second, with events at each point, at the end of the path, at
// the end of the frames and at each loop.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/element.h"

class TB_Animation : public Tqo_GrBasic {
 public:
  using TTagEvent = std::function<void(TObject* sender, int32_t tag)>;
  using TPointEvent = std::function<void(TObject* sender, int32_t tag, int32_t pathIndex)>;

  static constexpr int32_t kMaxFrames = 255;

  // Enabled and visible, size 0, interval 150 ms, mode 1, speed 10, at (0, 0), not looping.
  explicit TB_Animation(Tqo_GrBasic* window);

  // Mode, frame count (1 to 255, else ERangeError), frames 0 .. count - 1 in order from the first,
  // the pictures and the interval.
  void SetupFrames(uint8_t newMode, int32_t count, uint32_t interval, std::vector<int32_t> newPictures);
  // The frame numbers shown in turn (at most 255, else ERangeError), and so the frame count.
  void SetFrameOrder(std::vector<uint16_t> frames);
  void StartAnimating();
  void StopAnimating() { animating = false; }
  // From the first frame (the last one when backward), animating.
  void Restart();
  // The path (relative to the parent's client origin; at most 65,535 points, else ERangeError), from
  // its first point.
  void SetPath(std::vector<TPoint> points);
  void StartMoving();
  void StopMoving() { moving = false; }
  // While moving, the current step starts again from the present position.
  void SetSpeed(uint8_t pixelsPerSecond);
  void SetPositionX(int32_t x) { positionX = x; }
  void SetPositionY(int32_t y) { positionY = y; }
  // Starts the step towards the point at the path index (skipping points at the present position).
  void BeginStep();
  // The next frame and the movement, by the millisecond tick.
  void Tick();

  // Frame f of the strip: (width x f, 0) to (width x (f + 1), height) at the position.
  void Paint() override;
  // When visible: Tick, then Paint; it never takes the mouse.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& /*manager*/) override {}

  std::vector<TPoint> path;
  uint16_t pathIndex = 0;
  uint32_t frameInterval = 150;
  uint8_t mode = 1;
  uint32_t lastFrameTick = 0;
  uint8_t directionCode = 0;
  uint32_t stepStartTick = 0;
  int32_t stepDistance = 0;
  double stepYPerPixel = 0;
  double stepXPerPixel = 0;
  TPoint stepStart;
  int16_t frameCount = 0;
  std::vector<int32_t> pictures;
  bool animating = false;
  bool moving = false;
  std::vector<uint16_t> frameOrder;
  uint8_t speed = 10;
  int32_t positionX = 0;
  int32_t positionY = 0;
  bool looping = false;
  TTagEvent onLoop;
  TTagEvent onFinished;
  TTagEvent onPathFinished;
  TPointEvent onPointReached;
  uint8_t framePosition = 0;
  bool backward = false;

 private:
  void NextFrame();
  void Move();
  // Whether the position (x, y) has reached the step's target by the direction code.
  bool Reached(int32_t x, int32_t y, TPoint target) const;
};
