// The fixed exit points of the map battles of kinds 28 and 29: teleport cells (mode 1) and escape
// cells (mode 2), listed per battle as (row, column) pairs.
#pragma once

#include <cstdint>

class TQM_Fight;

// Exit points of the map battles of kinds 28 and 29 (mode 1 teleport cells, mode 2 escape cells).
bool IsMapEscapeCell(const TQM_Fight& fight, int32_t y, int32_t x, int32_t warKind, int32_t mode);
