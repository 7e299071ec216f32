// The poke board: a click finds its square (column by column, the gaps between squares hit nothing), the
// window hides while the cost is confirmed, OK sends the poke and waits for its outcome, Cancel sends
// nothing; poked or blocked squares and clicks while waiting do nothing; the close box ends the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/minigames/laba_fixture.h"

namespace {

class PokeBoardTest : public LabaWorldTest {
 protected:
  TZeb_HappyPoke& Open(const std::string& squares = std::string(100, '\0')) {
    TZeb_HappyPoke* board = MakePokeBoard();
    EXPECT_NE(board, nullptr);
    board->LoadBoard(0x1234, 0x0A0B0C0D, squares);
    board->ShowModal();
    question.text.clear();
    return *board;
  }
  // Whether the cost was asked since the last call.
  bool Asked() {
    const bool asked = !question.text.empty();
    question.text.clear();
    return asked;
  }
};

TEST_F(PokeBoardTest, AClickConfirmedPokesItsSquareAndWaitsForTheOutcome) {
  struct Case {
    int32_t x;
    int32_t y;
    std::string sent;  // empty: the click hit no square
  };
  for (const Case& c : std::vector<Case>{{140, 96, "31 46 34 12 0D 0C 0B 0A 01 01"},
                                         {193, 133, "31 46 34 12 0D 0C 0B 0A 01 01"},
                                         {194, 96, ""},
                                         {140, 134, ""},
                                         {205, 136, "31 46 34 12 0D 0C 0B 0A 02 02"},
                                         {725, 96, "31 46 34 12 0D 0C 0B 0A 0A 01"},
                                         {140, 456, "31 46 34 12 0D 0C 0B 0A 01 0A"},
                                         {778, 493, "31 46 34 12 0D 0C 0B 0A 0A 0A"},
                                         {139, 96, ""},
                                         {779, 493, ""}}) {
    TZeb_HappyPoke& board = Open();
    board.MouseDown({}, c.x, c.y);
    if (c.sent.empty()) {
      EXPECT_TRUE(board.visible) << c.x << "," << c.y;
      EXPECT_FALSE(Asked());
      delete Zeb_HappyPoke;
      continue;
    }
    EXPECT_FALSE(board.visible) << "hidden while the cost is asked";
    EXPECT_EQ(question.text, GB("「戳戳乐」确定使用,游戏点数消费这一格？")) << c.x << "," << c.y;
    ASSERT_TRUE(Asked());
    EXPECT_TRUE(Sent().empty());
    question.Confirm();
    EXPECT_TRUE(board.visible);
    EXPECT_EQ(Sent(), std::vector<std::string>{c.sent}) << c.x << "," << c.y;
    EXPECT_EQ(board.Ready, 0);
    board.MouseDown({}, 400, 300);
    EXPECT_FALSE(Asked()) << "no second poke before the outcome";
    delete Zeb_HappyPoke;
  }
}

TEST_F(PokeBoardTest, ACancelledPokeShowsTheBoardAgainAndTakenSquaresRefuseAPoke) {
  std::string squares(100, '\0');
  squares[0] = 1;   // column 1, row 1: poked
  squares[11] = 7;  // column 2, row 2: blocked without a mark
  TZeb_HappyPoke& board = Open(squares);
  board.MouseDown({}, 150, 100);
  board.MouseDown({}, 210, 140);
  EXPECT_FALSE(Asked());
  EXPECT_TRUE(board.visible);

  board.MouseDown({}, 210, 100);
  ASSERT_TRUE(Asked());
  question.Cancel();
  EXPECT_TRUE(board.visible);
  EXPECT_EQ(board.Ready, 1);
  EXPECT_EQ(board.Square(2, 1), 0);
  EXPECT_TRUE(Sent().empty());

  // The board closed while the question is open: the answer finds no board and sends nothing.
  board.MouseDown({}, 210, 100);
  ASSERT_TRUE(Asked());
  board.closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 47"});
  EXPECT_EQ(Zeb_HappyPoke, nullptr);
  manager.FlushQueues();
  question.Confirm();
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
