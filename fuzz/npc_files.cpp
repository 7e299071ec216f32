// Fuzz target: the NPC data files from memory. The first two bytes say how many of the remaining bytes
// are Dat\Npc3.Dat; the rest is Dat\Npc4.Dat. Both are loaded, restored, merged and indexed; the main
// table must stay within its records and every search must answer 0 or a record of the searched id.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "scene/npc_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t first = std::min<size_t>(static_cast<size_t>(data[0] | data[1] << 8), size - 2);
  const uint8_t* npc3 = data + 2;
  const uint8_t* npc4 = npc3 + first;
  const size_t npc4Size = size - 2 - first;
  NpcMainTable.Count = NpcSecondTable.Count = 0;
  if (LoadNpcTableBytes(NpcMainTable, npc3, first, 3)) DecodeNpcRecords(0);
  if (LoadNpcTableBytes(NpcSecondTable, npc4, npc4Size, 4)) DecodeNpcRecords(2);
  StripNpcNamePrefix();
  MergeNpcTables();
  BuildNpcIndexOfId();
  Check(NpcMainTable.Count < kNpcTableRecords);
  for (size_t i = 0; i + 1 < size && i < 64; i += 2) {
    const auto id = static_cast<uint16_t>(data[i] | data[i + 1] << 8);
    const uint16_t found = FindNpcRecord(id);
    Check(found <= NpcMainTable.Count);
    Check(found == 0 || NpcMainTable.Records[found].id == id);
    Check(NpcIndexOfId[id] <= NpcMainTable.Count);
  }
  return 0;
}
