// Fuzz target: the card collection's two files. The first byte chooses: even, the rest is the card-set
// file; odd, the bonus-tier file. Only whole records behind the header are read, and every text stays
// within its slot.
#include <cstdint>
#include <vector>

#include "features/growth/card_system.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::vector<uint8_t> bytes(data + 1, data + size);
  const size_t body = bytes.size() >= 4 ? bytes.size() - 4 : 0;
  if ((data[0] & 1) == 0) {
    const std::vector<CardSet> sets = ReadCardSets(bytes);
    Check(sets.size() <= body / 407);
    for (const CardSet& set : sets) Check(set.name.size() <= 20 && set.description.size() <= 160);
    return 0;
  }
  const std::vector<CardBonusTier> tiers = ReadCardBonusTiers(bytes);
  Check(tiers.size() <= body / 10);
  for (const CardBonusTier& tier : tiers) Check(!CardTierLine(tier).empty());
  return 0;
}
