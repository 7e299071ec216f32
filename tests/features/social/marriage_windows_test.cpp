// The wedding windows behind message 174 with the running family service: the booking grid (its reading,
// dates, name lines, time rules, booking and giving back), the prize window (bag mirror, choosing, the
// prizes sent or changed), the proposal answer (conditions and time-out) and the invitations (sending by
// name and to friends, the report, the card).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/kit/friend_picker.h"
#include "features/social/marriage_answer.h"
#include "features/social/social_live.h"
#include "features/social/wedding_booking.h"
#include "features/social/wedding_gifts.h"
#include "features/social/wedding_invitations.h"
#include "scene/scene_ctrl.h"
#include "services/shell_services.h"
#include "support/item_table_fixture.h"
#include "support/marriage_bodies.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/editor.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kMarryOwn = 500;
// The id is above 65535, so it needs its third byte in the messages: 71001 goes out as 59 15 01
// 00.
constexpr int32_t kMarryAnn = 71001;
constexpr uint16_t kRing = 1001;       // kind 5: tab 1
constexpr uint16_t kWedSword = 1002;   // kind 12: tab 2
constexpr uint16_t kWedPotion = 1003;  // kind 20: tab 3
constexpr uint16_t kHorse = 1004;      // kind 34: tab 4
constexpr uint16_t kBound = 1005;      // kind 20, transfer class 4
constexpr uint16_t kCard = 40386;      // kind 20: the invitation card

// Keeps every question instead of showing it, so a test first looks at the text and then decides
// the answer with Answer.
class MarriageHud : public NoticeRecordingHud {
 public:
  void AskWithTag(int32_t /*tag*/, const std::string& text,
                  std::function<void(bool, int32_t)> answer) override {
    questions.push_back(text);
    lastAnswer = std::move(answer);
  }
  // Answers the last question.
  void Answer(bool ok) {
    // The callback is moved out and the member cleared before the call. A question asked from
    // inside the callback is then stored as the next one and not wiped, and a second Answer
    // without a new question fails.
    auto answer = std::move(lastAnswer);
    lastAnswer = nullptr;
    ASSERT_TRUE(answer);
    answer(ok, 0);
  }
  // Texts pile up for the whole test. Answer does not remove them, so a test with several
  // questions reads back() or clears the list itself.
  std::vector<std::string> questions;
  std::function<void(bool, int32_t)> lastAnswer;
};

class MarriageShell : public TNullShellServices {
 public:
  std::vector<std::string> FriendNames() override { return friends; }
  std::vector<std::string> friends;
};

class MarriageWindowsTest : public WorldHandlerTest {
 public:
  // The world comes first, since the person, the items and the bags of the tests are put into it.
  // Item names matter: the prize texts are built from them, as in "ring_sword_".
  void SetUp() override {
    StartWorld(hud, kMarryOwn, 1001);
    AddPerson(kMarryAnn, "Ann");
    // This flag is a global and outlives the test, so it is reset here and again in TearDown.
    WeddingBookedFlag = 0;
    items.Add({.id = kRing, .kind = 5, .name = "ring"});
    items.Add({.id = kWedSword, .kind = 12, .name = "sword"});
    items.Add({.id = kWedPotion, .kind = 20, .name = "potion"});
    items.Add({.id = kHorse, .kind = 34, .name = "horse"});
    items.Add({.id = kBound, .kind = 20, .transferClass = 4, .name = "bound"});
    items.Add({.id = kCard, .kind = 20, .name = "card"});
    // These two are told apart by their number and not by their kind: 12020 is refused as a prize,
    // and 47040 lies in the range that tab 3 hides.
    items.Add({.id = 12020, .kind = 5, .name = "glow"});
    items.Add({.id = 47040, .kind = 20, .name = "hidden"});
    // Drops whatever the start of the world queued, so that Sent() returns only what the test
    // itself caused.
    h.TakeQueued();
  }
  // The queues are flushed first, then each window still reachable through its global is freed.
  // This happens before the base class teardown and while the manager member still exists.
  void TearDown() override {
    manager.FlushQueues();
    FreeOpen(Dox_BookWedding);
    FreeOpen(Dox_WedGift);
    FreeOpen(Dox_AskMarry);
    FreeOpen(Dox_SendInvitation);
    FreeOpen(Dox_RcvInvit);
    FreeOpen(Dox_ReadInvit);
    FreeOpen(mav_SearchFriPop);
    WeddingBookedFlag = 0;
    WorldHandlerTest::TearDown();
  }
  template <typename TWindow>
  void FreeOpen(TWindow*& window) {
    // The pointer is taken by reference so that the global itself ends as null. The window leaves
    // the manager before the delete, so the manager is not left holding a freed window.
    if (window == nullptr) return;
    manager.RemoveWindow(window);
    delete window;
    window = nullptr;
  }
  // Taking empties the queue: a second call sees only the messages sent since the first. Each
  // message is one string of hex bytes.
  std::vector<std::string> Sent() { return h.TakeQueued(); }
  // Puts an item into the next slot of bag 1..4.
  static void Carry(int32_t bag, uint16_t item, uint16_t value = 0, uint8_t uses = 1, uint8_t state = 0) {
    // Bags count from 1, BagLength from 0. The old length is the slot to fill and the length then
    // grows by one: with BagLength[2] at 0, Carry(3, x) writes slot 0 of bag 3 and leaves the
    // length at 1. The caller must stay within the bag's size.
    const auto slot = static_cast<size_t>(qo_Role->BagLength[static_cast<size_t>(bag - 1)]++);
    qo_Role->BagAt(bag)[slot] = BagSlot{item, value, uses, 1, state, 0};
  }
  void SetDoubleHour(uint8_t hour) { qo_SceneCtrl->ClockPeriod = hour; }

  MarriageHud hud;
  MarriageShell shell;
  Tqo_MenuHandler manager;
  ItemTableFixture items;
  // The scopes are declared after the objects they publish, so they are destroyed before the
  // manager and the shell are.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TGmToolServices> gmScope{GmToolServices, &SocialLive()};
  ScopedGlobal<TShellServices> shellScope{ShellServices, &shell};
};

// --- Records ------------------------------------------------------------------------------------------

TEST(WeddingRecordsTest, ListsKeepWholeEntriesAndRefuseSlotsOutsideTheGrid) {
  const TWeddingRecordFields wedding{96, "groom", {kRing, 0, kWedSword}};
  // Slot 32 kept; a last entry cut short is left; a length byte of 200 reads 16.
  const std::string grid =
      WeddingBookingBody(1, 2879, {{32, wedding}, {4, {0, "x", {}, 200}}, {5, wedding}}).Bytes().substr(1);
  // 0 and 33 are the nearest values on either side of the grid's 1..32. The good entry in front
  // does not help: the whole list is refused. The readers get the body without its first byte,
  // hence substr(1).
  for (uint8_t outside : {0, 33}) {
    const std::string bad = WeddingBookingBody(1, 2879, {{1, wedding}, {outside, wedding}}).Bytes().substr(1);
    EXPECT_THROW(ReadWeddingBookingList(bad), ERangeError) << int32_t{outside};
  }
  // One byte less spoils only the entry for slot 5, so two remain, in the order of the message and
  // not sorted by slot.
  const TWeddingBookingList list = ReadWeddingBookingList(grid.substr(0, grid.size() - 1));
  EXPECT_EQ(list.baseTime, 2879);
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.entries[0].slot, 32);
  EXPECT_EQ(list.entries[0].record.name.str(), "groom");
  EXPECT_EQ(list.entries[0].record.prizes[2].item, kWedSword);
  EXPECT_EQ(list.entries[1].record.name.str().size(), 16u);
  // Three bytes cannot hold the base time. That is a read error, unlike a cut entry, which is only
  // left out.
  EXPECT_THROW(ReadWeddingBookingList("\x01\x02\x03"), EReadError);

  const std::string prizes =
      WeddingPrizeListBody({{kRing, 7, 3}, {kWedSword, 0, 1}, {kWedPotion, 0, 2}}).Bytes().substr(1);
  const std::vector<TWeddingPrize> read = ReadWeddingPrizeList(prizes);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0], (TWeddingPrize{kRing, 7, 3}));
  EXPECT_THROW(ReadWeddingPrizeList(prizes + WeddingPrizeListBody({{kHorse, 0, 1}}).Bytes().substr(1)),
               ERangeError)
      << "a fourth entry ends the message";
  // An entry takes five bytes: item, attribute and uses as 2 + 2 + 1. Seven bytes are one whole
  // entry and two left over, which are ignored.
  EXPECT_EQ(ReadWeddingPrizeList(prizes.substr(0, 7)).size(), 1u);

  // The second name announces five bytes but only two follow, so it is dropped. The literal is
  // split because "\x03a" would be read as one hex escape, and the length 7 counts 1 + 3 + 1 + 2
  // bytes.
  EXPECT_EQ(ReadCountedNames(std::string("\x03"
                                         "ann"
                                         "\x05"
                                         "bo",
                                         7)),
            std::vector<std::string>{"ann"});
}

// --- Booking ------------------------------------------------------------------------------------------

TEST(WeddingBookingTest, DateLabelsRollIntoTheNextMonthAndYear) {
  TDox_BookWedding window;
  struct Case {
    int32_t time;
    std::vector<std::string> months;
    std::vector<std::string> days;
  };
  // A day is 96 units and every month has 30 days, so a month is 2880. 2879 = 29 × 96 + 95 is
  // still day 30 of month 1, and the next column is day 1 of month 2. The second time is day 28 of
  // month 12, which reaches month 1 after three columns. Numbers below 10 are padded with a blank.
  const Case cases[] = {
      {2879,
       {" 1", " 2", " 2", " 2", " 2", " 2", " 2", " 2"},
       {"30", " 1", " 2", " 3", " 4", " 5", " 6", " 7"}},
      {11 * 2880 + 27 * 96,
       {"12", "12", "12", " 1", " 1", " 1", " 1", " 1"},
       {"28", "29", "30", " 1", " 2", " 3", " 4", " 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    // One window serves both cases, so the second call has to replace all eight labels of the
    // first.
    window.SetDates(c.time);
    EXPECT_EQ(std::vector<std::string>(window.monthTexts.begin(), window.monthTexts.end()), c.months);
    EXPECT_EQ(std::vector<std::string>(window.dayTexts.begin(), window.dayTexts.end()), c.days);
  }
}

TEST(WeddingBookingTest, NamesSplitAtWholeCharacters) {
  const std::string wide = GB("一二三四五六七八");  // 16 bytes
  struct Case {
    std::string name;
    std::string first;
    std::string second;
  };
  // A name of eight bytes stays on one line. Ten narrow letters break after seven, while a wide
  // character that ends exactly on byte 8 still belongs to the first line. In the last case a wide
  // character would lie across bytes 8 and 9, so the first line stops at seven bytes.
  const Case cases[] = {
      {wide, wide.substr(0, 8), wide.substr(8)},
      {"abcdefghij", "abcdefg", "hij"},
      {"abcdefgh", "abcdefgh", ""},
      {"abcdef" + GB("一二三"), "abcdef" + GB("一"), GB("二三")},
      {"a" + GB("一二三四五六七"), "a" + GB("一二三"), GB("四五六七")},
  };
  for (const Case& c : cases) {
    const TWeddingNameLines lines = TDox_BookWedding::SplitName(c.name);
    EXPECT_EQ(lines.first, c.first);
    EXPECT_EQ(lines.second, c.second);
  }
}

TEST(WeddingBookingTest, OnlyTheFirstTwoDaysCloseByTheDoubleHour) {
  struct Case {
    int32_t day, part, hour;
    bool bookable, returnable;
  };
  // A slot passes through three states: free to book and return, return only, closed. Day 0 part 2
  // can be booked at hour 2, only returned at 3 and is closed at 5. The next parts follow three
  // double-hours later each: part 3 stops booking at 6, day 1 part 0 at 9. From day 1 part 1 on,
  // even hour 11 closes nothing.
  const Case cases[] = {
      {0, 0, 0, false, false}, {0, 1, 1, false, true},  {0, 1, 2, false, false}, {0, 2, 2, true, true},
      {0, 2, 3, false, true},  {0, 2, 5, false, false}, {0, 3, 5, true, true},   {0, 3, 6, false, true},
      {0, 3, 8, false, false}, {1, 0, 8, true, true},   {1, 0, 9, false, true},  {1, 0, 11, false, false},
      {1, 1, 11, true, true},  {7, 3, 11, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("day %d part %d hour %d", c.day, c.part, c.hour));
    EXPECT_EQ(WeddingSlotBookable(c.day, c.part, c.hour), c.bookable);
    EXPECT_EQ(WeddingSlotReturnable(c.day, c.part, c.hour), c.returnable);
  }
}

TEST_F(MarriageWindowsTest, AFreeSlotIsBookedInTheWindowAndSentOnOk) {
  SetDoubleHour(2);
  // Slots in the message count from 1 and the window's arrays from 0, so slot 2 fills names[1].
  ASSERT_TRUE(Send(174, WeddingBookingBody(1, 1000, {{2, {0, "Ann", {kRing, kWedSword, 0}}}}).Bytes()));
  ASSERT_NE(Dox_BookWedding, nullptr);
  TDox_BookWedding& window = *Dox_BookWedding;
  EXPECT_EQ(manager.modalWindow, &window);
  EXPECT_FALSE(window.readOnly);
  EXPECT_EQ(WeddingBookedFlag, 0);
  EXPECT_EQ(window.names[1], "Ann");
  // Each prize name is followed by an underscore, and the empty third prize adds nothing.
  EXPECT_EQ(window.prizeTexts[1], "ring_sword_");
  // A click finds the slot by its place: day 0, part 2 is still open at double-hour 2.
  window.MouseDown({}, window.left + 104 + 10, window.top + 124 + 2 * 42 + 10);
  ASSERT_EQ(hud.questions, std::vector<std::string>{GB("预约金2000两，确定要预约吗？")});
  hud.Answer(true);
  // The index is day × 4 + part, so day 0 part 2 is names[2]. The name appears at once, although
  // nothing has been sent yet.
  EXPECT_EQ(window.names[2], "me");
  EXPECT_EQ(window.chosen, (TWeddingSlot{0, 2}));
  // With the own name in the grid another free slot is refused; the own slot can be given back.
  window.ClickSlot({3, 1});
  EXPECT_EQ(hud.TakeNotices(), GB("这八天内不能重复预约") + "|");
  window.ClickSlot({0, 2});
  ASSERT_EQ(hud.questions.back(), GB("确定要取消预约吗？"));
  hud.Answer(true);
  // Giving back clears both the name in the grid and the choice. With either left, the next free
  // slot would still count as a second booking.
  EXPECT_TRUE(window.names[2].empty());
  EXPECT_TRUE(window.chosen.None());
  window.ClickSlot({5, 3});
  hud.Answer(true);
  EXPECT_EQ(manager.modalWindow, &window) << "every answer makes the window modal again";
  // Booking, giving back and booking again only changed the window. Exactly one message goes out,
  // for the slot chosen last.
  window.Confirm();
  // 1000 + 5 × 96 + 3 × 24 = 1552 = 0x610.
  EXPECT_EQ(Sent(), std::vector<std::string>{"8A 02 10 06 00 00"});
  EXPECT_EQ(Dox_BookWedding, nullptr);
}

TEST_F(MarriageWindowsTest, AnOwnBookingAtOpeningMakesTheGridReadOnly) {
  // At double-hour 3, part 2 of day 0 can no longer be booked, while later days are still open.
  SetDoubleHour(3);
  ASSERT_TRUE(Send(174, WeddingBookingBody(1, 0, {{9, {0, "me", {}}}}).Bytes()));
  TDox_BookWedding& window = *Dox_BookWedding;
  EXPECT_TRUE(window.readOnly);
  EXPECT_EQ(WeddingBookedFlag, 1);
  // Slot 9 of the message is index 8, and 8 / 4 = 2 with rest 0 gives day 2, part 0.
  EXPECT_EQ(window.held, (TWeddingSlot{2, 0}));
  window.ClickSlot({0, 2});  // closed at double-hour 3
  window.ClickSlot({4, 1});
  window.ClickSlot({2, 0});  // the own slot of a read-only grid
  // The order of the checks shows here: the closed slot reports the time although an own booking
  // exists as well. Only the open slot reports the repeated booking, and the own slot gives
  // neither a notice nor a question.
  EXPECT_EQ(hud.TakeNotices(), GB("预约时间已过") + "|" + GB("这八天内不能重复预约") + "|");
  EXPECT_TRUE(hud.questions.empty());
  window.Confirm();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Dox_BookWedding, nullptr);
}

TEST_F(MarriageWindowsTest, ABookingBodyIsCheckedBeforeAnyWindowIsMade) {
  // A slot outside the grid ends the message: no window.
  EXPECT_FALSE(Send(174, WeddingBookingBody(16, 0, {{1, {0, "Ann", {}}}, {40, {0, "x", {}}}}).Bytes()));
  // Slot 40 comes after a valid entry, so the list must be read to its end before the window is
  // created.
  EXPECT_EQ(Dox_BookWedding, nullptr);
  // The same body with 16 in front opens the grid for looking, where 1 opens it for booking.
  ASSERT_TRUE(Send(174, WeddingBookingBody(16, 0, {{1, {0, "Ann", {}}}}).Bytes()));
  ASSERT_NE(Dox_BookWedding, nullptr);
  EXPECT_EQ(Dox_BookWedding->names[0], "Ann");
  // Looking only: clicks do nothing and OK sends nothing.
  Dox_BookWedding->ClickSlot({6, 0});
  EXPECT_TRUE(hud.questions.empty());
  Dox_BookWedding->Confirm();
  manager.FlushQueues();
  EXPECT_TRUE(Sent().empty());
  // A body without its base time makes nothing, and leaves nothing behind for the next opening.
  EXPECT_FALSE(Send(174, TFamilyBody(1).Word(5).Bytes()));
  EXPECT_EQ(Dox_BookWedding, nullptr);
  // The base time alone is a complete body: a grid without bookings still opens.
  ASSERT_TRUE(Send(174, WeddingBookingBody(1, 0, {}).Bytes()));
  EXPECT_NE(Dox_BookWedding, nullptr);
}

TEST_F(MarriageWindowsTest, ASuccessfulBookingOpensThePrizesEvenWithTooLittleMoney) {
  // The booking question names a fee of 2000, which is more than the 500 carried. The money stops
  // at 0 and does not wrap around.
  qo_Role->Money = 500;
  ASSERT_TRUE(Send(174, WeddingBookedBody(1).Bytes()));
  EXPECT_EQ(qo_Role->Money, 0u);
  ASSERT_NE(Dox_WedGift, nullptr);
  EXPECT_EQ(Dox_WedGift->mode, TDox_WedGift::kModeAfterBooking);
}

// --- Prizes -------------------------------------------------------------------------------------------

TEST(WeddingGiftRulesTest, KindsGoToTheirTabsAndSomeItemsAreNoPrize) {
  // These rules need only the item table, so there is no world here. Transfer classes 4 and 12
  // make an item unfit as a prize, class 1 does not.
  ItemTableFixture items;
  items.Add({.id = kBound, .kind = 20, .transferClass = 4});
  items.Add({.id = 1006, .kind = 20, .transferClass = 12});
  items.Add({.id = kWedPotion, .kind = 20, .transferClass = 1});
  // The pairs sit on the edges of the ranges. Kind 34 has tab 4 to itself in the middle of tab 3's
  // range 18..39, and 40 belongs to no tab.
  const std::pair<uint8_t, int32_t> kinds[] = {{0, 1},  {9, 1},  {10, 2}, {17, 2}, {18, 3},
                                               {33, 3}, {34, 4}, {35, 3}, {39, 3}, {40, 0}};
  for (const auto& [kind, tab] : kinds) EXPECT_EQ(WedGiftTabOfKind(kind), tab) << int{kind};
  // The refused numbers belong to a tab: the card is refused in tab 3 and accepted in tab 1.
  // Numbers such as 12847 are not in this table and are refused all the same, and 58406 and 58407
  // mark the end of a refused range.
  const std::tuple<uint16_t, int32_t, bool> refusals[] = {
      {kWedPotion, 3, false}, {kBound, 3, true}, {1006, 3, true},  {12020, 1, true},
      {12847, 1, true},       {13017, 1, true},  {18113, 2, true}, {24065, 3, true},
      {58406, 3, true},       {58407, 3, false}, {kCard, 3, true}, {kCard, 1, false},
  };
  for (const auto& [item, tab, refused] : refusals) EXPECT_EQ(WedGiftItemRefused(item, tab), refused) << item;
}

TEST_F(MarriageWindowsTest, ChosenPrizesLeaveTheGridAndGoOutOnOk) {
  // Each ring gets its own attribute, 0 to 19, so that the checks can tell which of the equal
  // items was moved.
  for (int i = 0; i < 20; ++i) Carry(1, kRing, static_cast<uint16_t>(i));
  Carry(1, kRing, 99, 1, 5);  // not movable
  Carry(3, kWedPotion, 4, 2);
  Carry(3, kBound);
  Carry(3, 47040);
  OpenWeddingGiftWindow(TDox_WedGift::kModeAfterBooking, {});
  ASSERT_NE(Dox_WedGift, nullptr);
  TDox_WedGift& window = *Dox_WedGift;
  // The ring that cannot be moved is counted with the others and keeps its entry at index 20, but
  // the grid does not show it.
  EXPECT_EQ(window.counts[0], 21);
  EXPECT_EQ(window.rowLimits[0], 4);
  EXPECT_EQ(window.Entry(1, 20).availability, TWedGiftEntry::kFixed);
  EXPECT_FALSE(window.EntryShown(1, 20));
  // A click without a drag fills the first empty prize slot; a drop on a filled slot does nothing.
  window.CellReleased(*window.cells[0], window.cells[0]);
  EXPECT_EQ(window.slots[0]->prize, (TWeddingPrize{kRing, 0, 1}));
  EXPECT_FALSE(window.EntryShown(1, 0));
  window.CellReleased(*window.cells[1], window.slots[0]);
  // Attribute 1 here would mean that the second ring had replaced the first.
  EXPECT_EQ(window.slots[0]->prize.attribute, 0);
  EXPECT_TRUE(window.EntryShown(1, 1));
  window.SelectTab(3);
  EXPECT_FALSE(window.EntryShown(3, 2)) << "items 47037..47072 never show in tab 3";
  // Tab 3 holds the items of bag 3 in carried order: cell 0 is the potion, cell 1 the bound item.
  window.CellReleased(*window.cells[1], window.slots[2]);  // the bound item
  EXPECT_EQ(hud.TakeNotices(), GB("此物品不能当奖品") + "|");
  window.CellReleased(*window.cells[0], window.slots[2]);
  EXPECT_EQ(window.slots[2]->prize, (TWeddingPrize{kWedPotion, 4, 2}));
  // Giving the ring back puts it into the grid again.
  window.ReturnPrize(0);
  EXPECT_TRUE(window.EntryShown(1, 0));
  window.Confirm();
  // After 8A 03 come three entries of five bytes in slot order. Slots 0 and 1 are empty and give
  // ten zeros. Slot 2 is EB 03 for item 1003, 04 00 for the attribute and 02 for the uses.
  EXPECT_EQ(Sent(), std::vector<std::string>{"8A 03 00 00 00 00 00 00 00 00 00 00 EB 03 04 00 02"});
  EXPECT_EQ(hud.TakeNotices(), GB("收到50封喜帖，可以利用「寄喜帖」指令发给亲朋好友") + "|");
  EXPECT_EQ(Dox_WedGift, nullptr);
}

TEST_F(MarriageWindowsTest, ListedPrizesAreChangedOnlyWhenTheChoiceDiffers) {
  Carry(2, kWedSword, 1);
  // Four entries end the message before any window is made.
  EXPECT_FALSE(Send(
      174,
      WeddingPrizeListBody({{kRing, 7, 3}, {kHorse, 0, 1}, {kWedPotion, 2, 1}, {kWedSword, 1, 1}}).Bytes()));
  EXPECT_EQ(Dox_WedGift, nullptr);
  // The horse has no room check beyond its tab.
  ASSERT_TRUE(Send(174, WeddingPrizeListBody({{kRing, 7, 3}, {kHorse, 0, 1}, {kWedPotion, 2, 1}}).Bytes()));
  TDox_WedGift* window = Dox_WedGift;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->mode, TDox_WedGift::kModeListed);
  EXPECT_EQ(window->slots[0]->prize, (TWeddingPrize{kRing, 7, 3}));
  // The tab of a listed prize comes from its kind, as the horse is not carried in any bag here.
  EXPECT_EQ(window->slots[1]->sourceTab, 4);
  EXPECT_EQ(window->counts[1], 1) << "only the carried sword";
  // The same prizes in another order send nothing.
  window->ReturnPrize(0);
  window->ReturnPrize(2);
  window->SelectTab(3);
  // A returned prize becomes an entry of its tab even if it was never in the bag. The potion now
  // goes to slot 0 and the ring to slot 2, so the slots hold potion, horse, ring: the same set as
  // listed.
  window->CellReleased(*window->cells[0], window->slots[0]);
  window->SelectTab(1);
  window->CellReleased(*window->cells[0], window->slots[2]);
  window->Confirm();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(hud.TakeNotices(), "") << "mode 2 closes without the cards' notice";
  manager.FlushQueues();

  ASSERT_TRUE(Send(174, WeddingPrizeListBody({{kRing, 7, 3}}).Bytes()));
  window = Dox_WedGift;
  window->ReturnPrize(0);
  window->SelectTab(2);
  // A release over no target also fills the first empty slot, here slot 0, which the ring has just
  // left.
  window->CellReleased(*window->cells[0], nullptr);
  window->Confirm();
  // A changed list goes out with 08, where a first choice after booking uses 03. EA 03 is the
  // sword 1002 with attribute 1 and one use, and the ring does not appear because the message
  // carries the full new choice.
  EXPECT_EQ(Sent(), std::vector<std::string>{"8A 08 EA 03 01 00 01 00 00 00 00 00 00 00 00 00 00"});
}

TEST_F(MarriageWindowsTest, GivingNothingIsAskedAndCancelWithAPrizeSendsNothing) {
  Carry(1, kRing);
  OpenWeddingGiftWindow(TDox_WedGift::kModeAfterBooking, {});
  // With all three slots empty, Cancel asks first, as it would give the guests nothing.
  Dox_WedGift->Cancel();
  ASSERT_EQ(hud.questions, std::vector<std::string>{GB("确定结婚当天不送任何礼品给来宾？")});
  hud.Answer(false);
  ASSERT_NE(Dox_WedGift, nullptr);
  // Answering no leaves the window open, and it has to become modal again after the question.
  EXPECT_EQ(manager.modalWindow, Dox_WedGift);
  Dox_WedGift->CellReleased(*Dox_WedGift->cells[0], nullptr);
  // With a prize chosen, Cancel closes at once and without a question. The choice is lost, yet the
  // notice about the cards still comes because the window was opened after a booking.
  Dox_WedGift->Cancel();
  EXPECT_EQ(Dox_WedGift, nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(hud.TakeNotices(), GB("收到50封喜帖，可以利用「寄喜帖」指令发给亲朋好友") + "|");
  // OK with nothing chosen, answered yes: three empty prizes.
  OpenWeddingGiftWindow(TDox_WedGift::kModeAfterBooking, {});
  Dox_WedGift->Confirm();
  hud.Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"8A 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"});
  EXPECT_EQ(Dox_WedGift, nullptr);
}

// --- Proposal -----------------------------------------------------------------------------------------

TEST_F(MarriageWindowsTest, TheProposalChecksTheOwnConditionsBeforeAnswering) {
  struct Case {
    const char* name;
    int32_t spouse;
    uint16_t school;
    int items;  // pieces of the school's item carried
    std::string notice;
    bool asks;
    // What has been sent right after Accept, before any question is answered.
    std::vector<std::string> sent;
  };
  const std::string yes = "8A 07 59 15 01 00 01";  // 71001 = 0x00011559
  // Marriage is checked first and ends the matter with a notice. Schools 10 and 23 pass with one
  // piece of their item, and school 19 with two pieces is asked before the answer goes out. A
  // failed condition sends nothing at all, not even a refusal.
  const Case cases[] = {
      {"married", 9, 0, 0, GB("你已婚") + "|", false, {}},
      {"school 10 without its item", 0, 10, 0, GB("俗家弟子才能结婚") + "|", false, {}},
      {"school 10 with one", 0, 10, 1, "", false, {yes}},
      {"school 19 with two", 0, 19, 2, "", true, {}},
      {"school 23 with one", 0, 23, 1, "", false, {yes}},
      {"no school", 0, 0, 0, "", false, {yes}},
  };
  const uint16_t schoolItem[] = {50060, 50521, 50606};
  for (uint16_t item : schoolItem) items.Add({.id = item, .kind = 20});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qo_Role->Spouse = c.spouse;
    qo_Role->SetFactionId(c.school);
    // Carry appends at the current length, so without this reset the pieces of earlier cases would
    // count for the next school.
    qo_Role->BagLength[2] = 0;
    // School 0 also ends at 50606, which does not matter because those cases carry no pieces.
    const uint16_t item = c.school == 10 ? 50060 : c.school == 19 ? 50521 : 50606;
    for (int i = 0; i < c.items; ++i) Carry(3, item);
    ASSERT_TRUE(Send(174, ProposalBody(kMarryAnn).Bytes()));
    ASSERT_NE(Dox_AskMarry, nullptr);
    EXPECT_EQ(Dox_AskMarry->question,
              "me" + GB("，你愿意和") + "Ann" + GB("白头偕老，不离不弃，携手共渡一辈子吗？"));
    Dox_AskMarry->Accept();
    EXPECT_EQ(hud.TakeNotices(), c.notice);
    EXPECT_EQ(!hud.questions.empty(), c.asks);
    EXPECT_EQ(Sent(), c.sent);
    if (c.asks) {
      hud.Answer(true);
      EXPECT_EQ(Sent(), std::vector<std::string>{yes});
      // Answer leaves the text in the list. Without the clear, the next case would seem to have
      // asked a question.
      hud.questions.clear();
    }
    EXPECT_EQ(Dox_AskMarry, nullptr);
    manager.FlushQueues();
  }
}

TEST_F(MarriageWindowsTest, FiveMinutesWithoutAnAnswerRefuse) {
  FrameTick = 1000;
  ASSERT_TRUE(Send(174, ProposalBody(kMarryAnn).Bytes()));
  TDox_AskMarry* window = Dox_AskMarry;
  ASSERT_TRUE(Send(174, ProposalBody(kMarryAnn + 1).Bytes()));
  EXPECT_EQ(Dox_AskMarry, window) << "a second proposal changes nothing";
  EXPECT_EQ(window->proposerId, kMarryAnn);
  FrameTick = 1000 + 299000;
  // The time-out is noticed while the windows are drawn, so moving FrameTick alone does nothing.
  // After 299 seconds the window still waits; at 300001 ms the next drawing refuses.
  manager.DrawWindows();
  EXPECT_TRUE(Sent().empty());
  FrameTick = 1000 + 300001;
  manager.DrawWindows();
  // The same message as an acceptance, with 02 as its last byte in place of 01.
  EXPECT_EQ(Sent(), std::vector<std::string>{"8A 07 59 15 01 00 02"});
  EXPECT_EQ(Dox_AskMarry, nullptr);
}

// --- Invitations --------------------------------------------------------------------------------------

TEST_F(MarriageWindowsTest, ATypedNameIsSentUnlessBlankOrOwn) {
  OpenSendInvitationWindow();
  ASSERT_NE(Dox_SendInvitation, nullptr);
  EXPECT_EQ(manager.modalWindow, Dox_SendInvitation);
  // Blanks alone count as no name, just like an empty field.
  Dox_SendInvitation->nameEditor->SetText("  ");
  Dox_SendInvitation->SendToName();
  EXPECT_EQ(hud.TakeNotices(), GB("姓名不能空白") + "|");
  Dox_SendInvitation->nameEditor->SetText("me");
  Dox_SendInvitation->SendToName();
  EXPECT_TRUE(Sent().empty());
  // The own name sends nothing, and the window stays open for another try.
  ASSERT_NE(Dox_SendInvitation, nullptr);
  shell.friends = {"Bob", "Ann"};
  // The index counts from 0, so 1 takes "Ann". Taking a friend only fills the name; SendToName
  // sends it, as a length byte 03 and the three letters.
  Dox_SendInvitation->TakeFriendName(1);
  Dox_SendInvitation->SendToName();
  EXPECT_EQ(Sent(), std::vector<std::string>{"8A 04 03 41 6E 6E"});
  EXPECT_EQ(Dox_SendInvitation, nullptr);
}

TEST_F(MarriageWindowsTest, TheFriendWalkSendsNoMoreNamesThanCardsAndFifty) {
  struct Case {
    const char* name;
    int cards;
    std::vector<std::string> friends;
    std::string sent;
  };
  std::vector<std::string> sixty;
  std::string fifty;
  for (int i = 0; i < 60; ++i) sixty.push_back(Format("f%02d", i));
  // Each name is a length byte, 66 for "f" and two digits: name 49 gives 03 66 34 39.
  for (int i = 0; i < 50; ++i) fifty += Format(" 03 66 %02X %02X", 0x30 + i / 10, 0x30 + i % 10);
  // The skipped long name has 17 bytes, one more than a name may have. Without a card the message
  // still goes out, with no names in it.
  const Case cases[] = {
      {"blank and long names skipped", 5, {"a", " ", "abcdefghijklmnopq", "bc"}, "8A 04 01 61 02 62 63"},
      {"as many as the cards", 1, {"a", "bc"}, "8A 04 01 61"},
      {"no card", 0, {"a"}, "8A 04"},
      {"at most fifty", 60, sixty, "8A 04" + fifty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qo_Role->BagLength[2] = 0;
    for (int i = 0; i < c.cards; ++i) Carry(3, kCard);
    shell.friends = c.friends;
    OpenSendInvitationWindow();
    Dox_SendInvitation->MouseDown({}, Dox_SendInvitation->left + 50, Dox_SendInvitation->top + 75);
    EXPECT_EQ(Sent(), std::vector<std::string>{c.sent});
    EXPECT_EQ(Dox_SendInvitation, nullptr);
    manager.FlushQueues();
  }
}

TEST_F(MarriageWindowsTest, TheReportListsReceivedNamesThenFailedOnes) {
  ASSERT_TRUE(Send(174, InvitationReportBody(1, {"ann", "bob"}).Bytes()));
  ASSERT_NE(Dox_RcvInvit, nullptr);
  // The second message adds to the open report. The length byte 5 at its end is followed by only
  // two letters, so that name is left out.
  ASSERT_TRUE(Send(174, InvitationReportBody(2, {"cid"}).Bytes() + "\x05"
                                                                   "da"));
  TDox_RcvInvit& report = *Dox_RcvInvit;
  EXPECT_EQ(report.names, (std::vector<std::string>{"ann", "bob", "cid"}));
  EXPECT_EQ(report.results, (std::vector<std::string>{GB("成功"), GB("成功"), GB("失败")}));
  EXPECT_EQ(report.visibleRows, 3);
  // Rows start at 80 and are 21 high, so 21 + 3 lies in the second row, which is index 1.
  report.MouseDown({}, report.left + 20, report.top + 80 + 21 + 3);
  EXPECT_EQ(report.selected, 1);
  // Scrolling stays within 0 .. count - 12.
  std::vector<std::string> more(20, "x");
  report.AddFailedNames(more);
  for (int i = 0; i < 20; ++i) report.ScrollDown();
  // 3 + 20 = 23 names with 12 rows shown leave 11 as the last first row, although 20 steps were
  // made.
  EXPECT_EQ(report.firstVisible, 11);
  EXPECT_EQ(report.thumb->top, report.ThumbLast());
  report.Close();
  EXPECT_EQ(Dox_RcvInvit, nullptr);
}

TEST_F(MarriageWindowsTest, TheCardShowsItsDateAndPartAndAnEndedWeddingIsTold) {
  // 2880 × 3 is month 4 and 96 × 4 is day 5. The rest of 30 lies in part 1, as a part is 24 units,
  // and part 1 runs from the fourth to the sixth double-hour, 卯 to 巳.
  ASSERT_TRUE(
      Send(174, InvitationCardBody({2880 * 3 + 96 * 4 + 30, "groom", {kRing, 0, kWedSword}}).Bytes()));
  ASSERT_NE(Dox_ReadInvit, nullptr);
  TDox_ReadInvit& card = *Dox_ReadInvit;
  EXPECT_EQ(card.monthText, "4");
  EXPECT_EQ(card.dayText, "5");
  EXPECT_EQ(card.firstHour, GB("卯"));
  EXPECT_EQ(card.lastHour, GB("巳"));
  EXPECT_EQ(card.prizeNames, (std::array<std::string, 3>{"ring", "", "sword"}));
  // Five letters of 8 pixels make 40, centred in a field of 128.
  EXPECT_EQ(card.nameOffset, (128 - 40) / 2);
  EXPECT_EQ(manager.modalWindow, &card);
  card.MouseDown({}, 0, 0);
  EXPECT_EQ(Dox_ReadInvit, nullptr);
  manager.FlushQueues();
  // A name length byte beyond the field keeps the name to 16 bytes and the offset at 0.
  ASSERT_TRUE(Send(174, InvitationCardBody({96, "abcdefghijklmnop", {}, 250}).Bytes()));
  // Sixteen letters fill the 128 pixels exactly. Counting 250 letters would give a negative
  // offset.
  EXPECT_EQ(Dox_ReadInvit->nameOffset, 0);
  Dox_ReadInvit->Close();
  manager.FlushQueues();
  ASSERT_TRUE(Send(174, InvitationCardBody({}).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), GB("婚礼已经结束") + "|");
  EXPECT_EQ(Dox_ReadInvit, nullptr);
  // A body that is cut short fails as a message, where the ended wedding above is handled and only
  // told by a notice.
  EXPECT_FALSE(Send(174, InvitationCardBody({}).Cut(1)));
  EXPECT_EQ(Dox_ReadInvit, nullptr);
}

}  // namespace
