// The team dice table with a real own team, driven as the scene controller drives it on the fake clock:
// the leader's stake and start, a member's confirmation, the buttons' notices by state, the own turn's
// countdown and default throw, the throw animation and its one done message, the round's end and texts,
// and who may leave.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/followers/group.h"
#include "common/format.h"
#include "features/games/dice_fixture.h"
#include "features/games/dice_tables.h"
#include "shell/world_windows.h"
#include "support/game_dice_bodies.h"

namespace {

constexpr int32_t kTeamOwn = 700;
constexpr int32_t kTeamLeader = 71000;
constexpr int32_t kTeamMate = 71001;
constexpr uint16_t kTeamScene = 1003;

class TeamDiceTest : public DiceWorldTest {
 public:
  void SetUp() override {
    vo_MultiDiceHandle.reset();
    EnterDiceWorld(kTeamOwn, kTeamScene, 1000);
  }
  void TearDown() override {
    vo_MultiDiceHandle.reset();
    if (team != nullptr) team->Dissolve();
    WorldHandlerTest::TearDown();
  }

  // The own team, then the table opened for it.
  TVO_MultiDiceHandle& Open(int32_t leader, std::initializer_list<int32_t> members) {
    if (leader != kTeamOwn) AddPerson(leader, "leader");
    team = std::make_unique<Tqo_Group>(leader, "team");
    for (int32_t id : members) team->AddMember(id == kTeamOwn ? *own : AddPerson(id, "mate"));
    Deliver(154, DiceTableOpenBody(3).Bytes());
    return *vo_MultiDiceHandle;
  }
  void Confirm() { Press(150, 410); }
  void Throw() { Press(350, 410); }
  void Leave() { Press(550, 410); }

  std::unique_ptr<Tqo_Group> team;
};

TEST_F(TeamDiceTest, TheLeaderSetsTheStakeAndStartsOnceAMemberConfirmed) {
  TVO_MultiDiceHandle& table = Open(kTeamOwn, {kTeamMate, 71002});
  EXPECT_EQ(table.State, tdsSetStake);
  EXPECT_EQ(table.Members[0].Id, kTeamOwn);
  EXPECT_EQ(table.Members[2].Id, 71002);
  EXPECT_EQ(table.Prompt(), GB("确认赌注后请掷骰子"));
  Throw();
  EXPECT_EQ(hud.TakeNotices(), GB("请先设定赌注") + "|");
  Confirm();
  Type("1001");  // more than the money
  EXPECT_EQ(hud.TakeNotices(), GB("设定赌注失败") + "|");
  Confirm();
  Type("50");
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"87 01 32 00 00 00"});
  EXPECT_EQ(table.Stake, 0) << "the stake changes when the server answers";

  Deliver(171, TeamDiceValueBody(4, 50).Bytes());
  EXPECT_EQ(table.State, tdsAwaitStart);
  // A changed stake may use the money plus the current stake.
  Confirm();
  Type("1051");
  EXPECT_EQ(hud.TakeNotices(), GB("设定赌注失败") + "|");
  Confirm();
  Type("1050");
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"87 05 1A 04 00 00"});
  Throw();
  EXPECT_EQ(hud.TakeNotices(), GB("需有队员确认赌注") + "|");

  Deliver(171, TeamDicePersonBody(1, kTeamMate).Bytes());
  Confirm();
  EXPECT_EQ(hud.TakeNotices(), GB("队员已确认赌注,不可变更赌注") + "|");
  EXPECT_FALSE(input.visible);
  Throw();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"87 03"});
  EXPECT_EQ(table.State, tdsOwnThrow);
  // The leader stays while the game runs.
  Leave();
  EXPECT_EQ(hud.TakeNotices(), GB("队长于赌局开始后不得离开赌局") + "|");
  ASSERT_NE(vo_MultiDiceHandle, nullptr);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(TeamDiceTest, AMemberConfirmsTheLeadersStakeAndLeavesWithHisTeam) {
  TVO_MultiDiceHandle& table = Open(kTeamLeader, {kTeamOwn, kTeamMate});
  EXPECT_EQ(table.State, tdsAwaitStake);
  Confirm();
  Throw();
  EXPECT_EQ(hud.TakeNotices(), GB("等待队长输入赌注") + "|" + GB("等待队长输入赌注") + "|");
  Deliver(171, TeamDiceValueBody(4, 2000).Bytes());
  EXPECT_EQ(table.State, tdsConfirm);
  Confirm();
  Throw();
  EXPECT_EQ(hud.TakeNotices(), GB("钱不够") + "|" + GB("请先确认赌注") + "|");
  Deliver(171, TeamDiceValueBody(4, 300).Bytes());
  Confirm();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"87 02"});
  Deliver(171, TeamDicePersonBody(1, kTeamOwn).Bytes());
  EXPECT_EQ(table.State, tdsAwaitStart);
  EXPECT_EQ(table.Members[1].Confirmed, 1);
  EXPECT_EQ(table.Pot, 600);

  Leave();
  EXPECT_EQ(vo_MultiDiceHandle, nullptr);
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"7D 00", "29"}));
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smSceneMap);
}

TEST_F(TeamDiceTest, TheOwnTurnThrowsByItselfAfterFifteenSecondsAndReportsTheThrowOnce) {
  TVO_MultiDiceHandle& table = Open(kTeamLeader, {kTeamOwn});
  Deliver(171, TeamDiceSignalBody(6).Bytes());
  Frame();
  EXPECT_EQ(table.State, tdsOwnTurn);
  EXPECT_EQ(TVO_MultiDiceHandle::kTurnSeconds - table.Countdown, 14);
  for (int32_t ms = 20; ms < 14020; ms += 20) Frame();
  EXPECT_EQ(TVO_MultiDiceHandle::kTurnSeconds - table.Countdown, 0);
  EXPECT_EQ(table.State, tdsOwnTurn);
  EXPECT_TRUE(h.TakeQueued().empty());
  for (int32_t ms = 0; ms < 1000; ms += 20) Frame();
  EXPECT_EQ(table.State, tdsOwnThrow);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"87 03"});

  // Without the own points the animation starts over and nothing is reported.
  for (int32_t ms = 0; ms < 2000; ms += 20) Frame();
  EXPECT_EQ(table.State, tdsOwnThrow);
  EXPECT_TRUE(h.TakeQueued().empty());
  Deliver(171, TeamDiceThrowBody(kTeamOwn, 2, 3).Bytes());
  for (int32_t ms = 0; ms < 1000 && table.State == tdsOwnThrow; ms += 20) Frame();
  EXPECT_EQ(table.State, tdsAwaitThrows);
  EXPECT_EQ(table.Members[1].Points, 5);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"87 04"});
  // Another throw of the own person in the round is not reported again.
  Deliver(171, TeamDiceThrowBody(kTeamOwn, 6, 6).Bytes());
  for (int32_t ms = 0; ms < 1000 && table.State == tdsOwnThrow; ms += 20) Frame();
  EXPECT_EQ(table.State, tdsAwaitThrows);
  EXPECT_TRUE(h.TakeQueued().empty());
  // Another player's throw is animated, then the table waits again.
  Deliver(171, TeamDiceThrowBody(kTeamLeader, 1, 1).Bytes());
  EXPECT_EQ(table.State, tdsOtherThrow);
  for (int32_t ms = 0; ms < 1000 && table.State == tdsOtherThrow; ms += 20) Frame();
  EXPECT_EQ(table.State, tdsAwaitThrows);
  // A throw by somebody without a seat is animated, but its dice are not shown.
  Deliver(171, TeamDiceThrowBody(999, 4, 5).Bytes());
  EXPECT_EQ(table.State, tdsOtherThrow);
  EXPECT_EQ(table.LastDice, (std::array<uint8_t, 2>{1, 1}));
}

TEST_F(TeamDiceTest, TheRoundEndsWithItsTextAndANewRoundFiveSecondsLater) {
  TVO_MultiDiceHandle& table = Open(kTeamOwn, {kTeamMate});
  const struct {
    const char* name;
    uint8_t confirmed;
    int64_t start;
    int64_t reported;
    int32_t stake;
    std::string text;
  } cases[] = {
      {"not confirmed", 0, 1000, 1500, 100, GB("此赌局结束")},
      {"won", 1, 1000, 1500, 100, GB("你赢了") + "500" + GB("元")},
      // A loss names the stake, not the money lost.
      {"lost", 1, 1000, 700, 100, GB("你输了") + "100" + GB("元")},
      {"even", 1, 1000, 1000, 100, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    table.Members[0].Confirmed = c.confirmed;
    table.StartMoney = c.start;
    table.MoneyAfter = c.reported;
    table.Stake = c.stake;
    EXPECT_EQ(table.ResultText(), c.text);
  }

  // Confirmations add up in 64 bits.
  Deliver(171, TeamDiceValueBody(4, 2000000000).Bytes());
  Deliver(171, TeamDicePersonBody(1, kTeamMate).Bytes());
  Deliver(171, TeamDicePersonBody(1, 123).Bytes());
  EXPECT_EQ(table.Pot, 6000000000LL);
  Deliver(171, TeamDiceSignalBody(9).Bytes());
  EXPECT_EQ(table.State, tdsRoundOver);
  for (int32_t ms = 0; ms < 4900; ms += 20) Frame();
  EXPECT_EQ(table.State, tdsRoundOver);
  for (int32_t ms = 0; ms < 200; ms += 20) Frame();
  EXPECT_EQ(table.State, tdsSetStake);
  EXPECT_EQ(table.Pot, 0);
  EXPECT_EQ(table.Members[1].Id, kTeamMate);
  EXPECT_EQ(table.Members[1].Confirmed, 0);
  // The leader may leave now; he keeps his team.
  Leave();
  EXPECT_EQ(vo_MultiDiceHandle, nullptr);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"7D 00"});
}

// The world's end takes an open table of either kind with it, telling the server nothing: no table of
// one world is drawn in the next, nor keeps the next from opening one.
TEST_F(TeamDiceTest, TheWorldsEndTakesAnOpenTableWithItWithoutAMessage) {
  vo_DiceHandle.reset();
  Open(kTeamOwn, {kTeamMate});
  Deliver(154, DiceTableOpenBody(1).Bytes());
  ASSERT_NE(vo_DiceHandle, nullptr);
  h.TakeQueued();
  FreeWorldWindows();
  EXPECT_EQ(vo_MultiDiceHandle, nullptr);
  EXPECT_EQ(vo_DiceHandle, nullptr);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{});
  manager.FlushQueues();
}

}  // namespace
