// Fuzz target of the server's door with the services the running client installs: as server_messages,
// but the seed client also has the world windows and their services, the sea's and the world objects'
// (seed_world.h, TSeedServices::Live), so that the readers behind them take the bytes: the ships, NPC
// fleets, crews, shipyard, sea halls, supplies and harbour tables, the carts and map NPCs of message 185,
// the organisations' item transfer and the self-made arts window.
// Seeds: those of server_messages for the sea, the carts and 185, the transfer and the self-made arts.
#include <cstdint>
#include <cstdlib>

#include "seed_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadServerBytes(SeedWorld(TSeedServices::Live), data, size);
  return 0;
}
