// Fixture writer for scene-map entries and the sample scene files.
#include "support/scene_map_writer.h"

#include <algorithm>

#include "media/resource_root.h"
#include "platform/files.h"
#include "support/byte_builder.h"
#include "support/jpeg_writer.h"
#include "support/picture_entries.h"

namespace {

// Writes a text field of fixed size: a length byte and 50 characters, 51 bytes in all, so that
// later fields keep their distance. "1002" gives 4, the four characters and 46 zeros; a longer
// text is cut to 50.
void PutShortString50(std::string& out, const std::string& text) {
  const size_t n = std::min<size_t>(text.size(), 50);
  PutLe8(out, static_cast<uint32_t>(n));
  out += text.substr(0, n);
  out.append(50 - n, '\0');
}

}  // namespace

// The order of the Put calls is the entry format: a 59-byte header (the 51-byte name and four
// 16-bit numbers), the walk grid, the element counts, the elements, a spare byte, the zone count
// and the zones.
std::string SceneMapFixture::Bytes() const {
  std::string out;
  PutShortString50(out, groundName);
  PutLe16(out, mapWidth);
  PutLe16(out, mapHeight);
  PutLe16(out, rows);
  PutLe16(out, columns);
  // A multiple of 8 columns leaves one unused byte per row: 8 columns take 2 bytes, as 10 do.
  const size_t rowBytes = columns / 8 + 1;
  std::string grid(rows * rowBytes, '\0');
  for (auto [row, column] : blocked) {
    // A cell outside the grid is dropped, since its index could land in another row's bytes or
    // past the end of the string.
    if (row < 0 || row >= rows || column < 0 || column >= columns) continue;
    // The lowest bit is the first column of its eight: column 4 sets 0x10 in byte 0, column 9 sets
    // 0x02 in byte 1. Or-ing keeps the row's other cells and makes a repeated cell harmless.
    grid[static_cast<size_t>(row) * rowBytes + static_cast<size_t>(column / 8)] |=
        static_cast<char>(1 << (column % 8));
  }
  out += grid;
  // All four counts come before the first element. A stated count replaces only the number written
  // here; the elements themselves are still written in full.
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    PutLe16(out, statedElementCounts ? (*statedElementCounts)[layer]
                                     : static_cast<uint32_t>(layers[layer].size()));
  }
  for (const auto& layer : layers) {
    for (const SceneMapElementFixture& e : layer) {
      PutLe16(out, e.frameInterval);
      PutShortString50(out, e.pictureName);
      PutLe16(out, e.frameWidth);
      PutLe16(out, e.frameHeight);
      PutLe16(out, e.x);
      PutLe16(out, e.y);
      PutLe16(out, e.spare);
      PutLe16(out, static_cast<uint16_t>(e.sortRow));
      PutLe8(out, e.animationMode);
      PutLe8(out, e.frameCount);
      PutLe8(out, e.extraWidth);
      PutLe8(out, e.extraHeight);
      // An element takes 69 bytes before this block, which is empty when either side is 0. The
      // sample's 2 x 3 block holds A0 to A5 and makes its element 75 bytes long.
      for (int i = 0; i < e.extraWidth * e.extraHeight; ++i) PutLe8(out, static_cast<uint32_t>(0xA0 + i));
    }
  }
  PutLe8(out, 0x5A);  // spare byte
  PutLe8(out, statedZoneCount ? *statedZoneCount : static_cast<uint32_t>(zones.size()));
  for (const SceneMapZoneFixture& z : zones) {
    PutLe16(out, static_cast<uint16_t>(z.firstX));
    PutLe16(out, static_cast<uint16_t>(z.firstY));
    PutLe16(out, static_cast<uint16_t>(z.secondX));
    PutLe16(out, static_cast<uint16_t>(z.secondY));
    PutLe8(out, z.side);
    // Given cells are copied as they stand, so they must number side x side x 4 bytes for the next
    // zone to begin where a reader expects it.
    if (!z.cells.empty()) {
      out.append(z.cells.begin(), z.cells.end());
    } else {
      // With side 2 the cells are 00 01 02 03, 01 02 03 04 and so on, 16 bytes, and the whole zone
      // takes 25.
      for (int i = 0; i < z.side * z.side; ++i) {
        for (int b = 0; b < 4; ++b) PutLe8(out, static_cast<uint32_t>(i + b));
      }
    }
  }
  return out;
}

SceneMapFixture LeastSceneMap() {
  return SceneMapFixture{};
}

SceneMapFixture SampleSceneMap() {
  SceneMapFixture map;
  map.groundName = "1002";
  map.mapWidth = 200;
  map.mapHeight = 100;
  map.rows = 5;
  map.columns = 10;
  // Packed, each of these rows is 10 00, and the fully blocked last row is FF 03.
  for (int32_t row = 0; row < 4; ++row) map.blocked.emplace_back(row, 4);
  for (int32_t column = 0; column < 10; ++column) map.blocked.emplace_back(4, column);
  map.layers[0] = {{.pictureName = "SmpGround", .frameWidth = 4, .frameHeight = 4, .x = 0, .y = 0}};
  // Fields left out keep their defaults, so the tree has one frame. The lamp's two frames of 4 x 4
  // need the 4 x 8 picture that SampleScenePictures makes.
  map.layers[1] = {
      {.frameInterval = 0,
       .pictureName = "SmpTree",
       .frameWidth = 4,
       .frameHeight = 4,
       .x = 40,
       .y = 20,
       .spare = 7,
       .sortRow = 2,
       .extraWidth = 2,
       .extraHeight = 3},
      {.frameInterval = 150,
       .pictureName = "SmpLamp",
       .frameWidth = 4,
       .frameHeight = 4,
       .x = 120,
       .y = 40,
       .sortRow = 3,
       .animationMode = 1,
       .frameCount = 2},
  };
  map.layers[2] = {{.pictureName = "SmpRoof", .frameWidth = 4, .frameHeight = 4, .x = 100, .y = 0}};
  map.layers[3] = {{.pictureName = "SmpCloud", .frameWidth = 4, .frameHeight = 4, .x = 160, .y = 60}};
  map.zones = {
      {.firstX = 20, .firstY = 20, .secondX = 60, .secondY = 60, .side = 2},
      {.firstX = 140, .firstY = 60, .secondX = 190, .secondY = 90, .side = 3},
  };
  return map;
}

std::vector<MrgFixtureEntry> SampleScenePictures() {
  std::vector<MrgFixtureEntry> entries;
  const std::pair<const char*, int32_t> pictures[] = {
      {"SmpGround", 4}, {"SmpTree", 4}, {"SmpLamp", 8}, {"SmpRoof", 4}, {"SmpCloud", 4}};
  // Tripled after each picture and cut to 16 bits, which gives five different colours: 0841, 18C3,
  // 4A49, DEDB and 9C91.
  uint16_t colour = 0x0841;
  for (auto [name, height] : pictures) {
    Picture8Entry picture;
    picture.width = 4;
    picture.height = height;
    picture.palette = {0, colour};
    std::vector<uint8_t> indices(static_cast<size_t>(4 * height), 1);
    indices[0] = 0;  // the key colour in the corner
    picture.packed = PackPicture8Rows(indices, 4, height);
    entries.push_back({name, picture.Bytes()});
    colour = static_cast<uint16_t>(colour * 3);
  }
  return entries;
}

// The files are tied by name and size: each map's groundName is a ground entry of the map's pixel
// size, and the elements' picture names are entries of the picture archive.
void WriteSampleSceneFiles(const ScratchDir& dir) {
  dir.Write("dat/WSG.dat",
            MakeMrgArchive({{"1001", LeastSceneMap().Bytes()}, {"1002", SampleSceneMap().Bytes()}}));
  dir.Write("pic/Scene2.mrg", MakeMrgArchive(SampleScenePictures()));
  WriteSceneGrounds(dir, {{"1001", 20, 20}, {"1002", 200, 100}});
}

namespace {
// A tile's grey level: one level per tile, so that no colour difference is blended across tile edges,
// in the middle of its 16-bit bins (8k + 5) so that small JPEG errors keep the 16-bit colour.
uint8_t TileGrey(int32_t column, int32_t row) {
  // Steps of 3 and 7 modulo 31 give touching tiles, diagonal ones too, different levels. Tile (0,
  // 0) has level 2 and grey 21; the highest level, 30, gives 245.
  return static_cast<uint8_t>(8 * ((column * 3 + row * 7 + 2) % 31) + 5);
}
}  // namespace

uint16_t GroundTileColour(int32_t column, int32_t row) {
  const int32_t v = TileGrey(column, row);
  // Packs the grey as 5-6-5 bits: 21 gives 2, 5 and 2, which is 0x10A2.
  return static_cast<uint16_t>((v >> 3) << 11 | (v >> 2) << 5 | (v >> 3));
}

std::string SceneGroundJpeg(int32_t width, int32_t height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      uint8_t* p =
          &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
      // Tiles at the right and bottom edges may be cut: a 200 x 100 picture has 4 x 2 tiles, the
      // last column 8 pixels wide and the last row 36 high.
      p[0] = p[1] = p[2] = TileGrey(x / 64, y / 64);
    }
  }
  const std::vector<uint8_t> jpeg = EncodeJpeg(pixels, width, height, 3, 100);
  return std::string(jpeg.begin(), jpeg.end());
}

void WriteSceneGrounds(const ScratchDir& dir, const std::vector<SceneGroundFixture>& grounds,
                       const std::string& archive) {
  std::vector<MrgFixtureEntry> entries;
  for (const SceneGroundFixture& g : grounds) entries.push_back({g.name, SceneGroundJpeg(g.width, g.height)});
  dir.Write(archive, MakeMrgArchive(entries));
}

void WriteArrivalSceneMaps(const ScratchDir& resources, const std::vector<ExtraSceneMap>& extra) {
  // Scene number, size in pixels and the blocked cells (row, column) of 20-pixel cells.
  struct Arrival {
    uint16_t scene;
    uint16_t width;
    uint16_t height;
    std::vector<std::pair<int32_t, int32_t>> blocked;
  };
  std::vector<Arrival> arrivals = {{kArrivalScene, 200, 100, {{0, 0}}},
                                   {kSecondArrivalScene, 200, 100, {{0, 0}, {1, 2}}},
                                   {kWorldEntryScene, 800, 600, {{15, 20}}}};
  for (const ExtraSceneMap& map : extra) arrivals.push_back({map.scene, map.width, map.height, {}});
  std::vector<MrgFixtureEntry> entries;
  for (const Arrival& arrival : arrivals) {
    SceneMapFixture map;
    map.groundName = std::to_string(arrival.scene);
    map.mapWidth = arrival.width;
    map.mapHeight = arrival.height;
    // Only whole 20-pixel cells count: 800 x 600 gives 30 rows of 40 columns, and a side under 20
    // pixels gives none.
    map.rows = static_cast<uint16_t>(arrival.height / 20);
    map.columns = static_cast<uint16_t>(arrival.width / 20);
    map.blocked = arrival.blocked;
    entries.push_back({std::to_string(arrival.scene), map.Bytes()});
  }
  resources.Write("dat/WSG3.dat", MakeMrgArchive(entries));
}

// The old root is saved before the body replaces it.
SceneResourceRoot::SceneResourceRoot() : saved_(ResourceRoot) {
  ResourceRoot = dir_.Path();
  ForceDirectories(dir_ / "dat");
  ForceDirectories(dir_ / "pic");
}

// The root is put back before dir_ is destroyed, as members go after this body. Nested objects
// must end in reverse order.
SceneResourceRoot::~SceneResourceRoot() {
  ResourceRoot = saved_;
}
