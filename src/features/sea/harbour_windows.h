// What the shipyard and harbour windows share: the longest ship name the input box allows and the opener of
// the new ship window.
#pragma once

#include <cstddef>

// A ship name is at most 16 bytes (cut on a character boundary).
constexpr size_t kShipNameBytes = 16;

// The new ship window (kind 1), made, registered and filled; an open one is closed first.
void OpenDoNewBoat();
