// The work tools and seeds of the city work areas: the work kind of a held item and whether it fits
// the kind of the map object under the pointer. One table for the work model, the pointer step and
// the click during work.
#pragma once

#include <cstdint>

// The work kind of an item: 1 axe (chopping), 2 rod (fishing), 3 pick (mining), 4 seed (sowing),
// 5 hoe (tilling); 0 for any other item.
int32_t WorkKindOfItem(uint16_t item);

// Whether the item works the map object of `objectKind` (1 tree, 2 water, 3 ore, 4 farm plot, as the
// tile-map drawer reports it): axes, rods and picks their own kind, seeds and hoes a farm plot.
bool WorkItemFitsObject(uint16_t item, int32_t objectKind);

// Whether a click during life-skill work of `workKind` (1 to 4) leaves the work running with `item` in
// the hand: axes, rods and picks their own kind, and only the hoes kind 4 (a seed in the hand does not:
// the click ends the sowing).
bool ToolKeepsLifeSkillWork(int32_t item, int32_t workKind);

// The work pointer's file of resumed resource-area work (action kinds 2..5 of the pending-action record;
// kind 4 is also the work that carries on aboard a ship): one file per kind, and in kinds 2..4 the items
// 45002, 45405 and 45425 show "cursor\cur14_02.ani" instead. Empty outside 2..5.
const char* WorkCursorFile(int32_t kind, int32_t item);
