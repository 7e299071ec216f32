// The camp rules every part of the battle shares: counting the camps and their sides, a fighter's
// footprint, facing, and the fall of a fighter.
#pragma once

#include <cstdint>

class TQM_Fight;

// Counts the used camp-1 records by side (not in kinds 5, 11, 13, 15).
void CountCampOneSides(TQM_Fight& fight);

// The camp counts from the highest record in use, and FighterCount from them.
void RecountCamps(TQM_Fight& fight);

// A camp-2 fighter's footprint on the grid from its size class.
void SetNpcFootprint(TQM_Fight& fight, int32_t slot);

// Direction 0..7 (0 up, counting anticlockwise) from the point (ox, oy) to (tx, ty) on the screen;
// current when the target stands on the same point.
uint8_t FacingTowards(int32_t tx, int32_t ty, int32_t ox, int32_t oy, uint8_t current);

// A combatant whose life reached 0 falls: its action ends, its weight leaves its cell and the judge
// is asked to look. Camp 1 or 2; a record not in use, already down or still alive is left alone.
void MarkFighterDown(TQM_Fight& fight, int32_t index, int32_t camp);
