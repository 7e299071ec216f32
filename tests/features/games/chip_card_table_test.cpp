// The card table: play kinds and what beats what, the own selection and its checks, the deal with its
// turned card, the dealing report, plays and passes shown and answered, the countdown acting for the
// player, the result and leaving.
#include "features/games/card_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "support/chip_table_fixture.h"
#include "support/game_chip_bodies.h"
#include "ui/strip_animation.h"

namespace {

using Sends = std::vector<std::string>;

// Cards by rank (1 ace .. 13 king) and suit (1 clubs .. 4 spades).
constexpr uint8_t Card(int rank, int suit) {
  return static_cast<uint8_t>((suit - 1) * 13 + rank);
}

TEST(PokerPlays, KindsAndKeys) {
  struct Case {
    const char* name;
    std::vector<uint8_t> cards;
    TPokerPlay play;
  };
  const Case cases[] = {
      {"single two of spades", {Card(2, 4)}, {1, 13, 4}},
      {"pair of kings", {Card(13, 4), Card(13, 1)}, {2, 11, 4}},
      {"no pair", {Card(13, 4), Card(12, 4)}, {}},
      {"ten to ace", {Card(1, 1), Card(13, 4), Card(10, 1), Card(12, 3), Card(11, 2)}, {3, 12, 1}},
      {"ace to five", {Card(1, 2), Card(2, 1), Card(3, 1), Card(4, 3), Card(5, 4)}, {3, 3, 4}},
      {"two to six", {Card(6, 1), Card(2, 3), Card(3, 1), Card(4, 1), Card(5, 1)}, {3, 13, 3}},
      {"jack to two", {Card(11, 1), Card(12, 1), Card(13, 2), Card(1, 1), Card(2, 2)}, {}},
      {"flush", {Card(1, 1), Card(3, 1), Card(5, 1), Card(7, 1), Card(9, 1)}, {}},
      {"two pairs and a card", {Card(3, 1), Card(3, 2), Card(4, 1), Card(4, 2), Card(9, 1)}, {}},
      {"three and two singles", {Card(5, 1), Card(5, 2), Card(5, 3), Card(7, 1), Card(9, 1)}, {}},
      {"four of a kind", {Card(6, 1), Card(6, 2), Card(6, 3), Card(6, 4), Card(2, 1)}, {5, 4, 4}},
      {"full house", {Card(10, 1), Card(8, 1), Card(8, 2), Card(10, 2), Card(8, 3)}, {4, 6, 1}},
      {"straight flush", {Card(3, 4), Card(4, 4), Card(5, 4), Card(6, 4), Card(7, 4)}, {6, 5, 4}},
      {"three cards", {Card(3, 1), Card(3, 2), Card(3, 3)}, {}},
      {"a byte outside the deck", {53}, {}},
      {"no card", {0}, {}},
  };
  for (const Case& c : cases) {
    const TPokerPlay play = ClassifyPokerPlay(c.cards);
    EXPECT_EQ(play.kind, c.play.kind) << c.name;
    EXPECT_EQ(play.value, c.play.value) << c.name;
    EXPECT_EQ(play.suit, c.play.suit) << c.name;
  }
}

TEST(PokerPlays, WhatBeatsTheTable) {
  struct Case {
    const char* name;
    TPokerPlay play;
    TPokerPlay table;
    bool allowed;
  };
  const Case cases[] = {
      {"two of spades on two of hearts", {1, 13, 4}, {1, 13, 3}, true},
      {"two of hearts on two of spades", {1, 13, 3}, {1, 13, 4}, false},
      {"kings with spades on kings with hearts", {2, 11, 4}, {2, 11, 3}, true},
      {"lower pair", {2, 10, 4}, {2, 11, 1}, false},
      {"four on a pair", {5, 1, 4}, {2, 13, 4}, true},
      {"four on a full house", {5, 1, 4}, {4, 12, 1}, true},
      {"lower four on a four", {5, 1, 4}, {5, 2, 1}, false},
      {"four on a straight flush", {5, 13, 4}, {6, 1, 1}, false},
      {"straight flush on a four", {6, 1, 1}, {5, 13, 4}, true},
      {"equal straight flush, weaker suit", {6, 5, 2}, {6, 5, 3}, false},
      {"full house on a straight", {4, 13, 4}, {3, 1, 1}, false},
      {"full house on a lower one", {4, 7, 1}, {4, 6, 4}, true},
      {"full house on an equal one", {4, 6, 1}, {4, 6, 4}, true},
      {"anything leads", {3, 1, 1}, {}, true},
      {"a kind on the table without a key", {1, 1, 1}, {1, 0, 0}, true},
      {"nothing", {}, {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PokerPlayAllowed(c.play, c.table), c.allowed) << c.name;
}

class CardTableTest : public ChipTableTest {
 protected:
  void SetUp() override {
    ChipTableTest::SetUp();
    StartGame(56);
    table = Mox_Poker;
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(Send184(CardSeatsBody({{{kAcross, kLeft, kOwn, kRight}, 15, 2, 10, kTable}}).Bytes()));
  }
  // The own hand (slot order) and the own turn, nothing selected.
  void Hand(const std::vector<uint8_t>& cards) {
    TMox_PokerMan& own = table->Seat(1);
    own.cards = {};
    own.selected = {};
    std::copy(cards.begin(), cards.end(), own.cards.begin());
    own.cardsLeft = static_cast<uint8_t>(cards.size());
    table->ownTurn = true;
  }
  void Select(std::initializer_list<int> slots) {
    for (int slot : slots) table->Seat(1).selected[static_cast<size_t>(slot)] = true;
  }
  bool AnySelected() {
    for (bool s : table->Seat(1).selected) {
      if (s) return true;
    }
    return false;
  }

  TMox_Poker* table = nullptr;
};

TEST_F(CardTableTest, RoundFromTheWashToPlay) {
  EXPECT_EQ(table->Seat(2).playerId, kRight);
  EXPECT_EQ(table->Seat(4).playerId, kLeft);
  EXPECT_EQ(table->stakePerCard, 10);
  ASSERT_TRUE(Send184(CardStateBody(1).Bytes()));
  EXPECT_EQ(table->state, TMox_Poker::kWashing);
  for (int i = 0; i < 13 && Sent().empty(); ++i) Tick(151);
  EXPECT_FALSE(table->wash->running) << "the wash's end reported";
  // The turned card 4 of clubs moves the dealing start three seats on; the hand is sorted aces first.
  ASSERT_TRUE(Send184(
      CardDealBody(Card(4, 1), {Card(3, 1), Card(1, 2), Card(13, 4), Card(1, 1), Card(2, 1)}).Bytes()));
  EXPECT_EQ(table->dealStartSeat, 4);
  EXPECT_EQ(table->turnedCard, Card(4, 1));
  EXPECT_EQ(table->state, TMox_Poker::kTurnedCard);
  const std::array<uint8_t, 13> sorted{Card(1, 1), Card(1, 2), Card(2, 1), Card(3, 1), Card(13, 4)};
  EXPECT_EQ(table->Seat(1).cards, sorted);
  EXPECT_EQ(table->Seat(1).cardsLeft, 5);
  Tick(3000);
  EXPECT_EQ(table->state, TMox_Poker::kTurnedCard);
  Tick(1);
  EXPECT_EQ(table->state, TMox_Poker::kDealing);
  // The pile falls one card per step, two steps a tick; the end is reported once.
  EXPECT_EQ(table->pileCount, 51);
  for (int i = 0; i < 26; ++i) Tick();
  EXPECT_EQ(table->pileCount, 0);
  EXPECT_EQ(Sent(), Sends{"98 BD 07 02"});
  Tick();
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(Send184(CardStateBody(2).Bytes()));
  EXPECT_EQ(table->state, TMox_Poker::kPlaying);
}

TEST_F(CardTableTest, TheWashEndIsReported) {
  ASSERT_TRUE(Send184(CardStateBody(1).Bytes()));
  for (int i = 0; i < 13 && table->wash->running; ++i) Tick(151);
  EXPECT_EQ(Sent(), Sends{"98 BD 07 01"});
}

TEST_F(CardTableTest, DealsOutsideTheRulesAreMended) {
  // More than 13 cards: the first 13; bytes outside the deck are no cards; a turned card 0 moves nobody.
  std::vector<uint8_t> cards{0, 53, 200};
  for (uint8_t c = 52; c >= 37; --c) cards.push_back(c);
  ASSERT_TRUE(Send184(CardDealBody(0, cards).Bytes()));
  EXPECT_EQ(table->dealStartSeat, 1);
  EXPECT_EQ(table->turnedCard, 0);
  EXPECT_EQ(table->Seat(1).cardsLeft, 13);
  EXPECT_EQ(table->Seat(1).cards[0], Card(1, 4)) << "40..52 dealt, sorted by rank";
  EXPECT_EQ(table->Seat(1).cards[12], Card(13, 4));
  ASSERT_TRUE(Send184(CardDealBody(Card(4, 2), {}).Bytes()));
  EXPECT_EQ(table->dealStartSeat, 4);
  ASSERT_TRUE(Send184(CardDealBody(Card(5, 3), {}).Bytes()));
  EXPECT_EQ(table->dealStartSeat, 4) << "rank 5 moves (4 mod 4) = 0 seats";
  EXPECT_FALSE(Send184(CardDealBody().CutAt(1)));
}

TEST_F(CardTableTest, ThePlayButtonChecksTheSelection) {
  const std::string wrong = GB("错误牌组") + "|";
  Hand({Card(1, 1), Card(3, 1), Card(3, 2), Card(7, 2), Card(2, 4), Card(5, 1)});
  struct Case {
    const char* name;
    std::initializer_list<int> slots;
    std::string notices;
    Sends sent;
    bool keeps;
  };
  const Case cases[] = {
      {"nothing selected", {}, "", {}, false},
      {"without the three of clubs", {2}, GB("要先出梅花3") + "|", {}, false},
      {"three cards", {1, 2, 3}, wrong, {}, false},
      {"six cards", {0, 1, 2, 3, 4, 5}, wrong, {}, false},
      {"no pair", {1, 3}, "", {}, true},
      {"a pair of threes", {1, 2}, "", {"98 BE 07 01 02 03 10"}, false},
  };
  for (const Case& c : cases) {
    Select(c.slots);
    table->PlayClick();
    EXPECT_EQ(hud.TakeNotices(), c.notices) << c.name;
    EXPECT_EQ(Sent(), c.sent) << c.name;
    EXPECT_EQ(AnySelected(), c.keeps) << c.name;
    table->ClearSelection();
  }
  // On a pair of twos the threes are refused and stay selected; outside the own turn nothing happens.
  table->tablePlay = {2, 13, 4};
  Select({1, 2});
  table->PlayClick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(AnySelected());
  table->ownTurn = false;
  table->tablePlay = {};
  table->PlayClick();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CardTableTest, PressesSelectTheOwnCards) {
  ASSERT_TRUE(Send184(CardStateBody(2).Bytes()));
  Hand({Card(1, 1), Card(3, 1), Card(3, 2)});
  // Slot j lies at x 423 + 15 (j - 1), 16 wide; the last one shows its whole card, 50 more.
  Press(425, 360);
  Press(460, 360);
  EXPECT_EQ(table->Seat(1).selected, (std::array<bool, 13>{true, false, true}));
  Press(500, 360);
  EXPECT_FALSE(table->Seat(1).selected[2]);
  Press(440, 300);
  EXPECT_EQ(table->Seat(1).selected, (std::array<bool, 13>{true}));
  // The buttons: rec clears the selection, pass sends without looking at the turn.
  Click(576, 455);
  EXPECT_FALSE(AnySelected());
  table->ownTurn = false;
  Click(516, 455);
  EXPECT_EQ(Sent(), Sends{"98 BE 07 02"});
}

TEST_F(CardTableTest, PlaysAndPassesAreShownAndAnswered) {
  ASSERT_TRUE(Send184(CardStateBody(2).Bytes()));
  Hand({Card(3, 1), Card(3, 2), Card(9, 1)});
  ASSERT_TRUE(Send184(CardPassBody(kRight).Bytes()));
  EXPECT_EQ(Sent(), Sends{"98 BE 07 04"});
  EXPECT_TRUE(table->feeling->Animation(2, 9)->running);
  table->SendEmote(1);
  EXPECT_TRUE(Sent().empty()) << "no emote while the pass marker of seat 2 shows";
  // Another seat's pair of kings: the table's play, its cards left and the four-card slide not started.
  ASSERT_TRUE(Send184(CardPlayBody(kAcross, 2, 0, 11, 4, {Card(13, 4), Card(13, 1)}).Bytes()));
  EXPECT_EQ(Sent(), Sends{"98 BE 07 04"});
  EXPECT_EQ(table->tablePlay.kind, 2);
  EXPECT_EQ(table->tablePlay.value, 11);
  EXPECT_EQ(table->Seat(3).cardsLeft, 11);
  EXPECT_EQ(table->lastPlayerId, kAcross);
  EXPECT_EQ(table->newestPlaySeat, 3);
  EXPECT_TRUE(table->freshPlay);
  // Four of a kind slides in; the choice picks the picture.
  ASSERT_TRUE(Send184(
      CardPlayBody(kLeft, 5, 1, 4, 4, {Card(6, 1), Card(6, 2), Card(6, 3), Card(6, 4), Card(2, 1)}).Bytes()));
  EXPECT_TRUE(table->four->running);
  EXPECT_FALSE(table->fourSlow->running);
  EXPECT_EQ(table->four->endX, 265 + 59);
  EXPECT_EQ(Sent(), Sends{"98 BE 07 04"});
  // The own play takes its cards out; the last card answers 5. Cards left never go below 0.
  ASSERT_TRUE(Send184(CardPlayBody(kOwn, 2, 0, 1, 2, {Card(3, 1), Card(3, 2)}).Bytes()));
  EXPECT_EQ(Sent(), Sends{"98 BE 07 04"});
  EXPECT_EQ(table->Seat(1).cards[0], Card(9, 1));
  EXPECT_EQ(table->Seat(1).cardsLeft, 1);
  ASSERT_TRUE(Send184(CardPlayBody(kOwn, 1, 0, 7, 1, {Card(9, 1)}).Bytes()));
  EXPECT_EQ(Sent(), Sends{"98 BE 07 05"});
  table->Seat(2).cardsLeft = 1;
  ASSERT_TRUE(
      Send184(CardPlayBody(kRight, 3, 0, 5, 1, {Card(3, 1), Card(4, 1), Card(5, 1), Card(6, 1), Card(7, 1)})
                  .Bytes()));
  EXPECT_EQ(table->Seat(2).cardsLeft, 0);
  // A player not at the table is ignored; a short play raises.
  ASSERT_TRUE(Send184(CardPlayBody(9, 1, 0, 1, 1, {Card(3, 1)}).Bytes()));
  EXPECT_FALSE(Send184(CardPlayBody(kRight, 1).CutAt(6)));
  Sent();
}

TEST_F(CardTableTest, TheCountdownLeadsWithTheWeakestCardOrPasses) {
  ASSERT_TRUE(Send184(CardStateBody(2).Bytes()));
  Hand({Card(1, 1), Card(3, 2), Card(3, 1), Card(2, 4)});
  table->ownTurn = false;
  // The own player led the last trick: the table is free, the weakest card goes.
  table->lastPlayerId = kOwn;
  table->tablePlay = {1, 9, 1};
  ASSERT_TRUE(Send184(PlayerIdsBody(203, {kRight, kOwn}).Bytes()));
  EXPECT_TRUE(table->ownTurn);
  EXPECT_EQ(table->tablePlay.kind, 0);
  EXPECT_EQ(table->countdown->value, 15);
  for (int i = 0; i < 15; ++i) Tick(1001);
  EXPECT_EQ(Sent(), Sends{"98 BE 07 01 01 03"});
  // Another player leads: a pass.
  table->lastPlayerId = kLeft;
  ASSERT_TRUE(Send184(PlayerIdsBody(203, {kOwn}).Bytes()));
  for (int i = 0; i < 15; ++i) Tick(1001);
  EXPECT_EQ(Sent(), Sends{"98 BE 07 02"});
}

TEST_F(CardTableTest, TheResultAndLeaving) {
  ASSERT_TRUE(Send184(CardResultBody(kLeft, 300, {{kRight, 5, 2, 100}}).Bytes()));
  EXPECT_EQ(table->state, TMox_Poker::kResult);
  EXPECT_EQ(table->dealStartSeat, 4);
  EXPECT_TRUE(table->winMark->running);
  ASSERT_NE(Mox_PScoreForm, nullptr);
  EXPECT_TRUE(Mox_PScoreForm->visible);
  EXPECT_EQ(Mox_PScoreForm->lines[0].text, "West");
  EXPECT_EQ(Mox_PScoreForm->doubleMarks[0], 1);
  Click(482, 350);  // again
  EXPECT_EQ(Sent(), Sends{"98 BF 07 02"});
  EXPECT_TRUE(Running());

  Click(636, 455);  // leave
  EXPECT_EQ(hud.TakeNotices(), GB("现在离开会损失130两") + "|");
  Click(489, 247);  // yes
  EXPECT_EQ(Sent(), (Sends{"98 BE 07 03", "98 16 05 00", "24 05 01"}));
  EXPECT_FALSE(Running());
  EXPECT_EQ(Mox_Poker, nullptr);
  EXPECT_EQ(Mox_PScoreForm, nullptr);

  // The server's leave ends the game, then 22 (5, 0).
  StartGame(56);
  ASSERT_TRUE(Send184(CardStateBody(3).Bytes()));
  EXPECT_EQ(Sent(), (Sends{"24 05 01", "98 16 05 00"}));
  EXPECT_FALSE(Running());
  // The leaving notice without the table.
  ASSERT_TRUE(Send184(TableLeaveBody(6, kAcross, 1).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), "North" + GB("筹码不足，无法进行游戏...") + "|");
}

}  // namespace
