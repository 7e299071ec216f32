// A battle field for tests and benchmarks: a square grid of open cells with their screen points.
#pragma once

#include <cstdint>

class TQM_Fight;

// Makes rows and columns 0..last of the grid part of the field at step cost 1, sizes the field so that
// GridSize is `last`, and gives every cell its screen points for the view (viewX, viewY).
void LayBattleField(TQM_Fight& fight, int32_t last, int32_t viewX = 0, int32_t viewY = 0);
