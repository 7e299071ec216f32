// Seeds of the server messages of marriage: 174 with the booking grid (1, 16), the booking answer (2), the
// prize result (3), the invitation reports (4), the proposal (5), the card's arrival (8), the listed
// prizes (9) and the card (10), each whole, cut short by one byte and as the sub-code alone; a grid with a
// slot byte outside 1..32 and a name length above its field, and four listed prizes.
#include <utility>

#include "support/marriage_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> MarriageSeeds() {
  constexpr uint8_t kMarriageType = 174;
  const TWeddingRecordFields wedding{2880 * 3 + 96 * 4 + 30, "groom", {1001, 1002, 0}};
  const std::vector<std::pair<const char*, TFamilyBody>> bodies = {
      {"booking", WeddingBookingBody(1, 2879, {{1, wedding}, {32, {0, "bride", {}}}})},
      {"booking_bad_slot", WeddingBookingBody(1, 0, {{33, wedding}, {0, wedding}, {5, {0, "x", {}, 200}}})},
      {"looking", WeddingBookingBody(16, 34560 * 2 - 96, {{9, wedding}})},
      {"booked", WeddingBookedBody(1)},
      {"prize_result", WeddingPrizeResultBody(2)},
      {"report", InvitationReportBody(1, {"ann", "bob"})},
      {"report_failed", InvitationReportBody(2, {"cid"})},
      {"proposal", ProposalBody(0x2222)},
      {"card_arrived", InvitationArrivedBody(0x2222)},
      {"prizes", WeddingPrizeListBody({{1001, 7, 3}, {1002, 0, 1}})},
      {"prizes_four", WeddingPrizeListBody({{1001, 7, 3}, {1002, 0, 1}, {1003, 0, 1}, {1004, 0, 1}})},
      {"card", InvitationCardBody(wedding)},
      {"card_over", InvitationCardBody({})},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : bodies) {
    const std::string prefix = std::string("wedding_") + name;
    seeds.push_back(OneMessageSeed(prefix, kMarriageType, body.Bytes()));
    seeds.push_back(OneMessageSeed(prefix + "_cut", kMarriageType, body.Cut(1)));
    seeds.push_back(OneMessageSeed(prefix + "_subcode", kMarriageType, body.Empty()));
  }
  return seeds;
}
