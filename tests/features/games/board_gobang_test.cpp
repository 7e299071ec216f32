// The Gobang table run through the scene controller and message 184: the own five found and told with
// its direction (six in a row too, a five elsewhere not), its blinking, the echo of the own stone
// ignored, the move timers and the own time-out, the winner's question after three seconds, the answers'
// bytes; and the players' panel's portraits, currency and hint placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/games/board_table_fixture.h"
#include "features/games/game_hall_panel.h"
#include "features/games/gobang_game.h"

namespace {

// Every test here starts with table 39 open on a time setting of 30 and the own player in seat 0.
// Leaving the table sets B_GoBang back to null, so a test that goes on after that has to open a
// table again.
class GobangTableTest : public BoardTableTest {
 public:
  void SetUp() override {
    BoardTableTest::SetUp();
    OpenTable(39, true, 30);
    ASSERT_NE(B_GoBang, nullptr);
  }
  // A new game with the own seat 0 moving first (black).
  void NewGame() {
    // A failed ASSERT returns from this helper only, and the calling test would go on.
    ASSERT_TRUE(Send(184, TFamilyBody(110).Byte(1).Long(10).Long(20).Bytes()));
    // Sends are compared as whole lists, so whatever the start queued is dropped here.
    h.TakeQueued();
  }
  // Writes the points directly, without a click or a message: no turn changes, nothing is sent and
  // no five is looked for until the next real move.
  void Stones(std::initializer_list<std::pair<int32_t, int32_t>> points, uint8_t colour = 1) {
    for (const auto& [column, row] : points) B_GoBang->board.At(column, row).state = colour;
  }
};

TEST_F(GobangTableTest, AnOwnFiveIsToldWithTheDirectionOfItsFirstLine) {
  struct Case {
    const char* name;
    std::initializer_list<std::pair<int32_t, int32_t>> stones;
    std::pair<int32_t, int32_t> placed;
    std::vector<std::string> sent;
  };
  // The sent bytes carry table 7, then the column and row in hex: (5, 10) gives 05 0A. The last
  // byte of the second message is the direction: 0 vertical, 1 rising diagonal, 2 horizontal. In
  // the last case the stone at (10, 10) is not part of the finished row, so only the placement
  // goes out.
  const Case cases[] = {
      {"exactly five, vertical",
       {{5, 5}, {5, 6}, {5, 7}, {5, 8}},
       {5, 9},
       {"98 6E 07 01 01 05 09", "98 71 07 01 01 05 09 00"}},
      {"six through the stone, horizontal",
       {{3, 10}, {4, 10}, {6, 10}, {7, 10}, {8, 10}},
       {5, 10},
       {"98 6E 07 01 01 05 0A", "98 71 07 01 01 05 0A 02"}},
      {"rising diagonal at the board's edge",
       {{4, 14}, {3, 15}, {2, 16}, {1, 17}},
       {0, 18},
       {"98 6E 07 01 01 00 12", "98 71 07 01 01 00 12 01"}},
      {"a five elsewhere", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {10, 10}, {"98 6E 07 01 01 0A 0A"}},
  };
  for (const Case& c : cases) {
    // The board has to be empty again for each case: the first one leaves column 5 filled from row
    // 5 to 9, and the second one's stone at (5, 10) would extend that line.
    NewGame();
    Stones(c.stones);
    ClickPoint(c.placed.first, c.placed.second);
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.name;
    const bool five = c.sent.size() == 2;
    EXPECT_FALSE(B_GoBang->turnLabel.visible) << c.name;
    EXPECT_EQ(B_GoBang->seats[1].timer.running, !five) << c.name << ": the move goes over unless five";
    EXPECT_FALSE(B_GoBang->seats[0].timer.running) << c.name;
  }
}

TEST_F(GobangTableTest, AFiveBlinksForFiveSecondsThenStaysShown) {
  NewGame();
  Stones({{5, 5}, {5, 6}, {5, 7}, {5, 8}});
  ClickPoint(5, 9);
  std::vector<uint8_t> shown;
  for (int i = 0; i < 10; ++i) {
    Frame(500);
    shown.push_back(B_GoBang->board.At(5, 7).shown);
  }
  EXPECT_EQ(shown, (std::vector<uint8_t>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
  // The tenth frame, at 5000 ms, left the stone hidden. This one, at 5500 ms, shows that the end
  // of the blinking puts it back.
  Frame(500);
  EXPECT_EQ(B_GoBang->board.At(5, 7).shown, 1);
  for (const auto& slot : B_GoBang->flashes) EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(B_GoBang->board.At(0, 0).shown, 1);
}

TEST_F(GobangTableTest, TheEchoOfTheOwnStoneChangesOnlyTheTimer) {
  NewGame();
  ClickPoint(3, 3);
  ASSERT_TRUE(Send(184, TFamilyBody(111).Byte(1).Byte(1).Byte(3).Byte(3).Word(12).Bytes()));
  // Click and echo together count as one move, not two.
  EXPECT_EQ(B_GoBang->seats[0].moves, 1);
  EXPECT_EQ(B_GoBang->seats[0].timer.remaining, 3000 - 1200);
  EXPECT_FALSE(B_GoBang->board.lastMove->visible);
  // The opponent's stone is marked and hands the move back.
  ASSERT_TRUE(Send(184, TFamilyBody(111).Byte(2).Byte(2).Byte(4).Byte(4).Word(4).Bytes()));
  EXPECT_EQ(B_GoBang->board.At(4, 4).state, 2);
  EXPECT_TRUE(B_GoBang->seats[0].timer.running);
  EXPECT_TRUE(B_GoBang->board.lastMove->visible);
  EXPECT_EQ(B_GoBang->seats[0].timer.remaining, 3000) << "the move timers start again in full";
  // The time used arrives in seconds and is taken off in hundredths: 3000 - 4 * 100 = 2600. Seat 0
  // stood at 1800 after its echo and is full again for its new move.
  EXPECT_EQ(B_GoBang->seats[1].timer.remaining, 2600);
}

TEST_F(GobangTableTest, TheMoveTimersAndTheOwnTimeOut) {
  // Has to be set before NewGame, which starts the timers from it.
  qo_SceneCtrl->TableSetting1 = 75;
  NewGame();
  Frame();
  EXPECT_EQ(B_GoBang->seats[0].timer.seconds, 14);  // 74.98 s: 14 within the minute
  // This timer is not running, so it still shows the full 75 s, which is 15 within the minute.
  EXPECT_EQ(B_GoBang->seats[1].timer.seconds, 15);
  // The opponent's timer running out sends nothing.
  B_GoBang->SetTurn(1);
  Frame(75011);
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_TRUE(B_GoBang->seats[1].timer.running);
  B_GoBang->SetTurn(0);
  Frame(75011);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 6F 07 01 03 00"});
  EXPECT_FALSE(B_GoBang->seats[0].timer.running);
  EXPECT_EQ(B_GoBang->active, 0);
  EXPECT_TRUE(B_GoBang->box->visible);
  EXPECT_EQ(B_GoBang->box->tag, 3);
}

TEST_F(GobangTableTest, TheWinnersQuestionComesThreeSecondsLater) {
  NewGame();
  ASSERT_TRUE(Send(184, TFamilyBody(112).Byte(1).Bytes()));
  EXPECT_FALSE(B_GoBang->seats[0].timer.running);
  // Exactly 3000 ms is not enough; the question needs one millisecond more.
  Frame(3000);
  EXPECT_FALSE(B_GoBang->box->visible);
  Frame(1);
  ASSERT_TRUE(B_GoBang->box->visible);
  EXPECT_EQ(BoxText(), GB("你赢了！是否再玩一局？"));
  B_GoBang->box->OK();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 70 07 01"});
  EXPECT_FALSE(Send(184, TFamilyBody(112).Byte(0).Bytes()));
  EXPECT_FALSE(B_GoBang->pendingResult);
}

TEST_F(GobangTableTest, RequestsAndAnswersSendTheirBytes) {
  NewGame();
  TB_GoBang& gobang = *B_GoBang;
  gobang.DrawRequestClick();
  gobang.box->OK();
  gobang.ResignClick();
  gobang.box->OK();
  // After the table and the own seat + 1 comes the kind, 2 for a draw and 1 for resigning, with 0
  // at the end for a request. The refusal below repeats kind 2 and ends with 2.
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"98 6F 07 01 02 00", "98 6F 07 01 01 00"}));
  NewGame();
  ASSERT_TRUE(Send(184, TFamilyBody(113).Byte(2).Byte(2).Byte(0).Bytes()));
  gobang.box->Cancel();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"98 6F 07 01 02 02"});
  // Set by hand in place of a state message, so that message 114 finds an ended game to ask about.
  gobang.seats[1].result = TB_GoBang::kTimeOut;
  ASSERT_TRUE(Send(184, TFamilyBody(114).Bytes()));
  gobang.box->Cancel();
  // The table is gone after this frame, so the reference gobang must not be used below.
  Frame();
  EXPECT_EQ(B_GoBang, nullptr);
  const std::vector<std::string> sent = h.TakeQueued();
  // Guards the range of three below; later messages are not compared.
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 3),
            (std::vector<std::string>{"98 70 07 02", "98 BE 07 03", "98 16 05 00"}));
}

TEST_F(GobangTableTest, StateKindsEndTheGameOrLeave) {
  const StoneStateCase cases[] = {
      {"the opponent resigned", 2, 1, "对方认输了 是否愿意继续下一局"},
      {"the own time ran out", 1, 3, "时间到！你输了！是否再玩一局？"},
      {"the opponent's time ran out", 2, 3, "对方时间到！你赢了！是否再玩一局？"},
  };
  for (const StoneStateCase& c : cases) {
    NewGame();
    ASSERT_TRUE(Send(184, TFamilyBody(113).Byte(c.sentSeat).Byte(c.kind).Byte(0).Bytes())) << c.name;
    EXPECT_EQ(B_GoBang->active, 0) << c.name;
    EXPECT_FALSE(B_GoBang->seats[0].timer.running) << c.name;
    // Message 114 carries no fields here, so the question depends on what the state message before
    // it left behind.
    ASSERT_TRUE(Send(184, TFamilyBody(114).Bytes()));
    EXPECT_EQ(BoxText(), Utf8ToGb(c.question)) << c.name;
    EXPECT_EQ(B_GoBang->box->tag, 3) << c.name;
  }

  // The opponent gone: the box alone (nothing sent until its OK leaves).
  NewGame();
  // Kind 5 is sent without the closing byte that the other kinds have.
  ASSERT_TRUE(Send(184, TFamilyBody(113).Byte(2).Byte(5).Bytes()));
  EXPECT_EQ(B_GoBang->active, 0);
  EXPECT_EQ(B_GoBang->box->tag, 4);
  EXPECT_TRUE(h.TakeQueued().empty());
  B_GoBang->box->OK();
  Frame();
  EXPECT_EQ(B_GoBang, nullptr);
  ExpectLeaveSent();
  // State kind 4 leaves at once.
  OpenTable(39, true, 30);
  NewGame();
  ASSERT_TRUE(Send(184, TFamilyBody(113).Byte(1).Byte(4).Byte(0).Bytes()));
  // No frame is drawn first, unlike the leave through the box above.
  EXPECT_EQ(B_GoBang, nullptr);
  ExpectLeaveSent();
}

TEST(GameHallPanel, PortraitsCurrencyAndHints) {
  struct Case {
    uint8_t figure;
    const char* name;
  };
  // The numbers at the end count from the start of each group: 132 is the fifth from 128, so
  // woman05. Codes in the gaps, such as 5, 15, 127 and 143, give an empty name.
  const Case cases[] = {{1, "man01"},      {4, "man04"},      {5, ""},          {11, "bman01"},
                        {15, ""},          {127, ""},         {128, "woman01"}, {132, "woman05"},
                        {138, "bwoman01"}, {142, "bwoman05"}, {143, ""}};
  for (const Case& c : cases) EXPECT_EQ(FigurePortraitName(c.figure), c.name) << int(c.figure);
  EXPECT_EQ(TableCurrencyName(0), GB("霁川币"));
  EXPECT_EQ(TableCurrencyName(2), GB("娱乐币"));
  // A text of 20 bytes starts 82 pixels further left than the position given, while one of 8 bytes
  // stays there.
  EXPECT_EQ(TGameHallPanel::HintLeft(std::string(20, 'a'), 718), 636);
  EXPECT_EQ(TGameHallPanel::HintLeft(std::string(8, 'a'), 718), 718);
}

}  // namespace
