// The fixed exit points of the map battles of kinds 28 and 29: teleport cells (mode 1) and escape
// cells (mode 2), listed per battle as (row, column) pairs.
#include <initializer_list>

#include "battle/fight_state.h"
#include "battle/map_exit_cells.h"

namespace {

// Row comes first, as in the tables below; swapping a pair would silently name another cell.
struct ExitCell {
  uint8_t y, x;
};
struct ExitList {
  int32_t mode;
  int32_t battleId;
  // Holds only a reference to its cells: they last because kExitLists has static storage, so a
  // list copied out of a shorter-lived ExitList would dangle.
  std::initializer_list<ExitCell> cells;
};

// A battle may appear once per mode: 1739000 has eight cells under mode 1 and four others under
// mode 2.
const ExitList kExitLists[] = {
    {1, 1739000, {{45, 34}, {45, 33}, {44, 33}, {44, 34}, {29, 40}, {30, 41}, {31, 42}, {32, 43}}},
    {1,
     1739100,
     {{43, 32},
      {44, 33},
      {45, 34},
      {46, 35},
      {31, 21},
      {31, 22},
      {30, 21},
      {30, 22},
      {36, 43},
      {35, 43},
      {34, 43},
      {33, 43}}},
    {1, 1739200, {{21, 14}, {22, 14}, {21, 15}, {22, 15}, {43, 32}, {44, 33}, {45, 34}, {46, 35}}},
    {1,
     1739300,
     {{31, 21},
      {31, 22},
      {30, 21},
      {30, 22},
      {18, 27},
      {17, 27},
      {17, 26},
      {16, 26},
      {28, 39},
      {29, 40},
      {30, 41},
      {31, 42}}},
    {1, 1739400, {{11, 19}, {10, 19}, {11, 20}, {10, 20}, {22, 34}, {23, 35}, {24, 36}, {25, 37}}},
    {1,
     1739500,
     {{16, 23},
      {15, 23},
      {16, 24},
      {15, 24},
      {42, 31},
      {43, 32},
      {44, 33},
      {45, 34},
      {30, 41},
      {31, 42},
      {32, 43},
      {33, 44}}},
    {1,
     1739600,
     {{35, 43},
      {34, 43},
      {35, 44},
      {34, 44},
      {38, 27},
      {39, 28},
      {40, 29},
      {41, 30},
      {15, 23},
      {15, 24},
      {14, 23},
      {14, 24}}},
    {2, 1595100, {{90, 74}, {90, 75}, {90, 76}, {90, 77}, {90, 78}, {90, 79}, {90, 80}, {90, 81}}},
    {2, 1739000, {{15, 16}, {15, 17}, {15, 18}, {15, 19}}},
    {2, 1739200, {{30, 41}, {31, 42}, {32, 43}, {33, 44}}},
    {2, 1739400, {{30, 19}, {31, 20}, {30, 20}, {29, 19}}},
};

}  // namespace

// The kind comes from the caller, and only BattleId is read from the fight. In battle 1739000 with
// kind 28, row 15, column 16 gives true for mode 2 but false for mode 1.
bool IsMapEscapeCell(const TQM_Fight& fight, int32_t y, int32_t x, int32_t warKind, int32_t mode) {
  if (warKind != 28 && warKind != 29) return false;
  for (const ExitList& list : kExitLists) {
    // No early end on a miss, so the order of the lists does not matter.
    if (list.mode != mode || list.battleId != fight.BattleId) continue;
    for (const ExitCell& cell : list.cells)
      if (cell.y == y && cell.x == x) return true;
  }
  // Also reached when the battle has no list for this mode, such as 1739100 with mode 2.
  return false;
}
