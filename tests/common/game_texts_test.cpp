// The store of built-in tables: range-checked reads from either first index, GB conversion of texts.
#include "common/game_texts.h"
#include "common/hero_tables.h"

#include <gtest/gtest.h>

#include "platform/exceptions.h"

namespace {

constinit const TextTable<1, 3> kSlotNames{"头盔", "", "btn015"};
constinit const TextTable<0, 2> kResults{"强化失败", "强化成功"};

#pragma pack(push, 1)
struct TicketRow {
  RecordText name;
  uint8_t kind;
  uint32_t price;
  uint16_t seats;
};
#pragma pack(pop)
static_assert(sizeof(TicketRow) == 15);

constexpr RecordTable<TicketRow, 1, 2> kTickets{
    std::to_array<TicketRow>({{{"个人票"}, 1, 500, 1}, {{"七人团体票"}, 2, 3000, 7}})};
constexpr NumberTable<int16_t, 0, 3> kOffsets{std::to_array<int16_t>({-1, 0, 32767})};
constexpr WideTextTable<1, 2> kPages{std::to_array<std::u16string_view>({u"http://a/", u"网页"})};

}  // namespace

TEST(GameTexts, TextTablesReadFromTheirFirstToTheirLastIndexInGb) {
  EXPECT_EQ(kSlotNames.Low(), 1);
  EXPECT_EQ(kSlotNames.High(), 3);
  EXPECT_EQ(kSlotNames[1], "\xCD\xB7\xBF\xF8");  // 头盔 in GB2312
  EXPECT_EQ(kSlotNames[2], "");                  // a placeholder reads as an empty text
  EXPECT_EQ(kSlotNames[3], "btn015");
  EXPECT_EQ(kResults[0], "\xC7\xBF\xBB\xAF\xCA\xA7\xB0\xDC");  // 强化失败
  EXPECT_EQ(kResults[1].size(), 8u);
  EXPECT_EQ(&kResults[1], &kResults[1]);  // converted once and kept
}

TEST(GameTexts, IndexOnePastEitherEndRaisesRangeError) {
  EXPECT_THROW(kSlotNames[0], ERangeError);
  EXPECT_THROW(kSlotNames[4], ERangeError);
  EXPECT_THROW(kResults[-1], ERangeError);
  EXPECT_THROW(kResults[2], ERangeError);
  EXPECT_THROW(kResults[uint64_t{1} << 32], ERangeError);  // no wrap of a wide index
  EXPECT_THROW(kTickets[0], ERangeError);
  EXPECT_THROW(kTickets[3], ERangeError);
  EXPECT_THROW(kOffsets[3], ERangeError);
  EXPECT_THROW(kPages[3], ERangeError);
}

TEST(GameTexts, RecordNumberAndWideTablesReadTheSameWay) {
  // Fields of packed records are read by value (no reference to a misaligned field).
  EXPECT_EQ(uint32_t{kTickets[1].price}, 500u);
  EXPECT_EQ(uint16_t{kTickets[2].seats}, 7);
  EXPECT_EQ(kTickets[1].name.Gb(), "\xB8\xF6\xC8\xCB\xC6\xB1");  // 个人票 in GB2312
  EXPECT_EQ(&kTickets[2].name.Gb(), &kTickets[2].name.Gb());
  static_assert(kOffsets[0] == -1 && kOffsets[2] == 32767);  // readable in constant expressions
  EXPECT_EQ(kPages[2], u"网页");
}

TEST(GameTexts, CapitalLettersRunFromAToZ) {
  EXPECT_EQ(CapitalLetterTexts.Low(), 1);
  EXPECT_EQ(CapitalLetterTexts[1], "A");
  EXPECT_EQ(CapitalLetterTexts[26], "Z");
  for (int k = 1; k <= 26; ++k)
    EXPECT_EQ(CapitalLetterTexts[k], std::string(1, static_cast<char>('A' + k - 1)));
}

TEST(GameTexts, TheSecondHeroTableHoldsTheEminentFightsNpcNumbersAndSpeeds) {
  for (int32_t n = SecondHeroTable.Low(); n <= SecondHeroTable.High(); ++n) {
    const TSecondHeroTableRecord& hero = SecondHeroTable[n];
    EXPECT_GE(hero.npc, 10015) << n;
    EXPECT_LE(hero.npc, 10558) << n;
    EXPECT_GE(hero.group, 1) << n;
    EXPECT_LE(hero.group, 6) << n;
    EXPECT_GE(hero.speed, 3) << n;
    EXPECT_LE(hero.speed, 6) << n;
  }
}
