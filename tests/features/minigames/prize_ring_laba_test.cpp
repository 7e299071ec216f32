// The prize-ring slot machine: the spin's slowing schedule and its stop on the awarded cell, the draw and
// its multiplier (which saturates), the side marks and the take button, the start request only when idle,
// the cell pictures and texts, and the window's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/kit/amusement_live.h"
#include "features/minigames/laba_fixture.h"
#include "services/amusement_services.h"

namespace {

// Time in these tests moves only when FrameTick is raised by hand, and Paint is what carries the
// machine from one state to the next. A test that needs a fresh machine deletes the current one
// first, because opening again while one exists returns the same machine.
class PrizeRingLabaTest : public LabaWorldTest {
 protected:
  TZeb_Laba& Open() {
    EXPECT_NE(OpenPrizeRingLaba(), nullptr);
    return *Zeb_Laba;
  }
  // Frames of 20 ms until the state leaves `state` or `limitMs` have passed; the time taken.
  uint32_t RunWhile(TZeb_Laba& laba, uint8_t state, uint32_t limitMs) {
    // The clock is raised before the machine is painted, so the time returned is a multiple of 20
    // and includes the frame on which the state changed. A result that reaches limitMs can mean
    // that the state was never left.
    const uint32_t start = FrameTick;
    while (laba.State == state && FrameTick - start < limitMs) {
      FrameTick += 20;
      laba.Paint();
    }
    return FrameTick - start;
  }
  // The machine in the result state on the prize of cell 1, the queue emptied.
  TZeb_Laba& AtResult() {
    // Index 0 of the board is cell 1: the board counts from 0, while the machine's cell numbers
    // count from 1 and leave 0 for no cell.
    qo_Role->LabaBoard[0] = 5000;
    TZeb_Laba& laba = Open();
    laba.StartSpin(5000);
    RunWhile(laba, TZeb_Laba::kSpinning, 20000);
    Sent();
    return laba;
  }
};

TEST_F(PrizeRingLabaTest, TheLightSlowsDownInStepsAndStopsOnTheAwardedCellAfterThreeAndAHalfSeconds) {
  struct Case {
    uint32_t elapsed;
    uint32_t delay;
  };
  // The pairs sit on both sides of the limits. A limit still belongs to the faster step: 1600 ms
  // gives 10 and 1601 ms gives 50.
  for (const Case& c : std::vector<Case>{{0, 10},
                                         {1600, 10},
                                         {1601, 50},
                                         {2400, 50},
                                         {2401, 100},
                                         {2800, 100},
                                         {2801, 150},
                                         {3200, 150},
                                         {3201, 200},
                                         {3400, 200},
                                         {3401, 400}}) {
    EXPECT_EQ(TLabaReels::SpinStepDelay(c.elapsed), c.delay) << c.elapsed;
  }

  // Every cell as the stop cell: never before 3.4 s, then on that cell within 21 slow steps.
  for (uint8_t cell = 1; cell <= kLabaCells; ++cell) {
    // Clearing the board first leaves the prize in a single cell, so the stop cell cannot be one
    // from an earlier round.
    qo_Role->LabaBoard.fill(0);
    qo_Role->LabaBoard[cell - 1U] = 5000;
    TZeb_Laba& laba = Open();
    ASSERT_TRUE(laba.StartSpin(5000));
    EXPECT_EQ(laba.ResultIndex, cell);
    const uint32_t took = RunWhile(laba, TZeb_Laba::kSpinning, 20000);
    EXPECT_EQ(laba.State, TZeb_Laba::kResult) << int{cell};
    EXPECT_EQ(laba.LitCell, cell);
    EXPECT_GT(took, TLabaReels::kSpinLeastMs) << int{cell};
    // With 22 cells the light needs at most 21 more steps to reach the stop cell. A 400 ms step
    // takes 420 ms here, as it is due on the first 20 ms frame past 400. The largest total is 3400
    // + 8840 = 12240 ms, well inside the 20000 ms given to RunWhile.
    EXPECT_LE(took, TLabaReels::kSpinLeastMs + 21 * 420 + 20) << int{cell};
    delete Zeb_Laba;
  }

  // The light's cell at the first frame after 3.4 s: as the stop cell the spin ends right there.
  qo_Role->LabaBoard.fill(0);
  TZeb_Laba& probe = Open();
  // With 0 as the stop cell no cell matches, so the light is still running when the time limit
  // ends the loop at 3420 ms.
  probe.StartReels(0);
  RunWhile(probe, TZeb_Laba::kSpinning, TLabaReels::kSpinLeastMs + 20);
  const uint8_t litThen = probe.LitCell;
  delete Zeb_Laba;
  // Both machines start alike and see the same frames, so the second one's light is on this same
  // cell at 3420 ms. That makes the shortest possible spin exact, not just bounded.
  qo_Role->LabaBoard[litThen - 1U] = 5000;
  TZeb_Laba& laba = Open();
  laba.StartSpin(5000);
  EXPECT_EQ(RunWhile(laba, TZeb_Laba::kSpinning, 20000), TLabaReels::kSpinLeastMs + 20);
}

TEST_F(PrizeRingLabaTest, TheFirstCellHoldingThePrizeStopsTheSpinAndAPrizeOffTheBoardStartsNothing) {
  // The later cell is filled first on purpose: the search goes by cell order, so index 2 wins and
  // the stop cell is 3.
  qo_Role->LabaBoard[6] = 5000;
  qo_Role->LabaBoard[2] = 5000;
  TZeb_Laba& laba = Open();
  // A prize that is on no cell is refused and the state stays idle, so the same machine can still
  // take the valid start that follows.
  EXPECT_FALSE(laba.StartSpin(5001));
  EXPECT_EQ(laba.State, TZeb_Laba::kIdle);
  EXPECT_TRUE(laba.StartSpin(5000));
  EXPECT_EQ(laba.ResultIndex, 3);
  EXPECT_EQ(laba.State, TZeb_Laba::kSpinning);
  EXPECT_EQ(laba.StartTick, kStart);
  EXPECT_EQ(laba.LastTick, kStart);
}

TEST_F(PrizeRingLabaTest, TheDrawDoublesOrLosesTheStakeOnTheMarkedSideAndTheMultiplierSaturates) {
  struct Case {
    uint8_t before;
    uint8_t result;
    uint8_t after;
    std::string notice;
  };
  // A win doubles the multiplier within one byte: 127 gives 254, while 128 would give 256 and is
  // held at 255 instead of wrapping to 0. The results 2 and 0 both lose and set it to 0.
  for (const Case& c : std::vector<Case>{{1, 1, 2, GB("赌倍成功")},
                                         {2, 1, 4, GB("赌倍成功")},
                                         {127, 1, 254, GB("赌倍成功")},
                                         {128, 1, 255, GB("赌倍成功")},
                                         {255, 1, 255, GB("赌倍成功")},
                                         {4, 2, 0, GB("赌倍失败")},
                                         {4, 0, 0, GB("赌倍失败")}}) {
    TZeb_Laba& laba = AtResult();
    laba.Multiplier = c.before;
    // This point lies in the second side's box. Result 1 still wins with side 2 marked, so the
    // result tells win or loss and does not name a side.
    laba.MouseDown({}, 530, 140);
    ASSERT_EQ(laba.MarkedSide, 2);
    laba.StartDraw(c.result);
    EXPECT_EQ(laba.State, TZeb_Laba::kDrawing);
    const uint32_t took = RunWhile(laba, TZeb_Laba::kDrawing, 10000);
    EXPECT_GT(took, TZeb_Laba::kDrawLeastMs);
    // The draw may have to run on past its least time until the indicator stands where the outcome
    // wants it. That costs at most two steps, plus two frames of 20 ms for rounding.
    EXPECT_LE(took, TZeb_Laba::kDrawLeastMs + 2 * TZeb_Laba::kDrawStepMs + 40) << "one alternation at most";
    EXPECT_EQ(laba.State, TZeb_Laba::kResult);
    EXPECT_EQ(laba.Multiplier, c.after) << int{c.before} << " " << int{c.result};
    EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
    // The mark, the indicator and the result go back to their starting values, so a following draw
    // needs a new mark. Only the multiplier carries over.
    EXPECT_EQ(laba.MarkedSide, 0);
    EXPECT_EQ(laba.DrawIndicator, 1);
    EXPECT_EQ(laba.DrawResult, 0);
    EXPECT_TRUE(laba.PrizeText().ends_with(Format(" X %d", int{c.after})));
    delete Zeb_Laba;
  }

  // With no side marked the draw waits for one: it has not ended after ten seconds.
  TZeb_Laba& laba = AtResult();
  // Nothing was marked after AtResult, so the draw has no side to settle on. RunWhile ends by its
  // limit, and the multiplier keeps its starting value of 1.
  laba.StartDraw(1);
  RunWhile(laba, TZeb_Laba::kDrawing, 10000);
  EXPECT_EQ(laba.State, TZeb_Laba::kDrawing);
  EXPECT_EQ(laba.Multiplier, 1);
}

TEST_F(PrizeRingLabaTest, ClicksMarkASideOnlyInTheResultStateAndTheTakeButtonNeedsAStake) {
  struct Case {
    int32_t x;
    int32_t y;
    uint8_t side;
  };
  // Both boxes include their edges: x 366 to 457 for side 1 and 524 to 615 for side 2, with y 132
  // to 172 for both. The misses are one pixel outside an edge.
  for (const Case& c : std::vector<Case>{{366, 132, 1},
                                         {457, 172, 1},
                                         {458, 150, 0},
                                         {400, 173, 0},
                                         {365, 150, 0},
                                         {524, 132, 2},
                                         {615, 172, 2},
                                         {616, 150, 0}}) {
    TZeb_Laba& laba = AtResult();
    laba.MouseDown({}, c.x, c.y);
    EXPECT_EQ(laba.MarkedSide, c.side) << c.x << "," << c.y;
    delete Zeb_Laba;
  }

  TZeb_Laba& laba = AtResult();
  // The state is set by hand, which leaves everything else as it was at the result. Only the state
  // can be the reason why the mark and the take are refused.
  laba.State = TZeb_Laba::kSpinning;
  laba.MouseDown({}, 400, 150);
  laba.MouseDown({}, 450, 300);
  EXPECT_EQ(laba.MarkedSide, 0);
  EXPECT_TRUE(Sent().empty()) << "no take while the light runs";

  laba.State = TZeb_Laba::kResult;
  // The state is right again, so now the multiplier of 0 alone blocks the take, and the machine
  // stays open.
  laba.Multiplier = 0;
  laba.MouseDown({}, 450, 300);
  EXPECT_TRUE(Sent().empty()) << "a lost stake cannot be taken";
  ASSERT_NE(Zeb_Laba, nullptr);

  laba.Multiplier = 2;
  laba.MouseDown({}, 537, 332);
  // Taking the prize also ends the machine: the take message goes first, then 31 42, the same
  // message the close box sends.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"31 41 03", "31 42"}));
  EXPECT_EQ(Zeb_Laba, nullptr);
  EXPECT_FALSE(manager.IsRegistered(&laba));
  manager.FlushQueues();
}

TEST_F(PrizeRingLabaTest, StartAsksForASpinOnlyWhenIdleAndTheCloseBoxEndsTheMachine) {
  TZeb_Laba& laba = Open();
  EXPECT_TRUE(laba.visible);
  EXPECT_TRUE(manager.IsRegistered(&laba));
  EXPECT_EQ(OpenPrizeRingLaba(), &laba) << "a second opening shows the same machine";
  laba.startButton->MouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 40"});
  struct Case {
    uint8_t state;
    uint8_t stopCell;
    bool asks;
  };
  // State 0 alone is not enough. With a stop cell already set (state 0, cell 4) the click asks for
  // nothing, which keeps a second request from going out once a spin has its result.
  for (const Case& c :
       std::vector<Case>{{0, 0, true}, {0, 4, false}, {1, 4, false}, {2, 4, false}, {3, 4, false}}) {
    laba.State = c.state;
    laba.ResultIndex = c.stopCell;
    laba.StartClick();
    EXPECT_EQ(Sent(), c.asks ? std::vector<std::string>{"31 40"} : std::vector<std::string>{})
        << int{c.state};
  }
  // The loop leaves the machine in state 3 with a stop cell set, and the close box still works
  // there.
  laba.closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 42"});
  EXPECT_EQ(Zeb_Laba, nullptr);
  manager.FlushQueues();
}

TEST_F(PrizeRingLabaTest, CellsShareThePicturesOfRelatedPrizesAndTheTextsNameThePrize) {
  struct PictureCase {
    uint16_t item;
    const char* name;
  };
  // Neighbouring numbers can belong to different pictures: 28307 uses Lab28202 but 28308 uses
  // Lab28170. A number outside the groups names its own picture, as 34364 does, although 34361
  // shares Lab34110.
  for (const PictureCase& c : std::vector<PictureCase>{{0, "Lab0"},
                                                       {1, "Lab1"},
                                                       {3, "Lab1"},
                                                       {4, "Lab58181"},
                                                       {28301, "Lab28282"},
                                                       {28307, "Lab28202"},
                                                       {28308, "Lab28170"},
                                                       {28170, "Lab28170"},
                                                       {34361, "Lab34110"},
                                                       {34383, "Lab34130"},
                                                       {34403, "Lab34150"},
                                                       {34421, "Lab34170"},
                                                       {34442, "Lab34190"},
                                                       {34463, "Lab34210"},
                                                       {34364, "Lab34364"},
                                                       {58181, "Lab58181"}}) {
    EXPECT_EQ(TZeb_Laba::CellPictureName(c.item), c.name) << c.item;
  }

  struct TextCase {
    uint16_t item;
    std::string hover;
    std::string prize;
  };
  // The two texts differ by item. Items 2, 4 and 58181 have a hover text but only the multiplier
  // in the prize text, and 45430 gets its count of five in the prize text but not under the
  // pointer.
  for (const TextCase& c : std::vector<TextCase>{{1, GB("娱乐币20 两"), GB("娱乐币20 两") + " X 1"},
                                                 {2, GB("娱乐币150 两"), " X 1"},
                                                 {4, GB("记忆天书(空)6本"), " X 1"},
                                                 {58181, GB("记忆天书(空)2本"), " X 1"},
                                                 {5000, "sword", "sword X 1"},
                                                 {45430, "pill", "pill" + GB("5个") + " X 1"}}) {
    EXPECT_EQ(TZeb_Laba::HoverText(c.item), c.hover) << c.item;
    qo_Role->LabaBoard.fill(0);
    // The item has to be on the board or StartSpin would refuse it. The text is read right after
    // the start, so it does not wait for the light to stop.
    qo_Role->LabaBoard[10] = c.item;
    TZeb_Laba& laba = Open();
    laba.StartSpin(c.item);
    EXPECT_EQ(laba.PrizeText(), c.prize) << c.item;
    delete Zeb_Laba;
  }
}

TEST_F(PrizeRingLabaTest, TheGambleConfirmationHidesTheMachineAndShowsItAgain) {
  TZeb_Laba& laba = Open();
  AmusementLive().SetSlotMachineShown(false);
  EXPECT_FALSE(laba.visible);
  AmusementLive().SetSlotMachineShown(true);
  EXPECT_TRUE(laba.visible);
  delete Zeb_Laba;
  // Called with the machine gone: the step passes if the call returns, and there is nothing left
  // to check.
  AmusementLive().SetSlotMachineShown(true);
}

}  // namespace
