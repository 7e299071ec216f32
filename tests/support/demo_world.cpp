// The demo world: its scene map, pictures, ground, bodies and scenario.
#include "support/demo_world.h"

#include "support/list_body_writers.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "common/format.h"
#include "common/message_fields.h"
#include "media/role_appearance.h"
#include "scene/event_pack.h"
#include "support/block_canvas.h"
#include "support/cart_file_writers.h"
#include "support/event_archive_writer.h"
#include "support/hex_bytes.h"
#include "support/house_piece_files.h"
#include "support/item_file_writer.h"
#include "support/jpeg_writer.h"
#include "support/list_body_writers.h"
#include "support/lzss_packer.h"
#include "support/org_rank_bodies.h"
#include "support/person_records.h"
#include "support/pet_bodies.h"
#include "support/picture_entries.h"
#include "support/recipe_file_writer.h"
#include "support/role_fixtures.h"
#include "support/scene_map_writer.h"
#include "support/sea_ship_files.h"

namespace {

constexpr uint16_t DemoRgb565(int r, int g, int b) {
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// An 8-bit picture from rows of characters: '.' is the key colour, every other character the colour
// the legend gives it.
std::string DemoPicture(const std::vector<std::string>& rows,
                        const std::vector<std::pair<char, uint16_t>>& legend) {
  Picture8Entry picture;
  picture.width = static_cast<int32_t>(rows.front().size());
  picture.height = static_cast<int32_t>(rows.size());
  picture.palette = {0};
  for (const auto& [c, colour] : legend) picture.palette.push_back(colour);
  std::vector<uint8_t> indices;
  for (const std::string& row : rows) {
    for (char c : row) {
      uint8_t index = 0;
      for (size_t i = 0; i < legend.size(); ++i) {
        if (legend[i].first == c) index = static_cast<uint8_t>(i + 1);
      }
      indices.push_back(index);
    }
  }
  picture.packed = PackPicture8Rows(indices, picture.width, picture.height);
  return picture.Bytes();
}

// A tree of 64 x 112 pixels: a round crown over a trunk.
std::string TreePicture() {
  std::vector<std::string> rows;
  for (int32_t y = 0; y < 112; ++y) {
    std::string row(64, '.');
    for (int32_t x = 0; x < 64; ++x) {
      const int32_t dx = x - 32, dy = y - 38;
      if (dx * dx + dy * dy < 30 * 30) row[static_cast<size_t>(x)] = (x + y) % 7 == 0 ? 'l' : 'g';
      if (y >= 60 && x >= 27 && x < 37) row[static_cast<size_t>(x)] = 't';
    }
    rows.push_back(row);
  }
  return DemoPicture(
      rows, {{'g', DemoRgb565(30, 110, 40)}, {'l', DemoRgb565(70, 160, 60)}, {'t', DemoRgb565(100, 60, 30)}});
}

// A house of 160 x 140 pixels: a red roof over white walls with a door and two windows.
std::string HousePicture() {
  std::vector<std::string> rows;
  for (int32_t y = 0; y < 140; ++y) {
    std::string row(160, '.');
    for (int32_t x = 0; x < 160; ++x) {
      char c = '.';
      if (y < 60 && std::abs(x - 80) <= y * 80 / 60) c = y % 8 == 0 ? 'd' : 'r';
      if (y >= 60 && x >= 12 && x < 148) c = 'w';
      if (y >= 95 && x >= 70 && x < 90) c = 'b';
      if (y >= 75 && y < 95 && ((x >= 28 && x < 52) || (x >= 108 && x < 132))) c = 'k';
      row[static_cast<size_t>(x)] = c;
    }
    rows.push_back(row);
  }
  return DemoPicture(rows, {{'r', DemoRgb565(170, 40, 30)},
                            {'d', DemoRgb565(120, 20, 20)},
                            {'w', DemoRgb565(230, 225, 210)},
                            {'b', DemoRgb565(90, 50, 20)},
                            {'k', DemoRgb565(60, 90, 140)}});
}

// The ground: grass with a sandy road across the map, a pond and the radar's field.
std::string DemoGroundJpeg() {
  std::vector<uint8_t> pixels(static_cast<size_t>(kDemoWorldWidth) * kDemoWorldHeight * 3);
  for (int32_t y = 0; y < kDemoWorldHeight; ++y) {
    for (int32_t x = 0; x < kDemoWorldWidth; ++x) {
      uint8_t* p = &pixels[(static_cast<size_t>(y) * kDemoWorldWidth + static_cast<size_t>(x)) * 3];
      const int32_t shade = ((x / 16 + y / 16) % 2) * 8 + ((x * 7 + y * 13) % 11);
      int r = 60 + shade, g = 130 + shade, b = 50;
      if (std::abs(y - 650 - (x - 800) / 8) < 40) r = 190 + shade, g = 170 + shade, b = 110;
      const int32_t px = x - 1200, py = y - 300;
      if (px * px + 2 * py * py < 120 * 120) r = 50, g = 90 + shade, b = 170;
      // The radar's resource field: ploughed furrows inside a straw rim, where the radar leads.
      const int32_t fx = x - kDemoRadarFieldX, fy = y - kDemoRadarFieldY;
      if (fx >= 0 && fy >= 0 && fx < kDemoRadarFieldWidth && fy < kDemoRadarFieldHeight) {
        const bool rim =
            fx < 3 || fy < 3 || fx >= kDemoRadarFieldWidth - 3 || fy >= kDemoRadarFieldHeight - 3;
        if (rim) {
          r = 230, g = 200, b = 90;
        } else {
          r = (fy / 4) % 2 != 0 ? 125 : 90, g = r / 2 + 10, b = 25;
        }
      }
      p[0] = static_cast<uint8_t>(r);
      p[1] = static_cast<uint8_t>(g);
      p[2] = static_cast<uint8_t>(b);
    }
  }
  const std::vector<uint8_t> jpeg = EncodeJpeg(pixels, kDemoWorldWidth, kDemoWorldHeight, 3, 85);
  return std::string(jpeg.begin(), jpeg.end());
}

// A body part of 24 x 84 pixels per frame: head, coat and legs that swing with the walking frame; a
// striking body thrusts a blade out to the side it faces (left for directions 1 to 3, right for the
// others), further out on every second frame. `top` is the frames' offset down from where the drawing
// counts it: 0 for a player's body, whose frames count from 56 pixels over the foot point. The body is as
// tall as the name plate expects (its lowest line ends 85 pixels over the foot point), so that the plate
// stands just over the head.
constexpr int32_t kDemoBodyHeight = 84;
PartEntryFixture DemoBody(uint16_t coat, bool walking, bool striking = false, int32_t top = 0) {
  PartEntryFixture part;
  part.palette = {0,
                  DemoRgb565(240, 200, 160),
                  coat,
                  DemoRgb565(40, 40, 60),
                  DemoRgb565(30, 20, 10),
                  DemoRgb565(220, 220, 235)};
  // A striking frame is wider by the blade's reach on each side.
  const int32_t reach = striking ? 20 : 0;
  for (int32_t d = 0; d < 8; ++d) {
    for (int32_t k = 0; k < 8; ++k) {
      PartFrameFixture f;
      f.width = 24 + 2 * reach;
      f.height = kDemoBodyHeight;
      f.x = -12 - reach;
      f.y = static_cast<int16_t>(top + 56 - kDemoBodyHeight);
      f.indices.assign(static_cast<size_t>(f.width) * kDemoBodyHeight, 0);
      const int32_t swing = walking ? (k % 4 < 2 ? 3 : -3) : 0;
      for (int32_t y = 0; y < kDemoBodyHeight; ++y) {
        for (int32_t x = 0; x < 24; ++x) {
          uint8_t c = 0;
          const int32_t dx = x - 12, dy = y - 11;
          if (dx * dx + dy * dy <= 64) c = 1;
          if (y < 8 && std::abs(dx) <= 7 && (d == 0 || d == 1 || d == 7)) c = 4;  // hair seen from behind
          if (y >= 21 && y < 58 && x >= 4 && x < 20) c = 2;
          if (y >= 58 && ((x >= 6 + swing && x < 11 + swing) || (x >= 13 - swing && x < 18 - swing))) c = 3;
          f.indices[static_cast<size_t>(y * f.width + x + reach)] = c;
        }
      }
      if (striking) {
        // The arm from the shoulder, then the blade, thrust out on the odd frames.
        const bool right = d == 0 || d >= 4;
        const int32_t length = k % 2 == 0 ? reach / 2 : reach;
        for (int32_t t = 0; t < 8 + length; ++t) {
          const int32_t x = right ? reach + 20 + t - 8 : reach + 4 - t + 7;
          if (x < 0 || x >= f.width) continue;
          for (int32_t y = 29; y < 33; ++y)
            f.indices[static_cast<size_t>(y * f.width + x)] = t < 8 ? uint8_t{1} : uint8_t{5};
        }
      }
      part.frames.push_back(f);
    }
  }
  return part;
}

// The demo's following pet (figure 20518): a round yellow creature of 22 x 20 pixels per frame with two
// ears, dark eyes on the faces seen from the front and feet that step while it walks.
PartEntryFixture DemoPetBody(bool walking) {
  PartEntryFixture part;
  part.palette = {0, DemoRgb565(240, 200, 40), DemoRgb565(30, 20, 10), DemoRgb565(200, 120, 20)};
  for (int32_t d = 0; d < 8; ++d) {
    for (int32_t k = 0; k < 8; ++k) {
      PartFrameFixture f;
      f.width = 22;
      f.height = 20;
      f.x = -11;
      f.y = 0;
      f.indices.assign(22 * 20, 0);
      const int32_t step = walking ? (k % 4 < 2 ? 1 : -1) : 0;
      const bool front = d >= 3 && d <= 5;
      for (int32_t y = 0; y < 20; ++y) {
        for (int32_t x = 0; x < 22; ++x) {
          uint8_t c = 0;
          const int32_t dx = x - 11, dy = y - 10;
          if (dx * dx + 2 * dy * dy <= 70) c = 1;
          if (y < 5 && (std::abs(x - 5) <= 1 || std::abs(x - 16) <= 1)) c = 3;  // the ears
          if (front && y == 8 && (x == 8 || x == 14)) c = 2;
          if (y >= 17 && ((x >= 6 + step && x < 9 + step) || (x >= 13 - step && x < 16 - step))) c = 3;
          f.indices[static_cast<size_t>(y * 22 + x)] = c;
        }
      }
      part.frames.push_back(f);
    }
  }
  return part;
}

std::string Hex(const std::string& bytes) {
  return ToHex(bytes);
}

// A 36 x 36 icon: a sword (a grey blade with a brown hilt) or a green bottle, on the key colour.
std::vector<uint16_t> DemoIconPixels(bool sword) {
  std::vector<uint16_t> pixels(36 * 36, 0);
  for (int32_t y = 0; y < 36; ++y) {
    for (int32_t x = 0; x < 36; ++x) {
      uint16_t& p = pixels[static_cast<size_t>(y * 36 + x)];
      if (sword) {
        if (x >= 16 && x <= 19 && y >= 3 && y <= 24) p = DemoRgb565(200, 200, 210);
        if (y >= 24 && y <= 26 && x >= 10 && x <= 25) p = DemoRgb565(150, 100, 40);
        if (x >= 16 && x <= 19 && y >= 27 && y <= 33) p = DemoRgb565(110, 70, 30);
      } else {
        if (x >= 15 && x <= 20 && y >= 4 && y <= 11) p = DemoRgb565(170, 120, 60);
        const int32_t dx = x - 18, dy = y - 22;
        if (dx * dx + dy * dy <= 100) p = DemoRgb565(40, 190, 80);
      }
    }
  }
  return pixels;
}

// The ground item's map picture: 36 x 36, a gold ring with a red stone on the key colour.
std::vector<uint16_t> DemoRingPixels() {
  std::vector<uint16_t> pixels(36 * 36, 0);
  for (int32_t y = 0; y < 36; ++y) {
    for (int32_t x = 0; x < 36; ++x) {
      const int32_t dx = x - 18, dy = y - 20, d = dx * dx + dy * dy;
      uint16_t& p = pixels[static_cast<size_t>(y * 36 + x)];
      if (d >= 8 * 8 && d <= 12 * 12)
        p = (x + y) % 5 == 0 ? DemoRgb565(255, 240, 150) : DemoRgb565(220, 180, 40);
      const int32_t sx = x - 18, sy = y - 7;
      if (sx * sx + sy * sy <= 16) p = DemoRgb565(200, 20, 40);
    }
  }
  return pixels;
}

std::string DemoIconPicture(bool sword) {
  return MakePlainPicture16Entry(36, 36, DemoIconPixels(sword));
}

std::string DemoRingPicture() {
  return MakePlainPicture16Entry(36, 36, DemoRingPixels());
}

// The item description's large picture ("jg" and the picture number): a 120 x 120 JPEG of the item's
// 36 x 36 icon drawn three times as large, centred on a dark blue-grey ground.
std::string DemoItemLargePicture(const std::vector<uint16_t>& icon) {
  constexpr int32_t kSide = 120, kScale = 3, kInset = (kSide - 36 * kScale) / 2;
  std::vector<uint8_t> pixels(static_cast<size_t>(kSide) * kSide * 3);
  for (int32_t y = 0; y < kSide; ++y) {
    for (int32_t x = 0; x < kSide; ++x) {
      const int32_t ix = (x - kInset) / kScale, iy = (y - kInset) / kScale;
      const bool inside = x >= kInset && y >= kInset && ix < 36 && iy < 36;
      const uint16_t c = inside ? icon[static_cast<size_t>(iy * 36 + ix)] : 0;
      uint8_t* p = &pixels[(static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 3];
      if (c == 0) {
        p[0] = kDemoItemPictureGround.r, p[1] = kDemoItemPictureGround.g, p[2] = kDemoItemPictureGround.b;
      } else {
        p[0] = static_cast<uint8_t>((c >> 11) << 3);
        p[1] = static_cast<uint8_t>(((c >> 5) & 63) << 2);
        p[2] = static_cast<uint8_t>((c & 31) << 3);
      }
    }
  }
  const std::vector<uint8_t> jpeg = EncodeJpeg(pixels, kSide, kSide, 3, 90);
  return std::string(jpeg.begin(), jpeg.end());
}

// The looks of a person of body model `model` standing at (x, y).
PersonLooks DemoPersonLooks(const std::string& name, uint8_t model, uint16_t x, uint16_t y, uint8_t facing) {
  PersonLooks l;
  l.x = x;
  l.y = y;
  l.facing = facing;
  l.name = name;
  l.secondRank = model;
  return l;
}

// --- The demo house: the room of house kind 1's ground floor ("23001", cells i 17..23 and j 18..25, the
// stairs on i 17..18, j 24..25) on a floor map of 960 x 640, where cell (i, j) has its centre at
// (432 + 48 (j - i), -304 + 16 (i + j)).
constexpr int32_t kDemoHouseFloorWidth = 960;
constexpr int32_t kDemoHouseFloorHeight = 640;
constexpr const char* kDemoHouseFloorMap = "23001";
constexpr double kDemoRoomI0 = 16.5, kDemoRoomI1 = 23.5, kDemoRoomJ0 = 17.5, kDemoRoomJ1 = 25.5;
constexpr double kDemoStairsI1 = 18.5, kDemoStairsJ0 = 23.5;
constexpr int32_t kDemoHouseWallHeight = 150;
// The own character's place in the room: cell (22, 23).
constexpr uint16_t kDemoHouseOwnX = 432 + 48 * (23 - 22);
constexpr uint16_t kDemoHouseOwnY = -304 + 16 * (22 + 23);
// The street door in the left wall over i 21.7..23.3, and the mat before it on cells (22, 18) and
// (23, 18), whose centres (240, 336) and (192, 352) the exit's rectangle (180..260, 320..360) holds.
constexpr double kDemoDoorI0 = 21.7, kDemoDoorI1 = 23.3;
constexpr int32_t kDemoDoorHeight = 105;
constexpr double kDemoMatI0 = 21.5, kDemoMatI1 = 23.5, kDemoMatJ1 = 18.5;
constexpr uint16_t kDemoHouseExitCellX = 9, kDemoHouseExitCellY = 16;
constexpr uint16_t kDemoHouseExitWidth = 80, kDemoHouseExitHeight = 40;
// The furniture: kind, picture and the far corner (i, j) of each piece.
struct DemoHousePiece {
  uint8_t kind;
  uint16_t picture;
  uint8_t i, j;
};
constexpr DemoHousePiece kDemoHouseBed{25, 501, 20, 23};     // a carved bed, 2 x 3 cells
constexpr DemoHousePiece kDemoHouseCarpet{70, 502, 22, 20};  // a carpet, 2 x 2, on the floor layer
constexpr DemoHousePiece kDemoHouseStall{17, 503, 17, 22};   // a buy stall, 1 x 1, by the window

// The cell coordinates of a point relative to a cell's centre (48 pixels a cell across, 16 down).
struct DemoHouseCellOffset {
  double i, j;
};
DemoHouseCellOffset DemoHouseOffsetAt(double dx, double dy) {
  const double u = dx / 48.0, v = dy / 16.0;
  return {(v - u) / 2, (v + u) / 2};
}

std::array<uint8_t, 3> DemoHouseFloorColour(int32_t x, int32_t y) {
  const DemoHouseCellOffset c = DemoHouseOffsetAt(x - 432.0, y + 304.0);
  const auto within = [](double value, double low, double high) { return value >= low && value < high; };
  if (within(c.i, kDemoRoomI0, kDemoRoomI1) && within(c.j, kDemoRoomJ0, kDemoRoomJ1)) {
    if (within(c.i, kDemoMatI0, kDemoMatI1) && c.j < kDemoMatJ1) {
      // The mat before the street door: green with a light border.
      const bool border = c.i < kDemoMatI0 + 0.12 || c.i >= kDemoMatI1 - 0.12 || c.j < kDemoRoomJ0 + 0.12 ||
                          c.j >= kDemoMatJ1 - 0.12;
      return border ? std::array<uint8_t, 3>{220, 200, 120} : std::array<uint8_t, 3>{40, 120, 60};
    }
    if (c.i < kDemoStairsI1 && c.j >= kDemoStairsJ0) {
      // The stairs: steps across j, darker the further up.
      const int32_t step = static_cast<int32_t>((c.j - kDemoStairsJ0) * 4);
      const uint8_t shade = static_cast<uint8_t>(70 + 12 * step);
      return {shade, static_cast<uint8_t>(shade * 3 / 4), static_cast<uint8_t>(shade / 2)};
    }
    // Boards along j, half a cell wide, each a little lighter or darker, with a seam between.
    const double board = c.i * 2;
    const int32_t n = static_cast<int32_t>(board);
    if (board - n < 0.06) return {95, 62, 34};
    const int32_t shade = (n * 37) % 5 * 6;
    return {static_cast<uint8_t>(168 + shade), static_cast<uint8_t>(118 + shade),
            static_cast<uint8_t>(68 + shade)};
  }
  // The walls stand on the room's two back edges: the right one on i = 16.5, the left one on j = 17.5.
  const double u = (x - 432.0) / 48.0;
  const double rightBase = 16 * (2 * kDemoRoomI0 + u) - 304, leftBase = 16 * (2 * kDemoRoomJ0 - u) - 304;
  const double rightJ = kDemoRoomI0 + u, leftI = kDemoRoomJ0 - u;
  const double rightUp = rightBase - y, leftUp = leftBase - y;
  const bool right = within(rightUp, 0, kDemoHouseWallHeight) && within(rightJ, kDemoRoomJ0, kDemoRoomJ1);
  const bool left = within(leftUp, 0, kDemoHouseWallHeight) && within(leftI, kDemoRoomI0, kDemoRoomI1);
  if (right) {
    if (rightUp < 12) return {110, 70, 40};
    // A window of three panes.
    if (within(rightJ, 20, 22.5) && within(rightUp, 60, 115)) {
      const bool bar =
          rightUp < 64 || rightUp >= 111 || std::abs(rightJ - 20.8) < 0.05 || std::abs(rightJ - 21.7) < 0.05;
      return bar ? std::array<uint8_t, 3>{100, 65, 35} : std::array<uint8_t, 3>{150, 190, 225};
    }
    return {228, 218, 196};
  }
  if (left) {
    // The street door: dark boards in a frame, with a brass knob on the side away from the corner.
    if (within(leftI, kDemoDoorI0, kDemoDoorI1) && leftUp < kDemoDoorHeight) {
      const bool frame =
          leftI < kDemoDoorI0 + 0.1 || leftI >= kDemoDoorI1 - 0.1 || leftUp >= kDemoDoorHeight - 6;
      if (frame) return {60, 36, 20};
      if (std::abs(leftI - (kDemoDoorI1 - 0.3)) < 0.07 && std::abs(leftUp - 50) < 4) return {230, 190, 70};
      return static_cast<int32_t>(leftI * 8) % 2 == 0 ? std::array<uint8_t, 3>{120, 70, 36}
                                                      : std::array<uint8_t, 3>{108, 62, 32};
    }
    if (leftUp < 12) return {100, 62, 36};
    // A hanging scroll.
    if (within(leftI, 19.6, 20.6) && within(leftUp, 45, 125)) {
      const bool edge = leftUp < 50 || leftUp >= 120 || leftI < 19.7 || leftI >= 20.5;
      return edge ? std::array<uint8_t, 3>{60, 40, 30} : std::array<uint8_t, 3>{236, 230, 208};
    }
    return {204, 192, 166};
  }
  return {34, 26, 22};
}

std::string DemoHouseFloorJpeg() {
  std::vector<uint8_t> pixels(static_cast<size_t>(kDemoHouseFloorWidth) * kDemoHouseFloorHeight * 3);
  for (int32_t y = 0; y < kDemoHouseFloorHeight; ++y) {
    for (int32_t x = 0; x < kDemoHouseFloorWidth; ++x) {
      const std::array<uint8_t, 3> colour = DemoHouseFloorColour(x, y);
      std::copy(colour.begin(), colour.end(),
                pixels.begin() + (static_cast<ptrdiff_t>(y) * kDemoHouseFloorWidth + x) * 3);
    }
  }
  const std::vector<uint8_t> jpeg = EncodeJpeg(pixels, kDemoHouseFloorWidth, kDemoHouseFloorHeight, 3, 90);
  return std::string(jpeg.begin(), jpeg.end());
}

std::string DemoHouseFloorBytes() {
  SceneMapFixture map;
  map.groundName = kDemoHouseFloorMap;
  map.mapWidth = kDemoHouseFloorWidth;
  map.mapHeight = kDemoHouseFloorHeight;
  map.rows = kDemoHouseFloorHeight / 20;
  map.columns = kDemoHouseFloorWidth / 20;
  return map.Bytes();
}

// A block of a piece: its cells relative to the far corner (i and j from .. to), its height in pixels
// (from .. to), and the legend characters of its top and its left and right sides.
struct DemoHouseBox {
  double i0, i1, j0, j1;
  int32_t z0, z1;
  char top, left, right;
};

// A piece picture of w x h pixels whose left edge lies `left` pixels from the far corner's centre and
// whose bottom is the corner's lowest point; the blocks drawn back to front, each pixel showing the
// highest point of a block over it.
std::string DemoHousePiecePicture(int32_t w, int32_t h, int32_t left, const std::vector<DemoHouseBox>& boxes,
                                  const std::vector<std::pair<char, uint16_t>>& legend) {
  std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
  for (const DemoHouseBox& box : boxes) {
    for (int32_t py = 0; py < h; ++py) {
      for (int32_t px = 0; px < w; ++px) {
        const double dx = left + px, dy = 16 - h + py;
        for (int32_t z = box.z1; z >= box.z0; --z) {
          const DemoHouseCellOffset c = DemoHouseOffsetAt(dx, dy + z);
          if (c.i < box.i0 || c.i >= box.i1 || c.j < box.j0 || c.j >= box.j1) continue;
          const char side = dx < 48 * (box.j1 - box.i1) ? box.left : box.right;
          rows[static_cast<size_t>(py)][static_cast<size_t>(px)] = z == box.z1 ? box.top : side;
          break;
        }
      }
    }
  }
  return DemoPicture(rows, legend);
}

// The carved bed (anchor 1, centred): a dark headboard at the back, the frame, the mattress, a pillow
// and a red blanket.
std::string DemoHouseBedPicture() {
  return DemoHousePiecePicture(288, 164, -144,
                               {{-1.5, 0.5, -2.5, -2.3, 0, 80, 'H', 'h', 'k'},
                                {-1.45, 0.45, -2.3, 0.45, 0, 22, 'W', 'w', 'd'},
                                {-1.4, 0.4, -2.3, 0.4, 22, 32, 'M', 'm', 'n'},
                                {-1.2, 0.2, -2.2, -1.7, 32, 40, 'P', 'p', 'p'},
                                {-1.42, 0.42, -1.4, 0.42, 22, 35, 'R', 'r', 's'}},
                               {{'H', DemoRgb565(90, 45, 25)},
                                {'h', DemoRgb565(70, 35, 20)},
                                {'k', DemoRgb565(55, 28, 15)},
                                {'W', DemoRgb565(140, 80, 40)},
                                {'w', DemoRgb565(115, 65, 32)},
                                {'d', DemoRgb565(95, 52, 26)},
                                {'M', DemoRgb565(240, 232, 210)},
                                {'m', DemoRgb565(210, 200, 178)},
                                {'n', DemoRgb565(190, 180, 160)},
                                {'P', DemoRgb565(250, 250, 245)},
                                {'p', DemoRgb565(215, 215, 210)},
                                {'R', DemoRgb565(190, 40, 45)},
                                {'r', DemoRgb565(150, 28, 35)},
                                {'s', DemoRgb565(125, 22, 30)}});
}

// The carpet (anchor 1, centred, flat): a gold border round a red field with a gold centre.
std::string DemoHouseCarpetPicture() {
  return DemoHousePiecePicture(192, 66, -96,
                               {{-1.45, 0.45, -1.45, 0.45, 0, 1, 'G', 'g', 'g'},
                                {-1.25, 0.25, -1.25, 0.25, 0, 2, 'R', 'r', 'r'},
                                {-0.75, -0.25, -0.75, -0.25, 0, 3, 'G', 'g', 'g'}},
                               {{'G', DemoRgb565(215, 175, 60)},
                                {'g', DemoRgb565(170, 135, 40)},
                                {'R', DemoRgb565(150, 30, 40)},
                                {'r', DemoRgb565(120, 22, 30)}});
}

// The buy stall (anchor 0, one cell): a counter with two crates and a banner on a pole at the back.
std::string DemoHouseStallPicture() {
  return DemoHousePiecePicture(96, 124, -48,
                               {{-0.5, -0.4, -0.5, -0.4, 0, 92, 'O', 'o', 'o'},
                                {-0.5, -0.42, -0.4, 0.3, 68, 92, 'B', 'B', 'b'},
                                {-0.45, 0.45, -0.45, 0.45, 0, 38, 'C', 'c', 'e'},
                                {-0.35, 0.0, -0.35, 0.0, 38, 52, 'X', 'x', 'y'},
                                {0.05, 0.4, -0.2, 0.3, 38, 48, 'X', 'x', 'y'}},
                               {{'O', DemoRgb565(80, 50, 30)},
                                {'o', DemoRgb565(60, 38, 22)},
                                {'B', DemoRgb565(40, 120, 70)},
                                {'b', DemoRgb565(30, 90, 52)},
                                {'C', DemoRgb565(176, 120, 62)},
                                {'c', DemoRgb565(140, 92, 48)},
                                {'e', DemoRgb565(118, 76, 40)},
                                {'X', DemoRgb565(220, 190, 110)},
                                {'x', DemoRgb565(180, 150, 80)},
                                {'y', DemoRgb565(150, 122, 64)}});
}

// The house piece files with the demo's three pieces (each one picture on its far corner) and their
// pictures beside the fixture set.
void WriteDemoHousePieces(const ScratchDir& resources) {
  std::vector<PieceAttributeFixture> attributes = HousePieceAttributes();
  attributes.push_back({kDemoHouseBed.picture, 1, 1, 0});
  attributes.push_back({kDemoHouseCarpet.picture, 1, 1, 0});
  attributes.push_back({kDemoHouseStall.picture, 0, 1, 0});
  std::vector<PieceDefinitionFixture> kinds = HousePieceDefinitions();
  for (const DemoHousePiece& piece : {kDemoHouseBed, kDemoHouseCarpet, kDemoHouseStall})
    kinds[piece.kind].cells = {{static_cast<int16_t>(piece.picture), 0, 0}};
  std::vector<MrgFixtureEntry> pictures = HousePieceArchiveEntries();
  pictures.push_back({Format("t%05u", static_cast<unsigned>(kDemoHouseBed.picture)), DemoHouseBedPicture()});
  pictures.push_back(
      {Format("t%05u", static_cast<unsigned>(kDemoHouseCarpet.picture)), DemoHouseCarpetPicture()});
  pictures.push_back(
      {Format("t%05u", static_cast<unsigned>(kDemoHouseStall.picture)), DemoHouseStallPicture()});
  resources.Write("pic/Zeb_Kbjs.pkb", MakePieceAttributeFile(attributes));
  resources.Write("pic/Zeb_Kcbs.pkb", MakePieceDefinitionFile(kinds));
  resources.Write("pic/HomeObj.mrg", MakeMrgArchive(pictures));
}

// A figure part whose frames all show one drawing of w x h pixels centred on the figure's point: `paint`
// gives each pixel's palette index (0 the key colour). Packed once, as every frame is the same.
PartEntryFixture DemoDrawnFigure(int32_t perDirection, uint16_t w, uint16_t h, std::vector<uint16_t> palette,
                                 const std::function<uint8_t(int32_t x, int32_t y)>& paint) {
  PartEntryFixture part;
  part.palette = std::move(palette);
  PartFrameFixture f;
  f.x = static_cast<int16_t>(-w / 2);
  f.y = static_cast<int16_t>(-h / 2);
  f.width = w;
  f.height = h;
  f.indices.assign(size_t{w} * h, 0);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) f.indices[static_cast<size_t>(y * w + x)] = paint(x, y);
  const std::vector<uint8_t> packed = LzssPack(f.indices, false);
  for (int32_t k = 0; k < 8 * perDirection; ++k) {
    part.frames.push_back(f);
    part.packedOf[k] = std::string(packed.begin(), packed.end());
  }
  return part;
}

// A ship of the sea's figures: a hull of its colour with a dark rail, a mast with a cream sail and a red
// pennant, drawn in the box the plain hull filled.
std::string DemoShipFigure(uint16_t w, uint16_t h, uint16_t hull) {
  return DemoDrawnFigure(
             4, w, h, {0, hull, DemoRgb565(50, 35, 25), DemoRgb565(235, 225, 195), DemoRgb565(200, 40, 30)},
             [w, h](int32_t x, int32_t y) -> uint8_t {
               const int32_t deck = h * 3 / 5, mast = w / 2;
               if (y >= deck) {
                 // The hull narrows towards the keel.
                 const int32_t inset = (y - deck) * w / (4 * (h - deck + 1));
                 if (x < inset || x >= w - inset) return 0;
                 return y < deck + 3 ? 2 : 1;
               }
               if (std::abs(x - mast) <= 1 && y >= h / 10) return 2;
               if (y >= h / 10 && y < h / 10 + 8 && x > mast + 1 && x < mast + 14) return 4;
               const int32_t sailTop = h / 5, half = (y - sailTop) * w / (3 * (deck - sailTop + 1));
               if (y >= sailTop && y < deck - 4 && std::abs(x - mast) <= half + 4) return 3;
               return 0;
             })
      .Bytes();
}

// A carriage of the public transport: a body of its colour under a darker roof, a row of light windows,
// a door and two dark wheels, in the box the plain body filled.
std::string DemoCarriageFigure(uint16_t w, uint16_t h, uint16_t body) {
  const uint16_t roof = static_cast<uint16_t>((body >> 1) & 0x7BEF);
  return DemoDrawnFigure(8, w, h, {0, body, roof, DemoRgb565(170, 210, 230), DemoRgb565(30, 30, 30)},
                         [w, h](int32_t x, int32_t y) -> uint8_t {
                           const int32_t wheelY = h - 10, r = 9;
                           for (int32_t cx : {w / 5, w - w / 5}) {
                             const int32_t dx = x - cx, dy = y - wheelY;
                             if (dx * dx + dy * dy <= r * r) return 4;
                           }
                           if (y >= h - 6) return 0;
                           if (y < 8) return x >= 2 && x < w - 2 ? 2 : 0;
                           if (y >= 12 && y < 26 && x % 20 >= 4 && x % 20 < 16 && x >= 4 && x < w - 4)
                             return 3;
                           return 1;
                         })
      .Bytes();
}

// A signpost of the demo world: a board with its name in the block font on a post, 8-bit with the key
// colour round it.
std::string DemoSignPicture(const std::string& label) {
  Canvas probe(1, 1, kInk);
  const int board = probe.TextWidth(label, 1) + 10;
  Canvas c(board, 34, {0, 0, 0});
  c.Fill(board / 2 - 2, 16, 4, 18, {110, 70, 35});
  c.Fill(0, 0, board, 16, {150, 100, 50});
  c.Frame(0, 0, board, 16, 1, kGold);
  c.Text(5, 4, label, 1, kPaper);
  return c.Paletted8Entry();
}

constexpr uint16_t kDemoSignHeight = 34;

std::string DemoSignName(size_t spot) {
  return "DemoSign" + std::to_string(spot);
}

// The event answer (message 111) that the own person's walking onto spot `event` sends: the map word of
// the demo scene and the event word, the sum and the sequence number between them matching any bytes.
std::string DemoSpotTrigger(int32_t event) {
  const std::string map = Hex(Int16ToLeBytes(kDemoWorldScene));
  return "6F ?? ?? ?? ?? " + map + " ?? ?? ?? ?? " + Hex(Int16ToLeBytes(static_cast<uint16_t>(event)));
}

// The event of the radar's resource field, after those of the spots.
int32_t DemoRadarFieldEvent() {
  return static_cast<int32_t>(DemoSpots().size()) + 1;
}

// A scenario text's server messages as standing replies to `trigger` (its own standing replies kept,
// its waits and comments left out): the same messages, sent when the player asks for them.
std::string AsRepliesTo(const std::string& trigger, const std::string& text) {
  std::istringstream lines(text);
  std::string out;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("send ", 0) == 0) out += "reply " + trigger + " : " + line.substr(5) + "\n";
    if (line.rfind("reply ", 0) == 0) out += line + "\n";
  }
  return out;
}

}  // namespace

LoginScenarioValues DemoLoginValues() {
  OwnCharacterValues c;
  c.energy = 100;
  c.health = 200;
  c.spirit = 100;
  // The character arrives tired, so that the inn's rest fills its pools for all to see.
  c.energyNow = 40;
  c.healthNow = 90;
  c.spiritNow = 35;
  c.innerForce = 50;
  c.strength = kDemoAttributes[0];
  c.courage = kDemoAttributes[1];
  c.insight = kDemoAttributes[2];
  c.fortune = kDemoAttributes[3];
  c.composure = kDemoAttributes[4];
  c.agility = kDemoAttributes[5];
  c.constitution = kDemoAttributes[6];
  c.satiety = 100;
  c.thirst = 100;
  c.attack = 30;
  c.defence = 25;
  // What the worn sword weighs, and five times the strength plus three times the constitution.
  c.load = 3;
  c.maxLoad = static_cast<uint16_t>(c.strength * 5 + c.constitution * 3);
  c.sex = 1;
  c.birthMonth = kDemoBirthMonth;
  c.birthDay = kDemoBirthDay;
  LoginScenarioValues values;
  values.secondName = GB("游侠");
  values.character = c;
  return values;
}

std::string DemoOwnLooksText(const LoginScenarioValues& values, uint16_t scene, uint16_t x, uint16_t y) {
  PersonLooks looks = DemoPersonLooks(values.characterName, 1, x, y, 4);
  looks.secondName = values.secondName;
  return "# The own person's looks.\nsend 48 " +
         Hex(PersonHeaderBytes(static_cast<int32_t>(values.loginId), scene) + AppearanceRecordBytes(looks)) +
         "\n";
}

std::string DemoPersonsEnterText(const std::vector<DemoPerson>& persons, uint16_t scene) {
  std::string entering;
  for (const DemoPerson& p : persons)
    entering +=
        PersonHeaderBytes(p.id, scene) + AppearanceRecordBytes(DemoPersonLooks(p.name, p.model, p.x, p.y, 4));
  return "# Persons enter.\nsend 2 " + Hex(entering) + "\n";
}

std::vector<MrgFixtureEntry> DemoFigureEntries(int32_t figure, Rgb coat, bool acting) {
  const std::string name = "role\\" + Format("%04d", figure);
  const uint16_t colour = DemoRgb565(coat.r, coat.g, coat.b);
  // A non-player figure's frames count from 68 pixels over the foot point (a player's from 56): 12
  // pixels lower, its feet stand on the point as a player's do, in the world and on a battle cell.
  constexpr int32_t kFigureTop = 12;
  std::vector<MrgFixtureEntry> entries = {{name + "s.cp", DemoBody(colour, false, false, kFigureTop).Bytes()},
                                          {name + "w.cp", DemoBody(colour, true, false, kFigureTop).Bytes()}};
  if (acting) entries.push_back({name + "a.cp", DemoBody(colour, false, false, kFigureTop).Bytes()});
  return entries;
}

std::string DemoWorldSceneBytes() {
  SceneMapFixture map;
  map.groundName = "demo";
  map.mapWidth = kDemoWorldWidth;
  map.mapHeight = kDemoWorldHeight;
  map.rows = static_cast<uint16_t>(kDemoWorldHeight / 20);
  map.columns = static_cast<uint16_t>(kDemoWorldWidth / 20);
  // The house's walls block the cells under them.
  for (int32_t row = 16; row < 19; ++row)
    for (int32_t column = 20; column < 27; ++column) map.blocked.emplace_back(row, column);
  const auto element = [](const char* name, uint16_t w, uint16_t h, uint16_t x, uint16_t bottom) {
    return SceneMapElementFixture{.pictureName = name,
                                  .frameWidth = w,
                                  .frameHeight = h,
                                  .x = x,
                                  .y = static_cast<uint16_t>(bottom - h),
                                  .sortRow = static_cast<int16_t>(bottom / 20 - 1)};
  };
  // The house stands north-west, off the walks between the spots.
  map.layers[1] = {element("DemoHouse", 160, 140, 380, 380)};
  const std::pair<uint16_t, uint16_t> trees[] = {{400, 560}, {500, 800},  {980, 500}, {1060, 820},
                                                 {300, 700}, {1200, 760}, {700, 900}, {860, 340}};
  for (const auto& [x, bottom] : trees) map.layers[1].push_back(element("DemoTree", 64, 112, x, bottom));
  // The calm world's signposts, each with its foot in the middle of its spot: a click on the foot walks
  // onto the spot.
  const std::vector<DemoSpot>& spots = DemoSpots();
  for (size_t i = 0; i < spots.size(); ++i) {
    const DemoSpot& spot = spots[i];
    const std::string name = DemoSignName(i);
    const uint16_t width = static_cast<uint16_t>(Canvas(1, 1, kInk).TextWidth(spot.label, 1) + 10);
    map.layers[1].push_back(SceneMapElementFixture{.pictureName = name,
                                                   .frameWidth = width,
                                                   .frameHeight = kDemoSignHeight,
                                                   .x = static_cast<uint16_t>(spot.x - width / 2),
                                                   .y = static_cast<uint16_t>(spot.y - kDemoSignHeight),
                                                   .sortRow = static_cast<int16_t>(spot.y / 20 - 1)});
  }
  return map.Bytes();
}

std::vector<MrgFixtureEntry> DemoWorldPictures() {
  std::vector<MrgFixtureEntry> pictures = {{"DemoHouse", HousePicture()}, {"DemoTree", TreePicture()}};
  const std::vector<DemoSpot>& spots = DemoSpots();
  for (size_t i = 0; i < spots.size(); ++i)
    pictures.push_back({DemoSignName(i), DemoSignPicture(spots[i].label)});
  return pictures;
}

// A person's shadow of 24 x 6 pixels per frame: a dark oval at the feet, the same in every frame.
PartEntryFixture DemoShadow() {
  PartEntryFixture part;
  part.palette = {0, DemoRgb565(30, 40, 25)};
  for (int32_t d = 0; d < 8; ++d) {
    for (int32_t k = 0; k < 8; ++k) {
      PartFrameFixture f;
      f.width = 24;
      f.height = 6;
      f.x = -12;
      f.y = 0;
      f.indices.assign(24 * 6, 0);
      for (int32_t y = 0; y < 6; ++y) {
        for (int32_t x = 0; x < 24; ++x) {
          const int32_t dx = x - 12, dy = 2 * (y - 3);
          if (dx * dx + 4 * dy * dy <= 120) f.indices[static_cast<size_t>(y * 24 + x)] = 1;
        }
      }
      part.frames.push_back(f);
    }
  }
  return part;
}

std::vector<MrgFixtureEntry> DemoBodyEntries(int32_t model) {
  const uint16_t coat = model == 1 ? DemoRgb565(40, 70, 170) : DemoRgb565(170, 40, 60);
  const std::string prefix = "role\\m" + std::to_string(model) + "0000.cp";
  // The shadows the renderer asks for beside the bodies ("role\b10s.cp1" for model 1).
  const std::string shadow = "role\\b" + std::to_string(model) + "0s.cp";
  const std::string shadowBytes = DemoShadow().Bytes();
  // Pose 2, in which a team battle draws its heroes' persons, stands as pose 7 does; pose 5 is the
  // battle's plain blow, pose 4 its other strikes and pose 3 a team battle hero's blows and arts.
  const std::string standing = DemoBody(coat, false).Bytes();
  const std::string striking = DemoBody(coat, false, true).Bytes();
  return {{prefix + "1", DemoBody(coat, true).Bytes()},
          {prefix + "2", standing},
          {prefix + "3", striking},
          {prefix + "4", striking},
          {prefix + "5", striking},
          {prefix + "7", standing},
          {shadow + "1", shadowBytes},
          {shadow + "2", shadowBytes},
          {shadow + "3", shadowBytes},
          {shadow + "4", shadowBytes},
          {shadow + "5", shadowBytes},
          {shadow + "7", shadowBytes}};
}

namespace {

// The clock's background, drawn 250 x 60 at the panel's (548, -66): a framed box round the time (which
// stands at (142, 24) in it) and nothing else, so that what lies under the rest (the dice table's LEAVE)
// stays in view.
std::string DemoClockBackground(uint16_t fill, uint16_t frame) {
  constexpr int32_t kWidth = 250, kHeight = 60;
  constexpr int32_t kBoxLeft = 134, kBoxTop = 18, kBoxRight = 204, kBoxBottom = 46;
  std::vector<uint16_t> pixels(static_cast<size_t>(kWidth * kHeight), 0);  // 0: see-through
  for (int32_t y = kBoxTop; y < kBoxBottom; ++y) {
    for (int32_t x = kBoxLeft; x < kBoxRight; ++x) {
      const bool edge = x < kBoxLeft + 2 || x >= kBoxRight - 2 || y < kBoxTop + 2 || y >= kBoxBottom - 2;
      pixels[static_cast<size_t>(y * kWidth + x)] = edge ? frame : fill;
    }
  }
  return MakePicture16Entry(kWidth, kHeight, pixels);
}

}  // namespace

std::vector<MrgFixtureEntry> DemoPanelPictures() {
  const uint16_t wood = DemoRgb565(90, 60, 40), dark = DemoRgb565(50, 35, 25);
  return {{"zav009", MakeHalvesPicture16Entry(160, 108, wood, wood)},
          {"zav010", MakeHalvesPicture16Entry(160, 66, dark, dark)},
          {"zav022", MakeHalvesPicture16Entry(4, 4, DemoRgb565(200, 170, 90), DemoRgb565(200, 170, 90))},
          {"zav016", MakeHalvesPicture16Entry(136, 15, DemoRgb565(200, 40, 40), DemoRgb565(120, 20, 20))},
          {"zav017", MakeHalvesPicture16Entry(136, 15, DemoRgb565(40, 80, 200), DemoRgb565(20, 40, 120))},
          {"zav014", MakeHalvesPicture16Entry(136, 15, DemoRgb565(40, 170, 60), DemoRgb565(20, 90, 30))},
          {"zav015", MakeHalvesPicture16Entry(136, 15, DemoRgb565(220, 190, 40), DemoRgb565(120, 100, 20))},
          {"zav008", DemoClockBackground(dark, wood)}};
}

void WriteDemoWorld(const ScratchDir& resources) {
  // The demo scene and the room of the own house, each with its ground.
  resources.Write("dat/WSG4.dat", MakeMrgArchive({{std::to_string(kDemoWorldScene), DemoWorldSceneBytes()},
                                                  {kDemoHouseFloorMap, DemoHouseFloorBytes()}}));
  resources.Write("pic/Scene2.mrg", MakeMrgArchive(DemoWorldPictures()));
  resources.Write("pic/SceneBG.mrg",
                  MakeMrgArchive({{"demo", DemoGroundJpeg()}, {kDemoHouseFloorMap, DemoHouseFloorJpeg()}}));
  WriteDemoHousePieces(resources);
  resources.Write("role/boy01.mrg", MakeMrgArchive(DemoBodyEntries(1)));
  resources.Write("role/boy03.mrg", MakeMrgArchive(DemoBodyEntries(3)));
  // The demo's items carry Chinese names, as the game's do: the text renderer breaks a line before any
  // glyph that passes its width, so a Latin name in a prompt or a notice would break mid-word.
  resources.Write("dat/item3.dat", SampleItemFile({.sword = GB("青钢剑"),
                                                   .antidote = GB("解毒丹"),
                                                   .swordDescription = GB("一把锋利的剑")}));
  // The item lying on the ground: its definition in the second item file, its picture in the item archive.
  ItemDefinition ring = MakeItemDefinition(kDemoGroundItem, GB("翡翠戒指"));
  ring.ItemKind = 1;
  ring.PictureNumber = kDemoGroundItem;
  ring.AppearanceEntry.assign("gi" + std::to_string(kDemoGroundItem));
  // The two bonus prizes the server offers after the jail.
  resources.Write("dat/item4.dat",
                  ScrambledItemRecords({ring, MakeItemDefinition(kDemoFirstPrize, GB("玉葫芦")),
                                        MakeItemDefinition(kDemoSecondPrize, GB("丝绸扇"))}));
  // A small recipe catalogue, so that the composition windows find their file.
  resources.Write("dat/cmpnent.dat", SampleRecipeFile());
  // The icons ("bm" and the picture number) of the ring, the antidotes (picture 0) and the sword (501),
  // which the bag and the shop show, and their large pictures ("jg"), which the item description shows
  // in its upper left beside the description text.
  resources.Write("pic/items.mrg",
                  MakeMrgArchive({{"gi" + std::to_string(kDemoGroundItem), DemoRingPicture()},
                                  {"bm00130", DemoRingPicture()},
                                  {"bm00000", DemoIconPicture(false)},
                                  {"bm00501", DemoIconPicture(true)},
                                  {"jg00130", DemoItemLargePicture(DemoRingPixels())},
                                  {"jg00000", DemoItemLargePicture(DemoIconPixels(false))},
                                  {"jg00501", DemoItemLargePicture(DemoIconPixels(true))}}));
  // A guard (NPC 101 of the installation's NPC table) stands near the own character's arrival point; its
  // time window starts and ends in the same period, so it is never hidden.
  MapObjectFileFixture objects;
  objects.objects.push_back({.number = 1,
                             .cellX = (kDemoOwnX + 120) / 20,
                             .cellY = (kDemoOwnY - 40) / 20,
                             .dir = 4,
                             .id = 101,
                             .name = "Guard",
                             .objType = 2,
                             .bytesA = {0, 0, 0, 2, 0},
                             .bytesB = {0, 0, 0, 2, 0}});
  // The shop: a plain object whose event 0 opens the shop (map effect 10).
  objects.objects.push_back({.number = 2,
                             .cellX = kDemoShopX / 20 - 1,
                             .cellY = kDemoOwnY / 20 - 1,
                             .name = "Shop",
                             .objType = 0,
                             .width = 40,
                             .height = 40,
                             .events = {0}});
  // The calm world's spots: event k (1..) of spot k - 1 answers the server (effect kind 22), which sends
  // what the spot names, and steps back like the shop.
  const std::vector<DemoSpot>& spots = DemoSpots();
  for (size_t i = 0; i < spots.size(); ++i) {
    objects.objects.push_back({.number = static_cast<uint16_t>(3 + i),
                               .cellX = spots[i].x / 20 - 1,
                               .cellY = spots[i].y / 20 - 1,
                               .name = spots[i].label,
                               .objType = 0,
                               .width = 40,
                               .height = 40,
                               .events = {static_cast<int32_t>(1 + i)}});
  }
  // The radar's resource: a field without a sign, whose event answers the server like a spot's.
  objects.objects.push_back({.number = static_cast<uint16_t>(3 + spots.size()),
                             .cellX = kDemoRadarFieldX / 20,
                             .cellY = kDemoRadarFieldY / 20,
                             .name = "Resource",
                             .objType = 0,
                             .width = kDemoRadarFieldWidth,
                             .height = kDemoRadarFieldHeight,
                             .events = {DemoRadarFieldEvent()}});
  // The house's street door: the mat before it (object set 23001 of house kind 1's ground floor), whose
  // event leaves the house (effect kind 19, function 58).
  MapObjectFileFixture house;
  house.objects.push_back({.number = 1,
                           .cellX = kDemoHouseExitCellX,
                           .cellY = kDemoHouseExitCellY,
                           .name = "Door",
                           .objType = 0,
                           .width = kDemoHouseExitWidth,
                           .height = kDemoHouseExitHeight,
                           .events = {0}});
  EventScriptFixture leave;
  leave.events.push_back({.name = "door", .status = 1, .effects = {0}});
  leave.effects.push_back(TLir_Effect{.Kind = 19, .Code = 58});
  const int32_t houseObjects = std::stoi(kDemoHouseFloorMap);
  WritePackedArchive(
      resources, "pic/NpcMrg3.mrg",
      {{MapEntryName(kDemoWorldScene), objects.Bytes()}, {MapEntryName(houseObjects), house.Bytes()}});
  // Once the shop closes, effect 1 puts the character back where it arrived: the object fires while the
  // character stands on it, so without the step back a closed shop would open again at once.
  EventScriptFixture shop;
  shop.events.push_back({.name = "shop", .status = 1, .effects = {0, 1}});
  shop.effects.push_back(TLir_Effect{.Kind = 10, .Code = kDemoShopNumber});
  shop.effects.push_back(TLir_Effect{
      .Kind = 3, .SceneId = kDemoWorldScene, .CellX = kDemoOwnX / 20, .CellY = kDemoOwnY / 20, .Facing = 4});
  for (size_t i = 0; i < spots.size(); ++i) {
    const int32_t answer = static_cast<int32_t>(shop.effects.size());
    shop.events.push_back({.name = "spot", .status = 1, .effects = {answer, 1}});
    shop.effects.push_back(TLir_Effect{.Kind = 22});
  }
  // The resource field answers and steps back likewise, so that it fires once however long the
  // character would stand on it.
  shop.events.push_back(
      {.name = "resource", .status = 1, .effects = {static_cast<int32_t>(shop.effects.size()), 1}});
  shop.effects.push_back(TLir_Effect{.Kind = 22});
  WritePackedArchive(
      resources, "pic/EvtMrg3.mrg",
      {{MapEntryName(kDemoWorldScene), shop.Bytes()}, {MapEntryName(houseObjects), leave.Bytes()}});
  // The guard's body: NPC 101 shows figure 102, standing ("s") and walking ("w"), in the first NPC archive;
  // the smith (NPC 205, figure 206), who only fights in the demo's arena, wears an orange coat.
  std::vector<MrgFixtureEntry> figures = DemoFigureEntries(102, Rgb{120, 120, 130});
  for (MrgFixtureEntry& entry : DemoFigureEntries(206, Rgb{230, 130, 20}))
    figures.push_back(std::move(entry));
  figures.push_back({"role\\20518s.cp", DemoPetBody(false).Bytes()});
  figures.push_back({"role\\20518w.cp", DemoPetBody(true).Bytes()});
  // The ships of the demo's sea share the archive, drawn as ships in the boxes of the plain hulls.
  for (MrgFixtureEntry& entry : ShipFigureEntries(DemoShipFigure)) figures.push_back(std::move(entry));
  // So do the carriages of the demo's public transport (the ferry's figure is a ship's, already there).
  for (MrgFixtureEntry& entry : VehicleFigureEntries(DemoCarriageFigure)) {
    const auto same = [&entry](const MrgFixtureEntry& held) { return held.name == entry.name; };
    if (std::none_of(figures.begin(), figures.end(), same)) figures.push_back(std::move(entry));
  }
  resources.Write("role/NPC.mrg", MakeMrgArchive(figures));
}

const std::vector<DemoPerson>& DemoPersons() {
  static const std::vector<DemoPerson> persons = {
      {5001, 3, 700, 600, 980, 640, "Lotus"}, {5002, 1, 900, 700, 620, 690, "Pine"},
      {5003, 3, 560, 560, 600, 760, "Crane"}, {5004, 1, 1000, 560, 1040, 740, "Willow"},
      {5005, 1, 640, 620, 760, 560, "Stone"},
  };
  return persons;
}

const std::vector<DemoSpot>& DemoSpots() {
  // On a ring round the arrival point (800, 620), with the shop (640, 620) and the ground item inside it:
  // the straight walk from the arrival point to any spot, and from a spot to its neighbours on the ring,
  // passes no other spot, and all of them show in the view at arrival.
  static const std::vector<DemoSpot> spots = {
      {"INN", 1120, 540, "send 139 " + Hex(Int32ToLeBytes(50)) + "\n" + DemoInnRestReplies()},
      {"TUTORS", 1080, 420, DemoTutorListText()},
      {"JAIL", 960, 380, DemoJailText()},
      {"HOME", 800, 360, DemoHouseText(0, DemoLoginValues())},
      {"MALL", 640, 380, DemoMallText()},
      // South-south-west, right of the chat panel, whose lines pile up over the screen's left side.
      {"PRIZES", 720, 760, DemoPrizeText()},
      {"SAFE BOX", 480, 680, DemoSafeBoxListText()},
      {"STORAGE", 620, 700, DemoSafeBoxStorageText()},
      {"POINTS", 800, 740, DemoAttributePointsText()},
      {"RADAR", 980, 700, DemoRadarText()},
      {"RANKS", 1100, 660, DemoOrgRankText()},
  };
  return spots;
}

std::string DemoCalmWorldText(const LoginScenarioValues& values, int32_t walks) {
  std::string text = DemoShopText();
  text += "# The safe box's clerk: withdrawals with the box's code, storages at their fee.\nsafe-box " +
          std::string(kDemoSafeBoxCode) + " " + std::to_string(kWorldEntryMoney) + " " +
          std::to_string(kDemoStorageFee) + "\n";
  const std::vector<DemoSpot>& spots = DemoSpots();
  for (size_t i = 0; i < spots.size(); ++i) {
    const std::string trigger = DemoSpotTrigger(static_cast<int32_t>(1 + i));
    // The safe box's list comes from its clerk, so that it shows what a withdrawal left.
    text += spots[i].label == "SAFE BOX"
                ? "safe-box-list " + trigger + " : " + Hex(DemoSafeBoxRecords()) + "\n"
                : AsRepliesTo(trigger, spots[i].text);
  }
  text += DemoRadarResourceText();
  // The ticker lines at entry (result code 100 posts its text): where the windows are.
  // Both go out once the own character stands in the world, after the first round of walking.
  const auto ticker = [](const std::string& line) { return "send 26 64 " + Hex(line) + "\n"; };
  const std::string where = "# Where to go: the ticker says it.\n" +
                            ticker(GB("走到路牌上, 就会打开它写的功能; 商店在左边")) +
                            ticker("Walk onto a signpost to open what it names; the shop is to the left");
  std::string world = DemoWorldScenarioText(values, walks);
  const std::string firstRound = "wait 1500\n";
  const size_t after = world.find(firstRound);
  // The learnt arts come with them, so that the martial-arts window has its tabs from the start.
  world.insert(after == std::string::npos ? world.size() : after + firstRound.size(),
               where + DemoLearntArtsText());
  return text + world + DemoFollowingPetText();
}

std::string DemoPlayTimeText(const LoginScenarioValues& values, int32_t steps) {
  std::string text = "# The game clock and the online time, once a clock step.\n";
  for (int32_t step = 1; step <= steps; ++step) {
    const int32_t clock = static_cast<int32_t>(values.clockValue) + step;
    text += "wait 75000\nsend 51 " + Hex(Int32ToLeBytes(clock) + Int32ToLeBytes(step)) + "\n";
  }
  return text;
}

std::string DemoWorldScenarioText(const LoginScenarioValues& values, int32_t walks, bool messageBox) {
  std::string text = SceneArrivalText(kDemoWorldScene, kDemoOwnX, kDemoOwnY, 4);
  // The own person's looks (body model 1) and the persons entering the scene.
  text += DemoOwnLooksText(values, kDemoWorldScene, kDemoOwnX, kDemoOwnY);
  text += DemoPersonsEnterText(DemoPersons(), kDemoWorldScene);
  // Channel 1, the sender, no item links, the text.
  // An item on the ground beside the own character: item, value word, uses, x, y.
  text += "# An item lies on the ground.\nsend 61 " +
          Hex(Int16ToLeBytes(kDemoGroundItem) + Int16ToLeBytes(0) + std::string(1, '\x01') +
              Int16ToLeBytes(kDemoItemX) + Int16ToLeBytes(kDemoItemY)) +
          "\n";
  // Channel 1, the sender, no item links, the text.
  text += "# A line of chat from one of them.\nsend 4 " +
          Hex(std::string(1, '\x01') + Int32ToLeBytes(5002) + std::string(1, '\0') + "Hello, traveller!") +
          "\n";
  // A whispered line floats over its speaker for two seconds: the speaker says one more on every round
  // of walking, so that a bubble is always up.
  const auto whisper = [](int32_t round) {
    static const char* const kLines[] = {"Fine weather today.", "Tea, anyone?", "Mind the pond!"};
    return "send 4 " +
           Hex(std::string(1, '\x07') + Int32ToLeBytes(kDemoSpeaker) + std::string(1, '\0') +
               kLines[round % 3]) +
           "\n";
  };
  text += "# One of them says something nearby.\n" + whisper(0);
  for (int32_t round = 0; round < walks; ++round) {
    std::string steps;
    for (const DemoPerson& p : DemoPersons()) {
      const bool out = round % 2 == 0;
      steps += Int32ToLeBytes(p.id) + Int16ToLeBytes(out ? p.x : p.toX) + Int16ToLeBytes(out ? p.y : p.toY) +
               Int16ToLeBytes(out ? p.toX : p.x) + Int16ToLeBytes(out ? p.toY : p.y);
    }
    text += "# The persons walk.\nsend 6 " + Hex(steps) + "\n" + (round > 0 ? whisper(round) : "") +
            "wait 1500\n";
    // An inn's offer to rest for 50 taels: the OK/Cancel box asks "休息要花银两 50 ,要休息吗?".
    if (messageBox && round == 1)
      text += "# An offer to rest: a question box.\nsend 139 " + Hex(Int32ToLeBytes(50)) + "\n";
  }
  return text;
}

std::string DemoFollowingPetText() {
  TPetBodyRecord first;
  // Kind 52019 (figure 20518) takes the same place beside the owner on either side, 60 to 90 pixels
  // aside or below it whatever the facing: there its name, fullness and fatigue stay clear of the
  // owner's plate once the owner has walked.
  first.kind = 52019;
  first.name = "Mochi";
  first.fullness = 80;
  first.mood = 80;
  TPetBodyRecord second;
  second.kind = 52009;
  second.name = "Bean";
  std::string text = "# The own character's pets, the first one following it, and its status.\n";
  text += "send 183 " + Hex(PetListBody(22, {first, second}).Bytes()) + "\n";
  text += "send 183 " + Hex(CurrentPetBody(1).Bytes()) + "\n";
  text += "send 183 " + Hex(CurrentPetStatusBody(first).Bytes()) + "\n";
  return text;
}

std::string DemoLearntArtsText() {
  // Art, level, proficiency (message 128): the sword art under 剑, the two fist and palm arts under 搏,
  // the palm art of inner force under 内 as well.
  const auto art = [](uint16_t number, uint16_t level) {
    return "send 128 " + Hex(Int16ToLeBytes(number) + Int16ToLeBytes(level) + Int32ToLeBytes(0)) + "\n";
  };
  return "# The arts the character has learnt: the window lists each under its kinds' tabs.\n" +
         art(1027, 30) + art(1101, 20) + art(2709, 10);
}

std::string DemoTutorListText() {
  std::vector<std::string> names;
  for (const DemoPerson& p : DemoPersons()) names.push_back(p.name);
  return "wait 3000\n# The novice tutors' list.\nsend 144 " + Hex(NamesBody(names)) + "\n";
}

std::string DemoJailText() {
  // One prisoner, Lotus; a click on the name asks to rescue it (139/2), the server tells the rescue (175/2,
  // result 1), and the list asked again (139/1) comes back empty, which closes the window with a notice.
  const DemoPerson& prisoner = DemoPersons().front();
  const std::string id = Hex(Int32ToLeBytes(prisoner.id));
  std::string text = "reply 8B 02 00 00 " + id + " : 175 02 00 00 " + id + " 01\n";
  text += "reply 8B 01 : 175 01 00 00\n";
  text += "wait 6000\n# The jail's prisoners: the jail window; a click on a name rescues the prisoner.\n";
  text += "send 175 " +
          Hex(std::string("\x01\x00\x00", 3) + Int32ToLeBytes(prisoner.id) + Int32ToLeBytes(5000)) + "\n";
  return text;
}

std::string DemoPrizeText() {
  // The server's bonus prizes (its event 72 with 1): a prize clicked asks to confirm; OK sends the bonus
  // choice and the prize, and the server tells the exchange done (its event 125 with 0).
  std::string text = "reply 31 34 01 : 50 7D 00\nreply 31 34 02 : 50 7D 00\n";
  text += "wait 8000\n# The bonus prizes: a list of two; a choice asks to confirm, OK takes the prize.\n";
  text += "send 50 48 01\n";
  return text;
}

std::string DemoSafeBoxText() {
  return DemoSafeBoxListText() + DemoSafeBoxStorageText();
}

std::string DemoSafeBoxRecords() {
  // The safe box's contents as its withdrawal list (185 with sub-code 36) carries them: 7-byte item
  // records (id, second value, grade, count); the entry of count 0 keeps its place but shows no row.
  const auto record = [](uint16_t item, uint8_t grade, uint16_t count) {
    return Int16ToLeBytes(item) + Int16ToLeBytes(0) + std::string(1, static_cast<char>(grade)) +
           Int16ToLeBytes(count);
  };
  return record(kWorldEntryAntidote, 1, 12) + record(kWorldEntrySword, 1, 0) + record(kWorldEntrySword, 3, 1);
}

std::string DemoSafeBoxListText() {
  return "wait 8000\n# The safe box: the items that can be withdrawn; a right click asks how many.\nsend 185 "
         "24 " +
         Hex(DemoSafeBoxRecords()) + "\n";
}

std::string DemoSafeBoxStorageText() {
  // The safe box's storage window over the own bags (185 with sub-code 40); a click on an item asks its
  // fee (153/39), which the server quotes at 10 a piece (185/37).
  const std::string antidote = Hex(Int16ToLeBytes(kWorldEntryAntidote));
  std::string text = "reply 99 27 " + antidote + " : 185 25 " + antidote + " " +
                     Hex(Int32ToLeBytes(static_cast<int32_t>(kDemoStorageFee))) + "\n";
  text +=
      "wait 8000\n# The safe box's storage window: a click on an item of the bags asks its storage fee.\n";
  // The window has no title of its own: the server's ticker line says what it is for.
  text += "send 26 64 " + Hex(GB("保险箱存放: 点选包裹中的物品, 付费存入保险箱")) + "\nsend 185 28\n";
  return text;
}

std::string DemoInnRestReplies() {
  // 87/1 (the rest accepted) is followed by its sequence number and check byte. The rest ends with the
  // pools full.
  const std::string accepted = "57 01";
  const OwnCharacterValues pools = *DemoLoginValues().character;
  return "reply " + accepted + " : 181 05 01\nreply " + accepted + " : 181 06 " +
         Hex(Int16ToLeBytes(pools.energy) + Int32ToLeBytes(pools.health) + Int16ToLeBytes(pools.spirit) +
             Int16ToLeBytes(20000) + Int16ToLeBytes(0)) +
         "\n";
}

std::string DemoAttributePointsText() {
  // Message 176 with the one-point opening code and the character's seven attributes: the attribute point
  // window. Its OK sends the values (141); the server takes them (176 with the one-point result code 8,
  // result 3: "设定属性成功"), which closes the window.
  return "reply 8D : 176 08 03\n"
         "wait 8000\n# The attribute points: one point moves between attributes; OK sends the seven values.\n"
         "send 176 07 " +
         Hex(std::string(std::begin(kDemoAttributes), std::end(kDemoAttributes))) + "\n";
}

namespace {

// The work-area list (189/2) with the own character's area of the radar's resource, in the middle of its
// field: the radar has led it there and closes. A record: the resource item, the owner, the area, x, y
// and the action.
std::string DemoRadarReachedText(const LoginScenarioValues& values) {
  return "wait 5000\n# The resource reached: its area is the own character's, and the radar closes.\n"
         "send 189 " +
         Hex(std::string(1, '\x02') + Int16ToLeBytes(0) +
             Int32ToLeBytes(static_cast<int32_t>(values.loginId)) + Int16ToLeBytes(kDemoRadarResource) +
             Int16ToLeBytes(kDemoRadarFieldX + kDemoRadarFieldWidth / 2) +
             Int16ToLeBytes(kDemoRadarFieldY + kDemoRadarFieldHeight / 2) + std::string(1, '\0')) +
         "\n";
}

}  // namespace

std::string DemoRadarText() {
  // Mode 1: distance grade 2, direction 4 (south-east), the resource's id.
  return "wait 8000\n# The prospecting radar: an arrow south-east while it sweeps, then a yellow signal.\n"
         "send 189 01 01 02 04 " +
         Hex(Int16ToLeBytes(kDemoRadarResource)) + "\n";
}

std::string DemoRadarResourceText() {
  const std::string resource = Hex(Int16ToLeBytes(kDemoRadarResource));
  // On the field: mode 1 with grade 0 and direction 0 (the arrow stays), so the apply button shows.
  std::string text = AsRepliesTo(DemoSpotTrigger(DemoRadarFieldEvent()), "send 189 01 01 00 00 " + resource);
  // The application (160/2 with the resource and 1): the resource area becomes the own character's.
  text += AsRepliesTo("A0 02 " + resource + " 01", DemoRadarReachedText(DemoLoginValues()));
  return text;
}

std::vector<MrgFixtureEntry> DemoRadarPictures() {
  constexpr Rgb kRadarDark{16, 48, 24};
  constexpr Rgb kRadarLine{96, 200, 120};
  Canvas disc(101, 102, kRadarDark);
  disc.Frame(0, 0, 101, 102, 2, kGold);
  disc.Fill(50, 4, 1, 94, kRadarLine);
  disc.Fill(4, 51, 93, 1, kRadarLine);
  // Frame 0 the centre mark, frames 1..8 an arrow block at the side it points to; the marks and the signal
  // rings stand on the transparent colour, over the disc.
  constexpr Rgb kRadarClear{0, 0, 0};
  Canvas marks(41 * 9, 41, kRadarClear);
  marks.Fill(16, 16, 9, 9, kRadarLine);
  constexpr int kRadarArrowSpots[8][2] = {{16, 2},  {30, 2}, {30, 16}, {30, 30},
                                          {16, 30}, {2, 30}, {2, 16},  {2, 2}};
  for (int n = 0; n < 8; ++n)
    marks.Fill(41 * (n + 1) + kRadarArrowSpots[n][0], kRadarArrowSpots[n][1], 9, 9, kGold);
  const auto strip = [&](Rgb colour) {
    Canvas c(93 * 6, 94, kRadarClear);
    for (int n = 0; n < 6; ++n) c.Frame(93 * n + 40 - 6 * n, 41 - 6 * n, 13 + 12 * n, 13 + 12 * n, 2, colour);
    return c.PictureEntry();
  };
  return {{"radar", disc.PictureEntry()},
          {"radar01", marks.PictureEntry()},
          {"radarR", strip({232, 48, 40})},
          {"radarY", strip({240, 216, 64})},
          {"radarG", strip({80, 216, 96})}};
}

std::string DemoMallText() {
  const auto text16 = [](const std::string& text) {
    return Int16ToLeBytes(static_cast<uint16_t>(text.size())) + text;
  };
  const auto goods = [](uint16_t item, uint16_t price) {
    return Int16ToLeBytes(item) + Int16ToLeBytes(price);
  };
  const std::string catalogue = std::string("\x09\x02\x01", 3) + text16(GB("商城")) + Int16ToLeBytes(2) +
                                text16(GB("药品")) + Int16ToLeBytes(1) + goods(kWorldEntryAntidote, 30) +
                                text16(GB("兵器")) + Int16ToLeBytes(1) + goods(kWorldEntrySword, 120);
  return "wait 8000\n# The point mall: the featured items, then the catalogue, which opens the mall.\n"
         "send 172 " +
         Hex(std::string("\x34", 1) + Int16ToLeBytes(kWorldEntrySword) + Int16ToLeBytes(0) +
             Int16ToLeBytes(0)) +
         "\nsend 93 " + Hex(catalogue) + "\n";
}

std::vector<MrgFixtureEntry> DemoMallPictures(const std::vector<std::string>& titleInk) {
  Canvas frame(800, 600, {40, 28, 20});
  frame.Frame(0, 0, 800, 600, 3, kGold);
  frame.Frame(300, 70, 480, 500, 2, kGold);
  frame.Frame(16, 410, 240, 176, 2, kGold);
  // The game's frame carries the mall's name over the tabs.
  const int titleLeft = 540 - (titleInk.empty() ? 0 : static_cast<int>(titleInk.front().size()) / 2);
  for (size_t row = 0; row < titleInk.size(); ++row) {
    for (size_t column = 0; column < titleInk[row].size(); ++column) {
      if (titleInk[row][column] == '#')
        frame.Fill(titleLeft + static_cast<int>(column), 30 + static_cast<int>(row), 1, 1, kGold);
    }
  }
  return {{"MoxF001", frame.PictureEntry()}};
}

std::string DemoOrgRankText() {
  const std::vector<OrgListEntryFixture> entries = {
      {"  Lotus", 1, GB("帮主")},     {" Willow", 2, GB("左护法")},  {"  Pine", 2, GB("右护法")},
      {" Bamboo", 3, GB("青龙堂主")}, {"  Plum", 3, GB("白虎堂主")}, {" Orchid", 3, GB("朱雀堂主")},
      {"  Reed", 3, GB("玄武堂主")}};
  const std::string ranks = Hex(OrgRankListBody(42, 1250000, 7, entries));
  // 查看规则 asks for the rules (81/3), and the rules window's own button for the ranks again (81/2).
  std::string rules;
  uint8_t number = 0;
  for (const std::string& rule :
       {GB("同心协力, 共御外敌"), GB("每日上线, 参加组织的活动"), GB("不得欺压同门, 违者逐出组织")})
    rules += std::string{static_cast<char>(++number), static_cast<char>(rule.size())} + rule;
  return "wait 8000\n# The organisation rank window: three figures and the rank pyramid.\nsend 88 " + ranks +
         "\n# Its rules and back.\nreply 51 03 : 89 " + Hex(rules) + "\nreply 51 02 : 88 " + ranks + "\n";
}

std::string DemoHouseText(int32_t waitMs, const LoginScenarioValues& values) {
  const auto piece = [](const DemoHousePiece& p) {
    return std::string{static_cast<char>(p.kind), static_cast<char>(p.i), static_cast<char>(p.j)};
  };
  // 187/3: house kind 1, no loan instalments left, then the pieces.
  const std::string contents = std::string("\x03\x01\x00", 3) + piece(kDemoHouseBed) +
                               piece(kDemoHouseCarpet) + piece(kDemoHouseStall);
  // Walking onto the mat before the street door leaves the house: the client asks for the street of the
  // house's plot (message 8 with village 21001), and the server, for which the demo world stands for
  // that street, puts the character back into it before the house's door, with the persons of the world
  // and the following pet.
  const std::string street = Hex(Int16ToLeBytes(kDemoHouseStreet));
  const std::string back = SceneArrivalText(kDemoWorldScene, kDemoHouseDoorX, kDemoHouseDoorY, 4) +
                           DemoOwnLooksText(values, kDemoWorldScene, kDemoHouseDoorX, kDemoHouseDoorY) +
                           DemoPersonsEnterText(DemoPersons(), kDemoWorldScene) + DemoFollowingPetText();
  const auto ticker = [](const std::string& line) { return "send 26 64 " + Hex(line) + "\n"; };
  return AsRepliesTo("08 ?? ?? ?? ?? " + street, back) + "wait " + std::to_string(waitMs) +
         "\n# The own house: the room is entered, then furnished.\n" +
         SceneArrivalText(kDemoHouse, kDemoHouseOwnX, kDemoHouseOwnY, 4) +
         DemoOwnLooksText(values, kDemoHouse, kDemoHouseOwnX, kDemoHouseOwnY) + "wait 500\nsend 187 " +
         Hex(contents) + "\n" + ticker(GB("走到门前的垫子上, 就回到外面")) +
         ticker("Walk onto the mat by the door to go back outside");
}

std::string DemoShopText() {
  const std::string antidote = Hex(Int16ToLeBytes(kWorldEntryAntidote) + Int16ToLeBytes(0));
  const std::string sword = Hex(Int16ToLeBytes(kWorldEntrySword) + Int16ToLeBytes(0));
  std::string text = "# The shop: goods, the prices offered for the own antidotes, a purchase and a sale.\n";
  text += "reply 09 : 9 00 " + antidote + " " + Hex(Int32ToLeBytes(300)) + " " + sword + " " +
          Hex(Int32ToLeBytes(900)) + "\n";
  const std::string offer = "27 " + antidote + " 05 " + Hex(Int32ToLeBytes(120)) + " " + antidote + " 03 " +
                            Hex(Int32ToLeBytes(80)) + "\n";
  text += "reply 09 : " + offer;
  text += "reply 0A " + antidote + " : 10 00 " + antidote + " " + Hex(Int32ToLeBytes(4700)) + "\n";
  text += "reply 0A " + sword + " : 10 00 " + sword + " " + Hex(Int32ToLeBytes(4100)) + "\n";
  // After every purchase list (also the empty one behind a sale) a fresh offer makes the shop closable.
  text += "reply 0A : " + offer;
  text += "reply 32 " + antidote + " 05 : 52 00 " + antidote + " 05 " + Hex(Int32ToLeBytes(4820)) + "\n";
  text += "reply 32 " + antidote + " 03 : 52 00 " + antidote + " 03 " + Hex(Int32ToLeBytes(4780)) + "\n";
  return text;
}

ScopedMainRole::ScopedMainRole(int32_t memoryClass) : role_(std::make_unique<Tmainrole>()), saved_(mainrole) {
  role_->SetCacheBudgets(memoryClass);
  mainrole = role_.get();
}

ScopedMainRole::~ScopedMainRole() {
  mainrole = saved_;
}

namespace {

// A window of the tour: the type of the message that opens it, the ticks (20 ms) it stays, and the
// point of its close box.
struct DemoTourWindow {
  int32_t type;
  int32_t shownTicks;
  int32_t closeX, closeY;
};

}  // namespace

std::string DemoTourText(const LoginScenarioValues& values) {
  return DemoShopText() + DemoWorldScenarioText(values, 4, true) + DemoFollowingPetText() +
         DemoLearntArtsText() + DemoTutorListText() + DemoJailText() + DemoPrizeText() + DemoSafeBoxText() +
         DemoAttributePointsText() + DemoRadarText() + DemoRadarReachedText(values) + DemoMallText() +
         DemoOrgRankText() + DemoHouseText(8000, values);
}

std::string DemoTourInput() {
  // In the order they open: the question box (its Cancel), the tutors' list, the jail, the prizes, the
  // safe box's list and, 8 s after it, its storage window (the same message type: its ticks count on from
  // the list's close), the attribute points, the mall and the rank window.
  static const DemoTourWindow kWindows[] = {{139, 100, 442, 307}, {144, 150, 536, 101}, {175, 200, 560, 106},
                                            {50, 200, 550, 131},  {185, 200, 647, 101}, {185, 400, 598, 103},
                                            {176, 200, 560, 80},  {93, 200, 779, 20},   {88, 200, 721, 81}};
  std::string input;
  int32_t tick = 10;
  int32_t lastType = 0;
  for (const DemoTourWindow& window : kWindows) {
    if (window.type != lastType) input += Format("%d wait got-%d; ", tick, window.type);
    lastType = window.type;
    tick += window.shownTicks;
    input += Format("%d move %d %d; %d click %d %d; ", tick, window.closeX, window.closeY, tick + 2,
                    window.closeX, window.closeY);
    tick += 2;
  }
  input.resize(input.size() - 2);
  return input;
}
