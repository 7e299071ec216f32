// The move step of the camp-2 fighters: one concrete step towards a wished cell, checked against the
// grid and the battle's map rules with a few retries, then the walk started and reported; horses
// heading for their capture cell, and a marked horse that escapes over an escape cell.
#pragma once

#include <cstdint>

class TQM_Fight;

// One step of a camp-2 fighter towards the wished cell (row and column are taken as bytes): a cell
// within its move range in that direction that the grid and the battle's map rules allow, or its
// own cell; the walk starts and is reported (212, or 211 for the own proxy fighter).
void MoveFighterTowards(TQM_Fight& fight, int32_t slot, int32_t row, int32_t column);

// A horse marked for capture heads for its capture cell: (y, x) become that cell and `captured` 1.
void CaptureTarget(TQM_Fight& fight, int32_t slot, uint8_t& captured, int32_t& y, int32_t& x);
