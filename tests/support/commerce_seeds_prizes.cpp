// Seeds of the server messages of the number lottery's draws, tickets, winners and pool: 151/36 with the
// draws' numbers and prize groups (7n + 32n), 151/38 with the own tickets of kinds 1..5 (records of 6,
// 6, 49, 53 and 98 bytes and a 32-byte prize block) and the winners (kind 6, 190 bytes), 151/41 with the
// 56-byte pool, and 188/78 with the special draw; zero defaults, each whole, cut short by one byte and
// as the sub-code alone.
#include <string>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

// Listings of two records of the kind with their prize block.
TFamilyBody PrizeSeedListing(uint8_t kind, size_t recordBytes) {
  return TFamilyBody(38).Word(2).Byte(kind).Word(0).Zeros(2 * recordBytes + 32);
}

void AddPrizeSeedForms(std::vector<ServerMessageSeed>& seeds, const std::string& name, uint8_t type,
                       const TFamilyBody& body) {
  seeds.push_back(OneMessageSeed(name, type, body.Bytes()));
  seeds.push_back(OneMessageSeed(name + "_short", type, body.Cut(1)));
  seeds.push_back(OneMessageSeed(name + "_subcode", type, body.Empty()));
}

}  // namespace

std::vector<ServerMessageSeed> LotteryPrizeSeeds() {
  std::vector<ServerMessageSeed> seeds;
  AddPrizeSeedForms(seeds, "prizes_draws", 151, TFamilyBody(36).Word(0).Word(3).Zeros(3 * 7 + 3 * 32));
  const size_t recordBytes[] = {6, 6, 49, 53, 98};
  for (uint8_t kind = 1; kind <= 5; ++kind)
    AddPrizeSeedForms(seeds, "prizes_tickets_kind" + std::to_string(kind), 151,
                      PrizeSeedListing(kind, recordBytes[kind - 1]));
  // A winner whose length byte claims more than its 16 name bytes.
  AddPrizeSeedForms(seeds, "prizes_winners", 151,
                    TFamilyBody(38).Word(0).Byte(6).Word(0).Short("winner", 16, 200).Word(3).Zeros(9 * 19));
  AddPrizeSeedForms(seeds, "prizes_pool", 151, TFamilyBody(41).Word(0).Zeros(56));
  AddPrizeSeedForms(seeds, "prizes_special_draw", 188, TFamilyBody(78).Word(0));
  return seeds;
}
