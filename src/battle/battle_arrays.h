// Battle arrays and formation marks: the nine arrays with their 5 x 5 patterns turned by the holder's
// facing, laying them on cells, counting the members that stand in them with a fitting weapon art,
// raising and leaving them, the array art that replaces an art of its group, and the five marks each
// of the four formations lays around a person.
#pragma once

#include <cstdint>

class TQM_Fight;

// Battle arrays and formations a fallen or leaving person takes down with it.
void ClearArray(TQM_Fight& fight, int32_t holderSlot);
void DropFormation(TQM_Fight& fight, int32_t slot);

// The own side's array members counted again.
void RecountArray(TQM_Fight& fight);

// A range-display mark on an array cell of holder `holder`; the members an array needs.
void MarkArrayCell(TQM_Fight& fight, int32_t y, int32_t x, int32_t holder);
uint8_t ArrayMembersNeeded(int32_t arrayId);

// Lays the five marks of formation 1..4 around the cell of camp-1 record `slot`.
void JoinFormation(TQM_Fight& fight, int32_t slot, int32_t formation);

// Battle arrays and formation marks.
void DeployArray(TQM_Fight& fight);
void LeaveArray(TQM_Fight& fight);
uint8_t ArrayPatternAt(const TQM_Fight& fight, int32_t y, int32_t x, int32_t holder);
void ApplyArrayArt(TQM_Fight& fight, int32_t art);

// Message 236 with a formation value (0 takes the own formation marks back).
void SendFormationRequest(TQM_Fight& fight, int32_t value);
