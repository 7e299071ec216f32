// Fuzz target of the scene-map entry reader: arbitrary bytes are read as one entry from memory; an
// entry that is accepted must hold counts within the format's limits and read no byte it lacks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/exceptions.h"
#include "platform/streams.h"
#include "scene/scene_map_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream in(std::vector<uint8_t>(data, data + size));
  try {
    const SceneEntry entry = ReadSceneEntry(in);
    const SceneEntryHeader& h = entry.header;
    if (h.rows > kMaxSceneRows || h.columns > kMaxSceneColumns) __builtin_trap();
    if (entry.packedRows.size() != static_cast<size_t>(h.rows) * kPackedRowBytes) __builtin_trap();
    for (const auto& layer : entry.layers) {
      if (layer.size() > static_cast<size_t>(kMaxLayerElements)) __builtin_trap();
    }
    if (entry.zones.size() > static_cast<size_t>(kMaxBattleZones)) __builtin_trap();
    for (const SceneZone& zone : entry.zones) {
      if (zone.cells.size() != static_cast<size_t>(zone.head.side) * zone.head.side * kZoneCellBytes)
        __builtin_trap();
    }
    if (in.Position() > static_cast<int64_t>(size)) __builtin_trap();
  } catch (const Exception&) {
  }
  return 0;
}
