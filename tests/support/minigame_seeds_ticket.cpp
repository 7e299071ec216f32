// Seeds of the server messages of the ticket slot machine, the maze map and the treasure prompt, each
// whole and cut short: the results and the bonus prize find no machine in the seeds' client, the maze
// rooms take the bytes 1..18 only, the festival switch, and the treasure spot that opens the prompt
// (twice: the second finds it open).
#include <string>
#include <tuple>
#include <vector>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> MiniGameTicketSeeds() {
  const std::vector<std::tuple<std::string, uint8_t, TFamilyBody>> bodies = {
      {"slot_result_190", 190, TFamilyBody(16).Word(58117)},
      {"slot_result_169", 169, TFamilyBody(184).Word(58117)},
      {"slot_bonus", 189, TFamilyBody(72).Word(28312)},
      {"slot_stop_byte", 189, TFamilyBody(62).Byte(1)},
      {"maze_rooms", 169, TFamilyBody(98).Byte(1).Byte(18).Byte(0).Byte(19).Byte(255).Byte(7)},
      {"festival_on", 169, TFamilyBody(183).Byte(1)},
      {"festival_off", 169, TFamilyBody(183).Byte(2)},
      {"treasure_spot", 184, TFamilyBody(11).Word(9806).Word(8736).Word(2304)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, type, body] : bodies) {
    seeds.push_back(OneMessageSeed("minigame_ticket_" + name, type, body.Bytes()));
    seeds.push_back(OneMessageSeed("minigame_ticket_" + name + "_cut", type, body.Cut(1)));
  }
  const std::string spot = TFamilyBody(11).Word(9812).Word(1).Word(2).Bytes();
  seeds.push_back({"minigame_ticket_treasure_spot_twice", {{184, spot}, {184, spot}}});
  return seeds;
}
