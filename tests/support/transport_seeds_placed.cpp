// Seeds of the server messages of placed objects and the barbecue: 184 (campfires, the roasting list,
// sand castles, the wish tree and its wishes), 189 (work areas, their workers and the stands of both stall
// families) and 194/1 (the sea hall's facilities), each whole and cut short by one byte.
#include <string>
#include <utility>
#include <vector>

#include "support/placed_object_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> PlacedObjectSeeds() {
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, message] : SamplePlacedObjectBodies()) {
    const auto& [type, body] = message;
    seeds.push_back(OneMessageSeed("placed_" + name, type, body.Bytes()));
    seeds.push_back(OneMessageSeed("placed_" + name + "_short", type, body.Cut(1)));
  }
  return seeds;
}
