// The built-in place names of the farm areas: the sect seats, towns and fortresses (36, from 0) and the
// villages (16, from 0), with the farm maps that name them and the maps at sea, where a found person is
// not marked.
#pragma once

#include <cstdint>

#include "common/game_texts.h"

extern const TextTable<0, 36> FarmPlaceNames;
extern const TextTable<0, 16> FarmVillageNames;

// Maps 9122, 9801-9825, 10100-10102, 10200, 10201, 10300-10311 and 10400-10404.
bool IsOverseasMap(int32_t map);
// The farm maps 9501..9521: maps up to 9518 name entry `index` of the place names, the others entry
// `index` of the village names (`village` set). False for any other map.
bool FarmAreaOfMap(int32_t map, int32_t& index, bool& village);
