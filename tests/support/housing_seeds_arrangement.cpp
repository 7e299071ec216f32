// Seeds of the server messages of the house furniture: 187/1-4 and 9, 188/38, 39, 43: each whole, cut
// short by one byte and as the sub-code alone, with the out-of-range arrangement grants (group 0, piece
// 121) beside the valid one.
#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

// Builds the messages that set up, change and pay for house furniture. The helper appends three
// variants of a body in a fixed order: whole, one byte short, and sub-code alone. The seed
// function calls it for most cases and appends the two out-of-range grants directly, in their
// whole form alone.
void ArrangementSeedTriple(std::vector<ServerMessageSeed>& seeds, const std::string& name, uint8_t type,
                           const TFamilyBody& body) {
  seeds.push_back(OneMessageSeed(name, type, body.Bytes()));
  seeds.push_back(OneMessageSeed(name + "_short", type, body.Cut(1)));
  seeds.push_back(OneMessageSeed(name + "_subcode", type, body.Empty()));
}

}  // namespace

std::vector<ServerMessageSeed> HousingArrangementSeeds() {
  constexpr uint16_t kHouse = 23105;
  std::vector<ServerMessageSeed> seeds;
  ArrangementSeedTriple(
      seeds, "arrangement_grant", 187,
      TFamilyBody(1).Word(kHouse).Byte(1).Byte(1).Byte(7).Word(1).Byte(1).Byte(20).Byte(22));
  // Same start as the valid grant, but with 0 where that one has 7.
  seeds.push_back(OneMessageSeed("arrangement_grant_group_0", 187,
                                 TFamilyBody(1).Word(kHouse).Byte(1).Byte(1).Byte(0).Word(1).Bytes()));
  // The second byte after the house number is 0 here and 1 in the group grants; the byte after it
  // holds the piece, 121.
  seeds.push_back(
      OneMessageSeed("arrangement_grant_piece_121", 187,
                     TFamilyBody(1).Word(kHouse).Byte(1).Byte(0).Byte(121).Byte(1).Byte(1).Bytes()));
  ArrangementSeedTriple(seeds, "arrangement_other", 187, TFamilyBody(1).Word(kHouse).Byte(2).Long(4711));
  ArrangementSeedTriple(seeds, "arrangement_result", 187, TFamilyBody(2).Byte(1));
  // After the two leading bytes come records of three: 25 at 20, 22 and 70 at 19, 19.
  ArrangementSeedTriple(seeds, "arrangement_contents", 187,
                        TFamilyBody(3).Byte(1).Byte(0).Byte(25).Byte(20).Byte(22).Byte(70).Byte(19).Byte(19));
  // After the house number come records of a byte and a word: 25 with 3, then 77 with 1.
  ArrangementSeedTriple(seeds, "arrangement_store", 187,
                        TFamilyBody(4).Word(kHouse).Byte(25).Word(3).Byte(77).Word(1));
  ArrangementSeedTriple(seeds, "arrangement_permits", 187, TFamilyBody(9).Byte(1).Byte(0).Counted("ab"));
  // A negative amount, in contrast to the positive 300 and 900 of the two payments below.
  ArrangementSeedTriple(seeds, "arrangement_paid_game", 188, TFamilyBody(38).Long(-5));
  ArrangementSeedTriple(seeds, "arrangement_paid_rest", 188, TFamilyBody(39).Long(300));
  ArrangementSeedTriple(seeds, "arrangement_board_paid", 188, TFamilyBody(43).Byte(1).Long(900));
  return seeds;
}
