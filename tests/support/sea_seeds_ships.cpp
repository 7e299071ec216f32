// Seeds of the server messages of the ship manager, player ships and the sea frame (186): movement,
// boarding with its part list, durability, the ship list, removal, the sailing flag, sinking and the
// boarding fight, each whole, cut short by one byte and as the sub-code alone.
#include <string>

#include "common/format.h"
#include "support/sea_ship_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> SeaShipSeeds() {
  const ListedShipFixture listed{2002, 1, GB("飞鱼号"), 500, 200, 1400, 1000};
  const struct {
    const char* name;
    TFamilyBody body;
  } kinds[] = {
      {"ship_move", ShipMoveBody(4321, 100, 0, 1200, 1000, 1500, 1000, 6)},
      {"ship_board", BoardShipBody(4321, 3, GB("海龙号"), {{4, 12, 50}, {7, 20, 100}, {10, 50, 80}})},
      {"ship_durability", ShipDurabilityBody(2002, 100)},
      {"ship_list", ShipListBody({listed, {2003, 9, GB("坏船"), 1, 1, 5, 5}})},
      {"ship_removed", ShipRemovedBody(2002)},
      {"ship_flag", ShipFlagBody(2002, 1)},
      {"ships_sink", ShipsSinkBody({listed})},
      {"boarding_fight", BoardingFightBody(4321, 2002)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& kind : kinds) {
    const std::string name = std::string("ships_") + kind.name;
    seeds.push_back(OneMessageSeed(name, 186, kind.body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "_short", 186, kind.body.Cut(1)));
    seeds.push_back(OneMessageSeed(name + "_subcode", 186, kind.body.Empty()));
  }
  return seeds;
}
