// The scripted server's team battle referee, as the end-to-end runs and the demo rely on it: the cells and
// arts it reads from the client's 209 messages, the opponents' turn (a blow within reach, else a walk onto
// free cells), the next grant, a turn let pass, and the verdict after which nothing more is granted.
#include "support/team_battle_referee.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/byte_builder.h"
#include "support/hex_bytes.h"

namespace {

constexpr int32_t kRefOwn = 4321, kRefOpponent = 5002;

std::string Hex(const TeamBattleReferee::Messages& messages) {
  std::string text;
  for (const auto& [type, body] : messages) text += std::to_string(type) + ":" + ToHex(body) + " | ";
  return text;
}

class TeamBattleRefereeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    referee_.AddHero({.id = kRefOwn, .team = 1, .row = 10, .column = 10, .hp = 100, .mp = 30, .blow = 40});
    // Three cells away, its blow reaching two.
    referee_.AddHero(
        {.id = kRefOpponent, .team = 2, .row = 10, .column = 13, .hp = 70, .reach = 2, .blow = 15});
    referee_.AddArt({.art = 4147, .damage = 50, .mp = 20});
    referee_.AddVerdict(true, 26, "won");
    referee_.AddVerdict(false, 26, "lost");
    referee_.Grant(1000);
  }
  // 209/9 (to the cell), 209/10 (at the cell), 209/7 (art at the cell).
  static std::string Move(uint16_t row, uint16_t column) {
    return "\xD1\x09" + Le32(kRefOwn) + Le16(row) + Le16(column) + Le8(6);
  }
  static std::string Blow(uint16_t row, uint16_t column) {
    return "\xD1\x0A" + Le32(kRefOwn) + Le16(row) + Le16(column) + Le8(6);
  }
  static std::string Art(uint16_t art, uint16_t row, uint16_t column) {
    return "\xD1\x07" + Le32(kRefOwn) + Le16(art) + Le16(10) + Le16(10) + Le16(row) + Le16(column);
  }
  static std::pair<uint8_t, std::string> HeroHp(int32_t id, int32_t hp) {
    return {252, "\x08" + Le32(id) + Le32(hp)};
  }
  static std::pair<uint8_t, std::string> Grant() { return {198, ""}; }

  TeamBattleReferee referee_{kRefOwn, 5000};
};

TEST_F(TeamBattleRefereeTest, AMoveIsAnsweredWithTheOpponentsTurnAndTheNextGrant) {
  // Out of reach (three cells) the opponent walks a column towards the hero; after the hero's move next to
  // it (two cells), it strikes.
  EXPECT_EQ(referee_.Answer(Move(10, 9)),
            (TeamBattleReferee::Messages{
                {252, "\x16" + Le32(kRefOpponent) + Le16(13) + Le16(10) + Le16(11) + Le16(10)}, Grant()}));
  EXPECT_EQ(referee_.Hero(kRefOpponent)->column, 11);
  EXPECT_EQ(
      referee_.Answer(Move(10, 10)),
      (TeamBattleReferee::Messages{
          {252, "\x21" + Le32(kRefOpponent) + Le16(10) + Le16(10) + Le8(1)}, HeroHp(kRefOwn, 85), Grant()}));
  // Messages of 209 that are no turn (a learnt skill, an item used) change nothing.
  EXPECT_TRUE(referee_.Answer("\xD1\x0B\x01").empty());
}

TEST_F(TeamBattleRefereeTest, BlowsAndArtsHurtTheHeroOnTheCellAndTheLastFallWinsTheBattle) {
  // Next to the opponent, which strikes back at once.
  referee_.Answer(Move(10, 12));
  const TeamBattleReferee::Messages blow = referee_.Answer(Blow(10, 13));
  ASSERT_GE(blow.size(), 2u) << Hex(blow);
  EXPECT_EQ(blow[0],
            (std::pair<uint8_t, std::string>{252, "\x21" + Le32(kRefOwn) + Le16(13) + Le16(10) + Le8(5)}));
  EXPECT_EQ(blow[1], HeroHp(kRefOpponent, 30));
  EXPECT_EQ(referee_.Hero(kRefOwn)->hp, 70) << Hex(blow);
  // A blow at an empty cell hurts nobody; the opponents' turn and the grant follow all the same.
  EXPECT_EQ(referee_.Answer(Blow(12, 12)).back(), Grant());
  // The art: shown, its MP taken, its damage; the opponent falls and the verdict ends the battle.
  const TeamBattleReferee::Messages art = referee_.Answer(Art(4147, 10, 13));
  EXPECT_EQ(art, (TeamBattleReferee::Messages{
                     {252, "\x18" + Le32(kRefOwn) + Le16(4147) + Le16(12) + Le16(10) + Le16(13) + Le16(10)},
                     {252, "\x09" + Le32(kRefOwn) + Le32(10)},
                     HeroHp(kRefOpponent, 0),
                     {26, "won"}}));
  EXPECT_TRUE(referee_.Decided());
  EXPECT_TRUE(referee_.Won());
  EXPECT_TRUE(referee_.Answer(Blow(10, 13)).empty());
  EXPECT_TRUE(referee_.Tick(60000).empty());
}

TEST_F(TeamBattleRefereeTest, AnArtItsMpDoesNotCoverOrThatIsUnknownIsNoTurn) {
  EXPECT_TRUE(referee_.Answer(Art(4100, 10, 13)).empty());
  referee_.Answer(Art(4147, 10, 13));
  EXPECT_EQ(referee_.Hero(kRefOwn)->mp, 10);
  EXPECT_TRUE(referee_.Answer(Art(4147, 10, 13)).empty());
}

TEST_F(TeamBattleRefereeTest, TurnsLetPassAreTheOpponentsUntilTheHeroFalls) {
  EXPECT_TRUE(referee_.Tick(5999).empty());
  // The first passed turn: the opponent walks up (three to two cells), then strikes every turn.
  EXPECT_EQ(referee_.Tick(6000).back(), Grant());
  int32_t turns = 0;
  for (uint64_t now = 11000; !referee_.Decided() && turns < 20; now += 5000, ++turns) referee_.Tick(now);
  EXPECT_EQ(turns, 7);  // 100 life, 15 a blow
  EXPECT_FALSE(referee_.Won());
  EXPECT_EQ(referee_.Hero(kRefOwn)->hp, 0);
}

}  // namespace
