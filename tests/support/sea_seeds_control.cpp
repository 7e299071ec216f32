// Seeds of the server messages of the ship control window and its crew roster, each whole and cut short:
// the own ship's part list (186/30) makes the window, then the message.
#include "support/sea_control_bodies.h"
#include "support/sea_ship_bodies.h"
#include "support/second_level_seeds.h"

namespace {

// Makes seeds of two messages: a fixed part list for ship 4321, which sets up the window, then the
// body under test. A table of named bodies feeds a loop that wraps each one whole and, where it is
// long enough, a second time with its end cut off. The part list itself is never cut, so a short
// seed differs from its whole one only in the last message.
ServerMessageSeed SeaControlSeed(std::string name, const std::string& body) {
  return {std::move(name),
          {{186, BoardShipBody(4321, 3, "ship", {{4, 12, 50}, {7, 20, 100}, {10, 50, 80}}).Bytes()},
           {186, body}}};
}

}  // namespace

std::vector<ServerMessageSeed> SeaControlSeeds() {
  // The names become parts of the seed names, so they must stay distinct.
  const std::vector<std::pair<std::string, TFamilyBody>> bodies{
      {"invite-answer", CrewInviteAnswerBody(2002, 1)},
      {"boards", CrewBoardsBody(2002)},
      {"leaves", CrewLeavesBody(2002)},
      {"jobs", CrewJobsBody(1, {{4321, 10}, {2002, 1}})},
      {"ignored-21", CrewIgnoredBody(21)},
      {"ignored-22", CrewIgnoredBody(22)},
      {"course", ShipCourseBody(90, 1300, 1000, 2)},
      {"mast-angle", MastAngleBody(4, 200)},
      {"voyage", VoyageBody(1)},
      {"voyage-end", VoyageBody(2)},
      {"leave-ship", OwnLeavesShipBody()},
      {"aboard", CrewAboardBody({2002, 2003})},
      {"slot-jobs", CrewSlotJobsBody({{2, 4321}})},
      {"supplies", SuppliesBody({{1, 100}, {3, 5}, {8, 2}})},
      {"supplies-bought", SuppliesBoughtBody(5000, {{2, 30}})},
      {"repaired", ShipRepairedByBody(2002, 150)},
      {"reload", GunReloadBody(1, 6)},
      {"ignored-54", CrewIgnoredBody(54)},
      {"wind", WindBody(200)},
      {"anchor", AnchorFlagBody(2)},
      {"sails", SailsFlagBody(1)},
      {"rowing", RowingFlagBody(1)},
      {"aid-supply", AidSupplyBody({{1, 10}})},
      {"status", ShipStatusBody(80, 20, 3, 120)},
      {"ammunition", AmmunitionBody({5, 0, 2, 0, 0, 1})},
      {"deck-point", DeckPointBody(2002, 700, 580)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    seeds.push_back(SeaControlSeed("sea-control-" + name, body.Bytes()));
    // The size check leaves out bodies with nothing beyond a single byte, which a cut would empty.
    // Where it passes, "voyage" gives both "sea-control-voyage" and "sea-control-voyage-cut".
    if (body.Size() > 1) seeds.push_back(SeaControlSeed("sea-control-" + name + "-cut", body.Cut(1)));
  }
  return seeds;
}
