// The Go table run through the scene controller and message 184: the own stone sent byte for byte
// (seat and colour as the new game set them), the ko point refused, captures counted for the right
// seat, the clocks and the one time-out request, the questions' answers, the results, leaving, and the
// player notice with and without a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/games/board_table_fixture.h"
#include "features/games/go_game.h"

namespace {

class GoTableTest : public BoardTableTest {
 public:
  // A Go table, 10 minutes a player, with the own id in seat 0 or 1.
  void Open(size_t ownSeat = 0) {
    OpenTable(36, ownSeat == 0, 10);
    ASSERT_NE(B_GoGame, nullptr);
  }
  // The victory box closed and a new game with the first mover and both scores.
  void NewGame(uint8_t firstMover, int32_t seat0 = 10, int32_t seat1 = 20) {
    if (B_GoGame->box->visible) B_GoGame->box->OK();
    ASSERT_TRUE(Send(184, TFamilyBody(100).Byte(firstMover).Long(seat0).Long(seat1).Bytes()));
  }
};

TEST_F(GoTableTest, TheOwnStoneIsMarkedAndSentAsTheNewGameSetTheSeatAndColour) {
  struct Case {
    const char* name;
    size_t ownSeat;
    uint8_t firstMover;
    uint8_t colour;
    std::string sent;  // the own stone on (3, 4)
  };
  const Case cases[] = {
      {"seat 0 moving first plays black", 0, 1, 1, "98 50 07 01 01 03 04"},
      {"seat 1 moving second plays white", 1, 1, 2, "98 50 07 02 02 03 04"},
      {"seat 1 moving first plays black", 1, 2, 1, "98 50 07 02 01 03 04"},
  };
  for (const Case& c : cases) {
    Open(c.ownSeat);
    NewGame(c.firstMover);
    const bool ownFirst = (c.firstMover == 1) == (c.ownSeat == 0);
    if (!ownFirst) {
      ClickPoint(3, 4);
      EXPECT_TRUE(h.TakeQueued().empty()) << c.name << ": the opponent has the move";
      ASSERT_TRUE(
          Send(184, TFamilyBody(101).Byte(2 - c.ownSeat).Byte(3 - c.colour).Byte(0).Byte(0).Word(5).Bytes()));
    }
    EXPECT_EQ(B_GoGame->ownColour, c.colour) << c.name;
    EXPECT_TRUE(B_GoGame->turnLabel.visible) << c.name;
    ClickPoint(3, 4);
    EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{c.sent}) << c.name;
    EXPECT_EQ(B_GoGame->board.At(3, 4).state, c.colour) << c.name;
    EXPECT_FALSE(B_GoGame->turnLabel.visible) << c.name;
    // The move is gone until the echo: a second click sends nothing.
    ClickPoint(5, 5);
    EXPECT_TRUE(h.TakeQueued().empty()) << c.name;
    qo_SceneCtrl->EndMiniGame();
  }
}

TEST_F(GoTableTest, ClicksThatDoNothing) {
  Open();
  ClickPoint(0, 0);  // before the first new game, the box still up
  NewGame(1);
  ClickPoint(0, 0);
  h.TakeQueued();
  ASSERT_TRUE(Send(184, TFamilyBody(101).Byte(1).Byte(1).Byte(0).Byte(0).Word(5).Bytes()));
  ASSERT_TRUE(Send(184, TFamilyBody(101).Byte(2).Byte(2).Byte(1).Byte(1).Word(5).Bytes()));
  ClickPoint(0, 0);  // occupied
  manager.mouseX = 10;
  manager.mouseY = 10;
  qo_SceneCtrl->MiniGameMouseDown(mbLeft, 0, 10, 10);  // on no point
  qo_SceneCtrl->MiniGameMouseDown(mbRight, 0, 10, 10);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(GoTableTest, TheKoPointHoldsForTheNextOwnMoveOnly) {
  Open();
  NewGame(1);
  ASSERT_TRUE(Send(184, TFamilyBody(106).Byte(3).Byte(5).Bytes()));
  ClickPoint(3, 5);
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(hud.TakeNotices(), GB("此点为打劫点，下一手才能下") + "|");
  // An opponent's pass clears it; a ko message off the board sets none.
  ASSERT_TRUE(Send(184, TFamilyBody(103).Byte(2).Bytes()));
  ASSERT_TRUE(Send(184, TFamilyBody(106).Byte(3).Byte(19).Bytes()));
  EXPECT_EQ(B_GoGame->ko, 0);
  B_GoGame->box->OK();
  ClickPoint(3, 5);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 50 07 01 01 03 05"});
}

TEST_F(GoTableTest, CapturesCountForTheSeatThatTookThem) {
  Open();
  NewGame(1);
  B_GoGame->board.At(1, 1).state = 1;  // own black stone
  B_GoGame->board.At(2, 2).state = 2;
  ASSERT_TRUE(Send(184, TFamilyBody(102).Byte(1).Byte(1).Byte(2).Byte(2).Bytes()));
  EXPECT_EQ(B_GoGame->seats[0].captures, 1);
  EXPECT_EQ(B_GoGame->seats[1].captures, 1);
  EXPECT_EQ(B_GoGame->board.At(1, 1).state, 0);
  EXPECT_EQ(B_GoGame->seats[1].captureText, GB("食子:") + "1");
  // A point off the board ends the list; the stones before it stay removed.
  B_GoGame->board.At(4, 4).state = 2;
  B_GoGame->board.At(6, 6).state = 2;
  EXPECT_FALSE(Send(184, TFamilyBody(102).Byte(4).Byte(4).Byte(19).Byte(0).Byte(6).Byte(6).Bytes()));
  EXPECT_EQ(B_GoGame->board.At(4, 4).state, 0);
  EXPECT_EQ(B_GoGame->board.At(6, 6).state, 2);
  EXPECT_EQ(B_GoGame->seats[0].captures, 2);
  EXPECT_EQ(B_GoGame->seats[0].captureText, GB("食子:") + "1") << "a broken list leaves the texts";
  // So does a lone byte at the end.
  B_GoGame->board.At(5, 5).state = 2;
  EXPECT_FALSE(Send(184, TFamilyBody(102).Byte(5).Byte(5).Byte(7).Bytes()));
  EXPECT_EQ(B_GoGame->seats[0].captures, 3);
  EXPECT_EQ(B_GoGame->seats[0].captureText, GB("食子:") + "1");
}

// A pass whose seat byte names neither seat is still shown, and nobody gets the move.
TEST_F(GoTableTest, APassNamingNoSeatIsShownAndMovesNothing) {
  Open();
  NewGame(1);
  ASSERT_TRUE(Send(184, TFamilyBody(103).Byte(0).Bytes()));
  EXPECT_TRUE(B_GoGame->box->visible);
  EXPECT_EQ(B_GoGame->seats[0].toMove, 1);
  EXPECT_EQ(B_GoGame->seats[1].toMove, 0);
}

TEST_F(GoTableTest, TheOwnClockRunsOutOnceAndTheOpponentsStopsAtZero) {
  Open();
  NewGame(1);
  Frame(60000);
  EXPECT_EQ(B_GoGame->seats[0].clockText, "9:00");
  EXPECT_EQ(B_GoGame->seats[1].clockText, "10:00");
  Frame(540001);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 52 07 01 04 00"});
  EXPECT_EQ(B_GoGame->seats[0].result, TB_GoGame::kTimeOut);
  EXPECT_EQ(B_GoGame->active, 0);
  Frame(1000);
  EXPECT_TRUE(h.TakeQueued().empty());

  NewGame(2);
  Frame(600001);
  EXPECT_EQ(B_GoGame->seats[1].clockText, "0:00");
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(B_GoGame->active, 1);

  EXPECT_EQ(TB_GoGame::ClockText(65000), "1:05");
  EXPECT_EQ(TB_GoGame::ClockText(9999), "0:09");
}

TEST_F(GoTableTest, QuestionsAndTheirAnswersSendTheRequests) {
  Open();
  NewGame(1);
  TB_GoGame& go = *B_GoGame;
  struct Case {
    const char* name;
    void (TB_GoGame::*click)();
    bool ok;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {"draw", &TB_GoGame::DrawRequestClick, true, {"98 52 07 01 02 00"}},
      {"draw refused by the player", &TB_GoGame::DrawRequestClick, false, {}},
      {"abort", &TB_GoGame::AbortClick, true, {"98 52 07 01 03 00"}},
      {"pass", &TB_GoGame::PassClick, true, {"98 51 07 01"}},
      {"resign", &TB_GoGame::ResignClick, true, {"98 52 07 01 01 00"}},
  };
  for (const Case& c : cases) {
    (go.*c.click)();
    ASSERT_TRUE(go.box->visible) << c.name;
    if (c.ok) {
      go.box->OK();
    } else {
      go.box->Cancel();
    }
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.name;
  }
  EXPECT_EQ(go.active, 0) << "resigned";

  // Three draw requests a game; the fourth tells the limit and sends nothing.
  NewGame(1);
  for (int i = 0; i < 3; ++i) {
    go.DrawRequestClick();
    go.box->OK();
  }
  h.TakeQueued();
  go.DrawRequestClick();
  ASSERT_EQ(go.box->lines.size(), 2u);
  EXPECT_EQ(go.box->mode, 0);
  EXPECT_TRUE(h.TakeQueued().empty());
  go.box->BodyClick();
  EXPECT_FALSE(go.box->visible);
}

TEST_F(GoTableTest, TheOpponentsRequestsAreAnsweredAndResultsAsked) {
  Open();
  NewGame(1);
  TB_GoGame& go = *B_GoGame;
  ASSERT_TRUE(Send(184, TFamilyBody(104).Byte(2).Byte(2).Bytes()));
  EXPECT_EQ(go.box->tag, 12);
  go.box->OK();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 52 07 01 02 01"});
  EXPECT_EQ(go.box->tag, 5) << "then the play-again question";
  ASSERT_TRUE(Send(184, TFamilyBody(104).Byte(2).Byte(3).Bytes()));
  go.box->Cancel();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 52 07 01 03 02"});

  // Both seats carry results: the opponent's question is the one left.
  go.seats[0].result = TB_GoGame::kTimeOut;
  go.seats[1].result = TB_GoGame::kResigned;
  ASSERT_TRUE(Send(184, TFamilyBody(105).Bytes()));
  EXPECT_EQ(BoxText(), GB("对方认输了 是否愿意继续下一局"));
  go.box->OK();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 53 07 01"});
  EXPECT_EQ(go.seats[0].result, TB_GoGame::kPlayAgain);
}

TEST_F(GoTableTest, StateKindsThatEndTheGameLeaveTheirResultForTheEndQuestion) {
  const StoneStateCase cases[] = {
      {"the opponent resigned", 2, 1, "对方认输了 是否愿意继续下一局"},
      {"the own time ran out", 1, 4, "时间到！你输了！是否再玩一局？"},
      {"the opponent reached 181 stones", 2, 7, "对方的子已到181颗，你输了！是否再玩一局？"},
      {"the own 181 stones", 1, 7, "你的子已到181颗，你赢了！是否再玩一局？"},
  };
  Open();
  for (const StoneStateCase& c : cases) {
    NewGame(1);
    h.TakeQueued();
    ASSERT_TRUE(Send(184, TFamilyBody(104).Byte(c.sentSeat).Byte(c.kind).Bytes())) << c.name;
    EXPECT_EQ(B_GoGame->active, 0) << c.name;
    ASSERT_TRUE(Send(184, TFamilyBody(105).Bytes()));
    EXPECT_EQ(BoxText(), Utf8ToGb(c.question)) << c.name;
    EXPECT_EQ(B_GoGame->box->tag, 5) << c.name;
  }
}

TEST_F(GoTableTest, TheOpponentGoneSendsTheLeaveAtOnceAndTheOkLeaves) {
  Open();
  NewGame(1);
  h.TakeQueued();
  ASSERT_TRUE(Send(184, TFamilyBody(104).Byte(2).Byte(6).Bytes()));
  EXPECT_EQ(B_GoGame->active, 0);
  EXPECT_EQ(B_GoGame->box->tag, 6);
  ExpectLeaveSent();
  B_GoGame->box->OK();
  Frame();
  EXPECT_EQ(B_GoGame, nullptr);
  // State kind 5 leaves at once.
  Open();
  NewGame(1);
  h.TakeQueued();
  ASSERT_TRUE(Send(184, TFamilyBody(104).Byte(1).Byte(5).Bytes()));
  EXPECT_EQ(B_GoGame, nullptr);
  ExpectLeaveSent();
}

TEST_F(GoTableTest, CancellingToPlayAgainLeavesTheTable) {
  Open();
  NewGame(1);
  TB_GoGame* const open = B_GoGame;
  qo_SceneCtrl->SceneMode = 0;
  qo_SceneCtrl->StartMiniGame(36);
  EXPECT_EQ(B_GoGame, open) << "the slot is taken: the same table stays";
  h.TakeQueued();
  B_GoGame->seats[1].result = TB_GoGame::kTimeOut;
  ASSERT_TRUE(Send(184, TFamilyBody(105).Bytes()));
  B_GoGame->box->Cancel();
  Frame();
  EXPECT_EQ(B_GoGame, nullptr);
  EXPECT_EQ(B_SGameMsgForm, nullptr);
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 3),
            (std::vector<std::string>{"98 53 07 02", "98 BE 07 03", "98 16 05 00"}));
  // Go messages without the table are dropped.
  EXPECT_TRUE(Send(184, TFamilyBody(100).Byte(1).Long(1).Long(2).Bytes()));
}

TEST_F(GoTableTest, BrokenMessagesAreDropped) {
  Open();
  NewGame(1);
  EXPECT_FALSE(Send(184, TFamilyBody(101).Byte(3).Byte(2).Byte(1).Byte(1).Word(5).Bytes()));
  EXPECT_FALSE(Send(184, TFamilyBody(100).Byte(2).Long(1).Long(-1).Bytes()));
  EXPECT_EQ(B_GoGame->board.At(1, 1).state, 0);
  EXPECT_EQ(B_GoGame->seats[0].toMove, 1);
}

TEST_F(GoTableTest, PlayerNoticesWithAndWithoutTheTable) {
  // No table, a player the directory does not know: the reason's text alone, nothing left.
  ASSERT_TRUE(Send(184, TFamilyBody(198).Byte(1).Long(999).Byte(1).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), GB("筹码不足，无法进行游戏...") + "|");
  EXPECT_TRUE(h.TakeQueued().empty());
  Open();
  NewGame(1);
  ASSERT_TRUE(Send(184, TFamilyBody(198).Byte(1).Long(kOtherId).Byte(2).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), GB("对方") + GB("离开游戏") + "|");
  EXPECT_EQ(B_GoGame, nullptr);
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], "98 BE 07 03");
  EXPECT_EQ(sent[1], "98 16 05 00");
}

}  // namespace
