// The demo's sea.
#include "support/demo_sea.h"

#include <algorithm>
#include <cmath>
#include <functional>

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

// The colours of the effects' frames (index 0 is the key colour: the sea shows through). The effects are
// added to the scene, so dark values stay dim and bright ones glow.
const std::vector<uint16_t> kFireColours = {0, 0x39E7, 0xC200, 0xFC60, 0xFFE8};  // smoke to the white core
const std::vector<uint16_t> kWaterColours = {0, 0x2106, 0x4A4C, 0x9CD3, 0xDEFB};
const std::vector<uint16_t> kSmokeColours = {0, 0x2104, 0x4208, 0x630C};
const std::vector<uint16_t> kWoodColours = {0, 0x4100, 0x8220};

// An effect's frames stacked from the top, as the ship archives hold them: frame n's pixel (x, y) takes
// the palette index `shade` gives for the share p = n / (frames - 1) of the animation that has run.
std::string EffectFrames(int32_t width, int32_t height, int32_t frames, const std::vector<uint16_t>& palette,
                         const std::function<uint8_t(double p, int32_t x, int32_t y)>& shade) {
  std::vector<uint8_t> indices(static_cast<size_t>(width) * height * frames);
  for (int32_t n = 0; n < frames; ++n) {
    const double p = frames > 1 ? static_cast<double>(n) / (frames - 1) : 1.0;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        indices[(static_cast<size_t>(n) * height + y) * width + x] = shade(p, x, y);
  }
  Picture8Entry entry;
  entry.width = width;
  entry.height = height * frames;
  entry.palette = palette;
  entry.packed = PackPicture8Rows(indices, width, height * frames);
  return entry.Bytes();
}

// A fireball with a ragged edge round a point below the middle: a blast that swells and burns down from
// its white core to embers, or (`flicker`) a burning hit that flickers in place at full heat.
std::string BlastFrames(int32_t width, int32_t height, int32_t frames, bool flicker) {
  const double cx = width / 2.0, cy = height * 0.6, reach = std::min(width, height) * 0.45;
  return EffectFrames(width, height, frames, kFireColours, [=](double p, int32_t x, int32_t y) -> uint8_t {
    const double dx = x - cx, dy = (y - cy) * 1.3;
    const double angle = std::atan2(dy, dx);
    const double swell = flicker ? 0.7 + 0.15 * std::sin(p * 40) : std::min(1.0, 0.25 + p * 2.5);
    const double radius = reach * swell * (0.85 + 0.15 * std::sin(angle * 7 + p * 20));
    const double d = std::sqrt(dx * dx + dy * dy) / radius;
    if (d >= 1) return 0;
    // The heat left (4 at the start of a blast, 1 at its end) less one step per ring outwards.
    const int32_t heat = flicker ? 4 : 4 - static_cast<int32_t>(p * 3.5);
    return static_cast<uint8_t>(std::clamp(heat - static_cast<int32_t>(d * 3), 0, 4));
  });
}

// A column of water thrown up from the bottom middle that rises and falls back.
std::string SplashFrames(int32_t width, int32_t height, int32_t frames) {
  return EffectFrames(width, height, frames, kWaterColours, [=](double p, int32_t x, int32_t y) -> uint8_t {
    const double rise = std::sin(3.14159 * (0.15 + 0.85 * p)) * height;
    const double up = height - 1 - y;
    if (up > rise) return 0;
    const double half = width / 2.0 * (0.35 + 0.65 * up / height);
    const double off = std::abs(x - width / 2.0);
    if (off > half) return 0;
    return static_cast<uint8_t>(std::clamp(4 - static_cast<int32_t>(off / half * 3 + up / height), 1, 4));
  });
}

// Muzzle smoke: a grey puff that grows and thins out.
std::string SmokeFrames(int32_t width, int32_t height, int32_t frames) {
  return EffectFrames(width, height, frames, kSmokeColours, [=](double p, int32_t x, int32_t y) -> uint8_t {
    const double dx = (x - width / 2.0) / (width / 2.0), dy = (y - height / 2.0) / (height / 2.0);
    const double d = std::sqrt(dx * dx + dy * dy) / (0.4 + 0.6 * p);
    if (d >= 1) return 0;
    return static_cast<uint8_t>(std::clamp(3 - static_cast<int32_t>(p * 2 + d), 1, 3));
  });
}

// Splinters flying out from the middle: twelve short pieces on their rays, further out each frame.
std::string WoodFrames(int32_t width, int32_t height, int32_t frames) {
  return EffectFrames(width, height, frames, kWoodColours, [=](double p, int32_t x, int32_t y) -> uint8_t {
    const double dx = x - width / 2.0, dy = y - height / 2.0;
    const double d = std::sqrt(dx * dx + dy * dy), out = (0.15 + 0.8 * p) * width / 2;
    if (std::abs(d - out) > 6) return 0;
    const double ray = std::atan2(dy, dx) * 12 / (2 * 3.14159);
    return std::abs(ray - std::round(ray)) < 0.08 ? (std::abs(d - out) < 3 ? 2 : 1) : 0;
  });
}

}  // namespace

std::vector<MrgFixtureEntry> DemoSeaPictures() {
  // Seven rows of 17 pixels, one per kind of ball, each four frames of 21 pixels side by side: a round
  // iron ball whose glint turns with the frames as it spins; below them the shadow on the water. Colour 0
  // is the key: the sea shows round them.
  constexpr int32_t kCellWidth = 21, kCellHeight = 17, kFrames = 4, kKinds = 7;
  constexpr int32_t kWidth = kCellWidth * kFrames, kHeight = kCellHeight * (kKinds + 1);
  std::vector<uint16_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0);
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) {
      const int32_t frame = x / kCellWidth, kind = y / kCellHeight;
      const double dx = x % kCellWidth - 10.0, dy = y % kCellHeight - 8.0;
      uint16_t& pixel = pixels[static_cast<size_t>(y) * kWidth + x];
      if (kind == kKinds) {
        if (dx * dx / 49 + (dy - 4) * (dy - 4) / 9 <= 1) pixel = 0x0841;
        continue;
      }
      if (dx * dx + dy * dy > 36) continue;
      const double turn = frame * 3.14159 / 2;
      const double gx = dx + 3 * std::cos(turn), gy = dy + 3 * std::sin(turn);
      pixel = gx * gx + gy * gy <= 4 ? 0x8410 : 0x2945;
    }
  return {{"seaf64", MakePicture16Entry(kWidth, kHeight, pixels)}};
}

void WriteDemoSea(const ScratchDir& resources) {
  // Open water (code 80, its waves in three frames) over the whole map.
  TileMapFixture sea;
  sea.Resize(67, 50);
  for (TileRecord& tile : sea.tiles) tile.terrain = 80;
  WriteTileMaps(resources.Path(), {kDemoSeaScene}, sea);
  // The effects' frames stacked in one entry each, as the ship archives hold them: muzzle smoke, the
  // blasts on small and middle ships and the three splashes; flying wood, a large ship's blast and the
  // burning hits in the second archive.
  resources.Write("pic/DoxShip.mrg", MakeMrgArchive({{"Ammu01", SmokeFrames(70, 50, 9)},
                                                     {"Ammu02", BlastFrames(230, 210, 15, false)},
                                                     {"Ammu03", BlastFrames(250, 210, 18, false)},
                                                     {"BigW", SplashFrames(78, 105, 6)},
                                                     {"MinW", SplashFrames(58, 85, 6)},
                                                     {"SmlW", SplashFrames(23, 48, 6)}}));
  resources.Write("pic/DoxShip01.mrg", MakeMrgArchive({{"mwood", WoodFrames(248, 247, 6)},
                                                       {"bwood", WoodFrames(320, 320, 8)},
                                                       {"bfire3", BlastFrames(120, 180, 11, true)},
                                                       {"bfire5", BlastFrames(110, 110, 11, true)}}));
}

std::string DemoSeaText(const LoginScenarioValues& values, int32_t shots) {
  const auto own = static_cast<int32_t>(values.loginId);
  std::string text = SceneArrivalText(kDemoSeaScene, kDemoSeaOwnX, kDemoSeaOwnY, 2);
  text += "# The server's helm: each course the captain steers sails the own ship there.\n";
  text += "sail " + std::to_string(own) + " " + std::to_string(kDemoSeaOwnX) + " " +
          std::to_string(kDemoSeaOwnY) + "\n";
  text += "# The own ship, then two others.\n";
  text += ShipLine(BoardShipBody(own, 3, GB("海龙号"), {{4, 12, 50}, {7, 20, 100}, {10, 50, 80}}).Bytes());
  text += ShipLine(ShipListBody({{kDemoGunShip, 1, GB("飞鱼号"), 500, 500, 1300, 960},
                                 {kDemoSailingShip, 5, GB("白鹭号"), 800, 800, 760, 1180}})
                       .Bytes());
  text += "wait 500\n# The third ship sails west.\n";
  text += ShipLine(ShipMoveBody(kDemoSailingShip, -20, 0, 760, 1180, 300, 1180, 2).Bytes());
  // The gun ship aims where the helm has the own ship when the ball comes down (on the course it sails
  // as it fires), and the ball lands where the ship is by then: on it, or beside it.
  constexpr int32_t kFlightMs = 1200;
  // The place words of a send-aimed line: the ship's place and (dx, dy) more.
  const auto at = [](int32_t dx, int32_t dy) {
    return " @x+" + std::to_string(dx) + " @y+" + std::to_string(dy) + " ";
  };
  for (int32_t shot = 0; shot < shots; ++shot) {
    const auto ball = static_cast<uint16_t>(shot + 1);
    const bool hit = shot % 2 == 0;
    const int32_t dx = hit ? 0 : 60, dy = hit ? 0 : 50;
    // 186/51 and 52 with their places cut out: the bytes before the place and after it.
    const std::string fired = SeaShotBody(
        {.shipId = kDemoGunShip, .gun = 1, .ball = ball, .angle = 30, .slot = 1, .flightType = 1});
    text += "send-aimed " + std::to_string(kFlightMs) + " 186 " + ToHex(fired.substr(0, 8)) + at(dx, dy) +
            ToHex(fired.substr(12)) + "\n";
    text += "wait " + std::to_string(kFlightMs) + "\n";
    const std::string landed = SeaImpactBody(
        {.ball = ball, .hitShip = hit ? own : 0, .shipClass = static_cast<uint8_t>(hit ? 3 : 0)});
    text += "send-aimed 0 186 " + ToHex(landed.substr(0, 3)) + at(30000 + dx, 30000 + dy) +
            ToHex(landed.substr(7)) + "\n";
    text += "wait 800\n";
  }
  return text;
}
