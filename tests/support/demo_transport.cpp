// The demo's public transport.
#include "support/demo_transport.h"

#include "support/cart_file_writers.h"
#include "support/cart_notice_bodies.h"
#include "support/demo_world.h"
#include "support/hex_bytes.h"
#include "support/tile_map_writer.h"

namespace {

constexpr uint16_t kDemoStandingCarriage = 101;
constexpr uint16_t kDemoPassingCarriage = 102;
// Line 1's 14th scene entry is the first that comes into scene 5000 (segment 22).
constexpr int32_t kDemoSceneEntry = 14;
constexpr uint8_t kDemoSceneSegment = 22;
// Where the passing carriage comes in and the road it drives along, 100 pixels below the character. A
// vehicle lower on the screen is drawn over a person higher up, and the carriage's figure (120 x 80) rises
// up to 80 pixels over its foot point: on a nearer road it would cover the character's legs and coat as
// it passed, where now it passes in front of the character's feet.
constexpr uint16_t kDemoRoadY = kDemoTransportOwnY + 100;
constexpr uint16_t kDemoCarriageRise = 80;
static_assert(kDemoRoadY - kDemoCarriageRise > kDemoTransportOwnY,
              "the passing carriage stays below the feet");

std::string CartLine(const TFamilyBody& body) {
  return "send 185 " + ToHex(body.Bytes()) + "\n";
}

}  // namespace

void WriteDemoTransport(const ScratchDir& resources) {
  // Grass (code 44) with a broad road (code 20) from west to east under the station and the character;
  // the sea's map lies in MapMrg5.
  TileMapFixture map;
  map.Resize(67, 50);
  for (int32_t tx = 0; tx < 67; ++tx) {
    for (int32_t ty = 0; ty < 50; ++ty) map.At(tx, ty).terrain = ty >= 18 && ty <= 26 ? 20 : 44;
  }
  WriteTileMaps(resources.Path(), {kDemoTransportScene}, map, 6);
  CartNetworkFixture network;
  network.stations.front() = MakeCartStation(1, kDemoTransportStopX, kDemoTransportStopY, kDemoTransportStopX,
                                             kDemoTransportStopY + 100);
  // Segment 1 leaves the first station east; the passing carriage comes in at the west edge of the road.
  network.paths.front() =
      MakeCartPath(1, 1, {{kDemoTransportStopX, kDemoTransportStopY}, {3100, kDemoTransportStopY}});
  CartRouteEntry& entry = network.routes.front().Entries[kDemoSceneEntry - 1];
  entry.EnterX = 200;
  entry.EnterY = kDemoRoadY;
  network.paths.push_back(MakeCartPath(1, kDemoSceneSegment, {{600, kDemoRoadY}, {3000, kDemoRoadY}}));
  network.Write(resources.Path());
}

std::string DemoTransportText(const LoginScenarioValues& values, int32_t rounds, int32_t passMs) {
  std::string text = SceneArrivalText(kDemoTransportScene, kDemoTransportOwnX, kDemoTransportOwnY, 4);
  text +=
      DemoOwnLooksText(values, kDemoTransportScene, kDemoTransportOwnX, kDemoTransportOwnY) + "wait 300\n";
  const std::string arrives =
      "# Carriage 101 arrives at the first station (its notice and a 30-second countdown).\n" +
      CartLine(VehicleArrivesBody(kDemoStandingCarriage, 1));
  for (int32_t round = 0; round < rounds; ++round) {
    text += arrives;
    // Three times carriage 102 comes into the scene (position code 2, the leg after the first stop: the
    // scene's first entry) and drives east along the road; at the third 101 departs east too, to arrive
    // again with the next round.
    for (int32_t pass = 0; pass < 3; ++pass) {
      text += "# Carriage 102 comes into the scene.\n";
      text += CartLine(VehicleEntersSceneBody(kDemoPassingCarriage, 2));
      if (pass == 2) text += CartLine(VehicleDepartsBody(kDemoStandingCarriage, 1));
      text += "wait " + std::to_string(passMs) + "\n" + CartLine(VehicleRemovedBody(kDemoPassingCarriage));
      text += "wait 1000\n";
    }
  }
  return text + arrives;
}
