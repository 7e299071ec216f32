// Fixture writer for the NPC data files Dat\Npc3.Dat and Dat\Npc4.Dat: record 0 and then the given
// definitions, hidden as the files store them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/npc_data.h"

// A plain definition with values derived from its id (life id x 10, maximum life id x 10 + 5, figure
// id + 1, sect 10, alignment 351).
NpcRecord PlainNpc(uint16_t id, const std::string& name);
// The bytes of a file: record 0 (zeros) and the records, each hidden; give them in ascending id order.
std::string NpcFileBytes(const std::vector<NpcRecord>& records);
