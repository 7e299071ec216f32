// The sea headquarters zone's facility list: loaded from message 194/1 and again from the list the
// command window kept.
#pragma once

#include <string_view>

// Body: count (2) and count 9-byte facility records (kind, x (2), y (2), durability (4)). With count 0,
// or while the sea-scene manager does not exist, nothing changes; otherwise the table is emptied and
// holds the first 1000 facilities, numbered from 1, the sea-zone marker is made and the command window
// marks the zone loaded. A count the body cannot hold raises EReadError before anything changes.
void LoadSeaZoneEquipment(std::string_view body);
// Loads the facility list the command window kept; nothing while it holds none.
void ReloadSeaZoneEquipment();
