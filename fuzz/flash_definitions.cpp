// Fuzz target: the flash-animation table dat\SingleFlashPic.dat from memory. The table loads only when
// its count fits the bytes; every record it holds is found by its id, and the texts stay within their
// fields.
#include <cstdint>
#include <cstring>
#include <span>

#include "fuzz_check.h"
#include "scene/flash_pics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TFlashPicManager manager;
  const bool loaded = manager.LoadDefinitionBytes(std::span<const uint8_t>(data, size));
  int32_t count = -1;
  if (size >= 4) std::memcpy(&count, data, 4);
  const bool fits =
      size >= 4 && count >= 0 && static_cast<uint64_t>(count) * sizeof(TFlashDefinition) <= size - 4;
  Check(loaded == fits);
  Check(loaded || manager.Definitions().empty());
  for (const TFlashDefinition& d : manager.Definitions()) {
    const TFlashDefinition* found = manager.FindDefinition(d.id);
    Check(found != nullptr && found->id == d.id);
    Check(d.archiveName.str().size() <= 50 && d.displayName.str().size() <= 128);
  }
  return 0;
}
