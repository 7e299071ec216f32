// Message 184's board games: chess moves on the board (the second seat's points turned, captures, numbers
// out of range), the chess notices, game ends, clocks and new games; the Go and Gobang messages passed
// to their games with 0-based seats, stones off the board ignored and seat 0 refused; every game's
// messages ignored while its table is not open.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/games/chess_board.h"
#include "scene/scene_ctrl.h"
#include "services/table_game_services.h"
#include "support/family_body.h"
#include "support/null_table_game_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

using Calls = std::vector<std::string>;

constexpr int32_t kBoardOwnId = 4321;
constexpr int32_t kBoardOpponentId = 8642;

// Turns the calls of the three board games into text lines in the order they arrive. The test
// picks the open table through the field below, and that choice also decides which game's name a
// Go or Gobang line begins with.
class BoardGameRecorder : public TNullTableGameServices {
 public:
  // Just one kind counts as open at a time, which is how a test closes the table a message is
  // meant for.
  bool GameTableExists(uint8_t kind) override { return kind == table; }
  void NewChessGame(int32_t firstSeatId, int32_t ownValue, int32_t otherValue) override {
    calls.push_back(Format("chess new %d %d %d", firstSeatId, ownValue, otherValue));
  }
  // Returns the two arguments as they came, "75000 of 600", so a test sees the milliseconds and
  // the limit that were passed and not a finished clock text.
  std::string FormatChessClock(int64_t elapsedMs, int32_t timeLimit) override {
    return Format("%lld of %d", static_cast<long long>(elapsedMs), timeLimit);
  }
  void GoNewGame(uint8_t firstMove, int32_t a, int32_t b) override { Add("new", firstMove, a, b); }
  void GoPlaceStone(uint8_t seat, uint8_t first, uint8_t value, uint8_t second) override {
    Add("stone", seat, first, value, second);
  }
  void GoSetClock(uint8_t seat, uint16_t seconds) override { Add("clock", seat, seconds); }
  // A list that broke off is recorded as "go remove part", so a test can tell a complete capture
  // from the readable beginning of a bad one.
  void GoRemoveStones(const std::vector<std::pair<uint8_t, uint8_t>>& points, bool whole) override {
    std::string line = whole ? "go remove" : "go remove part";
    for (const auto& [first, second] : points) line += Format(" %u,%u", first, second);
    calls.push_back(line);
  }
  void GoPass(uint8_t seat) override { Add("pass", seat); }
  void GoShowRequest(uint8_t seat, uint8_t kind, bool hasAnswer, uint8_t answer) override {
    Request(seat, kind, hasAnswer, answer);
  }
  void GoGameOver() override { Add("over"); }
  void GoSetKoPoint(uint8_t first, uint8_t second) override { Add("ko", first, second); }
  void GobangNewGame(uint8_t firstMove, int32_t a, int32_t b) override { Add("new", firstMove, a, b); }
  void GobangPlaceStone(uint8_t seat, uint8_t first, uint8_t value, uint8_t second) override {
    Add("stone", seat, first, value, second);
  }
  void GobangSetClock(uint8_t seat, uint16_t seconds) override { Add("clock", seat, seconds); }
  void GobangRoundWon(uint8_t seat) override { Add("won", seat); }
  void GobangShowRequest(uint8_t seat, uint8_t kind, bool hasAnswer, uint8_t answer) override {
    Request(seat, kind, hasAnswer, answer);
  }
  void GobangGameOver() override { Add("over"); }

  uint8_t table = 0;
  Calls calls;

 private:
  // The call with the game's name first (the open table's kind: 1 Go, 4 Gobang).
  template <typename... Values>
  void Add(const char* what, Values... values) {
    // The fold appends the values in argument order, each widened to long long to match the
    // format. With table 1, Add("stone", 1, 3, 1, 18) records "go stone 1 3 1 18".
    std::string line = std::string(table == 1 ? "go " : "gobang ") + what;
    ((line += Format(" %lld", static_cast<long long>(values))), ...);
    calls.push_back(line);
  }
  void Request(uint8_t seat, uint8_t kind, bool hasAnswer, uint8_t answer) {
    // The answer is left out when there is none, so "request 0 3" and "request 0 3 0" stay
    // different lines.
    if (hasAnswer) {
      Add("request", seat, kind, answer);
    } else {
      Add("request", seat, kind);
    }
  }
};

class BoardGameMovesTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kBoardOwnId, 1001);
    // The tick is a global shared with other tests, so it is saved before being overwritten and
    // put back in TearDown.
    savedTick_ = FrameTick;
    // A fixed time makes the expected ticks exact. It is also larger than the longest time used
    // below, 75000 ms, so subtracting that from it doesn't wrap the unsigned tick.
    FrameTick = 500000;
    // Point n lies at (n * 10, n * 20); piece 5 stands on point 81 for the second seat's move and on
    // point 10 for the first seat's; the first move of the game is piece 1's.
    for (int32_t n = 1; n <= Tmav_ChessMan::kPoints; ++n) {
      board.Point(n).x = n * 10;
      board.Point(n).y = n * 20;
    }
    board.timeLimit = 600;
    board.Piece(1).marker = 1;
  }
  void TearDown() override {
    FrameTick = savedTick_;
    WorldHandlerTest::TearDown();
  }
  // The piece standing on a point, the moving side's piece before it.
  void Place(uint8_t piece, int32_t point, uint8_t side) {
    board.Point(point).piece = piece;
    board.Point(point).side = side;
    board.Piece(piece).point = static_cast<uint8_t>(point);
  }
  // A moved-from vector has no guaranteed contents, hence the explicit clear; the next Take then
  // returns only calls made after this one.
  Calls Take() {
    Calls taken = std::move(games.calls);
    games.calls.clear();
    return taken;
  }

  NoticeRecordingHud hud;
  BoardGameRecorder games;
  Tmav_ChessMan board;
  // The scopes come after the recorder and the board, so they are destroyed first.
  ScopedGlobal<TTableGameServices> gamesScope{TableGameServices, &games};
  ScopedGlobal<Tmav_ChessMan> boardScope{mav_ChessMan, &board};

 private:
  uint32_t savedTick_ = 0;
};

TEST_F(BoardGameMovesTest, AChessMoveTakesThePieceToItsPointAsTheOwnSeatSeesIt) {
  struct Case {
    const char* name;
    uint8_t ownFirst;
    int32_t from;  // the points on the own board
    int32_t to;
  };
  // Sent as piece 5 from point 10 to point 20: the second seat sees 81 and 71.
  const Case cases[] = {{"second seat", 0, 81, 71}, {"first seat", 1, 10, 20}};
  for (const Case& c : cases) {
    // The first case leaves piece 5 on the board and the marker on it, so the board is rebuilt. It
    // is assigned in place because mav_ChessMan points at this very object.
    board = Tmav_ChessMan{};
    for (int32_t n = 1; n <= Tmav_ChessMan::kPoints; ++n) board.Point(n) = {n * 10, n * 20, 0, 0};
    board.Piece(1).marker = 1;
    board.ownFirst = c.ownFirst;
    Place(5, c.from, 2);
    ASSERT_TRUE(Send(184, TFamilyBody(70).Byte(5).Byte(10).Byte(20).Bytes())) << c.name;
    EXPECT_EQ(board.Point(c.to).piece, 5) << c.name;
    EXPECT_EQ(board.Point(c.to).side, 2) << c.name;
    EXPECT_EQ(board.Point(c.from).piece, 0) << c.name;
    EXPECT_EQ(board.Point(c.from).side, 0) << c.name;
    const Tmav_ChessMan::TPiece& piece = board.Piece(5);
    EXPECT_EQ(piece.point, c.to) << c.name;
    EXPECT_EQ(piece.x, c.to * 10) << c.name;
    // The clickable area is 43 wide and 47 high from the point's position. For point 71 that is
    // 710, 1420 to 753, 1467.
    EXPECT_EQ(piece.hit, (TRect{c.to * 10, c.to * 20, c.to * 10 + 43, c.to * 20 + 47})) << c.name;
    // A single marker travels with the latest move: piece 5 gains it and piece 1, which held it,
    // loses it.
    EXPECT_EQ(piece.marker, 1) << c.name;
    EXPECT_EQ(board.Piece(1).marker, 0) << c.name;
    EXPECT_EQ(board.lastMoved, 5) << c.name;
    // The turn was 0 on the fresh board; the move that arrives hands it to the own player.
    EXPECT_EQ(board.ownTurn, 1) << c.name;
  }
}

TEST_F(BoardGameMovesTest, AChessCaptureTakesThePieceOffTheBoard) {
  board.ownFirst = 1;
  // Both rounds move piece 5 onto the point where piece 9 stands. What captures is the extra byte
  // naming the piece, not the point being occupied: without that byte piece 9 keeps its own record
  // unchanged.
  for (uint8_t captured : {0, 9}) {
    Place(5, 10, 2);
    Place(9, 20, 1);
    // Selection and click area are filled beforehand, so the capture has to clear them; a captured
    // piece must not stay selected or clickable.
    board.Piece(9).selected = 1;
    board.Piece(9).hit = {1, 2, 3, 4};
    TFamilyBody body = TFamilyBody(70).Byte(5).Byte(10).Byte(20);
    if (captured != 0) body.Byte(captured);
    ASSERT_TRUE(Send(184, body.Bytes()));
    const Tmav_ChessMan::TPiece& nine = board.Piece(9);
    if (captured == 0) {
      EXPECT_EQ(nine.point, 20);
      EXPECT_EQ(nine.captured, 0);
    } else {
      EXPECT_EQ(nine.captured, 1);
      EXPECT_EQ(nine.point, 0);
      EXPECT_EQ(nine.selected, 0);
      EXPECT_EQ(nine.hit, TRect{});
      // Every point of this board has positive coordinates, so -100 is a place no standing piece
      // can have.
      EXPECT_EQ(nine.x, -100);
      EXPECT_EQ(nine.y, -100);
    }
  }
  // A fourth byte 0 captures nothing either.
  board.Piece(9) = {};
  ASSERT_TRUE(Send(184, TFamilyBody(70).Byte(5).Byte(20).Byte(30).Byte(0).Bytes()));
  EXPECT_EQ(board.Piece(9).captured, 0);
}

TEST_F(BoardGameMovesTest, ChessNumbersOutOfRangeOrACutMoveLeaveTheBoardAlone) {
  // As the first seat the numbers are not turned, so each body is tested with the point numbers it
  // carries.
  board.ownFirst = 1;
  Place(5, 10, 2);
  // In turn: a piece above the range, piece 0, a start of 0, a target of 91, a captured piece
  // above the range, and no target at all. The fifth is the telling one: its move is valid by
  // itself, so all the numbers must be checked before anything moves.
  const std::string bodies[] = {
      TFamilyBody(70).Byte(33).Byte(10).Byte(20).Bytes(),
      TFamilyBody(70).Byte(0).Byte(10).Byte(20).Bytes(),
      TFamilyBody(70).Byte(5).Byte(0).Byte(20).Bytes(),
      TFamilyBody(70).Byte(5).Byte(10).Byte(91).Bytes(),
      TFamilyBody(70).Byte(5).Byte(10).Byte(20).Byte(33).Bytes(),
      TFamilyBody(70).Byte(5).Byte(10).Bytes(),
  };
  for (const std::string& body : bodies) {
    // The refusal shows in the result of Send, and the board must hold no half-made move: piece,
    // target, marker and turn are all as before.
    EXPECT_FALSE(Send(184, body));
    EXPECT_EQ(board.Point(10).piece, 5);
    EXPECT_EQ(board.Point(20).piece, 0);
    EXPECT_EQ(board.Piece(1).marker, 1);
    EXPECT_EQ(board.ownTurn, 0);
  }
  // The second seat's points are checked after turning: 0 becomes 91.
  board.ownFirst = 0;
  EXPECT_FALSE(Send(184, TFamilyBody(70).Byte(5).Byte(0).Byte(20).Bytes()));
  EXPECT_EQ(board.ownTurn, 0);
}

TEST_F(BoardGameMovesTest, ChessNoticesSetTheirFlags) {
  // These four notices carry no fields after their code.
  ASSERT_TRUE(Send(184, TFamilyBody(71).Bytes()));
  ASSERT_TRUE(Send(184, TFamilyBody(72).Bytes()));
  ASSERT_TRUE(Send(184, TFamilyBody(77).Bytes()));
  ASSERT_TRUE(Send(184, TFamilyBody(78).Bytes()));
  EXPECT_EQ(board.lostNotice, 1);
  EXPECT_EQ(board.drawOffer, 1);
  EXPECT_EQ(board.continueQuestion, 1);
  EXPECT_EQ(board.check, 1);
  // The draw answers: 1 accepted, 2 refused, both from now; another answer is no notice.
  FrameTick = 1000;
  // An unknown answer is still a message that was read, so Send succeeds while the notice time
  // stays 0. A missing answer, at the end of the test, fails.
  ASSERT_TRUE(Send(184, TFamilyBody(73).Byte(3).Bytes()));
  EXPECT_EQ(board.noticeTick, 0u);
  ASSERT_TRUE(Send(184, TFamilyBody(73).Byte(1).Bytes()));
  EXPECT_EQ(board.drawAccepted, 1);
  EXPECT_EQ(board.noticeTick, 1000u);
  FrameTick = 2000;
  ASSERT_TRUE(Send(184, TFamilyBody(73).Byte(2).Bytes()));
  EXPECT_EQ(board.drawRefused, 1);
  EXPECT_EQ(board.noticeTick, 2000u);
  EXPECT_FALSE(Send(184, TFamilyBody(73).Bytes()));
}

TEST_F(BoardGameMovesTest, AGameEndSetsTheResultLineOfItsPersonAndReason) {
  struct Case {
    const char* name;
    int32_t id;
    uint8_t reason;
    int result;  // the line 1..8 set, 0 none
    uint8_t continueQuestion;
  };
  const Case cases[] = {
      {"own illegal move", kBoardOwnId, 1, 1, 1},          {"own leaving", kBoardOwnId, 2, 2, 0},
      {"opponent resigned", kBoardOpponentId, 3, 7, 1},    {"opponent leaving", kBoardOpponentId, 2, 6, 0},
      {"opponent out of time", kBoardOpponentId, 4, 8, 1}, {"another reason", kBoardOwnId, 5, 0, 1},
  };
  for (const Case& c : cases) {
    // Everything starts set, so the test proves that the old result lines and the accepted draw
    // are cleared and not merely left alone.
    board.results.fill(1);
    board.drawAccepted = 1;
    board.continueQuestion = 1;
    board.gameOver = 0;
    ASSERT_TRUE(Send(184, TFamilyBody(74).Long(c.id).Byte(c.reason).Bytes())) << c.name;
    std::array<uint8_t, Tmav_ChessMan::kResults> expected{};
    // Lines count from 1 and the array from 0; result 0 leaves all of them clear.
    if (c.result != 0) expected[static_cast<size_t>(c.result - 1)] = 1;
    EXPECT_EQ(board.results, expected) << c.name;
    EXPECT_EQ(board.continueQuestion, c.continueQuestion) << c.name;
    EXPECT_EQ(board.drawAccepted, 0) << c.name;
    EXPECT_EQ(board.gameOver, 1) << c.name;
    EXPECT_EQ(board.gameOverTick, 500000u) << c.name;
    EXPECT_EQ(board.gameEndId, c.id) << c.name;
    EXPECT_EQ(board.gameEndReason, c.reason) << c.name;
  }
  board.gameOver = 0;
  // The reason is missing, so the game must not be marked as over although the id could be read.
  EXPECT_FALSE(Send(184, TFamilyBody(74).Long(kBoardOwnId).Bytes()));
  EXPECT_EQ(board.gameOver, 0);
}

TEST_F(BoardGameMovesTest, ChessClocksGoToTheOwnSeatAndFreezeTheSideNotToMove) {
  struct Case {
    const char* name;
    uint8_t ownFirst;
    uint8_t ownTurn;
    uint32_t ownSeconds;  // of the own seat
    uint8_t ownMoves;
    const char* frozen;
  };
  // The first seat used 30 s for 4 moves, the second 75 s for 3.
  const Case cases[] = {
      {"first seat, own turn", 1, 1, 30, 4, "75000 of 600"},
      {"first seat, other's turn", 1, 0, 30, 4, "30000 of 600"},
      {"second seat, own turn", 0, 1, 75, 3, "30000 of 600"},
      {"second seat, other's turn", 0, 0, 75, 3, "75000 of 600"},
  };
  for (const Case& c : cases) {
    board.ownFirst = c.ownFirst;
    board.ownTurn = c.ownTurn;
    ASSERT_TRUE(Send(184, TFamilyBody(75).Word(30).Byte(4).Word(75).Byte(3).Bytes())) << c.name;
    // A clock is kept as the tick at which it would have started, so the elapsed time is the
    // current tick minus it: 30 s used at tick 500000 gives 470000.
    EXPECT_EQ(board.clockStart[Tmav_ChessMan::kOwnSide], 500000u - c.ownSeconds * 1000u) << c.name;
    EXPECT_EQ(board.moves[Tmav_ChessMan::kOwnSide], c.ownMoves) << c.name;
    // The two times add up to 105 s, so the other side's share is 105 less the own: 105 - 30 = 75,
    // which gives a start of 425000.
    EXPECT_EQ(board.clockStart[Tmav_ChessMan::kOtherSide], 500000u - (105u - c.ownSeconds) * 1000u) << c.name;
    EXPECT_EQ(board.frozenClock, c.frozen) << c.name;
  }
  // A clock record cut short changes neither clock.
  board.moves = {};
  // Only the last move count is missing. The first seat's record is whole, yet it must not be
  // applied alone.
  EXPECT_FALSE(Send(184, TFamilyBody(75).Word(30).Byte(4).Word(75).Bytes()));
  EXPECT_EQ(board.moves, (std::array<uint8_t, 2>{}));
}

TEST_F(BoardGameMovesTest, ANewChessGameGivesTheScoresInSeatOrder) {
  // The table puts the own seat's score at the bottom itself: the routine turns nothing.
  qo_SceneCtrl->TableSeats = {kBoardOpponentId, kBoardOwnId};
  // The own character sits second here and first in the next round, and the scores come out as 11
  // and 22 both times.
  ASSERT_TRUE(Send(184, TFamilyBody(76).Long(kBoardOpponentId).Long(11).Long(22).Bytes()));
  qo_SceneCtrl->TableSeats = {kBoardOwnId, kBoardOpponentId};
  ASSERT_TRUE(Send(184, TFamilyBody(76).Long(kBoardOwnId).Long(11).Long(22).Bytes()));
  EXPECT_FALSE(Send(184, TFamilyBody(76).Long(kBoardOwnId).Long(11).Bytes()));
  // A negative second score is refused, just like one that is missing; neither adds a line to the
  // calls compared below.
  EXPECT_FALSE(Send(184, TFamilyBody(76).Long(kBoardOwnId).Long(11).Long(-1).Bytes()));
  EXPECT_EQ(Take(), (Calls{Format("chess new %d 11 22", kBoardOpponentId),
                           Format("chess new %d 11 22", kBoardOwnId)}));
}

TEST_F(BoardGameMovesTest, ChessMessagesWithoutTheBoardAreIgnored) {
  mav_ChessMan = nullptr;
  // The bodies hold nothing but the code. Codes such as 73 fail without their fields when the
  // board exists, so success here shows that the fields aren't even read.
  for (uint8_t code = 70; code <= 78; ++code) EXPECT_TRUE(Send(184, TFamilyBody(code).Bytes())) << int(code);
  EXPECT_TRUE(Take().empty());
}

TEST_F(BoardGameMovesTest, GoAndGobangMessagesReachTheirGame) {
  struct Case {
    const char* name;
    uint8_t table;  // 1 Go, 4 Gobang
    std::string body;
    Calls calls;
    // What Send must return. It is separate from the calls because a message can be ignored and
    // still succeed, or fail after part of it was passed on.
    bool read = true;
  };
  // A stone's bytes are seat, value, first, second, while the call takes first before value: 2, 1,
  // 3, 18 becomes "stone 1 3 1 18". Coordinates run from 0 to 18, and a stone outside them also
  // leaves the clock unset. Seats sent as 1 and 2 become 0 and 1, except for a pass, which keeps
  // its number. Captures hand over the points read before a bad one. A Go request may lack its
  // answer; for Gobang, kind 2 needs one and kind 5 ignores the byte that follows.
  const Case cases[] = {
      {"Go new game", 1, TFamilyBody(100).Byte(2).Long(-3).Long(1500).Bytes(), {"go new 2 -3 1500"}},
      {"Go new game with a negative second score",
       1,
       TFamilyBody(100).Byte(2).Long(3).Long(-1).Bytes(),
       {},
       false},
      {"Go stone",
       1,
       TFamilyBody(101).Byte(2).Byte(1).Byte(3).Byte(18).Word(95).Bytes(),
       {"go stone 1 3 1 18", "go clock 1 95"}},
      {"Go stone off the board", 1, TFamilyBody(101).Byte(1).Byte(1).Byte(19).Byte(4).Word(9).Bytes(), {}},
      {"Go stone from seat 0",
       1,
       TFamilyBody(101).Byte(0).Byte(1).Byte(3).Byte(4).Word(9).Bytes(),
       {},
       false},
      {"Go stone from seat 3",
       1,
       TFamilyBody(101).Byte(3).Byte(1).Byte(3).Byte(4).Word(9).Bytes(),
       {},
       false},
      {"Go stone cut short", 1, TFamilyBody(101).Byte(1).Byte(1).Byte(3).Byte(4).Byte(9).Bytes(), {}, false},
      {"Go captures", 1, TFamilyBody(102).Byte(1).Byte(2).Byte(18).Byte(0).Bytes(), {"go remove 1,2 18,0"}},
      {"Go captures up to a point off the board",
       1,
       TFamilyBody(102).Byte(1).Byte(2).Byte(30).Byte(4).Byte(18).Byte(0).Bytes(),
       {"go remove part 1,2"},
       false},
      {"Go captures with a lone byte",
       1,
       TFamilyBody(102).Byte(1).Byte(2).Byte(7).Bytes(),
       {"go remove part 1,2"},
       false},
      {"Go pass", 1, TFamilyBody(103).Byte(2).Bytes(), {"go pass 2"}},
      {"Go pass naming no seat", 1, TFamilyBody(103).Byte(0).Bytes(), {"go pass 0"}},
      {"Go request", 1, TFamilyBody(104).Byte(1).Byte(3).Bytes(), {"go request 0 3"}},
      {"Go answer", 1, TFamilyBody(104).Byte(2).Byte(3).Byte(1).Bytes(), {"go request 1 3 1"}},
      {"Go game over", 1, TFamilyBody(105).Bytes(), {"go over"}},
      {"Go ko point", 1, TFamilyBody(106).Byte(4).Byte(5).Bytes(), {"go ko 4 5"}},
      {"Go ko point off the board", 1, TFamilyBody(106).Byte(4).Byte(200).Bytes(), {}},
      {"Go unused code", 1, TFamilyBody(107).Byte(1).Bytes(), {}},
      {"Go without its table", 4, TFamilyBody(100).Byte(1).Long(1).Long(2).Bytes(), {}},
      {"Gobang new game", 4, TFamilyBody(110).Byte(1).Long(7).Long(8).Bytes(), {"gobang new 1 7 8"}},
      {"Gobang stone",
       4,
       TFamilyBody(111).Byte(1).Byte(2).Byte(0).Byte(9).Word(12).Bytes(),
       {"gobang stone 0 0 2 9", "gobang clock 0 12"}},
      {"Gobang round won", 4, TFamilyBody(112).Byte(2).Bytes(), {"gobang won 1"}},
      {"Gobang round won by seat 0", 4, TFamilyBody(112).Byte(0).Bytes(), {}, false},
      {"Gobang request", 4, TFamilyBody(113).Byte(1).Byte(2).Byte(1).Bytes(), {"gobang request 0 2 1"}},
      {"Gobang request kind 5", 4, TFamilyBody(113).Byte(2).Byte(5).Byte(9).Bytes(), {"gobang request 1 5"}},
      {"Gobang request without its answer", 4, TFamilyBody(113).Byte(2).Byte(2).Bytes(), {}, false},
      {"Gobang game over", 4, TFamilyBody(114).Bytes(), {"gobang over"}},
      {"Gobang unused code", 4, TFamilyBody(119).Bytes(), {}},
      {"Gobang without its table", 1, TFamilyBody(114).Bytes(), {}},
  };
  for (const Case& c : cases) {
    // Opens only this case's table, so a case can also send one game's message while the other
    // game is open.
    games.table = c.table;
    EXPECT_EQ(Send(184, c.body), c.read) << c.name;
    // Taking the calls empties the recorder for the next case, and comparing the whole list also
    // catches a call too many.
    EXPECT_EQ(Take(), c.calls) << c.name;
  }
}

}  // namespace
