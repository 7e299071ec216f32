// Reading a scene entry: every count is checked against its limit and against the bytes left before
// anything is allocated for it, so a damaged entry is refused whole.
#include "scene/scene_map_entry.h"

#include <string>

#include "platform/exceptions.h"
#include "platform/streams.h"

namespace {

[[noreturn]] void Damaged(const std::string& why) {
  throw EReadError("damaged scene map: " + why);
}

void CheckLimit(int64_t value, int64_t limit, const char* what) {
  if (value > limit)
    Damaged(std::string(what) + " " + std::to_string(value) + " above " + std::to_string(limit));
}

// Raises EReadError unless `bytes` bytes of the named part fit into what the stream has left.
void CheckFits(const TStream& in, int64_t bytes, const char* what) {
  if (bytes > in.Remaining()) {
    Damaged(std::string(what) + " of " + std::to_string(bytes) + " bytes beyond the end of the entry");
  }
}

// The check comes before the read, so a short stream raises the error that names the part, and
// `buffer` is left untouched.
void Read(TStream& in, void* buffer, int64_t bytes, const char* what) {
  CheckFits(in, bytes, what);
  in.ReadBuffer(buffer, static_cast<size_t>(bytes));
}

}  // namespace

SceneEntry ReadSceneEntry(TStream& in) {
  SceneEntry entry;
  Read(in, &entry.header, sizeof entry.header, "header");
  const SceneEntryHeader& h = entry.header;
  CheckLimit(h.rows, kMaxSceneRows, "row count");
  CheckLimit(h.columns, kMaxSceneColumns, "column count");

  const int32_t rowBytes = PackedRowBytes(h.columns);
  CheckFits(in, int64_t{h.rows} * rowBytes, "walk grid");
  // Rows lie tightly packed in the stream but kPackedRowBytes apart in memory. With 100 columns a
  // row takes 13 bytes, so row 2 goes to offset 86 and its bytes 13..42 stay 0. The column limit
  // of 343 gives exactly 43 bytes, so no row runs into the next.
  entry.packedRows.assign(static_cast<size_t>(h.rows) * kPackedRowBytes, 0);
  for (int32_t r = 0; r < h.rows; ++r) {
    in.ReadBuffer(entry.packedRows.data() + static_cast<size_t>(r) * kPackedRowBytes,
                  static_cast<size_t>(rowBytes));
  }

  uint16_t counts[kSceneLayerCount];
  Read(in, counts, sizeof counts, "element counts");
  int64_t total = 0;
  for (uint16_t count : counts) {
    CheckLimit(count, kMaxLayerElements, "element count");
    total += count;
  }
  // The fixed heads are checked together, at most 4 x 200 x 69 = 55,200 bytes. The size of an
  // extra block is known only once its own head has been read.
  CheckFits(in, total * int64_t{sizeof(SceneElementEntry)}, "elements");
  for (int32_t layer = 0; layer < kSceneLayerCount; ++layer) {
    std::vector<SceneElementEntry>& elements = entry.layers[static_cast<size_t>(layer)];
    elements.resize(counts[layer]);
    for (SceneElementEntry& element : elements) {
      Read(in, &element, sizeof element, "element");
      // The extra block is skipped, not kept. Its size, at most 255 x 255 = 65,025 bytes, is
      // checked first so that the position is not moved beyond the end.
      const int64_t extra = int64_t{element.extraWidth} * element.extraHeight;
      CheckFits(in, extra, "element's extra block");
      in.SetPosition(in.Position() + extra);
    }
  }

  uint8_t spareAndCount[2];
  Read(in, spareAndCount, sizeof spareAndCount, "zone count");
  // The second byte counts the zones; the first is read and ignored.
  const int32_t zoneCount = spareAndCount[1];
  CheckLimit(zoneCount, kMaxBattleZones, "zone count");
  CheckFits(in, zoneCount * int64_t{sizeof(BattleZoneEntry)}, "zones");
  entry.zones.resize(static_cast<size_t>(zoneCount));
  for (SceneZone& zone : entry.zones) {
    Read(in, &zone.head, sizeof zone.head, "zone");
    CheckLimit(zone.head.side, kMaxZoneSide, "zone side");
    // A side of 3 gives 3 x 3 x 4 = 36 bytes; a side of 0 passes and leaves the zone without
    // cells.
    const int64_t cellBytes = int64_t{zone.head.side} * zone.head.side * kZoneCellBytes;
    CheckFits(in, cellBytes, "zone cells");
    zone.cells.resize(static_cast<size_t>(cellBytes));
    in.ReadBuffer(zone.cells.data(), zone.cells.size());
  }
  return entry;
}
