// TDox_TimeBar: the progress bar that fills over a number of seconds.
#include "features/sea/time_bar.h"

#include <algorithm>
#include <cmath>

#include "common/timers.h"
#include "media/display_pixels.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"

namespace {

constexpr uint16_t kTimeBarRestColour = 0xFFFF;
// The ship control window's top, where the kind-4 bar lies below its frame.
constexpr int32_t kShipControlTop = 442;

}  // namespace

void TDox_TimeBar::Start(uint8_t barKind, const TRect& bar, const TRect& outerRect, uint16_t frameColour,
                         uint16_t barColour, uint16_t seconds) {
  kind = barKind;
  duration = seconds;
  fullWidth = bar.Right - bar.Left;
  // A duration of 0 fills the bar at once.
  rate = duration != 0 ? static_cast<double>(fullWidth) / duration * 2 : 0;
  outer = outerRect;
  const int32_t right = kind == 2 ? bar.Right : bar.Left;
  filled = TRect{bar.Left, bar.Top, right, bar.Bottom};
  rest = TRect{right, bar.Top, bar.Right, bar.Bottom};
  startRight = right;
  frameColor = frameColour;
  barColor = barColour;
  if (kind == 3) {
    picture1 = FindInterfacePictureId("tbr001");
    picture2 = FindInterfacePictureId("tbr002");
  } else if (kind == 4) {
    picture1 = FindInterfacePictureId("seaf45");
  }
  startTime = FrameTick;
  elapsed = 0;
  done = 0;
}

void TDox_TimeBar::Advance() {
  if (kind != 1 && kind != 3 && kind != 4) return;
  elapsed = FrameTick - startTime;
  const int32_t barLeft = rest.Right - fullWidth;
  if (FilledWidth() < fullWidth) {
    fill = duration != 0 ? static_cast<int32_t>(std::trunc(elapsed * rate / 2000)) : fullWidth;
    filled.Right = std::min(startRight + fill, barLeft + fullWidth);
    rest.Left = filled.Right;
  }
  if (FilledWidth() == fullWidth) done = 1;
}

void TDox_TimeBar::Paint() {
  TDirectDrawSurface* surface = BackSurface();
  if (kind == 1 || kind == 2) {
    if (surface == nullptr) return;
    FillSurfaceRect(*surface, outer, frameColor);
    FillSurfaceRect(*surface, filled, barColor);
    FillSurfaceRect(*surface, rest, kTimeBarRestColour);
  } else if (kind == 3) {
    DrawInterfacePicture(picture2, outer.Left, outer.Top, true);
    // The kind-3 and kind-4 bars are given in their picture's coordinates: the filled part is the source.
    DrawInterfacePicturePart(picture1, outer.Left + 6, outer.Top + 3, filled, true);
  } else if (kind == 4) {
    DrawInterfacePicturePart(picture1, outer.Left, outer.Top + kShipControlTop, filled, true);
  }
}
