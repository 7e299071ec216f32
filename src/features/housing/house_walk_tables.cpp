// The house rooms' fixed walk cells, stair paths and stair areas, as tables.
#include "features/housing/house_walk_tables.h"

#include <initializer_list>

namespace {

// The series is the map number divided by 1000. Map 23037 is series 23, room 37 and, being odd, a
// lower floor.
constexpr int32_t kArrangeFirstSeries = 23;
constexpr int32_t kArrangeSecondSeries = 24;
constexpr int32_t kArrangeDoorOpen = 1;
constexpr int32_t kArrangeDoorClosed = 2;

// The order of the cells matters, because a door state frees a leading part of the path. With the
// door closed the first ten are freed, up to {12, 21}, and the last two are not.
const std::vector<THouseCell> kArrangeStairPathSmall = {{17, 26}, {16, 25}, {15, 25}, {14, 25},
                                                        {13, 25}, {13, 24}, {14, 24}, {13, 23},
                                                        {12, 22}, {12, 21}, {11, 20}, {11, 19}};
// Eleven cells, of which a closed door frees the first eight, up to {20, 14}. Inserting or
// reordering cells shifts where the path ends, so the number in HouseStairPathOpenCells must
// follow.
const std::vector<THouseCell> kArrangeStairPathLarge = {{24, 18}, {23, 17}, {23, 16}, {22, 16},
                                                        {22, 15}, {22, 14}, {21, 14}, {20, 14},
                                                        {19, 13}, {18, 12}, {17, 12}};

// The counters of the second series' lower floors, blocked unless the layout class is 7.
constexpr THouseCell kArrangeCountersSmall[] = {{18, 25}, {18, 26}, {19, 26}, {19, 27}, {20, 27},
                                                {18, 28}, {18, 29}, {19, 29}, {20, 29}};
constexpr THouseCell kArrangeCountersLarge[] = {{23, 19}, {24, 19}, {24, 20}, {24, 21}, {25, 21},
                                                {26, 19}, {26, 20}, {27, 19}, {27, 20}, {27, 21}};

void ArrangeFree(std::vector<THouseFixedCell>& cells, std::initializer_list<THouseCell> list) {
  for (const THouseCell& cell : list) cells.push_back({cell, false});
}

// Layout class 7 gets neither counters nor stair path. For the others, the blocked counters are
// appended first and the freed path cells after them.
void ArrangeStairs(std::vector<THouseFixedCell>& cells, const THouseRoomFacts& room, bool large) {
  if (room.layoutClass == 7) return;
  if (large) {
    for (const THouseCell& cell : kArrangeCountersLarge) cells.push_back({cell, true});
  } else {
    for (const THouseCell& cell : kArrangeCountersSmall) cells.push_back({cell, true});
  }
  const std::vector<THouseCell>& path = HouseStairPath(large);
  const size_t open = HouseStairPathOpenCells(large, room.doorState);
  for (size_t k = 0; k < open; ++k) cells.push_back({path[k], false});
}

// Both ends of each range are included: 17, 18, 24, 25 gives the four cells from (17, 24) to (18,
// 25). A last value below its first adds nothing.
void ArrangeRect(std::vector<THouseCell>& cells, int32_t iFirst, int32_t iLast, int32_t jFirst,
                 int32_t jLast) {
  for (int32_t i = iFirst; i <= iLast; ++i) {
    for (int32_t j = jFirst; j <= jLast; ++j) cells.push_back({i, j});
  }
}

}  // namespace

const std::vector<THouseCell>& HouseStairPath(bool largeRooms) {
  return largeRooms ? kArrangeStairPathLarge : kArrangeStairPathSmall;
}

// ArrangeStairs indexes the path by this count without a further check, so the fixed 8 and 10 must
// not exceed the path lengths of 11 and 12.
size_t HouseStairPathOpenCells(bool largeRooms, int32_t doorState) {
  if (doorState == kArrangeDoorOpen) return HouseStairPath(largeRooms).size();
  if (doorState == kArrangeDoorClosed) return largeRooms ? 8 : 10;
  return 0;
}

// Selects by series, room number, floor, layout class and door state; combinations without a
// branch, such as room 0 or an upper floor of series 24, give an empty list. Map 23037 with class
// 1 and an open door frees {21, 25} and {22, 17}.
std::vector<THouseFixedCell> HousePlayFixedCells(const THouseRoomFacts& room) {
  std::vector<THouseFixedCell> cells;
  const int32_t r = room.Room();
  const bool open = room.doorState == kArrangeDoorOpen;
  if (room.Series() == kArrangeFirstSeries) {
    if (r >= 37) {
      if (!room.LowerFloor()) {
        ArrangeFree(cells, {{23, 25}});
      } else if (room.layoutClass == 4) {
        ArrangeFree(cells, {{21, 26}});
      } else {
        ArrangeFree(cells, {{21, 25}});
        if (open) ArrangeFree(cells, {{22, 17}});
      }
    } else if (r >= 1) {
      if (room.LowerFloor()) {
        ArrangeFree(cells, {{24, 22}});
        if (open) ArrangeFree(cells, {{16, 24}});
      } else {
        ArrangeFree(cells, {{24, 25}});
      }
    }
  } else if (room.Series() == kArrangeSecondSeries && room.LowerFloor()) {
    // The large rooms begin at 25 in this series but at 37 in the first. Map 24025 with class 5
    // and a closed door yields 2 freed cells, 10 blocked counters and 8 path cells.
    if (r >= 25) {
      ArrangeFree(cells, {{21, 29}, {22, 29}});
      ArrangeStairs(cells, room, true);
    } else if (r >= 1) {
      ArrangeFree(cells, {{28, 23}, {28, 24}});
      ArrangeStairs(cells, room, false);
    }
  }
  return cells;
}

// The lower-floor rectangles have the same bounds as the rows of HouseStairArea, so a change to a
// stair has to be made in both places. The upper-floor rectangles of series 24 appear here alone
// and are three cells each.
std::vector<THouseCell> HouseEditFixedCells(const THouseRoomFacts& room) {
  std::vector<THouseCell> cells;
  const int32_t r = room.Room();
  if (r < 1) return cells;
  const bool lower = room.LowerFloor();
  if (room.Series() == kArrangeFirstSeries && lower && room.layoutClass == 1) {
    if (r <= 36) {
      ArrangeRect(cells, 17, 18, 24, 25);
    } else {
      ArrangeRect(cells, 22, 23, 18, 19);
    }
  } else if (room.Series() == kArrangeSecondSeries && room.layoutClass == 5) {
    if (r <= 24) {
      if (lower) {
        ArrangeRect(cells, 18, 20, 26, 29);
      } else {
        ArrangeRect(cells, 19, 19, 27, 29);
      }
    } else if (lower) {
      ArrangeRect(cells, 24, 27, 19, 21);
    } else {
      ArrangeRect(cells, 26, 28, 21, 21);
    }
  }
  return cells;
}

// Two house kinds share each row: kinds 7 and 8 both give i 22 to 23, j 18 to 19. On false the
// caller's area is left as it was.
bool HouseStairArea(int32_t houseKind, THouseCellRect& area) {
  struct Row {
    int32_t firstKind, secondKind;
    THouseCellRect area;
  };
  static constexpr Row kRows[] = {{1, 2, {17, 18, 24, 25}},
                                  {7, 8, {22, 23, 18, 19}},
                                  {12, 13, {18, 20, 26, 29}},
                                  {17, 18, {24, 27, 19, 21}}};
  for (const Row& row : kRows) {
    if (houseKind == row.firstKind || houseKind == row.secondKind) {
      area = row.area;
      return true;
    }
  }
  return false;
}
