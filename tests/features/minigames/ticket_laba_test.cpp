// The ticket slot machine: the reels' stop steps on the fake clock and the symbols they stop on (a line,
// no line, the kind-5 mapping and a prize that is no symbol), the lever's requests by kind, the bonus
// prize's local spin and stage, the credit on closing, the item machine's re-arming and the lever's pull
// frames. The server's results reach the machine through their handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/kit/amusement_live.h"
#include "features/minigames/ticket_laba.h"
#include "hud/dialog_buttons.h"
#include "media/item_table_view.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

// Bag-3 items: the tickets, the machine item and the prizes whose names the tests read.
constexpr uint8_t kBag3Kind = 20;
// 45000 is AFC8 in hex, and requests carry it low byte first. That is why the lever tests expect
// the bytes C8 AF at the end of the item machine's request.
constexpr uint16_t kMachineItem = 45000;
// The cases below expect a line for 45004, but none for 45010, the tenth prize, because a reel has
// only nine places.
constexpr std::array<uint16_t, 10> kMachinePrizes = {45001, 45002, 45003, 45004, 45005,
                                                     45006, 45007, 45008, 45009, 45010};

class TicketLabaTest : public WorldHandlerTest {
 protected:
  // The fixed random seed makes each run draw the same reels and symbols. FrameTick is saved
  // before it is overwritten so that TearDown can put it back.
  void SetUp() override {
    WorldHandlerTest::SetUp();
    RandSeed = 1234;
    savedTick_ = FrameTick;
    FrameTick = 500000;
    items.SetUnknown({.kind = kBag3Kind, .maxUses = 1, .name = "prize"});
    items.Add({.id = 58117, .kind = kBag3Kind, .maxUses = 3, .name = "horse"});
    items.Add({.id = 28312, .kind = kBag3Kind, .maxUses = 2, .name = "bonus"});
    items.Add({.id = kMachineItem,
               .kind = kBag3Kind,
               .group = 1,
               .name = "machine",
               .useClassValue = 3,
               .packageItems = kMachinePrizes});
    // Both records are emptied last, so a test that compares a whole queue or journal sees only
    // what it caused itself.
    h.TakeQueued();
    h.TakeJournal();
  }
  // Runs before the members are destroyed, so a machine left open by a failed assertion is closed
  // while its window manager still exists.
  void TearDown() override {
    if (Dox_Laba != nullptr) Dox_Laba->Close();
    manager.FlushQueues();
    FrameTick = savedTick_;
    WorldHandlerTest::TearDown();
  }
  // The machine of the kind or item, opened as the scene effect or the item cell opens it.
  static TDox_Laba& Open(int32_t value) { return *OpenTicketSlotMachine(value); }
  // Frames 41 ms apart until every reel stands (at most `frames`); the places each reel passed.
  static std::array<int32_t, TDox_Laba::kReels> RunReels(TDox_Laba& laba, int32_t frames = 400) {
    // Counts at most one step per reel and frame, however far the reel moved in it. A run also
    // ends after a single frame if `announced` is still set from an earlier spin, so the new spin
    // has to clear it first. The default limit of 400 frames covers 16.4 s.
    std::array<int32_t, TDox_Laba::kReels> steps{};
    for (int32_t f = 0; f < frames && Dox_Laba == &laba; ++f) {
      std::array<uint8_t, TDox_Laba::kReels> before{};
      for (size_t r = 0; r < before.size(); ++r) before[r] = laba.reels[r].place;
      FrameTick += 41;
      laba.Paint();
      for (size_t r = 0; r < before.size(); ++r) steps[r] += laba.reels[r].place != before[r] ? 1 : 0;
      if (laba.announced) break;
    }
    return steps;
  }
  // The symbols (item ids) the reels stand on.
  static std::vector<uint16_t> Shown(const TDox_Laba& laba) {
    // One entry per reel, in reel order and with duplicates kept, so a line shows as three equal
    // numbers. A place is first turned into an index into `prizes` by SymbolAt, since each reel
    // has its own order.
    std::vector<uint16_t> shown;
    for (int32_t r = 0; r < TDox_Laba::kReels; ++r)
      shown.push_back(
          laba.prizes[static_cast<size_t>(laba.SymbolAt(r, laba.reels[static_cast<size_t>(r)].place))].item);
    return shown;
  }
  // The point lies 5 pixels inside the lever's corner, taken from the machine's own rectangle, so
  // the helper does not depend on the layout.
  static void ClickLever(TDox_Laba& laba) {
    const TRect lever = laba.LeverRect();
    laba.MouseDown(0, lever.Left + 5, lever.Top + 5);
  }
  // The 7 and the 2 are the second value and the grade that come back in the ticket's use request.
  // A failed ASSERT leaves only this helper, and the calling test goes on.
  void GiveBag3(uint16_t item, uint8_t state = 0) { ASSERT_TRUE(qo_Role->AddItem(item, 7, 2, state)); }
  int32_t Held(uint16_t item) const { return qo_Role->CountItemSlots(item); }

  ItemTableFixture items;
  // Declared before the scope that points to it. Members are destroyed in reverse order, so the
  // scope goes first and the manager after it.
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TAmusementServices> amusementScope{AmusementServices, &AmusementLive()};

 private:
  uint32_t savedTick_ = 0;
};

// Results are handed straight to ShowResult, without a lever click or a message, so the cases
// cover only the choice of symbols and the stopping.
TEST_F(TicketLabaTest, ReelsRunToThePrizeOrToThreeDifferentSymbols) {
  struct Case {
    const char* name;
    int32_t machine;
    uint16_t result;
    bool line;
    std::set<uint16_t> symbols;  // the symbols a line may stop on
  };
  // In the mapped case the result 37125 is not the symbol shown: the reels may stand on 37270 or
  // 37271. 12345 belongs to no machine here and must still end the spin properly, without a line.
  const std::vector<Case> cases = {
      {"kind 1 line", 1, 58117, true, {58117}},
      {"kind 1 no-line prize", 1, 40332, false, {}},
      {"kind 5 mapped item", 5, 37125, true, {37270, 37271}},
      {"kind 5 no-line prize", 5, 37268, false, {}},
      {"prize that is no symbol", 2, 12345, false, {}},
      {"item machine line", kMachineItem, 45004, true, {45004}},
      {"item machine no-line", kMachineItem, 45010, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDox_Laba& laba = Open(c.machine);
    laba.ShowResult(c.result);
    const std::array<int32_t, TDox_Laba::kReels> steps = RunReels(laba);
    // Fatal, because the places of reels that are still moving would make the checks below
    // meaningless.
    ASSERT_TRUE(laba.announced);
    const std::vector<uint16_t> shown = Shown(laba);
    for (int32_t r = 0; r < TDox_Laba::kReels; ++r) {
      const TDox_Laba::TReel& reel = laba.reels[static_cast<size_t>(r)];
      EXPECT_TRUE(reel.stopped);
      // A reel passes 45 places plus the place of its symbol, and stands at offset 0.
      EXPECT_EQ(steps[static_cast<size_t>(r)], reel.place + 45) << "reel " << r;
      EXPECT_EQ(reel.offset, 0);
    }
    // The set drops duplicates: size 1 is a line and size 3 means all symbols differ. A pair with
    // one odd symbol gives 2 and fails either way, so a near line counts as an error.
    if (c.line) {
      EXPECT_EQ(std::set<uint16_t>(shown.begin(), shown.end()).size(), 1u);
      EXPECT_TRUE(c.symbols.count(shown[0]) == 1) << shown[0];
    } else {
      EXPECT_EQ(std::set<uint16_t>(shown.begin(), shown.end()).size(), 3u);
    }
    // The text names the prize that was won, not the symbol shown, which matters for 37125 and
    // 12345.
    EXPECT_EQ(laba.resultText, GB("获得") + ItemNameOfRecord(ItemRecordOfNumber(c.result)));
    laba.Close();
    manager.FlushQueues();
    h.TakeJournal();
  }
}

// 45 steps are five full rounds of nine places, and the symbol's place is added to them: 45 + 0,
// 45 + 8 and 45 + 4. The two ends of the reel are where an error of one place in the wrapping
// would show.
TEST_F(TicketLabaTest, SymbolsAtTheFirstAndLastPlaceStopAfter45And53Steps) {
  TDox_Laba& laba = Open(1);
  // Reel 0 holds the horse (prize 3) at place 0, reel 1 at place 8, reel 2 at place 4.
  laba.reels[0].order = {3, 0, 1, 2, 4, 5, 6, 7, 8};
  laba.reels[1].order = {0, 1, 2, 4, 5, 6, 7, 8, 3};
  laba.reels[2].order = {0, 1, 2, 4, 3, 5, 6, 7, 8};
  laba.ShowResult(58117);
  EXPECT_EQ(RunReels(laba), (std::array<int32_t, 3>{45, 53, 49}));
  EXPECT_EQ(Shown(laba), (std::vector<uint16_t>{58117, 58117, 58117}));
}

TEST_F(TicketLabaTest, ReelSpeedFollowsTheStepCounter) {
  // Holds both ends of each band of steps: the speed climbs from 10 to 50 in bands of three steps,
  // stays at 50 from step 13 to 41 and falls back to 10. Steps 0 and 55 lie outside the bands and
  // get 50.
  const std::vector<std::pair<uint16_t, uint8_t>> table = {
      {1, 10},  {3, 10},  {4, 20},  {6, 20},  {7, 30},  {9, 30},  {10, 40}, {12, 40}, {13, 50}, {41, 50},
      {42, 40}, {44, 40}, {45, 30}, {47, 30}, {48, 20}, {50, 20}, {51, 10}, {54, 10}, {55, 50}, {0, 50}};
  for (const auto& [step, speed] : table) {
    // A fresh reel for each row, so a speed left by the row before cannot hide a step that sets
    // none.
    TDox_Laba::TReel reel;
    reel.step = step;
    TDox_Laba::SetReelSpeed(reel);
    EXPECT_EQ(reel.speed, speed) << step;
  }
}

// The prize is in the bag before the first frame, while its message waits until the reels have
// stopped.
TEST_F(TicketLabaTest, ResultCreditsBuiltInPrizesAtOnceAndHidesTheCloseBoxUntilAnnounced) {
  TDox_Laba& laba = Open(1);
  laba.ShowResult(58117);
  EXPECT_EQ(Held(58117), 1) << "credited with the result";
  EXPECT_FALSE(laba.closeBox->visible);
  EXPECT_EQ(laba.resultText, GB("开奖中..."));
  RunReels(laba);
  EXPECT_TRUE(laba.closeBox->visible);
  // The whole journal is compared, so the early credit must not have told the prize already.
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("获得") + "horse"});
  laba.Close();
  EXPECT_EQ(Held(58117), 1) << "announced: nothing more owed";
  EXPECT_EQ(Dox_Laba, nullptr);
}

TEST_F(TicketLabaTest, LeverSendsTheRequestOfItsKind) {
  struct Case {
    const char* name;
    int32_t machine;
    uint16_t held;  // bag-3 item given first, 0 none
    std::vector<std::string> sent;
    std::vector<std::string> journal;
  };
  // Kinds 4 and 9 ask although nothing is held. Of the two machines that lack their item, the item
  // machine tells the player why, while kind 1 stays silent.
  const std::vector<Case> cases = {
      {"kind 4", 4, 0, {"31 88"}, {}},
      {"kind 9", 9, 0, {"31 B7"}, {}},
      {"item machine", kMachineItem, kMachineItem, {"A2 32 C8 AF"}, {}},
      {"item machine without the item", kMachineItem, 0, {}, {"ticker " + GB("拉霸券不足!")}},
      {"kind 1 without its ticket", 1, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.held != 0) GiveBag3(c.held);
    TDox_Laba& laba = Open(c.machine);
    laba.MouseDown(0, laba.left + 10, laba.top + 10);
    EXPECT_TRUE(h.TakeQueued().empty()) << "only the lever asks";
    ClickLever(laba);
    EXPECT_EQ(h.TakeQueued(), c.sent);
    EXPECT_EQ(h.TakeJournal(), c.journal);
    laba.Close();
    manager.FlushQueues();
    // Takes the item back, because the next case opens the same machine and expects it to be
    // missing.
    if (c.held != 0) qo_Role->ClearItemFromUsedSlots(3, c.held);
  }
}

TEST_F(TicketLabaTest, TicketLeverUsesTheBag3TicketEvenWhenLinkedToTheQuickBar) {
  GiveBag3(58216, 20);
  TDox_Laba& laba = Open(1);
  ClickLever(laba);
  // Only the first seven bytes, 20 characters with their spaces, are compared below. 58216 is E368
  // in hex and so reads 68 E3.
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  // 11: the ticket 58216, its second value 7, its grade 2, one piece.
  EXPECT_EQ(sent[0].substr(0, 20), "0B 68 E3 07 00 02 01");
}

// The ticket is in the bag, so the silence comes from the pending byte and not from a missing
// ticket.
TEST_F(TicketLabaTest, Kind5WithItsStopByteClosesInsteadOfUsingTheTicket) {
  GiveBag3(37279);
  qo_Role->LabaPrizePending = 1;
  TDox_Laba& laba = Open(5);
  ClickLever(laba);
  manager.FlushQueues();
  EXPECT_EQ(Dox_Laba, nullptr);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(TicketLabaTest, BonusDuringAKind4SpinTurnsToTheBonusStageAndSpinsLocally) {
  TDox_Laba& laba = Open(4);
  laba.ShowResult(28283);
  // The bonus arrives while the reels still run for 28283. The stage changes only when that spin
  // has ended, with the bonus item as its first prize.
  ASSERT_TRUE(Send(189, TFamilyBody(72).Word(28312).Bytes()));
  RunReels(laba);
  EXPECT_EQ(laba.title, GB("拉霸加码送"));
  EXPECT_EQ(laba.prizes[0].item, 28312);
  EXPECT_TRUE(laba.leverIdle);
  EXPECT_FALSE(laba.spinning);
  ClickLever(laba);
  EXPECT_TRUE(h.TakeQueued().empty()) << "the bonus spin asks the server nothing";
  // The click uses up the stored bonus, so closing later cannot credit it a second time.
  EXPECT_EQ(laba.bonusItem, 0);
  RunReels(laba);
  EXPECT_EQ(Shown(laba), (std::vector<uint16_t>{28312, 28312, 28312}));
  EXPECT_EQ(Held(28312), 1);
}

TEST_F(TicketLabaTest, ClosingCreditsABonusNeverSpun) {
  TDox_Laba& laba = Open(6);
  laba.SetBonusItem(28312);
  // Emptied after the bonus is set, so the ticker expected below can come only from Close.
  h.TakeJournal();
  laba.Close();
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("获得") + "bonus"});
  EXPECT_EQ(Held(28312), 1);
  EXPECT_EQ(Dox_Laba, nullptr);
}

TEST_F(TicketLabaTest, ItemMachineIsReArmedByTheNextClickAndTheLeverAsksAgainAtOnce) {
  GiveBag3(kMachineItem);
  TDox_Laba& laba = Open(kMachineItem);
  EXPECT_EQ(laba.title, "machine");
  laba.ShowResult(45002);
  EXPECT_EQ(Held(45002), 0) << "the item machine's prize is the server's to give";
  // Unlike the built-in kinds, which hide the close box until the prize is announced, the item
  // machine keeps it during the spin.
  EXPECT_TRUE(laba.closeBox->visible);
  RunReels(laba);
  EXPECT_TRUE(laba.leverIdle);
  EXPECT_EQ(laba.pendingItemResult, 45002);
  // A click off the lever only re-arms.
  laba.MouseDown(0, laba.left + 10, laba.top + 10);
  EXPECT_EQ(laba.pendingItemResult, 0);
  EXPECT_FALSE(laba.spinning);
  EXPECT_EQ(laba.resultText, GB("开奖中..."));
  EXPECT_TRUE(h.TakeQueued().empty());
  laba.ShowResult(45003);
  RunReels(laba);
  // The same click re-arms the machine and sends the request. No second click is needed when the
  // first one hits the lever.
  ClickLever(laba);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"A2 32 C8 AF"});
  EXPECT_FALSE(laba.announced);
}

// The machine item is held, so a request would be possible. Only the running spin holds it back,
// and the click must not clear the pending result either.
TEST_F(TicketLabaTest, ClicksWhileTheReelsRunAreIgnored) {
  GiveBag3(kMachineItem);
  TDox_Laba& laba = Open(kMachineItem);
  laba.ShowResult(45002);
  ClickLever(laba);
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(laba.pendingItemResult, 45002);
}

TEST_F(TicketLabaTest, LeverPullShowsFramesOneToThreeAndBack) {
  TDox_Laba& laba = Open(1);
  laba.ShowResult(58117);
  std::vector<int32_t> frames;
  for (int32_t i = 0; i < 8; ++i) {
    FrameTick += 151;
    laba.Paint();
    // While the counter is at most 3 it is the frame itself. Past 3 the countdown takes over,
    // which gives 1, 2, 3 on the way down and 3, 2, 1, 0 on the way back.
    frames.push_back(laba.leverCounter > 3 ? laba.pullCountdown : laba.leverCounter);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 3, 2, 1, 0, 0}));
  EXPECT_TRUE(laba.pullFinished);
}

TEST_F(TicketLabaTest, ServerResultsReachOnlyAnOpenMachine) {
  // Without a machine both messages still count as handled, but they neither open one nor credit
  // the prize.
  ASSERT_TRUE(Send(190, TFamilyBody(16).Word(58117).Bytes()));
  ASSERT_TRUE(Send(189, TFamilyBody(72).Word(28312).Bytes()));
  EXPECT_EQ(Dox_Laba, nullptr);
  EXPECT_EQ(Held(58117), 0);
  // Two message types with bodies of different length carry the prize in their first word, and
  // both must start the reels.
  const std::vector<std::pair<uint8_t, TFamilyBody>> results = {{190, TFamilyBody(16).Word(58117)},
                                                                {169, TFamilyBody(184).Word(58117)}};
  for (const auto& [type, body] : results) {
    TDox_Laba& laba = Open(1);
    ASSERT_TRUE(Send(type, body.Bytes()));
    EXPECT_TRUE(laba.spinning) << int{type};
    laba.Close();
    manager.FlushQueues();
  }
  TDox_Laba& laba = Open(1);
  ASSERT_TRUE(Send(189, TFamilyBody(72).Word(28312).Bytes()));
  EXPECT_EQ(laba.bonusItem, 28312);
}

}  // namespace
