// The treasure-box amusements: the opening picture asks for its kind of key after 2.4 s; the slot
// machines' running light keeps its slowing schedule and stops on its cell only after 3.4 s; the online
// slot machine's start, replay and take; the key-box machine's buttons in its three key modes with the
// automatic opening; and the box ranking, its names cut to their fields and its scrolling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "features/kit/amusement_live.h"
#include "features/minigames/key_box_laba.h"
#include "features/minigames/online_laba.h"
#include "features/minigames/treasure_box_picture.h"
#include "hud/dialog_buttons.h"
#include "services/item_services.h"
#include "support/box_bodies.h"
#include "support/item_table_fixture.h"
#include "support/null_item_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/buttons.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

using TPrize = TOwnEventValues::Reel;
using Sent = std::vector<std::string>;

// Stands in for the item services and keeps each tooltip call as one line of text, so a test can
// compare the calls and their order as a list.
class PrizeTooltips : public TNullItemServices {
 public:
  void ShowItemTooltip(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t x, int32_t y,
                       int32_t price) override {
    shown.push_back(Format("%u %u %u at %d,%d price %d", item, secondValue, grade, x, y, price));
  }
  std::vector<std::string> shown;
};

class TreasureBoxesTest : public WorldHandlerTest {
 protected:
  static constexpr uint32_t kStart = 50000;

  void SetUp() override {
    WorldHandlerTest::SetUp();
    keptTick_ = FrameTick;
    FrameTick = kStart;
    // Whatever the base set-up recorded is dropped, so the exact comparisons in the tests start
    // from empty lists.
    h.TakeJournal();
    h.TakeQueued();
    // The 7 uses come back as the third number of the sword's tooltip.
    items.Add({.id = 5000, .kind = 48, .maxUses = 7, .name = "sword"});
    for (const uint16_t item : {kUltimateSilverKey, kUltimateGoldKey, kGoldenKey, kUltimateBox, kSpecialKey})
      items.Add({.id = item, .kind = 19, .name = "key"});
    // The lengths are indexed from 0 and BagAt counts from 1, so index 2 belongs to the bag that
    // PutInBag fills.
    qo_Role->BagLength[2] = 30;
  }
  // Deleting a null pointer does nothing, so windows that a test already closed or never opened
  // need no check. The deletes come before the flush and while the manager still exists.
  void TearDown() override {
    delete KV_Online_Laba;
    delete WOP_Laba;
    delete WOP_KeyKing;
    delete Zeb_ShowBmp;
    manager.FlushQueues();
    FrameTick = keptTick_;
    WorldHandlerTest::TearDown();
  }
  // One frame of the windows at the tick.
  void FrameAt(uint32_t tick) {
    FrameTick = tick;
    manager.DrawWindows();
  }
  // Frames every 20 ms until the window's light stands still (at most 10 s); the tick it stopped at.
  uint32_t RunLight(const TLabaReels& window) {
    while (window.State == TLabaReels::kReelsRunning && FrameTick < kStart + 100000) FrameAt(FrameTick + 20);
    // The tick comes back in the same way when the guard ended the loop; only the window's State
    // tells the two apart.
    return FrameTick;
  }
  // Writes the slot directly and replaces what was there. Fields other than the item and the
  // present mark take their defaults.
  void PutInBag(int32_t slot, uint16_t item) {
    qo_Role->BagAt(3)[static_cast<size_t>(slot)] = BagSlot{.item = item, .present = 1};
  }

  ItemTableFixture items;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  PrizeTooltips tooltips;
  // Puts the recording services in place of the global ones. Like the manager's scope it is
  // declared after the object it points to, so it is destroyed before it.
  ScopedGlobal<TItemServices> tooltipScope{ItemServices, &tooltips};

 private:
  uint32_t keptTick_ = 0;
};

TEST_F(TreasureBoxesTest, TheOpeningPictureAsksForItsKindOfKeyOnTheFirstFrameAfterTwoPointFourSeconds) {
  struct Case {
    int32_t kind;
    Sent sent;
  };
  // The count before any picture; each case must return to it, which shows that the closed picture
  // really left the manager.
  const int32_t windows = manager.WindowCount();
  // Kind 9 has no request: its picture runs and closes like the others but sends nothing.
  for (const Case& c :
       std::vector<Case>{{0, {"31 7F"}}, {1, {"31 99"}}, {2, {"31 83"}}, {3, {"31 B1"}}, {9, {}}}) {
    FrameTick = kStart;
    AmusementLive().OpenTreasureChest(c.kind);
    ASSERT_NE(Zeb_ShowBmp, nullptr);
    EXPECT_TRUE(Zeb_ShowBmp->visible);
    EXPECT_EQ(manager.modalWindow, Zeb_ShowBmp);
    // The limit is strict: at exactly 2400 ms the picture still waits, and one millisecond later
    // it asks.
    FrameAt(kStart + 2400);
    EXPECT_TRUE(h.TakeQueued().empty()) << c.kind;
    FrameAt(kStart + 2401);
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.kind;
    // The global pointer and the modal state are cleared within the frame that asks, while the
    // window count is compared only after the queues are flushed.
    EXPECT_EQ(Zeb_ShowBmp, nullptr);
    EXPECT_FALSE(manager.modal);
    FrameAt(kStart + 2420);
    EXPECT_TRUE(h.TakeQueued().empty()) << "asked once";
    manager.FlushQueues();
    EXPECT_EQ(manager.WindowCount(), windows);
  }
  // A picture only made waits hidden; shown later it still runs its full 2.4 s.
  OpenTreasureBoxPicture(-1);
  FrameAt(kStart + 9000);
  EXPECT_TRUE(h.TakeQueued().empty());
  // The wait counts from this call and not from the making of the picture 9 s earlier, so the
  // request is due at 9000 + 2401.
  OpenTreasureBoxPicture(2);
  FrameAt(kStart + 9000 + 2400);
  EXPECT_TRUE(h.TakeQueued().empty());
  FrameAt(kStart + 9000 + 2401);
  EXPECT_EQ(h.TakeQueued(), Sent{"31 83"});
}

TEST_F(TreasureBoxesTest, TheLightSlowsDownAndStopsOnItsCellOnlyAfterThreePointFourSeconds) {
  // Frames of 1 ms: the light steps once more than its delay has passed since its last step.
  TKV_Online_Laba& window = OnlineSlotWindow();
  // Drives the light directly, without drawing windows, and notes the time of each step from the
  // start. Every run begins on cell 1 at the same tick, so the light takes the same path each time
  // and the steps of the first run predict where the later ones stop.
  const auto run = [&](uint8_t stop, std::vector<uint32_t>& steps, uint8_t& litAt3400) {
    window.LitCell = 1;
    FrameTick = kStart;
    window.StartReels(stop);
    uint8_t lit = window.LitCell;
    // The guard of 20 s is what ends the run for stop cell 0, which the light never reaches.
    while (window.State == TLabaReels::kReelsRunning && FrameTick < kStart + 20000) {
      ++FrameTick;
      window.AdvanceReels(TKV_Online_Laba::kCells);
      if (window.LitCell != lit) steps.push_back(FrameTick - kStart);
      lit = window.LitCell;
      if (FrameTick - kStart == 3400) litAt3400 = lit;
    }
    return FrameTick - kStart;
  };
  std::vector<uint32_t> steps;
  uint8_t litAt3400 = 0;
  const uint32_t far = run(0, steps, litAt3400);  // no cell 0: runs on to the guard
  EXPECT_EQ(window.State, TLabaReels::kReelsRunning);
  ASSERT_GT(far, 4000u);
  struct Band {
    uint32_t from, to, gap;
  };
  // Each gap is the delay plus one, since a step needs more than the delay to have passed: a delay
  // of 10 ms gives steps 11 ms apart when the clock moves by single milliseconds.
  for (const Band& band : {Band{0, 1600, 11}, Band{1600, 2400, 51}, Band{2400, 2800, 101},
                           Band{2800, 3200, 151}, Band{3200, 3400, 201}, Band{3400, 20000, 401}}) {
    for (size_t k = 1; k < steps.size(); ++k) {
      // Both steps must lie inside the band. A gap that crosses a border would mix two delays and
      // is left out.
      if (steps[k - 1] > band.from && steps[k] <= band.to) {
        EXPECT_EQ(steps[k] - steps[k - 1], band.gap) << "step at " << steps[k];
      }
    }
  }
  const auto firstStepAfter = [&](uint32_t t) {
    for (const uint32_t s : steps)
      if (s > t) return s;
    return 0u;
  };
  // The stop cell lit at 3.4 s ends the spin at once; the next cell one 400 ms step later; a cell
  // passed during the fast steps waits for the light's next round.
  struct Stop {
    uint8_t cell;
    uint32_t at;
  };
  // Cells count from 1, so the sum is done from 0 and shifted back. Adding kCells keeps it from
  // going negative: with 22 cells, one back from cell 1 is (0 - 1 + 22) % 22 + 1 = 22.
  const auto next = [](uint8_t cell, int32_t by) {
    return static_cast<uint8_t>((cell - 1 + by + TKV_Online_Laba::kCells) % TKV_Online_Laba::kCells + 1);
  };
  const uint32_t afterNext = firstStepAfter(firstStepAfter(3400));
  // The cell lit at 3400 ms stops the light at 3401 without another step. The cell just behind it
  // needs 21 steps, the first one after 3400 and then 20 more of 401 ms, 8020 ms in all, which
  // still ends well before the 20 s guard.
  for (const Stop& stop :
       {Stop{litAt3400, 3401}, Stop{next(litAt3400, 1), firstStepAfter(3400)},
        Stop{next(litAt3400, 2), afterNext}, Stop{next(litAt3400, -1), firstStepAfter(3400) + 20 * 401}}) {
    // A list to throw away: the steps of the first run must stay as they are, because the expected
    // times are read from them.
    std::vector<uint32_t> ignored;
    uint8_t unused = 0;
    EXPECT_EQ(run(stop.cell, ignored, unused), stop.at) << int{stop.cell};
    EXPECT_EQ(window.State, TLabaReels::kReelsStopped);
    EXPECT_EQ(window.LitCell, stop.cell);
  }
}

TEST_F(TreasureBoxesTest, TheOnlineSlotMachineSpinsOnceMoreOnRequestAndTheTakeButtonEndsIt) {
  const int32_t windows = manager.WindowCount();
  ASSERT_TRUE(Send(50, SlotBoardBody(112, NumberedPrizes(22, 5001))));
  ASSERT_NE(KV_Online_Laba, nullptr);
  TKV_Online_Laba& window = *KV_Online_Laba;
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(manager.modalWindow, &window);
  const auto take = [&](int32_t x, int32_t y) { window.MouseDown(0, x, y); };

  // This is the top left pixel of the take button. It is tried before any result to show that the
  // place alone is not enough.
  take(432, 320);
  EXPECT_TRUE(h.TakeQueued().empty()) << "no result to take";
  window.startButton->onClick(&window, 0);
  EXPECT_EQ(h.TakeQueued(), Sent{"31 80"});
  ASSERT_TRUE(Send(50, SlotBoardBody(113, {{1, 5007, 1}})));
  EXPECT_EQ(window.State, TLabaReels::kReelsRunning);
  // The click comes while the light still runs, so it must neither ask again nor use up the
  // replay.
  window.StartClick();
  EXPECT_TRUE(h.TakeQueued().empty()) << "nothing while spinning";
  EXPECT_GT(RunLight(window) - kStart, 3400u);
  EXPECT_EQ(window.State, TLabaReels::kReelsStopped);
  // LitCell counts from 1 and the board from 0. The light has to stand on the cell that holds the
  // prize of the result.
  EXPECT_EQ(qo_Role->Events.OnlineReels[window.LitCell - 1].Item, 5007);

  // The same button now sends 81 instead of 80: after a first result it asks for the replay. Once
  // Plays has reached 2 it sends nothing more.
  window.StartClick();
  EXPECT_EQ(h.TakeQueued(), Sent{"31 81"});
  ASSERT_TRUE(Send(50, SlotBoardBody(113, {{1, 5020, 1}})));
  EXPECT_EQ(window.Plays, 2);
  RunLight(window);
  window.StartClick();
  EXPECT_TRUE(h.TakeQueued().empty()) << "one replay only";

  // Each point misses the button by one pixel, to the left, to the right and below. Together with
  // the hits at 432,320 and 501,349 they fix it to x 432 to 501 and y 320 to 349.
  for (const auto& [x, y] : {std::pair{431, 320}, {502, 335}, {450, 350}}) take(x, y);
  EXPECT_TRUE(h.TakeQueued().empty()) << "outside the take button";
  take(501, 349);
  EXPECT_EQ(h.TakeQueued(), Sent{"31 82"});
  EXPECT_EQ(KV_Online_Laba, nullptr);
  EXPECT_FALSE(manager.modal);
  // The pointer is already null here; the flush comes before the count, which must be back at its
  // first value.
  manager.FlushQueues();
  EXPECT_EQ(manager.WindowCount(), windows);

  // The close box takes the prize as well, in any state.
  ASSERT_TRUE(Send(50, SlotBoardBody(112, NumberedPrizes(3, 5001))));
  KV_Online_Laba->closeBox->onClick(KV_Online_Laba, 0);
  EXPECT_EQ(h.TakeQueued(), Sent{"31 82"});
  EXPECT_EQ(KV_Online_Laba, nullptr);
}

TEST_F(TreasureBoxesTest, AHoveredCellShowsItsPrizeTooltipAndEmptyCellsShowNone) {
  ASSERT_TRUE(Send(50, SlotBoardBody(112, {{1, 5000, 2}, {1, 11186, 1}})));
  // The cells are looked up on the board instead of being taken from the order in the message, so
  // the test holds wherever the prizes are placed.
  const auto& board = qo_Role->Events.OnlineReels;
  int32_t sword = 0, weapon = 0, empty = 0;
  for (int32_t cell = 1; cell <= 22; ++cell) {
    // The conditional below picks the variable that receives the cell number. `empty` is
    // overwritten by each cell without one of the two prizes and so ends as the last of them.
    const uint16_t item = board[static_cast<size_t>(cell - 1)].Item;
    (item == 5000 ? sword : item == 11186 ? weapon : empty) = cell;
  }
  const auto hover = [&](int32_t cell) {
    const TPoint& corner = OnlineLabaCellPositions[static_cast<size_t>(cell - 1)];
    manager.TrackMouse(corner.X + 35, corner.Y);
    FrameAt(FrameTick + 20);
  };
  hover(sword);
  hover(weapon);
  // Adds no line to the tooltips and leaves LastHoveredCell on the weapon, as the last check
  // shows.
  hover(empty);
  // Gear class 2 shows a fixed strength 1000 and 10 uses; other items the uses of their definition.
  EXPECT_EQ(tooltips.shown, (Sent{"5000 0 7 at 10,350 price -1", "11186 1000 10 at 10,350 price -1"}));
  EXPECT_EQ(KV_Online_Laba->LastHoveredCell, weapon);
}

TEST_F(TreasureBoxesTest, TheKeyBoxButtonsFollowTheKeyInUse) {
  // Golden mode: start and take; raise and automatic opening are refused, B4's place is no button.
  qo_Role->Events.BoxKeyItem = kGoldenKey;
  PutInBag(0, kGoldenKey);
  ASSERT_TRUE(Send(50, SlotBoardBody(115, NumberedPrizes(18, 5001))));
  ASSERT_NE(WOP_Laba, nullptr);
  TWOP_Laba& laba = *WOP_Laba;
  // The count follows from the single golden key put in the bag before the board arrived.
  EXPECT_EQ(laba.GoldenKeys, 1);
  EXPECT_EQ(manager.modalWindow, &laba);
  laba.MouseDown(0, 165 + 50, 390 + 10);
  laba.RaiseClick();
  laba.AutoOpenClick();
  EXPECT_TRUE(h.TakeQueued().empty());
  // Exactly two messages, one from each refused call. The mouse click before them hits no button
  // and must not add a third.
  EXPECT_EQ(h.TakeJournal(), Sent(2, "ticker " + GB("「黄金钥匙」不能使用此功能!")));
  laba.MouseDown(0, 232, 343);
  EXPECT_EQ(h.TakeQueued(), Sent{"31 A3"});
  // The start button stays pressed after its first request, so a second click before the result
  // cannot ask for another spin.
  laba.StartClick();
  EXPECT_TRUE(h.TakeQueued().empty()) << "start pressed";
  ASSERT_TRUE(Send(50, SlotBoardBody(116, {{1, 5003, 1}})));
  RunLight(laba);
  laba.MouseDown(0, 380 + 107, 390 + 33);
  EXPECT_EQ(h.TakeQueued(), Sent{"31 9C"}) << "take closes";
  EXPECT_EQ(WOP_Laba, nullptr);
  // Taking also ends the use of the key, so the key number does not stay behind for the next box.
  EXPECT_EQ(qo_Role->Events.BoxKeyItem, 0);
}

// One kind of key is enough, silver or gold, and a pressed start button does not forbid raising.
// The ticker appears only when keys are missing; the other refusals are silent.
TEST_F(TreasureBoxesTest, RaisingNeedsKeysAndAStartedSpinHasNotBegun) {
  struct Case {
    const char* name;
    int32_t silver, gold;
    TWOP_Laba::Button pressed;
    uint8_t state;
    Sent sent;
    Sent journal;
  };
  const std::string noKeys = "ticker " + GB("没有钥矢可加码");
  // kButtons stands for no button pressed in this table. The loop tests for it before it uses the
  // value as an index into the flags.
  for (const Case& c : std::vector<Case>{
           {"silver left", 1, 0, TWOP_Laba::kButtons, 0, {"31 9D"}, {}},
           {"after start", 0, 2, TWOP_Laba::kStart, 0, {"31 9D"}, {}},
           {"no keys", 0, 0, TWOP_Laba::kButtons, 0, {}, {noKeys}},
           {"raised already", 1, 1, TWOP_Laba::kRaise, 0, {}, {}},
           {"started raised", 1, 1, TWOP_Laba::kSecond, 0, {}, {}},
           {"after the result", 1, 1, TWOP_Laba::kButtons, 2, {}, {}},
       }) {
    TWOP_Laba& laba = KeyBoxWindow();
    // Every case clears the flags first and then sets its own keys and state, so nothing pressed
    // in the case before carries over.
    laba.SetButtonStates(0, 0, 0, 0, 0, 0);
    if (c.pressed != TWOP_Laba::kButtons) laba.ButtonFlags[c.pressed] = 1;
    laba.SilverKeys = c.silver;
    laba.GoldKeys = c.gold;
    laba.State = c.state;
    laba.MouseDown(0, 165, 390);
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.name;
    EXPECT_EQ(h.TakeJournal(), c.journal) << c.name;
  }
}

// With keys and a box left, one take sends two requests: 9C for the prize and then 99, the same
// request as the opening picture of kind 1. When either runs out, only the automatic opening ends
// and the window stays open.
TEST_F(TreasureBoxesTest, TakingWithAutomaticOpeningAsksForTheNextBoxWhileKeysAndBoxesLast) {
  struct Case {
    const char* name;
    int32_t keys;
    bool box;
    Sent sent;
    Sent journal;
    bool stillAuto;
  };
  for (const Case& c : std::vector<Case>{
           {"keys and a box", 1, true, {"31 9C", "31 99"}, {}, true},
           {"no box", 1, false, {"31 9C"}, {"ticker " + GB("没有足够的宝盒,取消自动开启")}, false},
           {"no keys", 0, true, {"31 9C"}, {"ticker " + GB("没有足够的钥矢,取消自动开启")}, false},
       }) {
    delete WOP_Laba;
    // The slot is written in every case, so the box of the first case is gone in the second, where
    // the item is 0.
    qo_Role->BagAt(3)[5] = BagSlot{.item = static_cast<uint16_t>(c.box ? kUltimateBox : 0), .present = 1};
    ASSERT_TRUE(Send(50, SlotBoardBody(115, NumberedPrizes(18, 5001))));
    TWOP_Laba& laba = *WOP_Laba;
    // Set after the board message has opened the window, and directly instead of through keys in
    // the bag.
    laba.SilverKeys = c.keys;
    laba.MouseDown(0, 445, 390);
    EXPECT_EQ(h.TakeJournal(),
              Sent{"ticker " + GB("「开启自动开宝盒，将优先使用究极银钥，用毕银钥后自动使用究极金钥」")});
    laba.MouseDown(0, 306, 343);
    EXPECT_EQ(h.TakeQueued(), Sent{"31 9A"});
    ASSERT_TRUE(Send(50, SlotBoardBody(116, {{1, 5010, 1}})));
    RunLight(laba);
    laba.PlayAgainClick();
    EXPECT_EQ(h.TakeQueued(), Sent{"31 9B"});
    laba.MouseDown(0, 306, 390);
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.name;
    EXPECT_EQ(h.TakeJournal(), c.journal) << c.name;
    // Fatal, because the checks below read through `laba`, which would dangle if the take had
    // closed the window.
    ASSERT_EQ(WOP_Laba, &laba) << c.name;
    EXPECT_EQ(laba.ButtonFlags[TWOP_Laba::kAutoOpen], c.stillAuto ? 1 : 0) << c.name;
    EXPECT_EQ(laba.ButtonFlags[TWOP_Laba::kStart], 0) << c.name;
    // The window is ready for the next box: the old result and the count of plays are back at 0.
    if (c.stillAuto) {
      EXPECT_EQ(laba.ResultIndex, 0);
      EXPECT_EQ(laba.Plays, 0);
      continue;
    }
    // Automatic opening is off: the next take closes the window.
    laba.TakeClick();
    EXPECT_EQ(h.TakeQueued(), Sent{"31 9C"}) << c.name;
    EXPECT_EQ(WOP_Laba, nullptr);
  }
}

TEST_F(TreasureBoxesTest, TheSpecialKeyTellsItsPrizeOnClosingOrUsesTheKeyKeptForTheNextBox) {
  qo_Role->Events.BoxKeyItem = kSpecialKey;
  ASSERT_TRUE(Send(50, SlotBoardBody(115, {{1, 37276, 1}, {1, 5000, 1}})));
  TWOP_Laba& laba = *WOP_Laba;
  laba.MouseDown(0, 165, 343);  // no start button with this key
  laba.MouseDown(0, 306, 343);  // no key kept: nothing to use
  EXPECT_TRUE(h.TakeQueued().empty());
  // The result alone sets the light running, since this key has no start button. Its last value,
  // 10, comes back as the amount in the closing message.
  ASSERT_TRUE(Send(50, SlotBoardBody(116, {{1, 37276, 10}})));
  RunLight(laba);
  EXPECT_EQ(qo_Role->Events.BoxReels[laba.ResultIndex - 1].Item, 37276);

  // A special key used meanwhile is kept and used by the second button.
  PutInBag(3, kSpecialKey);
  // The field holds the bag slot of the kept key, here the slot filled just above, and -1 when
  // none is kept.
  laba.PendingKeySlot = 3;
  laba.MouseDown(0, 306, 343);
  const Sent used = h.TakeQueued();
  ASSERT_EQ(used.size(), 1u);
  // Only the first byte is compared, so the test does not depend on the rest of the request.
  EXPECT_EQ(used[0].substr(0, 2), "0B") << "the key's use request";
  EXPECT_EQ(laba.PendingKeySlot, -1);

  // Taking only closes the window here; the other keys send 9C at this point.
  laba.MouseDown(0, 306, 404);
  EXPECT_TRUE(h.TakeQueued().empty()) << "the take button sends nothing for this key";
  EXPECT_EQ(WOP_Laba, nullptr);
  // Closing without a kept key tells the prize (no names for these items) and ends the key's use.
  EXPECT_EQ(h.TakeJournal(), Sent{"ticker " + GB("恭喜获得") + "10" + GB("个")});
  EXPECT_EQ(qo_Role->Events.BoxKeyItem, 0);
}

TEST_F(TreasureBoxesTest, TheRankingKeepsTwentyEntriesAndCutsOverlongNamesToWholeCharacters) {
  const auto record = BoxRankingRecordWithLengths;
  // "abc" and seven two-byte characters fill 17 bytes: the field's 16 keep six of them.
  const std::string chinese = GB("宝盒风云榜开盒");
  const std::string longName = "abc" + chinese;
  // The stated lengths 200, 255 and 17 are larger than the fields and must be cut to 16 and 12
  // bytes. In the second name "abc" and six characters take 15 bytes, so byte 16 is half a
  // character and is dropped. The third fills its 16 bytes with whole characters and loses
  // nothing.
  std::string all = record(7, 3, "one", 3, "srv") +
                    record(8, 200, longName.substr(0, 16), 255, "twelve bytes") +
                    record(9, 17, chinese.substr(0, 14) + "xy", 12, "x");
  // With the three records above this makes 23, so the last three must be left out and entry 19 is
  // still a "p".
  for (int32_t i = 0; i < 20; ++i) all += record(1, 1, "p", 1, "s");
  EXPECT_EQ(StoreBoxRanking(all), 20);
  EXPECT_EQ(BoxRanking[0].Name.str(), "one");
  EXPECT_EQ(BoxRanking[1].Name.str(), "abc" + chinese.substr(0, 12)) << "the half character goes";
  EXPECT_EQ(BoxRanking[1].ServerName.str(), "twelve bytes");
  EXPECT_EQ(BoxRanking[2].Name.str(), chinese.substr(0, 14) + "xy");
  EXPECT_EQ(+BoxRanking[2].Opened, 9);
  EXPECT_EQ(BoxRanking[19].Name.str(), "p");

  // A short last record reads its missing bytes as 0; the entries after it are empty.
  EXPECT_EQ(StoreBoxRanking(record(5, 3, "abc", 0, "").substr(0, 14)), 1);
  EXPECT_EQ(BoxRanking[0].Name.length, 3);
  // The explicit length keeps the two zero bytes in the expected string. The record was cut after
  // the first letter of the name, but its stated length of 3 still holds.
  EXPECT_EQ(BoxRanking[0].Name.str(), std::string("a\0\0", 3));
  // The call before filled all twenty entries, so this shows that old entries are cleared when a
  // shorter list arrives.
  EXPECT_TRUE(BoxRanking[1].Name.empty());
}

TEST_F(TreasureBoxesTest, TheRankingScrollsItsFourteenRowsAndClosesWithoutAWord) {
  // The length is given because the message contains a zero byte, at which a plain literal would
  // end.
  ASSERT_TRUE(Send(50, std::string("\x78\x05\x00", 3)));
  ASSERT_NE(WOP_KeyKing, nullptr);
  TWOP_KeyKing& king = *WOP_KeyKing;
  EXPECT_EQ(king.VisibleRows, 14);
  EXPECT_TRUE(king.visible);
  EXPECT_FALSE(manager.modal);
  // Twenty entries in fourteen rows leave 6 as the last top row, so the nine clicks run into the
  // limit and three of them change nothing.
  for (int32_t i = 0; i < 9; ++i) king.downButton->onClick(&king, 0);
  EXPECT_EQ(king.TopRow, 6);
  EXPECT_EQ(king.thumb->Position(), 345);
  king.upButton->onClick(&king, 0);
  EXPECT_EQ(king.TopRow, 5);
  // The thumb travels 303 pixels down from 42 over six rows. For row 5 that is 303 * 5 / 6 = 252
  // in whole numbers, so it stands at 294.
  EXPECT_EQ(king.thumb->Position(), 42 + 303 * 5 / 6);
  // The way back from thumb to row: 202 of 303 pixels is two thirds of six rows, which gives row
  // 4.
  king.thumb->SetTop(42 + 202);
  king.ThumbMoved();
  EXPECT_EQ(king.TopRow, 4);
  // One click more than the four rows left, to show that the list stops at row 0.
  for (int32_t i = 0; i < 5; ++i) king.upButton->onClick(&king, 0);
  EXPECT_EQ(king.TopRow, 0);
  EXPECT_EQ(king.thumb->Position(), 42);
  FrameAt(FrameTick + 20);

  king.closeBox->onClick(&king, 0);
  EXPECT_EQ(WOP_KeyKing, nullptr);
  EXPECT_TRUE(h.TakeQueued().empty());
}

}  // namespace
