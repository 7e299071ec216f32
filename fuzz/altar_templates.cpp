// Fuzz target: prlfile\Altar.dat from arbitrary bytes: only the exact size is taken, every name stays
// within its 32 bytes, and what is written back reads again to the same bytes.
#include <cstdint>
#include <span>
#include <vector>

#include "features/housing/hq_templates.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TAltarTemplates templates;
  const bool taken = templates.Parse(std::span<const uint8_t>(data, size));
  Check(taken == (size == TAltarTemplates::kFileBytes));
  for (int32_t map = 0; map < TAltarTemplates::kMaps; ++map) {
    for (int32_t slot = 0; slot < TAltarTemplates::kSlots; ++slot) {
      Check(templates.Name(map, slot).size() <= TAltarTemplates::kNameBytes);
      Check(templates.Pieces(map, slot).size() == TAltarTemplates::kPiecesPerSlot);
    }
  }
  const std::vector<uint8_t> written = templates.Serialise();
  Check(written.size() == TAltarTemplates::kFileBytes);
  TAltarTemplates again;
  Check(again.Parse(written));
  Check(again.Serialise() == written);
  return 0;
}
