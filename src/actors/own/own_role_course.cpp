// The seven-lane course of scene 6457 as the own character draws it: the course pictures, the own
// person's picture at its route step, and the lane figures before and after the start.
#include <algorithm>

#include "actors/own/own_role.h"
#include "actors/own/role_course.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "media/figure_drawing.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/role_appearance.h"
#include "platform/rect.h"

namespace {

constexpr uint32_t kCourseFrameMs = 100;
constexpr int32_t kCourseViewWidth = 800;
constexpr int32_t kCourseViewHeight = 540;
constexpr int32_t kLaneFirstX = 7104;
constexpr int32_t kLaneFirstY = 2208;
constexpr int32_t kLaneGap = 48;
constexpr int32_t kLaneFigureBase = 100000000;
// The figures are drawn while the run offset is at most this. Counting from 0 in steps of 20, the
// last drawn offset is 220, and at 240 DrawLaneFigures stops.
constexpr int32_t kLaneRunEnd = 230;
constexpr int32_t kLaneRunStep = 20;

}  // namespace

// Picture 0 is a real picture, so a table of plain zeros would not read as empty; each step
// therefore starts with the marker for no picture.
TCourseTable CourseTable = [] {
  TCourseTable table{};
  for (auto& route : table)
    for (TCourseStep& step : route) step.picture = kNoCoursePicture;
  return table;
}();

// Can be called again: pictures already held are kept, while the frame counters and their clock
// start over. Setting RaceFlag is what allows DrawLaneFigures to draw.
void Tqo_Role::LoadCoursePictures() {
  for (size_t n = 0; n < CoursePictures.size(); ++n) {
    if (CoursePictures[n]) continue;
    std::unique_ptr<Tqo_Mem8bit> picture =
        Tqo_ManManager::LoadSharedPicture("pic\\Aspect.mrg", Format("Aspect_%zu", n));
    CoursePictures[n] = std::shared_ptr<Tqo_Mem8bit>(std::move(picture));
  }
  RaceMarkerFrames = {0, 0};
  RaceFlag = 1;
  RaceMarkerClock = FrameTick;
}

// The counters advance before any check, so the animation keeps its pace even while the step lies
// outside the view. A call moves them by one frame at most, however long the pause was.
void Tqo_Role::DrawCoursePicture(int32_t viewX, int32_t viewY) {
  if (FrameTick - RaceMarkerClock > kCourseFrameMs) {
    RaceMarkerFrames[0] = static_cast<uint8_t>(RaceMarkerFrames[0] >= 3 ? 0 : RaceMarkerFrames[0] + 1);
    RaceMarkerFrames[1] = static_cast<uint8_t>(RaceMarkerFrames[1] >= 1 ? 0 : RaceMarkerFrames[1] + 1);
    RaceMarkerClock = FrameTick;
  }
  // Route and checkpoint count from 1; values outside the table, such as 0, draw nothing and must
  // be stopped before the lookup.
  if (RaceRoute < 1 || RaceRoute > kCourseRoutes || RaceCheckpoint < 1 || RaceCheckpoint > kCourseSteps)
    return;
  const TCourseStep& step = CourseTable[RaceRoute - 1][RaceCheckpoint - 1];
  if (step.picture > 12) return;
  // The step's own point decides visibility, not the picture's area.
  if (step.x < viewX || step.x > viewX + kCourseViewWidth || step.y < viewY ||
      step.y > viewY + kCourseViewHeight)
    return;
  const Tqo_Mem8bit* picture = CoursePictures[step.picture].get();
  if (picture == nullptr || picture->pixels == nullptr || FrameCanvas == nullptr ||
      FrameCanvas->pixels == nullptr)
    return;
  // Picture 0: frames of 162 x 95 with the two-frame counter; 1..12: 102 x 68 with the four-frame one.
  const bool start = step.picture == 0;
  const int32_t width = start ? 162 : 102;
  const int32_t height = start ? 95 : 68;
  const int32_t frame = start ? RaceMarkerFrames[1] : RaceMarkerFrames[0];
  // Frames lie below one another, so frame 3 of a 68-high picture needs 4 * 68 = 272 rows; a
  // shorter picture is not drawn.
  if ((frame + 1) * height > picture->height) return;
  FrameCanvas->PastePicturePart(step.x - viewX, step.y - viewY, *picture,
                                TRect{0, frame * height, width, frame * height + height}, true);
}

void Tqo_Role::DrawLaneFigures(int32_t viewX, int32_t viewY) {
  if (RaceCheckpoint > 1 || RaceFlag == 0) return;
  const bool started = SecondRaceFlag != 0;
  if (started && LaneRunOffset > kLaneRunEnd) return;
  // A missing canvas stops the drawing but not the run, whose offset still advances below.
  const bool canvas = mainrole != nullptr && FrameCanvas != nullptr && FrameCanvas->pixels != nullptr;
  for (int32_t lane = 1; lane <= static_cast<int32_t>(Racers.size()); ++lane) {
    const int32_t entry = Racers[static_cast<size_t>(lane - 1)].personId;
    // Entries above the base carry the figure number on top of it: 100000003 gives figure 3.
    if (entry <= kLaneFigureBase || !canvas) continue;
    const int32_t figure = entry - kLaneFigureBase;
    int32_t x = kLaneFirstX - viewX;
    const int32_t y = kLaneFirstY + kLaneGap * (lane - 1) - viewY;
    if (!started) {
      DrawFigureSmall(*mainrole, x, y, this, figure, 2, 5, 2, *FrameCanvas, 0, false, true, true, 0, 0);
      continue;
    }
    const bool odd = lane % 2 == 1;
    // Odd lanes run to the right and even lanes to the left, from the same starting x.
    x += odd ? LaneRunOffset : -LaneRunOffset;
    DrawFigureSmall(*mainrole, x, y, this, figure, 1, odd ? 6 : 2, 2, *FrameCanvas, 0, false, true, true, 0,
                    0);
  }
  // Moves once per call after all lanes are drawn, so they share one offset. The cap keeps the sum
  // within the byte.
  if (started) LaneRunOffset = static_cast<uint8_t>(std::min(255, LaneRunOffset + kLaneRunStep));
}
