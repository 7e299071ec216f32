// The work tools and seeds of the city work areas: the work kind of a held item and whether it fits
// the kind of the map object under the pointer. One table for the work model, the pointer step and
// the click that ends the work.
#pragma once

#include <cstdint>

// The work kind of an item: 1 axe (chopping), 2 rod (fishing), 3 pick (mining), 4 seed (sowing),
// 5 hoe (tilling); 0 for any other item.
int32_t WorkKindOfItem(uint16_t item);

// Whether the item works the map object of `objectKind` (1 tree, 2 water, 3 ore, 4 farm plot, as the
// tile-map drawer reports it): axes, rods and picks their own kind, seeds and hoes a farm plot.
bool WorkItemFitsObject(uint16_t item, int32_t objectKind);
