// The pet windows' animated pet figure with its base points and the offsets of the pet figures.
#include "features/companions/pet_figure.h"

#include <array>

#include "common/timers.h"
#include "media/figure_drawing.h"
#include "media/role_appearance.h"
#include "ui/display_target.h"

namespace {

// Steps a caller-owned animation counter and paints the pet at a spot looked up from window and
// figure. DrawPetFigure advances the frame by FrameTick, asks PetFigureOffset for the figure's
// nudge, adds the window's base point and passes the sum to DrawFigureInRect. PetFigureInterval is
// not called from there: the caller fetches the interval and hands it in. The TPetFigureWindow
// value indexes both tables, so the enum order, the base points and the offset columns must change
// together.
constexpr int32_t kPetFigureFirst = 20500;
constexpr int32_t kPetFigureFrames = 8;
constexpr int32_t kPetFigureAction = 2;
constexpr int32_t kPetFigureDirection = 5;

struct TPetFigureBase {
  int32_t x;
  int32_t y;
};
constexpr std::array<TPetFigureBase, 4> kPetFigureBases = {{{145, 145}, {182, 149}, {395, 170}, {370, 222}}};

// Offsets (x, y) of the figures 20500..20518 for the pet window, the pet trade, the pet shop and the
// boarded-pet list.
constexpr int32_t kPetFigureOffsets[19][4][2] = {
    {{0, -13}, {0, 0}, {0, 0}, {0, 0}},       {{0, -24}, {0, -3}, {0, -3}, {0, -3}},
    {{2, -8}, {2, 5}, {2, 5}, {2, 5}},        {{8, -10}, {6, 7}, {6, 7}, {6, 7}},
    {{7, 0}, {7, 11}, {7, 11}, {7, 11}},      {{-3, -12}, {0, 1}, {0, 1}, {0, 1}},
    {{4, -10}, {4, 2}, {4, 2}, {4, 2}},       {{5, -20}, {8, -10}, {8, -10}, {8, -10}},
    {{1, -40}, {4, -26}, {4, -26}, {4, -26}}, {{5, -3}, {5, 0}, {5, 0}, {5, 0}},
    {{2, 0}, {6, 16}, {6, 16}, {6, 16}},      {{2, 18}, {2, 18}, {2, 18}, {2, 23}},
    {{3, -32}, {8, -18}, {8, -21}, {8, -10}}, {{-3, -35}, {-3, -22}, {-3, -23}, {-3, -12}},
    {{4, -10}, {4, -10}, {4, -10}, {4, -10}}, {{2, 12}, {2, 18}, {2, 18}, {2, 18}},
    {{2, -37}, {2, -24}, {2, -22}, {2, -13}}, {{5, -16}, {5, 0}, {5, -3}, {5, -3}},
    {{2, 5}, {5, 18}, {5, 23}, {5, 10}},
};

}  // namespace

int32_t PetFigureInterval(uint8_t sick, uint8_t emotion) {
  if (sick == 1) return 400;
  switch (emotion) {
    case 2:
      return 100;
    case 3:
      return 50;
    case 4:
      return 300;
    default:
      return 150;
  }
}

void PetFigureOffset(TPetFigureWindow window, int32_t figure, int32_t& dx, int32_t& dy) {
  dx = 0;
  dy = 0;
  const int32_t index = figure - kPetFigureFirst;
  // Figures outside the table keep the zero offset set above. Figure 20507 in the pet shop gives
  // index 7, column 2, so (8, -10).
  if (index < 0 || index >= static_cast<int32_t>(std::size(kPetFigureOffsets))) return;
  const auto column = static_cast<size_t>(window);
  dx = kPetFigureOffsets[index][column][0];
  dy = kPetFigureOffsets[index][column][1];
}

void DrawPetFigure(TPetFigureWindow window, int32_t figure, int32_t windowX, int32_t windowY,
                   int32_t intervalMs, TPetFigureAnimation& animation) {
  if (figure <= 0) return;
  // The gap must exceed the interval: at 150 ms a gap of exactly 150 does not step yet. lastStep
  // restarts from the current tick, so a long pause moves the figure one frame and does not catch
  // up.
  if (static_cast<int64_t>(FrameTick - animation.lastStep) > intervalMs) {
    animation.frame = static_cast<uint8_t>((animation.frame + 1) % kPetFigureFrames);
    animation.lastStep = FrameTick;
  }
  // Tested after the step, so the animation keeps running while there is nothing to draw with.
  if (mainrole == nullptr || DXDraw == nullptr) return;
  int32_t dx = 0;
  int32_t dy = 0;
  PetFigureOffset(window, figure, dx, dy);
  const TPetFigureBase& base = kPetFigureBases[static_cast<size_t>(window)];
  DrawFigureInRect(*mainrole, windowX + base.x + dx, windowY + base.y + dy, nullptr, figure, kPetFigureAction,
                   kPetFigureDirection, animation.frame, *DXDraw, TRect{}, 0);
}
