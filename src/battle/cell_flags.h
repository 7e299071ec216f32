// The cell flags of the fighters (on the cursor cell, inside the strike area, a target under the attack
// marks), the strike-area test of a large fighter's rectangle, and the ground object under a cell.
#pragma once

#include <cstdint>

#include "battle/siege_objects.h"

class TQM_Fight;

// The per-fighter cell flags (on the cursor cell, in the zone, a target in range).
void RefreshCellFlags(TQM_Fight& fight);

// A camp-2 fighter's rectangle touches the strike area on a cell where it can be hit.
bool FootprintInZone(TQM_Fight& fight, int32_t slot);

// Points the own fighter's target cell at the anchor of the ground object covering (y, x).
bool PickGroundObjectAt(TQM_Fight& fight, int32_t y, int32_t x);

// The ground object a fighter's OwnerSlot names, or null (-1 and every slot outside the objects).
const GroundObject* OwnedGroundObject(const TQM_Fight& fight, int32_t ownerSlot);
