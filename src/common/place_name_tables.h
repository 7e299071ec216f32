// The built-in place names: the world's regions, cities and sect seats (51, from 0), the villages and
// small towns (16, from 0), the caves and wild areas (12, from 0) and the scene names the world map
// labels; with the farm maps that name a region or a village and the maps at sea, where a found person
// is not marked.
#pragma once

#include <cstdint>
#include <string>

#include "common/game_texts.h"

extern const TextTable<0, 51> WorldRegionNames;
extern const TextTable<0, 16> VillageTownNames;
extern const TextTable<0, 12> CaveNames;

// The entries of the scene-name list that the world map labels (319, 320, 322, 323, 407, 409, 410, 411
// and 423); empty for any other entry.
std::string WorldMapSceneName(int32_t entry);

// Maps 9122, 9801-9825, 10100-10102, 10200, 10201, 10300-10311 and 10400-10404.
bool IsOverseasMap(int32_t map);
// The farm maps 9501..9521: maps up to 9518 name entry `index` of the region names, the others entry
// `index` of the village names (`village` set). False for any other map.
bool FarmAreaOfMap(int32_t map, int32_t& index, bool& village);
