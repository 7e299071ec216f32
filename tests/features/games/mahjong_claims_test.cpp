// The mahjong table's claims: the offers after another seat's discard and an own draw, the win test with
// its own patterns, and the presses of the playing state that send the chow, pong, kong, win and discard
// messages byte for byte (the pointer position of the last move decides every hit).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/game_texts.h"
#include "features/games/mahjong_table.h"
#include "scene/scene_ctrl.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr int32_t kClaimOwn = 4321;
constexpr uint8_t kClaimTable = 9;

std::vector<std::string> ClaimTexts(std::initializer_list<int32_t> tiles) {
  std::vector<std::string> texts;
  for (int32_t tile : tiles) texts.push_back(TZEB_Mj::TileText(tile));
  return texts;
}

// 152/<sub>, 3, the table, then the bytes, in hex.
std::string ClaimSent(uint8_t sub, const std::string& tailHex) {
  return ToHex(
             std::string{static_cast<char>(152), static_cast<char>(sub), 3, static_cast<char>(kClaimTable)}) +
         (tailHex.empty() ? "" : " " + tailHex);
}

class MahjongClaimTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kClaimOwn, 1001);
    // The own person sits at table seat 2 and it is the own turn.
    qo_SceneCtrl->TableSeats = {1111, kClaimOwn, 3333, 4444};
    qo_SceneCtrl->TableNumber = kClaimTable;
    table = std::make_unique<TZEB_Mj>(false);
    scope.emplace(ZEB_Mj, table.get());
    table->TableState = TZEB_Mj::kPlaying;
    table->TurnSeat = 2;
    table->DrawCount = 1;
  }
  // Another seat's discard, as the discard message leaves the table before the offers.
  void OtherDiscard(int32_t tile) {
    table->AddToRiver(tile);
    table->LastDiscarderSeat = 3;
    table->DiscardClaimable = 1;
    table->ClaimableDiscard = tile;
    table->UpdateClaimOffers(2);
    table->CheckWin();
  }
  void Click(int32_t x, int32_t y) {
    table->MouseMove(x, y);
    table->MouseDown(1, x, y);
  }
  // The claim button j and the own hand tile i.
  void ClickButton(int32_t j) { Click(410 + 50 * j, 460); }
  void ClickTile(int32_t i) { Click(390 + 21 * i, 420); }
  std::vector<std::string> Sent() { return h.TakeQueued(); }

  NoticeRecordingHud hud{true};
  std::unique_ptr<TZEB_Mj> table;
  std::optional<ScopedGlobal<TZEB_Mj>> scope;
};

TEST_F(MahjongClaimTest, AChowWithSeveralRunsIsPickedFromTheHand) {
  table->Hands[0] = ClaimTexts({3, 4, 6, 7});
  OtherDiscard(5);
  EXPECT_EQ(table->ClaimOffers[TZEB_Mj::kOfferChow], 1);
  ClickButton(4);
  EXPECT_EQ(hud.TakeNotices(), "2 " + GB("请先按\"吃牌钮\" ,再选出2张牌") + "|");
  ClickTile(1);
  EXPECT_EQ(table->RaisedTiles[1], 1);
  EXPECT_TRUE(Sent().empty());
  hud.TakeNotices();
  ClickTile(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{ClaimSent(50, "05 04 06")});
  EXPECT_EQ(table->ClaimPressed[TZEB_Mj::kOfferChow], 0);
  // A pick that does not run with the discard starts over.
  table->ClaimPressed[TZEB_Mj::kOfferChow] = 1;
  table->ChowPick.clear();
  ClickTile(0);
  ClickTile(3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_NE(hud.TakeNotices().find(GB("吃牌方式不合理")), std::string::npos);
  EXPECT_TRUE(table->ChowPick.empty());
  EXPECT_EQ(table->RaisedTiles[0], 0);
}

TEST_F(MahjongClaimTest, OffersFollowTheTurnTheDiscardAndTheDiscarder) {
  struct Case {
    const char* name;
    std::vector<std::string> hand;
    int32_t discard;
    uint8_t turn;
    std::array<uint8_t, 9> offers;
  };
  const Case cases[] = {
      {"chow on the own turn", ClaimTexts({3, 4, 6, 7}), 5, 2, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"no chow on another turn", ClaimTexts({3, 4, 5, 5}), 5, 3, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
      {"winds never run", ClaimTexts({31, 33, 34}), 32, 2, {}},
      {"pong and kong of the discard", ClaimTexts({14, 14, 14, 17}), 14, 3, {0, 0, 0, 1, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    table->River.fill(MahjongRiverSlot{});
    table->Hands[0] = c.hand;
    table->TurnSeat = c.turn;
    OtherDiscard(c.discard);
    EXPECT_EQ(table->ClaimOffers, c.offers) << c.name;
  }
  // The own discard withdraws every offer.
  table->LastDiscarderSeat = 1;
  table->UpdateClaimOffers(2);
  EXPECT_EQ(table->ClaimOffers, (std::array<uint8_t, 9>{}));
  // An empty river gives no chow to test against.
  table->River.fill(MahjongRiverSlot{});
  table->ChowPick = ClaimTexts({4, 6});
  EXPECT_FALSE(table->IsChowWithDiscard(0));
  table->AddToRiver(5);
  EXPECT_TRUE(table->IsChowWithDiscard(1));
}

TEST_F(MahjongClaimTest, KongsFromTheHandAndOnAPong) {
  table->Hands[0] = ClaimTexts({12, 12, 12, 12});
  table->DrawnTile = 5;
  table->UpdateClaimOffers(3);
  ASSERT_EQ(table->ClaimOffers[TZEB_Mj::kOfferOwnKong], 1);
  // One candidate: 46 with its tile at once.
  ClickButton(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{ClaimSent(46, "0C")});
  // Before its first draw a seat that does not deal cannot declare.
  table->DrawCount = 0;
  table->UpdateClaimOffers(3);
  ClickButton(2);
  EXPECT_TRUE(Sent().empty());
  // Two candidates: the click on a tile of one chooses it.
  table->DrawCount = 1;
  table->DrawnTile = 0;
  table->Hands[0] = ClaimTexts({3, 3, 3, 3, 8, 8, 8, 8});
  EXPECT_EQ(table->FindKongCandidates().size(), 2u);
  table->UpdateClaimOffers(3);
  ClickButton(2);
  EXPECT_TRUE(Sent().empty());
  ClickTile(5);
  EXPECT_EQ(Sent(), std::vector<std::string>{ClaimSent(46, "08")});
  // An exposed pong whose fourth tile is held: the kong button sends the added kong.
  table->Hands[0] = ClaimTexts({7, 9});
  table->Exposed[0] = ClaimTexts({7, 7, 7});
  table->UpdateClaimOffers(3);
  EXPECT_EQ(table->AddKongMark, 1);
  EXPECT_EQ(table->AddKongTile, 7);
  ClickButton(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{ClaimSent(53, "02 07")});
  // Pong of the newest discard.
  table->Hands[0] = ClaimTexts({14, 14, 17});
  OtherDiscard(14);
  ClickButton(3);
  EXPECT_EQ(Sent(), std::vector<std::string>{ClaimSent(47, "0E")});
}

TEST_F(MahjongClaimTest, WinsAndDiscards) {
  // Thirteen tiles and the discard: the straight and the concealed hand.
  table->TurnSeat = 3;
  table->Hands[0] = ClaimTexts({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 11, 25});
  OtherDiscard(25);
  EXPECT_EQ(table->Patterns, ClaimTexts({11, 38}));
  EXPECT_EQ(table->OwnTai, 3);
  EXPECT_EQ(table->WinPossible, 1);
  ClickButton(1);
  EXPECT_EQ(Sent(),
            std::vector<std::string>{ClaimSent(44, "03 0D 01 02 03 04 05 06 07 08 09 0B 0B 0B 19 00 0B 26")});
  // One tile left and four melds: "16" on the same tile, the round wind's pong exposed.
  table->Hands[0] = ClaimTexts({9});
  table->MeldCount = 4;
  table->Exposed[0] = ClaimTexts({32, 32, 32});
  table->RoundWind = 2;
  OtherDiscard(9);
  EXPECT_EQ(table->Patterns, ClaimTexts({16, 2}));
  EXPECT_EQ(table->OwnTai, 3);
  // A winning hand without tai is told and offered nothing.
  table->MeldCount = 1;
  table->MeldKinds[0] = TZEB_Mj::kChow;
  table->MeldTiles[0] = 1;
  table->Exposed[0] = ClaimTexts({2, 1, 3});
  table->Hands[0] = ClaimTexts({5, 6, 7, 8, 12, 13, 14, 23, 24, 25});
  table->ClaimOffers.fill(0);
  hud.TakeNotices();
  OtherDiscard(8);
  EXPECT_EQ(table->ClaimOffers[TZEB_Mj::kOfferWin], 0);
  EXPECT_EQ(hud.TakeNotices(), "2 " + GB("无台数") + "|");
  // Discards on the own turn: the drawn tile at its place, or a hand tile.
  table->TurnSeat = 2;
  table->MeldCount = 0;
  table->Exposed[0].clear();
  table->Hands[0] = ClaimTexts({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 25});
  table->DrawnTile = 31;
  Click(384 + 21 * 13 + 20, 420);
  EXPECT_EQ(Sent(), std::vector<std::string>{ClaimSent(49, "1F")});
  ClickTile(12);
  EXPECT_EQ(Sent(), std::vector<std::string>{ClaimSent(49, "19")});
  // Not the own turn: no discard; the leave button still sends choice 3.
  table->TurnSeat = 1;
  ClickTile(12);
  Click(730, 460);
  EXPECT_EQ(Sent(), std::vector<std::string>{ClaimSent(51, "02 03")});
}

}  // namespace
