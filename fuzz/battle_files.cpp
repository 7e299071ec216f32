// Fuzz target: the battle files of the scene. The first byte chooses: even, the rest is an arena file
// (every piece must come from a non-empty record within the first 3,000); odd, the rest is the limit
// archive, whose entry "57" is copied only when it holds both records.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "media/mrg_file.h"
#include "platform/exceptions.h"
#include "scene/battle_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t* body = data + 1;
  const size_t bodySize = size - 1;
  if ((data[0] & 1) == 0) {
    const std::vector<TArenaPiece> pieces = ParseArenaFile(body, bodySize);
    Check(pieces.size() <= kArenaRecords && pieces.size() <= bodySize / kArenaRecordBytes);
    for (const TArenaPiece& p : pieces) Check(p.kind != 0);
    return 0;
  }
  try {
    Tqo_MrgFile archive("fuzz.mrg", std::vector<uint8_t>(body, body + bodySize));
    TBattleLimits limits;
    limits.fill(0x5A);
    const bool read = ReadBattleLimits(archive, BattleLimitEntryName("\\rol\\57.xxx"), limits);
    if (!read) {
      for (uint8_t b : limits) Check(b == 0x5A);
    }
  } catch (const Exception&) {
  }
  return 0;
}
