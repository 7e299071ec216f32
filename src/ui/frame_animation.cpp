// The frame animation: frames by the interval, forward or backward, looping or finishing, and the travel
// along a path at a speed in pixels per second.
#include "ui/frame_animation.h"

#include <cmath>

#include "common/errors.h"
#include "common/language.h"
#include "common/timers.h"
#include "ui/interface_pictures.h"

// Plays frames cut from one picture strip and moves the picture along a path, both timed by
// FrameTick and not by the number of calls. PaintAndHitTest advances the state and then draws it,
// without claiming the hover; while hidden it does neither. Frames and movement run independently,
// each under its own flag. Move computes a position from the start of the current step, so
// rounding errors do not add up, and BeginStep must run whenever the target or the speed changes.
TB_Animation::TB_Animation(Tqo_GrBasic* window) : Tqo_GrBasic(window) {
  enabled = true;
  visible = true;
}

void TB_Animation::SetupFrames(uint8_t newMode, int32_t count, uint32_t interval,
                               std::vector<int32_t> newPictures) {
  // Checked before anything is stored, so a refused count leaves the running animation as it was.
  if (count < 1 || count > kMaxFrames) throw ERangeError("animation frame count out of range");
  mode = newMode;
  frameCount = static_cast<int16_t>(count);
  frameOrder.resize(count);
  for (int32_t i = 0; i < count; ++i) frameOrder[i] = static_cast<uint16_t>(i);
  framePosition = 0;
  lastFrameTick = FrameTick;
  pictures = std::move(newPictures);
  frameInterval = interval;
}

// Entries may repeat: {0, 1, 2, 1} swings back over four positions. With an empty order nothing
// advances and nothing is drawn.
void TB_Animation::SetFrameOrder(std::vector<uint16_t> frames) {
  if (frames.size() > static_cast<size_t>(kMaxFrames)) throw ERangeError("animation frame order too long");
  frameOrder = std::move(frames);
  frameCount = static_cast<int16_t>(frameOrder.size());
}

void TB_Animation::StartAnimating() {
  animating = true;
  // Gives the current frame a full interval, however long the animation stood still.
  lastFrameTick = FrameTick;
}

void TB_Animation::Restart() {
  framePosition = backward && !frameOrder.empty() ? static_cast<uint8_t>(frameOrder.size() - 1) : 0;
  StartAnimating();
}

// Does not start the movement. An animation already moving heads for the new first point from
// where it stands.
void TB_Animation::SetPath(std::vector<TPoint> points) {
  // The path index is 16 bits.
  if (points.size() > 65535) throw ERangeError("animation path too long");
  path = std::move(points);
  pathIndex = 0;
  BeginStep();
}

void TB_Animation::StartMoving() {
  moving = true;
  BeginStep();
}

void TB_Animation::SetSpeed(uint8_t pixelsPerSecond) {
  speed = pixelsPerSecond;
  // Move multiplies the speed by the whole time since the step began. Without a new step, going
  // from 50 to 100 after one second would jump the picture from 50 to 100 pixels.
  if (moving) BeginStep();
}

void TB_Animation::BeginStep() {
  if (pathIndex >= path.size()) {
    moving = false;
    return;
  }
  stepStartTick = FrameTick;
  stepStart = TPoint{positionX, positionY};
  stepXPerPixel = 0;
  stepYPerPixel = 0;
  auto distanceTo = [this](const TPoint& p) {
    const double dx = static_cast<double>(p.X) - stepStart.X, dy = static_cast<double>(p.Y) - stepStart.Y;
    return RoundToInt(std::sqrt(dx * dx + dy * dy));
  };
  // The distance is the divisor below, so it must not remain 0.
  stepDistance = distanceTo(path[pathIndex]);
  // Points at the present position are passed without an event.
  while (stepDistance == 0) {
    ++pathIndex;
    if (pathIndex >= path.size()) {
      moving = false;
      return;
    }
    stepDistance = distanceTo(path[pathIndex]);
  }
  const TPoint& target = path[pathIndex];
  // From (0, 0) to (30, 40) the distance is 50, giving 0.6 in x and 0.8 in y per pixel travelled.
  stepYPerPixel = (static_cast<double>(target.Y) - stepStart.Y) / stepDistance;
  stepXPerPixel = (static_cast<double>(target.X) - stepStart.X) / stepDistance;
  if (target == stepStart) {
    directionCode = 0;
  } else if (target.X >= stepStart.X) {
    // With y growing downward, 1 is right and up, 2 right and down, 3 left and down, 4 left and
    // up. Straight right gives 1, straight left 3.
    directionCode = target.Y <= stepStart.Y ? 1 : 2;
  } else {
    directionCode = target.Y >= stepStart.Y ? 3 : 4;
  }
}

// Tests for at or past the target on both axes, because one move can jump over the exact point.
bool TB_Animation::Reached(int32_t x, int32_t y, TPoint target) const {
  switch (directionCode) {
    case 1:
      return x >= target.X && y <= target.Y;
    case 2:
      return x >= target.X && y >= target.Y;
    case 3:
      return x <= target.X && y >= target.Y;
    case 4:
      return x <= target.X && y <= target.Y;
    default:
      return true;
  }
}

void TB_Animation::NextFrame() {
  const uint32_t now = FrameTick;
  if (!animating || frameCount == 0 || pictures.empty() || frameOrder.empty()) return;
  // The interval must be exceeded: with 100 and a last change at 1000, the next comes at 1101. The
  // unsigned difference also holds when the tick wraps.
  if (now - lastFrameTick <= frameInterval) return;
  // Set to the present tick, so a late call advances one frame and does not catch up.
  lastFrameTick = now;
  const auto last = static_cast<uint8_t>(frameOrder.size() - 1);
  const uint8_t end = backward ? 0 : last;
  if (framePosition != end) {
    framePosition = static_cast<uint8_t>(backward ? framePosition - 1 : framePosition + 1);
    return;
  }
  if (looping) {
    if (onLoop) onLoop(this, tag);
    framePosition = backward ? last : 0;
  } else {
    // Cleared before the event, so a handler that calls Restart keeps the animation running.
    animating = false;
    if (onFinished) onFinished(this, tag);
  }
}

void TB_Animation::Move() {
  const uint32_t now = FrameTick;
  if (!moving || now == stepStartTick || pathIndex >= path.size()) return;
  // At speed 60, 500 ms give 30 pixels, which at 0.6 and 0.8 per pixel is an offset of (18, 24).
  const int32_t travelled = RoundToInt((now - stepStartTick) / 1000.0 * speed);
  const int32_t x = CheckedAdd(stepStart.X, RoundToInt(travelled * stepXPerPixel));
  const int32_t y = CheckedAdd(stepStart.Y, RoundToInt(travelled * stepYPerPixel));
  const TPoint target = path[pathIndex];
  if (!Reached(x, y, target)) {
    positionX = x;
    positionY = y;
    return;
  }
  // Lands exactly on the point; the overshoot is not carried into the next step.
  positionX = target.X;
  positionY = target.Y;
  if (onPointReached) onPointReached(this, tag, pathIndex);
  if (pathIndex + 1u == path.size() && onPathFinished) onPathFinished(this, tag);
  ++pathIndex;
  BeginStep();
}

void TB_Animation::Tick() {
  if (!enabled) return;
  NextFrame();
  Move();
}

void TB_Animation::Paint() {
  if (framePosition >= frameOrder.size() || mode != 1 || pictures.empty() || pictures[0] < 0) return;
  const int32_t frame = frameOrder[framePosition];
  const TPoint origin = ParentClientOrigin();
  // Frames lie side by side in the strip: with width 32, frame 3 covers x from 96 to 128.
  const TRect part{CheckedMul(width, frame), 0, CheckedMul(width, frame + 1), height};
  DrawInterfacePicturePart(pictures[0], CheckedAdd(origin.X, positionX), CheckedAdd(origin.Y, positionY),
                           part, true);
}

void TB_Animation::PaintAndHitTest(Tqo_MenuHandler& /*manager*/) {
  if (!visible) return;
  Tick();
  Paint();
}
