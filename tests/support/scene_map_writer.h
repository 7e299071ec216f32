// Fixture writer for scene maps: the entries of the scene archives "dat\WSG*.dat" (header, packed walk
// grid, four element layers, battle zones) and a small set of scene files for tests and the demo.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/mrg_writer.h"
#include "support/test_dirs.h"

struct SceneMapElementFixture {
  uint16_t frameInterval = 0;
  std::string pictureName;  // at most 50 characters
  uint16_t frameWidth = 0;
  uint16_t frameHeight = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t spare = 0;
  int16_t sortRow = 0;
  uint8_t animationMode = 0;
  uint8_t frameCount = 1;
  uint8_t extraWidth = 0;  // an extra block of extraWidth x extraHeight bytes follows the element
  uint8_t extraHeight = 0;
};

struct SceneMapZoneFixture {
  int16_t firstX = 0;
  int16_t firstY = 0;
  int16_t secondX = 0;
  int16_t secondY = 0;
  uint8_t side = 0;
  // side x side cells of 4 bytes, outer index first; empty: cell i holds the bytes i, i+1, i+2, i+3.
  std::vector<uint8_t> cells;
};

struct SceneMapFixture {
  std::string groundName = "1001";  // at most 50 characters
  uint16_t mapWidth = 20;
  uint16_t mapHeight = 20;
  uint16_t rows = 1;
  uint16_t columns = 1;
  std::vector<std::pair<int32_t, int32_t>> blocked;           // (row, column) cells written as blocked
  std::array<std::vector<SceneMapElementFixture>, 4> layers;  // layers 2..5
  std::vector<SceneMapZoneFixture> zones;
  // Counts written in place of the true ones (damaged entries).
  std::optional<std::array<uint16_t, 4>> statedElementCounts;
  std::optional<uint8_t> statedZoneCount;

  // The entry bytes; each packed row takes columns / 8 + 1 bytes.
  std::string Bytes() const;
};

// One row and one column (free), 20 x 20 pixels, no elements, no zones.
SceneMapFixture LeastSceneMap();
// 200 x 100 pixels, 5 rows of 10 columns with a wall in column 4 (rows 0..3) and a blocked last row;
// elements in every layer (one animated, one with an extra block) named "SmpGround", "SmpTree",
// "SmpLamp", "SmpRoof" and "SmpCloud"; two zones, of sides 2 and 3.
SceneMapFixture SampleSceneMap();
// 8-bit picture entries for the sample's element names (pictures of 4 x 4 pixels, the lamp 4 x 8).
std::vector<MrgFixtureEntry> SampleScenePictures();

// A ground picture of width x height pixels as a JPEG entry; each 64 x 64 tile is one flat grey,
// GroundTileColour of its tile column and row as it decodes to 16 bits.
std::string SceneGroundJpeg(int32_t width, int32_t height);
uint16_t GroundTileColour(int32_t column, int32_t row);
// "pic/SceneBG.mrg" (or another background archive) with ground pictures of the given names and sizes.
struct SceneGroundFixture {
  std::string name;
  int32_t width;
  int32_t height;
};
void WriteSceneGrounds(const ScratchDir& dir, const std::vector<SceneGroundFixture>& grounds,
                       const std::string& archive = "pic/SceneBG.mrg");
// Writes "dat/WSG.dat" with the least map as entry "1001" and the sample as "1002", "pic/Scene2.mrg"
// with the sample's pictures and "pic/SceneBG.mrg" with their grounds (20 x 20 and 200 x 100).
void WriteSampleSceneFiles(const ScratchDir& dir);

// The scene maps that the end-to-end run and the demo enter after the world entry, in "dat/WSG3.dat".
// Both are 200 x 100 pixels of 5 rows and 10 columns whose cell (0, 0) is blocked, so that an own person
// arriving at (0, 0) is moved to the first free probe around it: (40, 20) on the first map, and (40, 40)
// on the second, where cell (1, 2) is blocked too.
constexpr uint16_t kArrivalScene = 1003;
constexpr uint16_t kSecondArrivalScene = 1004;
// The scene of the built-in world entry: 800 x 600 (30 rows of 40 cells), the own person's entry point
// (400, 300) on its one blocked cell (row 15, column 20).
constexpr uint16_t kWorldEntryScene = 1005;
// A further free scene map of the arrival archive: scene number and size in pixels.
struct ExtraSceneMap {
  uint16_t scene;
  uint16_t width;
  uint16_t height;
};
void WriteArrivalSceneMaps(const ScratchDir& resources, const std::vector<ExtraSceneMap>& extra = {});

// A scratch folder that is the resource root for as long as the object lives (the root before comes
// back afterwards), holding the folders "dat" and "pic" where the scene handle opens its archives: a
// test writes its scene files there before it makes the handle.
class SceneResourceRoot {
 public:
  SceneResourceRoot();
  ~SceneResourceRoot();
  SceneResourceRoot(const SceneResourceRoot&) = delete;
  SceneResourceRoot& operator=(const SceneResourceRoot&) = delete;
  const ScratchDir& Dir() const { return dir_; }

 private:
  ScratchDir dir_;
  std::string saved_;
};
