// The terrain of the battle field: the cell-type setter, the scattered terrain of war kind 4, the fixed
// obstacles of particular maps and the rule of which cells fighters may start on.
#pragma once

#include <cstdint>

class TQM_Fight;

// Terrain of the field. SetCellType puts a terrain type on a cell that is no start cell and sets its
// step cost (type 1 rough, 2..7 and 9 blocked, 8 keeps it); type 0 and cells off the grid do nothing.
void SetCellType(TQM_Fight& fight, int32_t type, int32_t subType, int32_t y, int32_t x);

// War kind 4: scattered terrain between the two start lines, the same on every client of the battle.
void SetupFieldKind4(TQM_Fight& fight);

// The fixed blocked cells of particular maps (war kinds 13, 14 and 20).
void SetupMapObstacles(TQM_Fight& fight);

// Whether fighters may start on the cell in this battle's war kind and layout; these are also the cells
// whose ground attributes the map set-up adjusts by kind.
bool StartCellAllowed(const TQM_Fight& fight, int32_t y, int32_t x);

// Copies the start placements onto their cells (rows and columns below 151), up to the first record
// of NPC number 0.
void ApplyStartNpcRecords(TQM_Fight& fight);
