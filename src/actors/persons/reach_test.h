// Whether one map cell can be reached on foot from another inside a window of cells laid around both:
// a two-front search on a local grid, asked of the persons manager before actions where two persons
// must meet.
#pragma once

#include <cstdint>

#include "actors/persons/walk_paths.h"

// The local grid: 45 x 34 cells, of which the outer ring is always blocked.
constexpr int32_t kReachColumns = 45;
constexpr int32_t kReachRows = 34;

// True when `other` can be reached from `own` (map cells) through free cells of the window; diagonal
// steps pass between blocked cells. Equal cells are reachable; cells further apart than the window's
// interior (43 x 32) are not. `blocked` is asked once for every interior cell of the window.
bool CanReachBetweenCells(IntPoint own, IntPoint other, const TCellBlockedFn& blocked);
