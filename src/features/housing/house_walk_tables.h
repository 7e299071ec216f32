// The fixed data of the house walk grid and placement: the cells each room layout frees or blocks
// beyond its room rectangle (doorways, stairs, built-in counters), the two stair paths that open as far
// as the upstairs door allows, and the stair areas where no furniture may stand.
#pragma once

#include <cstdint>
#include <vector>

// A cell of the house floor grid (i, j), both 0..299 inside the grid.
struct THouseCell {
  int32_t i = 0;
  int32_t j = 0;
  friend bool operator==(const THouseCell&, const THouseCell&) = default;
};

// An inclusive rectangle of cells.
struct THouseCellRect {
  int32_t iFirst = 0, iLast = -1;
  int32_t jFirst = 0, jLast = -1;
  bool Contains(int32_t i, int32_t j) const { return i >= iFirst && i <= iLast && j >= jFirst && j <= jLast; }
};

// One fixed cell: freed (blocked false) or blocked.
struct THouseFixedCell {
  THouseCell cell;
  bool blocked = false;
  friend bool operator==(const THouseFixedCell&, const THouseFixedCell&) = default;
};

// What a room's fixed cells depend on: the house map (its series 23 or 24 by map div 1000, room number
// map mod 100, lower floor when odd), the layout class of the house kind and the upstairs door state of
// the house (1 open, 2 closed, anything else neither).
struct THouseRoomFacts {
  int32_t map = 0;
  int32_t layoutClass = 0;
  int32_t doorState = 0;

  int32_t Series() const { return map / 1000; }
  int32_t Room() const { return map % 100; }
  bool LowerFloor() const { return map % 2 != 0; }
};

// The cells the play walk grid frees and blocks after clearing the room rectangle, in the order they
// apply (a cell listed twice ends as its last entry says).
std::vector<THouseFixedCell> HousePlayFixedCells(const THouseRoomFacts& room);
// The cells the editing walk grid blocks after clearing the room rectangle.
std::vector<THouseCell> HouseEditFixedCells(const THouseRoomFacts& room);
// The stair path of the second series' small (rooms 1..24, P1) and large (25 and above, P2) lower
// floors, and how many of its cells a door state frees (open all, closed the first 10 or 8, else none).
const std::vector<THouseCell>& HouseStairPath(bool largeRooms);
size_t HouseStairPathOpenCells(bool largeRooms, int32_t doorState);
// The stair area of a house kind's lower floor, where no piece may stand; false for kinds without one.
bool HouseStairArea(int32_t houseKind, THouseCellRect& area);
