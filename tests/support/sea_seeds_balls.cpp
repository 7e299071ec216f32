// Seeds of the server messages of cannon balls, sea effects and the ball manager: 186/51, 52.
#include "support/sea_ball_bodies.h"
#include "support/second_level_seeds.h"

namespace {

// Makes seeds for shots and impacts, whole and cut, mostly played after a ship list so that the
// ship they name is already in the scene. One helper shortens a body and another puts the list in
// front of it; the last two seeds go out alone instead. Cutting more bytes than the body has gives
// an empty string, because an unguarded subtraction would wrap and substr would then return the
// whole body.
std::string SeaBallCut(const std::string& body, size_t bytes) {
  return body.substr(0, body.size() > bytes ? body.size() - bytes : 0);
}

// The list that makes the ship manager and puts ship 2002 at (1400, 900), then the message.
ServerMessageSeed SeaBallSeed(std::string name, const std::string& body) {
  // The order matters: the list has to come first, since the shot and hit bodies refer to ship
  // 2002.
  return {std::move(name), {{186, SeaOneShipListBody(2002, 1, "ship", 200, 200, 1400, 900)}, {186, body}}};
}

}  // namespace

std::vector<ServerMessageSeed> SeaBallSeeds() {
  const std::string shot = SeaShotBody({.shipId = 2002,
                                        .gun = 1,
                                        .ball = 7,
                                        .targetX = 1600,
                                        .targetY = 950,
                                        .angle = 30,
                                        .slot = 1,
                                        .flightType = 1});
  // The impact point (1400, 900) is exactly where the list puts ship 2002, so the hit agrees with
  // the scene.
  const std::string hit =
      SeaImpactBody({.ball = 7, .x = 1400, .y = 900, .hitShip = 2002, .shipClass = 3, .hitKind = 0});
  const std::string splash = SeaImpactBody({.ball = 8, .x = 1500, .y = 950});
  // Cutting hit.size() - 1 bytes leaves exactly one, the sub-code.
  return {
      SeaBallSeed("sea-balls-shot", shot),
      SeaBallSeed("sea-balls-shot-cut", SeaBallCut(shot, 3)),
      SeaBallSeed("sea-balls-shot-flight4", SeaShotBody({.shipId = 2002,
                                                         .ball = 9,
                                                         .targetX = 1200,
                                                         .targetY = 800,
                                                         .angle = 50,
                                                         .slot = 2,
                                                         .flightType = 4})),
      SeaBallSeed("sea-balls-hit", hit),
      SeaBallSeed("sea-balls-hit-cut", SeaBallCut(hit, 2)),
      SeaBallSeed("sea-balls-splash", splash),
      OneMessageSeed("sea-balls-shot-alone", 186, shot),
      OneMessageSeed("sea-balls-hit-subcode", 186, SeaBallCut(hit, hit.size() - 1)),
  };
}
