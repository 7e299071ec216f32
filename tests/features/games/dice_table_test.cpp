// The single dice table in scene mode 4, driven as the scene controller drives it (the frame and the mouse
// through the games service) on the fake clock: the shaking and the pictures of each state, the stakes
// typed, taken back and repeated, the bet message byte for byte, the result with its delay and question,
// playing again and leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/language.h"
#include "features/games/dice_fixture.h"
#include "features/games/dice_tables.h"
#include "support/game_dice_bodies.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"

namespace {

constexpr int32_t kDiceTableOwn = 600;
constexpr uint16_t kDiceTableScene = 1002;
constexpr uint16_t kCupBaseColour = 0x1111;
constexpr uint16_t kChipColour = 0x2222;
constexpr uint16_t kFaceColour = 0x3333;

class DiceTableTest : public DiceWorldTest {
 public:
  void SetUp() override {
    vo_DiceHandle.reset();
    EnterDiceWorld(kDiceTableOwn, kDiceTableScene, 5000);
  }
  void TearDown() override {
    vo_DiceHandle.reset();
    WorldHandlerTest::TearDown();
  }

  TVO_DiceHandle& Open() {
    Deliver(154, DiceTableOpenBody(1).Bytes());
    return *vo_DiceHandle;
  }
  // Frames until the state is reached; the milliseconds it took.
  uint32_t FramesUntil(uint8_t state) {
    uint32_t ms = 0;
    while (vo_DiceHandle != nullptr && vo_DiceHandle->State != state && ms < 20000) {
      Frame();
      ms += 20;
    }
    return ms;
  }
  // A press on the area's centre and the typed answer.
  void Stake(int32_t area, const std::string& typed) {
    const TRect& r = vo_DiceHandle->Areas[static_cast<size_t>(area)].rect;
    Press((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    ASSERT_EQ(vo_DiceHandle->InputOpen, 1);
    Type(typed);
  }
  TVO_DiceHandle& Betting() {
    TVO_DiceHandle& table = Open();
    FramesUntil(dtsBetting);
    return table;
  }
  uint16_t Pixel(int32_t x, int32_t y) const { return canvas.Row(y)[x]; }
};

TEST_F(DiceTableTest, TheCupShakesThreeCyclesThenTheTableDrawsItsBetsAndOnlyRealFaces) {
  h.root.Write("pic/Gamble1.mrg", MakeMrgArchive({{"CupBase", MakeSolidPicture8Entry(2, 2, kCupBaseColour)},
                                                  {"5o", MakeSolidPicture8Entry(2, 2, kChipColour)},
                                                  {"Dice1", MakeSolidPicture8Entry(2, 2, kFaceColour)}}));
  TVO_DiceHandle& table = Open();
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smDice);
  // Eighteen steps of 100 ms, each counted from the frame after the last one.
  const uint32_t shaking = FramesUntil(dtsBetting);
  EXPECT_GE(shaking, 1800u);
  EXPECT_LE(shaking, 2200u);
  EXPECT_EQ(Pixel(535, 85), kCupBaseColour);

  Stake(0, "100");
  Frame();
  // The chip lies 26 left and 20 above the centre (285, 180) of area 0.
  EXPECT_EQ(Pixel(259, 160), kChipColour);
  EXPECT_EQ(Pixel(258, 160), 0);

  // Only faces 1..6 are drawn: a die of 7 (or 0) leaves its place empty.
  Deliver(155, DiceResultBody(1, 7, 0, 4900).Bytes());
  Frame();
  EXPECT_EQ(Pixel(588, 95), kFaceColour);
  EXPECT_EQ(Pixel(565, 115), 0);
  EXPECT_EQ(Pixel(615, 120), 0);
  EXPECT_EQ(table.State, dtsResult);
}

TEST_F(DiceTableTest, TheBetButtonsFramesSwapOnTheSimplifiedInterface) {
  constexpr uint16_t kA = 0x0101, kB = 0x0202, kAs = 0x0303, kBs = 0x0404;
  h.root.Write("pic/Gamble1.mrg", MakeMrgArchive({{"BtnDice1a", MakeSolidPicture8Entry(2, 2, kA)},
                                                  {"BtnDice1b", MakeSolidPicture8Entry(2, 2, kB)},
                                                  {"BtnDice1as", MakeSolidPicture8Entry(2, 2, kAs)},
                                                  {"BtnDice1bs", MakeSolidPicture8Entry(2, 2, kBs)}}));
  const int32_t savedType = ChineseType;
  const struct {
    const char* name;
    int32_t chineseType;
    uint16_t normal;
    uint16_t pressed;
  } cases[] = {{"traditional", 1, kA, kB}, {"simplified", 0, kBs, kAs}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChineseType = c.chineseType;
    TVO_DiceHandle& table = Open();
    Frame();
    EXPECT_EQ(Pixel(120, 400), c.normal);
    table.BetButton.pressed = 1;
    Frame();
    EXPECT_EQ(Pixel(120, 400), c.pressed);
    vo_DiceHandle.reset();
  }
  ChineseType = savedType;
}

TEST_F(DiceTableTest, TypedStakesAreCheckedAgainstTheMoneyAndTheLimit) {
  const struct {
    const char* name;
    uint32_t money;
    std::string first;   // typed on area 3 first
    std::string second;  // then typed on area 3 again
    int32_t stake;       // the stake left on area 3
    uint32_t left;       // the money left
    std::string notices;
  } cases[] = {
      {"ten thousand is allowed", 20000, "10000", "", 10000, 10000, ""},
      {"above ten thousand", 20000, "10001", "", 0, 20000, GB("每次下注不可超过一万元") + "|"},
      {"above the money", 500, "501", "", 0, 500, ""},
      {"zero", 500, "0", "", 0, 500, ""},
      {"no number", 500, "", "", 0, 500, ""},
      // The money check does not add the area's old stake back.
      {"old stake not added back", 5000, "4000", "4500", 4000, 1000, ""},
      {"a smaller stake replaces it", 5000, "4000", "300", 300, 4700, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    qo_Role->Money = c.money;
    TVO_DiceHandle& table = Betting();
    Stake(3, c.first);
    if (!c.second.empty()) Stake(3, c.second);
    EXPECT_EQ(table.InputOpen, 0);
    EXPECT_EQ(table.Areas[3].stake, c.stake);
    EXPECT_EQ(table.Stake, c.stake);
    EXPECT_EQ(qo_Role->Money, c.left);
    EXPECT_EQ(hud.TakeNotices(), c.notices);
    vo_DiceHandle.reset();
  }
}

TEST_F(DiceTableTest, TheRightButtonTakesAStakeBackAndTheBetSendsEveryStakedArea) {
  qo_Role->Money = 20000;
  TVO_DiceHandle& table = Betting();
  // Nothing staked: the bet button sends nothing.
  Press(130, 410);
  EXPECT_TRUE(h.TakeQueued().empty());
  Stake(2, "300");
  Stake(17, "10000");
  Stake(5, "40");
  EXPECT_EQ(qo_Role->Money, 9660u);
  Press(350, 220, mbRight);  // area 5
  Press(600, 100, mbRight);  // no area
  EXPECT_EQ(table.Areas[5].stake, 0);
  EXPECT_EQ(table.Stake, 10300);
  EXPECT_EQ(qo_Role->Money, 9700u);
  Press(130, 410);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"7E 02 2C 01 11 10 27"});
  // The table keeps betting until the result: a second press sends again.
  EXPECT_EQ(table.State, dtsBetting);
  Press(130, 410);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"7E 02 2C 01 11 10 27"});
  EXPECT_EQ(table.RememberedStakes[2], 300);
  EXPECT_EQ(table.RememberedStakes[17], 10000);
  EXPECT_EQ(table.RememberedStakes[5], 0);
}

TEST_F(DiceTableTest, TheResultShowsTwoSecondsAfterTheCupIsUpWithTheQuestion) {
  TVO_DiceHandle& table = Betting();
  Stake(0, "100");
  Stake(22, "50");
  Press(130, 410);
  h.TakeQueued();
  // The money after the round: 4850 + 300 won beyond the stakes.
  Deliver(155, DiceResultBody(1, 2, 3, 5300).Bytes());
  EXPECT_EQ(table.LastWin, 300);
  const uint32_t lifting = FramesUntil(dtsQuestion);
  // 27 frames of 3 pixels bring the cup above -80, then 2000 ms pass.
  EXPECT_GE(lifting, 2500u);
  EXPECT_LE(lifting, 2600u);
  EXPECT_EQ(table.CupDown, 0);
  EXPECT_EQ(table.Stake, 0);
  EXPECT_EQ(table.ResultText(), GB("你赢了") + "300" + GB("元"));
  EXPECT_EQ(manager.modalWindow, &question);
  EXPECT_EQ(question.text, GB("要再试一下手气吗"));

  // OK: the cup is shaken again; the round's stakes are gone, the remembered ones stay.
  question.Confirm();
  EXPECT_EQ(table.State, dtsShaking);
  EXPECT_EQ(table.Areas[0].stake, 0);
  EXPECT_EQ(table.CupDown, 1);
  FramesUntil(dtsBetting);
  // The repeat button stakes the last bets again, once a round.
  Press(320, 410);
  EXPECT_EQ(table.Areas[0].stake, 100);
  EXPECT_EQ(table.Areas[22].stake, 50);
  EXPECT_EQ(qo_Role->Money, 5150u);
  Press(320, 410);
  EXPECT_EQ(qo_Role->Money, 5150u);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(DiceTableTest, RepeatingStakesOnlyWhatTheMoneyStillPays) {
  TVO_DiceHandle& table = Betting();
  table.RememberedStakes[1] = 3000;
  table.RememberedStakes[4] = 3000;
  table.RememberedStakes[6] = 1000;
  Stake(9, "200");  // typing a stake uses the round's repeat
  Press(320, 410);
  EXPECT_EQ(table.Areas[1].stake, 0);
  table.RepeatUsed = 0;
  Press(320, 410);
  // The stake on area 9 is given back first; area 4 no longer fits after area 1.
  EXPECT_EQ(table.Areas[9].stake, 0);
  EXPECT_EQ(table.Areas[1].stake, 3000);
  EXPECT_EQ(table.Areas[4].stake, 0);
  EXPECT_EQ(table.Areas[6].stake, 1000);
  EXPECT_EQ(table.Stake, 4000);
  EXPECT_EQ(qo_Role->Money, 1000u);
}

TEST_F(DiceTableTest, LeavingGivesTheStakesBackOnlyBeforeTheResult) {
  const struct {
    const char* name;
    bool result;  // the result arrived before the leave
    uint32_t money;
  } cases[] = {{"while betting", false, 5000}, {"while the cup lifts", true, 4900}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    qo_Role->Money = 5000;
    Betting();
    Stake(12, "100");
    if (c.result) {
      vo_DiceHandle->State = dtsResult;
      Frame();
    }
    Press(520, 410);
    EXPECT_EQ(vo_DiceHandle, nullptr);
    EXPECT_EQ(qo_Role->Money, c.money);
    EXPECT_EQ(qo_SceneCtrl->SceneMode, smSceneMap);
    EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"7D 00"});
  }
  // Cancel on the question leaves as well, with nothing to give back.
  Betting();
  vo_DiceHandle->State = dtsResult;
  FramesUntil(dtsQuestion);
  const uint32_t money = qo_Role->Money;
  question.Cancel();
  EXPECT_EQ(vo_DiceHandle, nullptr);
  EXPECT_EQ(qo_Role->Money, money);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"7D 00"});
}

TEST_F(DiceTableTest, TheResultTextSaysWonOrLost) {
  TVO_DiceHandle& table = Open();
  const struct {
    int64_t result;
    std::string text;
  } cases[] = {{300, GB("你赢了") + "300" + GB("元")},
               {0, GB("你赢了") + "0" + GB("元")},
               {-150, GB("你输了") + "150" + GB("元")},
               {-4000000000LL, GB("你输了") + "4000000000" + GB("元")}};
  for (const auto& c : cases) {
    table.LastWin = c.result;
    EXPECT_EQ(table.ResultText(), c.text) << c.result;
  }
}

}  // namespace
