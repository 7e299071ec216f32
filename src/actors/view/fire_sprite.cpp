// The fire show's spark: its start, its steps along the path and its drawing from the interface pictures.
#include "actors/view/fire_sprite.h"

#include <array>

#include "common/random_numbers.h"
#include "common/timers.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"

namespace {

// Motion values by spread 1..5: the bound of the starting sideways speed, the step bonus, the rise and
// the motion kind.
struct TSparkMotion {
  int32_t speedBound;
  int16_t stepBonus;
  int16_t rise;
  uint8_t motionKind;
};
constexpr std::array<TSparkMotion, 5> kMotions{{
    {4, 1, 12, 0},
    {6, 1, 14, 1},
    {3, 0, 10, 2},
    {8, 2, 16, 0},
    {5, 0, 11, 1},
}};

}  // namespace

const char* TDox_Fire::PictureName(int32_t kind) {
  static constexpr std::array<const char*, 5> kNames{"fre012", "fre013", "fre015", "fre014", "fre011"};
  return kind >= 1 && kind <= 5 ? kNames[static_cast<size_t>(kind - 1)] : "";
}

TDox_Fire::TDox_Fire(int32_t kind, int32_t spread, int32_t mapX, int32_t mapY) : Kind(kind) {
  const TSparkMotion& motion = kMotions[static_cast<size_t>(spread >= 1 && spread <= 5 ? spread - 1 : 0)];
  X = mapX + static_cast<int32_t>(Random(2));
  Y = mapY + static_cast<int32_t>(Random(10));
  // The sideways speed, to either side.
  const auto magnitude = static_cast<int32_t>(Random(static_cast<uint32_t>(motion.speedBound)));
  Speed = Random(2) == 0 ? -magnitude : magnitude;
  StepBonus = motion.stepBonus;
  Rise = motion.rise;
  MotionKind = motion.motionKind;
  if (qo_CachePicDB != nullptr && kind >= 1 && kind <= 5) PictureId = qo_CachePicDB->FindPictureId(PictureName(kind));
  LastStep = FrameTick;
  Source = TRect{0, 0, kFrameSize, kFrameSize};
}

void TDox_Fire::Step(int32_t age) {
  if (FrameTick - LastStep <= kStepMs) return;
  LastStep = FrameTick;
  Frame = static_cast<int32_t>(Random(kFadeFrame));
  if (age + static_cast<int32_t>(Random(17)) > 90) Frame = kFadeFrame;
  // Up while the rise lasts, then down; sideways by the speed, drifting by the motion kind.
  Y -= Rise - Steps;
  X += Speed;
  if (MotionKind == 1) X -= Steps / 4;
  if (MotionKind == 2) X += Steps / 4;
  ++Steps;
  Source = TRect{Frame * kFrameSize, 0, Frame * kFrameSize + kFrameSize, kFrameSize};
}

void TDox_Fire::Draw(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) const {
  if (qo_CachePicDB == nullptr || PictureId < 0) return;
  qo_CachePicDB->DrawPicturePart(PictureId, target, X - viewX, Y - viewY, Source, true);
}
