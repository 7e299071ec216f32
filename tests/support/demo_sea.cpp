// The demo's sea.
#include "support/demo_sea.h"

#include "common/game_texts.h"
#include "support/hex_bytes.h"
#include "support/picture_entries.h"
#include "support/sea_ball_bodies.h"
#include "support/sea_ship_bodies.h"
#include "support/tile_map_writer.h"

namespace {

constexpr int32_t kDemoGunShip = 2002;
constexpr int32_t kDemoSailingShip = 2003;

std::string ShipLine(const std::string& body) {
  return "send 186 " + ToHex(body) + "\n";
}

}  // namespace

std::vector<MrgFixtureEntry> DemoSeaPictures() {
  // Six balls of 21 x 17 stacked (a dark iron grey), each row as wide as the strip.
  return {{"seaf64", MakeHalvesPicture16Entry(21, 136, 0x2945, 0x4A49)}};
}

void WriteDemoSea(const ScratchDir& resources) {
  // Open water (code 80, its waves in three frames) over the whole map.
  TileMapFixture sea;
  sea.Resize(67, 50);
  for (TileRecord& tile : sea.tiles) tile.terrain = 80;
  WriteTileMaps(resources.Path(), {kDemoSeaScene}, sea);
  // The effects' frames stacked in one entry each, as the ship archives hold them: muzzle smoke, the two
  // blasts and the big and small splashes; flying wood and a burning hull in the second archive.
  resources.Write("pic/DoxShip.mrg",
                  MakeMrgArchive({{"Ammu01", MakeSolidPicture8Entry(70, 50 * 9, 0x8410)},
                                  {"Ammu02", MakeSolidPicture8Entry(230, 210 * 15, 0xFC00)},
                                  {"Ammu03", MakeSolidPicture8Entry(250, 210 * 18, 0xFB00)},
                                  {"BigW", MakeSolidPicture8Entry(78, 105 * 6, 0xBDFF)},
                                  {"SmlW", MakeSolidPicture8Entry(23, 48 * 6, 0xBDFF)}}));
  resources.Write("pic/DoxShip01.mrg",
                  MakeMrgArchive({{"mwood", MakeSolidPicture8Entry(248, 247 * 6, 0x8200)},
                                  {"bfire5", MakeSolidPicture8Entry(110, 110 * 11, 0xFA00)}}));
}

std::string DemoSeaText(const LoginScenarioValues& values, int32_t shots) {
  const auto own = static_cast<int32_t>(values.loginId);
  std::string text = SceneArrivalText(kDemoSeaScene, kDemoSeaOwnX, kDemoSeaOwnY, 2);
  text += "# The own ship, then two others.\n";
  text += ShipLine(BoardShipBody(own, 3, GB("海龙号"), {{4, 12, 50}, {7, 20, 100}, {10, 50, 80}}).Bytes());
  text += ShipLine(ShipListBody({{kDemoGunShip, 1, GB("飞鱼号"), 500, 500, 1300, 960},
                                 {kDemoSailingShip, 5, GB("白鹭号"), 800, 800, 760, 1180}})
                       .Bytes());
  text += "wait 500\n# The third ship sails west.\n";
  text += ShipLine(ShipMoveBody(kDemoSailingShip, -20, 0, 760, 1180, 300, 1180, 2).Bytes());
  for (int32_t shot = 0; shot < shots; ++shot) {
    const auto ball = static_cast<uint16_t>(shot + 1);
    const bool hit = shot % 2 == 0;
    const int32_t landX = hit ? kDemoSeaOwnX : kDemoSeaOwnX + 60;
    const int32_t landY = hit ? kDemoSeaOwnY : kDemoSeaOwnY + 50;
    text += ShipLine(SeaShotBody({.shipId = kDemoGunShip,
                                  .gun = 1,
                                  .ball = ball,
                                  .targetX = static_cast<uint16_t>(landX),
                                  .targetY = static_cast<uint16_t>(landY),
                                  .angle = 30,
                                  .slot = 1,
                                  .flightType = 1}));
    text += "wait 1200\n";
    text += ShipLine(SeaImpactBody({.ball = ball,
                                    .x = landX,
                                    .y = landY,
                                    .hitShip = hit ? own : 0,
                                    .shipClass = static_cast<uint8_t>(hit ? 3 : 0)}));
    text += "wait 800\n";
  }
  return text;
}
