// The fire-show sprite: its start, its flicker, its thrown path with landings, and its drawing from the
// interface pictures.
#include "actors/view/fire_sprite.h"

#include <array>
#include <cmath>

#include "common/random_numbers.h"
#include "common/timers.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"

namespace {

struct TFireMotion {
  uint8_t speedRange;
  uint8_t mode;
  uint8_t gravity;
  int32_t firstFall;
  uint8_t depthDivisor;
  int16_t heightOffset;
  int16_t lift;
};
// By motion class 1..5. Classes 4 and 5 have speed range 1: on their own they stand still.
constexpr std::array<TFireMotion, 5> kFireMotions{{
    {5, 0, 0, 400, 2, 1, 1},
    {20, 1, 1, 300, 2, 1, 1},
    {20, 0, 1, 200, 2, 1, 1},
    {1, 0, 1, 200, 2, 15, 1},
    {1, 0, 0, 400, 2, 5, 5},
}};

struct TFireFrame {
  int32_t w;
  int32_t h;
};
constexpr std::array<TFireFrame, 5> kFireFrames{{{36, 35}, {20, 22}, {20, 20}, {20, 30}, {42, 41}}};

size_t KindIndex(int32_t kind) {
  return kind >= 1 && kind <= 5 ? static_cast<size_t>(kind - 1) : 0;
}

// Truncation toward zero of a real that stays far inside the int32 range on any path of the sprite;
// clamped anyway so that no value can make the conversion undefined.
int32_t TruncToInt(double value) {
  if (!(value > -2.0e9)) return -2000000000;
  if (value > 2.0e9) return 2000000000;
  return static_cast<int32_t>(value);
}

}  // namespace

const char* TDox_Fire::PictureName(int32_t kind) {
  static constexpr std::array<const char*, 5> kNames{"fre012", "fre013", "fre015", "fre014", "fre011"};
  return kind >= 1 && kind <= 5 ? kNames[static_cast<size_t>(kind - 1)] : "";
}

int32_t TDox_Fire::FrameWidth(int32_t kind) {
  return kFireFrames[KindIndex(kind)].w;
}

int32_t TDox_Fire::FrameHeight(int32_t kind) {
  return kFireFrames[KindIndex(kind)].h;
}

TDox_Fire::TDox_Fire(int32_t kind, int32_t motionClass, int32_t mapX, int32_t mapY)
    : Kind(static_cast<uint8_t>(KindIndex(kind) + 1)) {
  const size_t row = motionClass >= 1 && motionClass <= 5 ? static_cast<size_t>(motionClass - 1) : 0;
  const TFireMotion& motion = kFireMotions[row];
  MotionClass = static_cast<uint8_t>(row + 1);
  BaseX = mapX + static_cast<int32_t>(Random(2));
  BaseY = mapY + static_cast<int32_t>(Random(10));
  BaseDepth = static_cast<int32_t>(Random(10));
  Angle = static_cast<uint16_t>(Random(360));
  X = BaseX;
  Y = BaseY;
  Depth = BaseDepth;
  SpeedRange = motion.speedRange;
  Mode = motion.mode;
  Gravity = motion.gravity;
  FirstFall = motion.firstFall;
  DepthDivisor = motion.depthDivisor;
  HeightOffset = motion.heightOffset;
  Lift = motion.lift;
  Speed = static_cast<int32_t>(Random(SpeedRange));
  if (qo_CachePicDB != nullptr && kind >= 1 && kind <= 5)
    PictureId = qo_CachePicDB->FindPictureId(PictureName(kind));
  LastStep = FrameTick;
  UpdateSource();
}

void TDox_Fire::Step(int32_t age) {
  if (FrameTick - LastStep <= kStepMs) return;
  Frame = static_cast<uint8_t>(Random(kDyingFrame));
  if (age + static_cast<int32_t>(Random(17)) > 90) Frame = kDyingFrame;
  Move();
  UpdateSource();
  LastStep = FrameTick;
}

void TDox_Fire::Move() {
  if (Speed == 0) return;
  Distance += Speed;
  const double radians = Angle;
  X = BaseX + TruncToInt(std::cos(radians) * Distance);
  Depth = BaseDepth + TruncToInt(std::sin(radians) * Distance);
  const double w = static_cast<double>(Depth - BaseDepth) / DepthDivisor;
  const double k = static_cast<double>(Lift) / Speed + 1.0;
  const auto distance = static_cast<int64_t>(Distance);
  const int64_t speedSquared = static_cast<int64_t>(Speed) * Speed;
  double fall = 0;
  if (Mode == 0) {
    fall = static_cast<double>(distance * distance * Gravity) / static_cast<double>(-2 * speedSquared);
  } else {
    fall = static_cast<double>(distance * distance * Gravity / (-2 * speedSquared));
  }
  Y = TruncToInt(BaseY - Distance * k - fall + w);
  if (Mode == 0) Angle = static_cast<uint16_t>(Angle + 5);

  // The ground of this throw: its start height shifted by the depth, and on the first throw of mode 1
  // the long first fall below it.
  int32_t limit = 0;
  bool landed = false;
  if (Mode == 1 && FirstThrow) {
    limit = TruncToInt(BaseY + w + FirstFall);
    landed = Y >= limit;
  } else {
    limit = TruncToInt(BaseY + w);
    landed = Y > limit;
  }
  if (!landed) return;
  Y = limit;
  BaseY = Y;
  BaseX = X;
  Distance = 0;
  Angle = static_cast<uint16_t>(Random(360));
  Speed /= 2;
  Lift = static_cast<int16_t>(Lift / 2);
  FirstThrow = false;
}

void TDox_Fire::UpdateSource() {
  const int32_t w = FrameWidth(Kind);
  Source = TRect{Frame * w, 0, (Frame + 1) * w, FrameHeight(Kind)};
}

void TDox_Fire::Draw(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) const {
  if (qo_CachePicDB == nullptr || PictureId < 0) return;
  qo_CachePicDB->DrawPicturePart(PictureId, target, X - viewX, Y - viewY, Source, true);
}
