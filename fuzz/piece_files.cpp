// Fuzz target: arbitrary bytes as an interior's piece attribute file and as its piece definition file,
// every definition then read.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "features/housing/piece_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TPieceFiles files;
  constexpr std::array<uint16_t, 2> kRaised{113, 7};
  files.LoadAttributes(std::span(data, size), kRaised, "fuzz attributes");
  for (const uint16_t picture : {0, 1, 113, 444, 65535}) files.AttributeOf(picture);
  files.LoadDefinitions(std::vector<uint8_t>(data, data + size), "fuzz definitions");
  PieceDefinition definition;
  for (int32_t kind = -1; kind <= files.DefinitionCount() + 1; ++kind)
    files.ReadDefinition(kind, definition, kind % 2 == 0);
  return 0;
}
