// The own fighter's walk started on the grid, and the own figure following its proxy fighter.
#pragma once

#include <cstdint>

class TQM_Fight;

// The own fighter starts its walk to a cell; the own figure takes the place of its proxy fighter.
void StartOwnMove(TQM_Fight& fight, int32_t y, int32_t x);
void FollowProxy(TQM_Fight& fight, int32_t slot);
