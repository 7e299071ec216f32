// Fixture writer for tile maps.
#include "support/tile_map_writer.h"

#include <cstring>

#include "support/lzss_packer.h"
#include "support/mrg_writer.h"
#include "support/test_dirs.h"

// Lays a map out as bytes, packs them and stores the result in an archive under each scene's
// number. Bytes writes the head, the tile records, the counted placement lists, the reserved bytes
// and the walk mask; Packed compresses that, and WriteTileMaps files it. Resize clears the tiles
// but leaves the lists and the mask, so it has to come before any change through At.
// AddObjectDefinition stands apart and grows an index and its records together.
void TileMapFixture::Resize(uint16_t w, uint16_t h) {
  width = w;
  height = h;
  tiles.assign(static_cast<size_t>(w) * h, TileRecord{});
}

std::vector<uint8_t> TileMapFixture::Bytes() const {
  std::vector<uint8_t> out;
  auto put = [&out](const void* data, size_t size) {
    if (size == 0) return;  // an empty tile list has no data pointer
    const size_t at = out.size();
    out.resize(at + size);
    std::memcpy(out.data() + at, data, size);
  };
  const TileMapHead head{width, height, flowX, flowY};
  put(&head, sizeof head);
  put(tiles.data(), tiles.size() * sizeof(TileRecord));
  for (const auto& list : lists) {
    // An empty list still writes its count, four zero bytes.
    const auto count = static_cast<int32_t>(list.size());
    put(&count, sizeof count);
    put(list.data(), list.size() * sizeof(TilePlacement));
  }
  // Growing the vector fills the reserved bytes with zeros.
  out.resize(out.size() + kTileMapReservedBytes);
  put(walkMask.data(), walkMask.size());
  return out;
}

std::string TileMapFixture::Packed() const {
  const std::vector<uint8_t> packed = LzssPack(Bytes(), true);
  return std::string(packed.begin(), packed.end());
}

TileMapFixture LeastTileMap() {
  return TileMapFixture{};
}

void WriteTileMaps(const std::string& resources, const std::vector<uint16_t>& scenes,
                   const TileMapFixture& map, int archive) {
  const std::string packed = map.Packed();
  std::vector<MrgFixtureEntry> entries;
  for (const uint16_t scene : scenes) entries.push_back({std::to_string(scene), packed});
  // The constructor taking a folder name keeps the folder, so the files outlive this temporary
  // object.
  ScratchDir(resources).Write("pic/MapMrg" + std::to_string(archive) + ".mrg", MakeMrgArchive(entries));
}

void WriteFreeTileMaps(const std::string& resources, const std::vector<uint16_t>& scenes, uint16_t columns,
                       uint16_t rows) {
  TileMapFixture map;
  map.Resize(columns, rows);
  WriteTileMaps(resources, scenes, map);
}

TileMapFixture GroundAndObjectsMap() {
  TileMapFixture map;
  map.Resize(20, 16);
  for (int32_t tx = 0; tx < 20; ++tx) {
    for (int32_t ty = 0; ty < 16; ++ty) {
      const bool border = tx == 0 || ty == 0 || tx == 19 || ty == 15;
      map.At(tx, ty).terrain = border ? 0 : 44;
      map.At(tx, ty).blendColumn = static_cast<uint8_t>(tx % 2);
    }
  }
  // The pond covers tiles 5 to 7 both ways, nine in all.
  for (int32_t tx = 5; tx < 8; ++tx) {
    for (int32_t ty = 5; ty < 8; ++ty) map.At(tx, ty).terrain = 80;
  }
  map.At(10, 3).cliff = 13;  // kind 4, variant 0
  map.At(4, 9).coast = 4;    // kind 1, variant 0
  map.lists[0].push_back({3290, 12, 10});
  map.lists[1].push_back({100, 3, 3});
  map.lists[2].push_back({101, 14, 4});
  map.lists[3].push_back({102, 15, 12});
  return map;
}

void AddObjectDefinition(std::string& index, std::string& records, const ObjectDefinitionFixture& d) {
  // Taken before the record is appended, so it is where this record will start: 0 for the first,
  // 134 for the second after a 48 x 48 object (124 + 9 + 1).
  const auto offset = static_cast<int32_t>(records.size());
  index.append(reinterpret_cast<const char*>(&d.code), 4).append(reinterpret_cast<const char*>(&offset), 4);
  std::string record(124, '\0');
  record[0] = static_cast<char>(d.fileName.size());
  // The name has bytes 1 to 99; a longer one would be overwritten by the code at 100.
  record.replace(1, d.fileName.size(), d.fileName);
  std::memcpy(&record[100], &d.code, 4);
  const uint16_t fields[7] = {d.width, d.height, d.anchorX, d.anchorY, 255, d.frameCount, d.frameDelay};
  std::memcpy(&record[104], fields, sizeof fields);
  // Each whole 48 pixels count as three cells, and a remainder is dropped: 96 wide by 48 high
  // gives 3 * 6 = 18 cells and 2 tiles.
  const size_t cells = static_cast<size_t>(d.height / 48 * 3) * (d.width / 48 * 3);
  const size_t tiles = static_cast<size_t>(d.height / 48) * (d.width / 48);
  records += record + std::string(cells + tiles, '\0');
}
