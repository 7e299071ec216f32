// The lottery prizes' requirements and the characters each exchange hands over, the exchange codes and
// bodies, and the count lists read from the server.
#include "features/games/lottery_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/hex_bytes.h"

namespace {

// An allocation from (kind, count) pairs.
TLotteryAllocation Allot(std::initializer_list<std::pair<int32_t, int32_t>> kinds) {
  TLotteryAllocation allocation{};
  // Kinds count from 1 and the allocation from 0, so kind 4 lands at index 3. A kind 0 would wrap
  // to a huge index. A kind listed twice keeps its last count, and kinds not listed stay at zero.
  for (const auto& [kind, count] : kinds) allocation[static_cast<size_t>(kind - 1)] = count;
  return allocation;
}

// Holds one of each verse kind and zero of the kinds above them, so whatever a test adds on top is
// pure surplus.
TLotteryAllocation FullVerse() {
  TLotteryAllocation allocation{};
  for (int32_t kind = 1; kind <= kLotteryVerseKinds; ++kind) allocation[static_cast<size_t>(kind - 1)] = 1;
  return allocation;
}

using Entries = std::vector<TLotteryEntry>;

TEST(LotteryPrizes, EachPrizeTakesWhatItsRequirementNames) {
  TLotteryAllocation verseAndSix = FullVerse();
  // Surplus is what remains after one of each verse kind: 2 of kind 3 and 4 of kind 9 make exactly
  // six.
  verseAndSix[2] += 2;  // kind 3
  verseAndSix[8] += 4;  // kind 9
  TLotteryAllocation verseAndFive = FullVerse();
  // Kind 3 now stands at 6, but one belongs to the verse, which leaves a surplus of five.
  verseAndFive[2] += 5;
  TLotteryAllocation verseAndMore = FullVerse();
  // A surplus of 4 + 5 = 9 is more than needed: kind 1 gives all 4 and kind 2 only 2, so three of
  // kind 2 are kept.
  verseAndMore[0] += 4;
  verseAndMore[1] += 5;
  // Being met and what is sent are separate rules. For prize 6, four waters with two other kinds
  // are refused, yet with a third kind the same 4 + 1 + 1 go out and the third stays.
  const struct {
    const char* name;
    int32_t prize;
    TLotteryAllocation allocation;
    Entries sent;  // empty: not met
  } cases[] = {
      {"the verse and six more: the single entries, then the six in kind order",
       0,
       verseAndSix,
       {{1, 1},
        {2, 1},
        {3, 1},
        {4, 1},
        {5, 1},
        {6, 1},
        {7, 1},
        {8, 1},
        {9, 1},
        {10, 1},
        {11, 1},
        {12, 1},
        {13, 1},
        {14, 1},
        {3, 2},
        {9, 4}}},
      {"the verse and five more is short", 0, verseAndFive, {}},
      {"the six more stop at six",
       0,
       verseAndMore,
       {{1, 1},
        {2, 1},
        {3, 1},
        {4, 1},
        {5, 1},
        {6, 1},
        {7, 1},
        {8, 1},
        {9, 1},
        {10, 1},
        {11, 1},
        {12, 1},
        {13, 1},
        {14, 1},
        {1, 4},
        {2, 2}}},
      {"the verse without kind 14", 1, Allot({{1, 1}, {2, 1}, {3, 1}}), {}},
      {"four dawn kinds", 2, Allot({{6, 2}, {7, 1}, {13, 1}, {14, 1}}), {{6, 1}, {7, 1}, {13, 1}, {14, 1}}},
      {"the tool set as the dawn kinds", 3, Allot({{6, 1}, {7, 1}, {13, 1}}), {}},
      {"the first line",
       4,
       Allot({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}),
       {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}},
      {"the second line lacks kind 8", 5, Allot({{9, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}}), {}},
      {"water with only two others", 6, Allot({{4, 4}, {2, 1}, {5, 1}}), {}},
      {"water with three others sends what it needs",
       6,
       Allot({{4, 4}, {2, 1}, {5, 1}, {7, 1}}),
       {{4, 4}, {2, 1}, {5, 1}}},
      {"six waters", 6, Allot({{4, 9}, {1, 5}}), {{4, 6}}},
      {"two waters are too few", 6, Allot({{4, 2}, {1, 5}}), {}},
      {"five in a row through the wrap",
       7,
       Allot({{12, 1}, {13, 1}, {14, 1}, {1, 1}, {2, 1}}),
       {{12, 1}, {13, 1}, {14, 1}, {1, 1}, {2, 1}}},
      {"the first run wins",
       8,
       Allot({{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {9, 1}}),
       {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
      {"a gap breaks the run", 7, Allot({{1, 1}, {2, 1}, {3, 1}, {5, 1}, {6, 1}, {14, 1}}), {}},
      {"four kinds, one each",
       9,
       Allot({{2, 2}, {5, 1}, {9, 1}, {11, 1}}),
       {{2, 1}, {5, 1}, {9, 1}, {11, 1}}},
      {"three kinds", 9, Allot({{2, 5}, {5, 1}, {9, 1}}), {}},
      {"four characters in kind order", 10, Allot({{3, 3}, {8, 2}}), {{3, 3}, {8, 1}}},
      {"weapons are not verse characters", 10, Allot({{3, 1}, {15, 5}}), {}},
      {"the blade", 11, Allot({{15, 1}}), {{15, 1}}},
      {"the thousand", 18, Allot({{22, 2}}), {{22, 1}}},
      {"no hiding character", 17, Allot({{22, 2}}), {}},
      {"no prize 19", 19, Allot({{22, 2}}), {}},
  };
  for (const auto& c : cases) {
    // Vector equality checks order and grouping too: kind 3 as {3, 1} and later {3, 2} does not
    // equal a single {3, 3}.
    EXPECT_EQ(LotteryPrizeEntries(c.prize, c.allocation), c.sent) << c.name;
    // Ties the yes or no answer to the entries, so a prize reported as met cannot have nothing to
    // send.
    EXPECT_EQ(LotteryPrizeMet(c.prize, c.allocation), !c.sent.empty()) << c.name;
  }
}

TEST(LotteryPrizes, ExchangeCodesAndBodies) {
  const struct {
    int32_t prize;
    int32_t tool;
    // Codes do not follow the prize order, as prize 8 has 24 and prize 9 has 8. The tool varies
    // only for prize 3, where tool 5 moves the code from 10 to 15.
    uint8_t code;
  } cases[] = {{0, 0, 1}, {1, 0, 2}, {2, 0, 3},  {3, 0, 10}, {3, 5, 15}, {4, 0, 4},   {5, 0, 5},
               {6, 0, 6}, {7, 0, 7}, {8, 0, 24}, {9, 0, 8},  {10, 0, 9}, {11, 0, 16}, {18, 0, 23}};
  for (const auto& c : cases)
    EXPECT_EQ(LotteryExchangeCode(c.prize, c.tool), c.code) << c.prize << "/" << c.tool;
  // After the leading 6, each entry takes three bytes: the kind, then the count with its low byte
  // first, so 300 (0x012C) becomes 2C 01.
  EXPECT_EQ(ToHex(LotteryExchangeBody(6, {{4, 4}, {2, 1}, {22, 300}})), "06 04 04 00 02 01 00 16 2C 01");
}

TEST(LotteryPrizes, CountListsSkipUnknownKindsAndEndAtAShortTail) {
  // Read in threes: 01 gives 5, kinds 00 and 17 (23) are dropped without losing the alignment, 16
  // (22) gives 65535 as an unsigned count, and the last two bytes are no full entry.
  EXPECT_EQ(ReadLotteryEntries(HexBytes("01 05 00 00 09 00 17 01 00 16 FF FF 02 01")),
            (Entries{{1, 5}, {22, 0xFFFF}}));
  EXPECT_TRUE(ReadLotteryEntries("").empty());
}

TEST(LotteryPrizes, NamesAreDistinctAndFoundAgain) {
  // The name table is indexed by the kind itself, not kind - 1. If two kinds shared a name, one of
  // them would come back as the other and fail here.
  for (int32_t kind = 1; kind <= kLotteryKinds; ++kind)
    EXPECT_EQ(LotteryKindOfName(LotteryCharacterNames[kind]), kind) << kind;
  // 0 can mean not found because kinds start at 1.
  EXPECT_EQ(LotteryKindOfName(""), 0);
  EXPECT_EQ(LotteryKindOfName(GoldenToolNames[0]), 0);
}

}  // namespace
