// The player's prepared command carried out on the cell clicked: the own fighter acts (code 215, or
// a pet item) or walks and leaps (code 211); the leap radius of the movement art, the pending item
// given back when a command is given up, and a command button dragged to a new place.
#pragma once

#include <cstdint>

class TQM_Fight;

// The command in force acts on the cursor cell.
void ActOnCursorCell(TQM_Fight& fight);

// The own walk or leap to a cell, the leap radius of the movement art, the pending item given back
// when a command is given up, and the option panel placed beside a command button.
void MoveOwnFighter(TQM_Fight& fight, int32_t y, int32_t x);
void BeginOwnMove(TQM_Fight& fight, int32_t y, int32_t x, uint8_t leapKind);
uint8_t LeapKindOfCommand(const TQM_Fight& fight);
void ComputeLeapRadius(TQM_Fight& fight);
void ReturnPendingItem(TQM_Fight& fight);
void PlaceOptionPanel(TQM_Fight& fight, int32_t x, int32_t y);
