// Figure id tables: frame counts, forced actions and directions, position and layer fixes, and the
// adjustment of still, fixed and animated figures.
#include "media/figure_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the id-keyed figure lookups over tables of cases, many of them neighbouring ids on either
// side of a rule's edge. Some functions return a limit or an offset, while others rewrite the
// action, direction, position or frame through their arguments, so those tests work on copies of
// the case values. The animated figures also depend on the global FigureAnimCounter, which carries
// over from call to call, so the order and number of calls decide the ids they get.
TEST(FigureFrameLimit, FrameCountsByActionAndId) {
  struct Case {
    int32_t id, action, frame, expected;
  } cases[] = {
      {10001, 3, 37, 17},  // twenty attacking frames
      {10001, 1, 37, 5},   // eight for the other actions
      {41051, 1, 37, 7},
      {41051, 2, 37, 7},
      {41051, 3, 37, 7},
      {44093, 3, 37, 1},  // twelve attacking frames
      {44093, 2, 37, 7},
      {44093, 1, 37, 5},
      // The ten-frame range ends at 44091 attacking, 44092 walking and 44093 for the other actions.
      {44091, 3, 15, 5},
      {44092, 3, 15, 15},
      {44092, 1, 15, 5},
      {44093, 1, 15, 7},
      {44094, 2, 15, 7},
      {44094, 3, 15, 3},
      {10415, 3, 39, 19},
      {10414, 3, 39, 7},
      {10674, 3, 12, 1},
      {20714, 3, 18, 1},
      {20712, 1, 13, 1},
      {20712, 3, 13, 5},
      {44096, 3, 16, 1},
      {41399, 5, 12, 2},
      {30000, 3, 37, 5},
  };
  for (const Case& c : cases) {
    // The limit is checked only through the remainder, so the frame has to tell the likely limits
    // apart: 37 leaves 17 for 20, 7 for 10, 5 for 8 and 1 for 12. A remainder equal to the frame,
    // as for 44092 attacking at frame 15, shows only that the limit is above 15.
    EXPECT_EQ(c.frame % FigureFrameLimit(c.id, c.action), c.expected) << c.id << " action " << c.action;
  }
}

TEST(FigureTables, ForcedActionDirectionAndTurn) {
  struct Case {
    // action2 and direction2 are the values expected after the call. The two can change
    // independently: 42015 keeps action 3 while its direction goes from 5 to 2, and 10663 keeps
    // both although its neighbour 10664 is forced to action 2, direction 3.
    int32_t id, action, direction, action2, direction2;
  } cases[] = {
      {10664, 1, 7, 2, 3}, {10730, 3, 5, 2, 2}, {10689, 1, 7, 2, 0}, {10771, 3, 6, 2, 0},
      {42015, 3, 5, 3, 2}, {42016, 1, 1, 1, 0}, {10663, 1, 7, 1, 7}, {10723, 3, 7, 3, 7},
  };
  for (const Case& c : cases) {
    int32_t action = c.action, direction = c.direction;
    ForceFigureActionAndDirection(c.id, action, direction);
    EXPECT_EQ(action, c.action2) << c.id;
    EXPECT_EQ(direction, c.direction2) << c.id;
  }
  // The first four cases step back by one around the eight directions: 3 becomes 2, and 0 wraps to
  // 7 instead of going to -1. 10712 lies outside the rule and keeps its 0.
  struct Turn {
    int32_t id, direction, expected;
  } turns[] = {{10700, 0, 7}, {10700, 3, 2}, {10714, 7, 6}, {10713, 1, 0}, {10712, 0, 0}};
  for (const Turn& t : turns) {
    int32_t direction = t.direction;
    TurnFigureDirection(t.id, direction);
    EXPECT_EQ(direction, t.expected) << t.id;
  }
}

TEST(FigureTables, PositionFixes) {
  struct Case {
    int32_t id, direction, action;
    // A fix that still applies at three-quarter size is the same number of pixels as at full size,
    // not scaled: 10758 gives (-19, -32) for both. Otherwise the small offset is zero.
    FigureOffset full, small;
  } cases[] = {
      {10052, 0, 1, {0, -10}, {0, -10}},
      {10540, 0, 1, {0, 30}, {0, 0}},  // large figures keep the caller's position at three-quarter size
      {10524, 0, 1, {0, -20}, {0, -20}},
      {10525, 0, 1, {0, -20}, {0, -20}},
      {10712, 0, 1, {0, 0}, {0, 0}},
      {10711, 0, 1, {0, -24}, {0, 0}},
      {10716, 0, 1, {-47, -115}, {0, 0}},
      {10717, 0, 1, {-7, 4}, {0, 0}},
      {10745, 0, 1, {0, 0}, {0, 0}},
      {10758, 4, 3, {-19, -32}, {-19, -32}},
      {41159, 0, 1, {-38, -40}, {-38, -40}},
      {44096, 0, 3, {0, -60}, {0, 0}},
      {10786, 1, 3, {-10, 36}, {-10, 36}},
      {10786, 1, 1, {8, -5}, {8, -5}},
      {10786, 2, 2, {0, 0}, {0, 0}},
      {10786, 7, 3, {-30, 16}, {-30, 16}},
      {10786, 0, 4, {0, 0}, {0, 0}},
      {10772, 4, 1, {0, -20}, {0, -20}},
      {10772, 5, 1, {10, -20}, {10, -20}},
      {10772, 6, 1, {10, -30}, {10, -30}},
      {10778, 4, 1, {0, 0}, {0, 0}},
      {10778, 5, 1, {10, 0}, {10, 0}},
      {10779, 4, 1, {6, 0}, {6, 0}},
      {10787, 3, 2, {0, 0}, {0, 0}},
      {10787, 3, 1, {0, -36}, {0, -36}},
      {10790, 0, 1, {-10, -100}, {-10, -100}},
      {10790, 6, 3, {35, -65}, {35, -65}},
  };
  for (const Case& c : cases) {
    // Direction and action both matter for some ids: 10786 in direction 1 gives (-10, 36) for
    // action 3 but (8, -5) for action 1.
    EXPECT_EQ(FigurePositionFix(c.id, c.direction, c.action, true), c.full) << c.id << " d" << c.direction;
    EXPECT_EQ(FigurePositionFix(c.id, c.direction, c.action, false), c.small) << c.id << " d" << c.direction;
  }
}

TEST(FigureTables, LayerFixes) {
  struct Case {
    int32_t id;
    // The three forms are independent of each other. From full to small a fix may be halved
    // (10677: -10, 20 to -5, 10), dropped (20484) or kept (42105), and 10571 to 10573 have one
    // only when drawn in a rectangle.
    FigureOffset full, small, inRect;
  } cases[] = {
      {10660, {0, 20}, {0, 10}, {0, 0}},  {10677, {-10, 20}, {-5, 10}, {0, 0}},
      {20484, {0, -20}, {0, 0}, {0, 0}},  {42103, {0, 32}, {0, 32}, {0, 32}},
      {42105, {0, 13}, {0, 13}, {0, 13}}, {65006, {0, -15}, {0, 0}, {0, 0}},
      {65009, {0, -15}, {0, 0}, {0, 0}},  {10571, {0, 0}, {0, 0}, {0, 13}},
      {10573, {0, 0}, {0, 0}, {0, 13}},   {10572, {0, 0}, {0, 0}, {0, 21}},
      {65005, {0, 0}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FigureLayerFix(c.id, FigureLayerForm::Full), c.full) << c.id;
    EXPECT_EQ(FigureLayerFix(c.id, FigureLayerForm::Small), c.small) << c.id;
    EXPECT_EQ(FigureLayerFix(c.id, FigureLayerForm::InRect), c.inRect) << c.id;
  }
}

// Holds the six values the call may rewrite plus its result, so one comparison also catches a
// change to a value that should have stayed.
struct Adjusted {
  int32_t x, y, id, action, direction, frame;
  bool still;
  friend bool operator==(const Adjusted&, const Adjusted&) = default;
};

// GoogleTest finds this operator through the type's namespace and prints readable values on
// failure; without it the message would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Adjusted& a) {
  return os << "(" << a.x << ", " << a.y << ") id " << a.id << " action " << a.action << " direction "
            << a.direction << " frame " << a.frame << (a.still ? " still" : "");
}

// Every case starts at (100, 200), so the offset is the expected position minus that: (70, 120)
// for 44031 means (-30, -80).
Adjusted Adjust(int32_t id, int32_t action, int32_t direction, int32_t frame, bool fullSize) {
  Adjusted a{100, 200, id, action, direction, frame, false};
  a.still = AdjustSpecialFigure(a.x, a.y, a.id, a.action, a.direction, a.frame, fullSize);
  return a;
}

TEST(AdjustSpecialFigure, StillFixedAndMovedFigures) {
  struct Case {
    const char* what;
    int32_t id, action, direction, frame;
    // Scaled offsets are cut toward zero at three quarters: 33 for 20500 becomes 24, not 24.75.
    // The offset of 44031 is the same at both sizes.
    bool fullSize;
    // The still flag is the function's return value and doesn't follow from the action: 66003 ends
    // with action 4 and returns false, while 44031 ends with action 3 and returns true.
    Adjusted expected;
  } cases[] = {
      {"still, full size", 41001, 1, 5, 3, true, {110, 210, 41001, 4, 0, 0, true}},
      {"still, three quarters", 41001, 1, 5, 3, false, {107, 207, 41001, 4, 0, 0, true}},
      {"still, negative offset rounds toward zero", 41003, 2, 1, 1, false, {97, 203, 41003, 4, 0, 0, true}},
      {"still without offset", 43500, 3, 2, 7, true, {100, 200, 43500, 4, 0, 0, true}},
      {"still range end", 41181, 3, 2, 7, false, {87, 181, 41181, 4, 0, 0, true}},
      {"shadow figure is still", 65005, 1, 3, 2, true, {100, 200, 65005, 4, 0, 0, true}},
      {"no entry", 41080, 1, 3, 2, true, {100, 200, 41080, 1, 3, 2, false}},
      {"44031 walking", 44031, 1, 6, 5, true, {70, 120, 44031, 3, 0, 9, true}},
      {"44031 walking, small: fixed offsets", 44031, 1, 6, 5, false, {70, 120, 44031, 3, 0, 9, true}},
      {"44031 attacking keeps its frame", 44031, 3, 6, 5, true, {70, 120, 44031, 3, 0, 5, true}},
      {"44046 group", 44047, 2, 0, 0, true, {35, 90, 44047, 3, 0, 9, true}},
      {"44046 group", 44048, 2, 0, 0, true, {50, 90, 44048, 3, 0, 9, true}},
      {"44005", 44005, 3, 0, 4, true, {55, 50, 44005, 3, 0, 4, true}},
      {"44020 without offset", 44020, 3, 0, 4, true, {100, 200, 44020, 3, 0, 4, true}},
      {"44030", 44030, 3, 0, 4, true, {95, -21, 44030, 3, 0, 4, true}},
      {"41391 walking", 41391, 1, 0, 0, true, {-65, -40, 41391, 3, 0, 9, true}},
      {"41391 attacking", 41391, 3, 0, 4, true, {-5, -20, 41391, 3, 0, 4, true}},
      {"41399 standing", 41399, 2, 0, 4, false, {0, 50, 41399, 3, 0, 9, true}},
      {"41056 standing", 41056, 2, 4, 2, true, {106, 166, 41056, 3, 0, 9, true}},
      {"41056 walking", 41056, 1, 4, 2, true, {56, 105, 41056, 3, 0, 9, true}},
      {"41052 attacking", 41052, 3, 4, 2, true, {80, 148, 41052, 3, 0, 2, true}},
      {"20500 full size", 20500, 1, 2, 3, true, {100, 233, 20500, 1, 2, 3, false}},
      {"20500 three quarters", 20500, 1, 2, 3, false, {100, 224, 20500, 1, 2, 3, false}},
      {"20518 three quarters", 20518, 1, 2, 3, false, {100, 211, 20518, 1, 2, 3, false}},
      {"20601", 20601, 2, 2, 7, true, {100, 200, 20601, 2, 2, 3, false}},
      {"41057", 41057, 1, 2, 7, true, {100, 200, 41057, 3, 0, 7, false}},
      {"41076", 41076, 1, 2, 27, true, {100, 200, 41076, 3, 0, 7, false}},
      {"41079", 41079, 1, 2, 27, true, {100, 200, 41079, 3, 0, 3, false}},
      {"41193", 41193, 1, 2, 7, false, {100, 251, 41193, 3, 0, 7, false}},
      {"41293", 41293, 2, 2, 7, true, {100, 200, 41293, 3, 0, 9, true}},
      {"41385", 41385, 3, 2, 7, true, {100, 200, 41385, 2, 0, 0, false}},
      {"42005", 42005, 3, 2, 7, true, {100, 200, 42005, 1, 0, 1, false}},
      {"42017", 42017, 3, 2, 7, true, {100, 200, 42017, 1, 0, 1, false}},
      {"42020", 42020, 3, 2, 7, true, {100, 200, 42020, 1, 0, 1, false}},
      {"42024", 42024, 3, 2, 7, true, {100, 200, 42024, 1, 0, 3, false}},
      {"66003", 66003, 1, 2, 7, true, {100, 200, 66003, 4, 0, 0, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Adjust(c.id, c.action, c.direction, c.frame, c.fullSize), c.expected) << c.what;
  }
}

TEST(AdjustSpecialFigure, AnimatedFiguresTakeTurnsEveryFourDrawings) {
  // The counter is global and outlives each test, and the sequence below holds only when it starts
  // at 0.
  FigureAnimCounter = 0;
  std::vector<int32_t> ids;
  for (int i = 0; i < 12; ++i) {
    Adjusted a = Adjust(42001, 2, 3, 5, true);
    // Putting a.id into the expected value leaves the id out of this comparison; the ids are
    // checked as a whole sequence after the loop.
    EXPECT_EQ(a, (Adjusted{100, 200, a.id, 4, 0, 0, true}));
    ids.push_back(a.id);
  }
  // The counter advances before the sub-figure is chosen, so the first call already sees 1. Counts
  // 1 to 3 give sub-figure 1, 4 to 7 give 2, 8 to 11 give 3, and the twelfth call wraps to 0 and
  // gives 1 again. The sub-figure's id is the figure's id times ten plus its number.
  EXPECT_EQ(ids, (std::vector<int32_t>{420011, 420011, 420011, 420012, 420012, 420012, 420012, 420013, 420013,
                                       420013, 420013, 420011}));
  EXPECT_EQ(FigureAnimCounter, 0);

  // 42011 to 42014 count to 16 and show four sub-figures; the counter is shared.
  ids.clear();
  for (int i = 0; i < 16; ++i) ids.push_back(Adjust(42014, 1, 0, 0, false).id);
  EXPECT_EQ(ids.front(), 420141);
  // The fifteenth call sees count 15, and 15 / 4 + 1 is 4; the sixteenth wraps to 0 and returns to
  // sub-figure 1.
  EXPECT_EQ(ids[14], 420144);
  EXPECT_EQ(ids.back(), 420141);
  EXPECT_EQ(FigureAnimCounter, 0);
  EXPECT_EQ(Adjust(42007, 1, 0, 0, true).id, 420071);
  // A different id moved the same counter on from 0, so figures drawn in turn advance each other's
  // animation.
  EXPECT_EQ(FigureAnimCounter, 1);
  FigureAnimCounter = 0;
}

}  // namespace
