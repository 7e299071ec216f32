// The pet windows' animated figure: the frame interval by sickness and emotion, the offsets of each
// window's column, and the frame step once the interval is exceeded.
#include "features/companions/pet_figure.h"

#include <gtest/gtest.h>

#include "common/timers.h"

namespace {

TEST(PetFigureTest, TheIntervalFollowsSicknessThenEmotion) {
  struct Case {
    uint8_t sick;
    uint8_t emotion;
    int32_t interval;
  };
  // Sickness counts only when it is exactly 1, and then it overrides the mood: {1, 2} gives 400,
  // not 100. With sickness 2 the emotion decides again, so {2, 3} gives 50.
  for (const Case& c : {Case{1, 2, 400}, Case{1, 0, 400}, Case{0, 2, 100}, Case{0, 3, 50}, Case{0, 4, 300},
                        Case{0, 0, 150}, Case{0, 1, 150}, Case{2, 3, 50}}) {
    EXPECT_EQ(PetFigureInterval(c.sick, c.emotion), c.interval) << int{c.sick} << " " << int{c.emotion};
  }
}

TEST(PetFigureTest, EachWindowHasItsOwnOffsets) {
  struct Case {
    TPetFigureWindow window;
    int32_t figure;
    int32_t dx;
    int32_t dy;
  };
  // The same figure sits differently in each window: 20512 is raised by 18, 21 or 10. The figures
  // 20499 and 20519, one step outside the range, and -1 get no offset.
  const Case cases[] = {
      {TPetFigureWindow::PetWindow, 20500, 0, -13},  {TPetFigureWindow::PetWindow, 20505, -3, -12},
      {TPetFigureWindow::PetWindow, 20518, 2, 5},    {TPetFigureWindow::PetTrade, 20512, 8, -18},
      {TPetFigureWindow::PetShop, 20512, 8, -21},    {TPetFigureWindow::BoardedList, 20512, 8, -10},
      {TPetFigureWindow::BoardedList, 20511, 2, 23}, {TPetFigureWindow::PetShop, 20518, 5, 23},
      {TPetFigureWindow::PetTrade, 20499, 0, 0},     {TPetFigureWindow::PetWindow, 20519, 0, 0},
      {TPetFigureWindow::PetWindow, -1, 0, 0},
  };
  for (const Case& c : cases) {
    // Starting from 99 shows that both values are written even for a figure without an offset,
    // rather than left as they were.
    int32_t dx = 99;
    int32_t dy = 99;
    PetFigureOffset(c.window, c.figure, dx, dy);
    EXPECT_EQ(dx, c.dx) << static_cast<int>(c.window) << " " << c.figure;
    EXPECT_EQ(dy, c.dy) << static_cast<int>(c.window) << " " << c.figure;
  }
}

TEST(PetFigureTest, TheFrameStepsOnceTheIntervalIsExceededAndWrapsAfterSeven) {
  const uint32_t saved = FrameTick;
  FrameTick = 1000;
  TPetFigureAnimation animation{0, 1000};
  FrameTick = 1150;
  DrawPetFigure(TPetFigureWindow::PetWindow, 20504, 135, 58, 150, animation);
  EXPECT_EQ(animation.frame, 0);
  // One tick past the interval makes the step, and the animation remembers the tick of the
  // drawing, 1151, not the 1150 at which the interval ran out.
  FrameTick = 1151;
  DrawPetFigure(TPetFigureWindow::PetWindow, 20504, 135, 58, 150, animation);
  EXPECT_EQ(animation.frame, 1);
  EXPECT_EQ(animation.lastStep, 1151u);
  animation.frame = 7;
  // 249 ms have passed since the last step, and frame 7 goes back to 0.
  FrameTick = 1400;
  DrawPetFigure(TPetFigureWindow::PetWindow, 20504, 135, 58, 150, animation);
  EXPECT_EQ(animation.frame, 0);
  // No figure: nothing moves.
  FrameTick = 5000;
  DrawPetFigure(TPetFigureWindow::PetWindow, 0, 135, 58, 150, animation);
  EXPECT_EQ(animation.frame, 0);
  EXPECT_EQ(animation.lastStep, 1400u);
  FrameTick = saved;
}

}  // namespace
