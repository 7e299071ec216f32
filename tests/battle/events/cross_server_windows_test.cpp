// The cross-server lobby, its table window and the history window: rows, scrolling, joining and creating
// a table; places, camps, confirmations, the setting and the start checks; the ranking board, the search
// on a chosen server and the record list; the running client's service opening and closing them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/events/choice_pop.h"
#include "battle/events/cross_server_history_form.h"
#include "battle/events/cross_server_lobby.h"
#include "battle/events/cross_server_lobby_form.h"
#include "battle/events/cross_server_table_form.h"
#include "common/format.h"
#include "features/kit/event_battle_live.h"
#include "media/server_list_file.h"
#include "support/battle_lobby_bodies.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

// The ids show up byte by byte in the expected messages, low byte first: 9001 is 0x2329 and reads
// 29 23 00 00, 9002 is 0x232A and reads 2A 23 00 00.
constexpr int32_t kCreator = 9001;
constexpr int32_t kGuest = 9002;
constexpr int32_t kOwn = WorldHandlerTest::kWorldOwnId;  // 4321 = E1 10 00 00

// The ticker, and the text box's question with its answer kept for the test to give.
class LobbyHud : public NoticeRecordingHud {
 public:
  // Nothing is answered here. The callback is only stored, so a test can check the prompt first
  // and then call answerText itself with OK or Cancel and the typed text.
  void AskText(const std::string& text, TTextAnswerEvent answer) override {
    prompt = text;
    answerText = std::move(answer);
  }
  std::string prompt;
  TTextAnswerEvent answerText;
};

// A page of 14 rows and a thumb travel of 303. Reset gives the row count, on which the scroll
// limit depends.
TCrossServerRows Rows(int32_t count) {
  TCrossServerRows rows{.pageRows = 14, .travel = 303};
  rows.Reset(count);
  return rows;
}

// With 20 rows and 14 on a page, the first shown row can go from 0 to 20 - 14 = 6. Ten steps
// either way go past both ends, so the limits are checked as well as the steps.
TEST(CrossServerRowsTest, ScrollingStopsAtTheLastPageAndTheThumbFollows) {
  TCrossServerRows rows = Rows(20);
  EXPECT_EQ(rows.RowsShown(), 14);
  // 222 is shared among the six scroll positions, giving 37. A list that fits on one page has no
  // positions to divide by and keeps the whole 222, as the three-row list below shows.
  EXPECT_EQ(rows.ThumbStep(), 222 / 6);
  for (int32_t i = 0; i < 10; ++i) rows.Down();
  EXPECT_EQ(rows.firstShown, 6) << "rows 7..20 shown";
  EXPECT_EQ(rows.RowsShown(), 14);
  EXPECT_EQ(rows.ThumbOffset(), 303);
  // 6 × 151 is 906, and 906 div 303 is 2: the position is cut, not rounded, although it is almost
  // 3. An offset beyond the travel, such as 5000, stops at the last position.
  rows.FollowThumb(151);
  EXPECT_EQ(rows.firstShown, 2) << "6 × 151 div 303";
  rows.FollowThumb(5000);
  EXPECT_EQ(rows.firstShown, 6);
  for (int32_t i = 0; i < 10; ++i) rows.Up();
  EXPECT_EQ(rows.firstShown, 0);

  TCrossServerRows few = Rows(3);
  few.Down();
  few.FollowThumb(300);
  EXPECT_EQ(few.firstShown, 0);
  EXPECT_EQ(few.RowsShown(), 3);
  EXPECT_EQ(few.ThumbStep(), 222);
  EXPECT_EQ(few.ThumbOffset(), 0);
  rows.Reset(16);
  EXPECT_EQ(rows.firstShown, 0) << "the first row kept within fewer rows";
}

// The fixture runs the windows through the running client's service and checks what they queue and
// announce. Lobby state and the server list are global, so both are cleared before and after each
// test; otherwise tables or server names from one test would show in the next.
class CrossServerWindowsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    CrossServerLobby.Clear();
    ForgetServerListFile();
    StartWorld(hud, kOwn, 15044);
    h.TakeJournal();
  }
  void TearDown() override {
    EventBattleLive().CloseCrossServerWindows();
    // CloseCrossServerWindows closes the lobby and the table window but leaves the history open,
    // so the history needs its own close. All windows go before the base class takes the world
    // down.
    if (Zeb_WCGHistoryForm != nullptr) Zeb_WCGHistoryForm->CloseWindow();
    FreeContestHistoryPop();
    WorldHandlerTest::TearDown();
    CrossServerLobby.Clear();
    ForgetServerListFile();
  }
  // A table listed with its creator name, current and maximum counts.
  static void ListTable(int32_t creator, const std::string& name, uint8_t current, uint8_t maximum = 16) {
    // Writes straight into the shared lobby state without a message, so a lobby window that is
    // already open shows the table only after RefreshList.
    CrossServerLobby.ListTable(LobbyListRecord(creator, name, "game", current, maximum));
  }
  // The lobby opened as NPC 41246 opens it.
  TZeb_WCGForm& OpenLobby() {
    // The number selects what opens: 41246 gives the lobby, 41247 the choice pop-up. The window
    // pointer is dereferenced unchecked, so this helper works only with a number that opens the
    // lobby.
    EventBattleLive().OpenLobbyWindow(41246);
    return *Zeb_WCGForm;
  }
  // The own role sits at the table of `creator` (listed first), the places as given.
  TZeb_WCGSelParty& SitAt(int32_t creator, const std::vector<LobbySeatFixture>& places, uint8_t setting = 0) {
    // Takes the same way as the game: one message lists the table, a second seats the own role and
    // opens the table window. On an empty lobby the table becomes Table(1), which is why tests
    // that call this repeatedly clear the lobby in between.
    EXPECT_TRUE(Send(50, LobbyCountedBody(57, 1, {LobbyListRecord(creator, "host", "game", 2, 16)}).Bytes()));
    LobbyTableFixture table{
        .statusRule = setting, .ownerId = creator, .ownerName = "host", .gameName = "game"};
    table.seats = places;
    EXPECT_TRUE(Send(50, LobbyTableTakenBody(table).Bytes()));
    // Whatever sitting down queued or announced is dropped, so the next check sees only what the
    // test itself causes.
    h.TakeQueued();
    hud.TakeNotices();
    return *Zeb_WCGSelParty;
  }
  // A click of the window at (x, y) of its own coordinates.
  template <typename TWindow>
  static void ClickAt(TWindow& window, int32_t x, int32_t y) {
    // MouseDown expects screen coordinates, so the window's own position is added. Tests can then
    // use the layout's numbers wherever the window stands.
    window.MouseDown(0, window.left + x, window.top + y);
  }
  // Each message ends with "|", so two messages read "a|b|" and an empty string means that nothing
  // was queued. Reading empties the queue, so every check starts afresh.
  std::string Queued() {
    std::string all;
    for (const std::string& message : h.TakeQueued()) all += message + "|";
    return all;
  }

  LobbyHud hud;
  Tqo_MenuHandler manager;
  // Members are destroyed in reverse order, so the scopes declared after the manager end before
  // the manager they point to.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TEventBattleServices> servicesScope{EventBattleServices, &EventBattleLive()};
};

// The refusals come one after the other: no table at all, none selected, then a full one. Counts
// of 15 and 16 out of 16 stand on both sides of the limit.
TEST_F(CrossServerWindowsTest, JoiningNeedsATableASelectionAndRoomAtIt) {
  TZeb_WCGForm& lobby = OpenLobby();
  EXPECT_TRUE(lobby.visible);
  lobby.Join();
  EXPECT_EQ(hud.TakeNotices(), GB("请创立新游戏...") + "|");

  ListTable(kCreator, "first", 15);
  ListTable(kGuest, "second", 16);
  lobby.RefreshList();
  lobby.Join();
  EXPECT_EQ(hud.TakeNotices(), GB("请选择欲加入的战役") + "|");
  ClickAt(lobby, 50, 80 + 21 + 5);  // the second row
  EXPECT_EQ(lobby.selected, 1);
  lobby.Join();
  EXPECT_EQ(hud.TakeNotices(), GB("此战役上限人数已满") + "|");
  // x 450 still belongs to the row and 451 does not; the two clicks further down check that edge.
  // Rows are 21 high from y 80, so a click at 106 falls in row (106 - 80) div 21 = 1.
  ClickAt(lobby, 450, 80 + 5);  // the first row's right edge
  lobby.Join();
  EXPECT_EQ(Queued(), "31 21 29 23 00 00|") << "15 of 16: the creator id asked for";
  EXPECT_EQ(lobby.selected, -1);
  ClickAt(lobby, 50, 80 + 5);
  ClickAt(lobby, 451, 80 + 5);
  EXPECT_EQ(lobby.selected, -1) << "a click beside the rows clears the selection";
  EXPECT_TRUE(hud.TakeNotices().empty());
}

// The creator 9001 is not in the scene and keeps the name stored with the table; 9002 is, so the
// person's name "fresh" replaces "stored". The label is the first record's name up to the bracket,
// and the second row shows it too.
TEST_F(CrossServerWindowsTest, RowsNameTheCreatorInSightAndShowTheLabelOfTheFirstRecord) {
  ListTable(kCreator, "host(East)", 1);
  ListTable(kGuest, "stored", 2, 8);
  AddPerson(kGuest, "fresh");
  TZeb_WCGForm& lobby = OpenLobby();
  EXPECT_EQ(lobby.playerNames, (std::vector<std::string>{"host(East)", "fresh"}));
  EXPECT_EQ(lobby.serverLabels, (std::vector<std::string>{"host", "host"}));
  EXPECT_EQ(lobby.maximumCounts, (std::vector<int32_t>{16, 8}));
  EXPECT_EQ(lobby.creatorIds, (std::vector<int32_t>{kCreator, kGuest}));

  CrossServerLobby.Table(1).OwnerName.assign("abcdefghijk");
  EXPECT_EQ(CrossServerLobbyLabel(), "abcdefghi") << "without a bracket: the first 9 bytes";
  // Each of these characters takes two bytes in GB. Nine bytes would end in the middle of the
  // first one, so the label stops after eight.
  CrossServerLobby.Table(1).OwnerName.assign("abcdefgh" + GB("东方"));
  EXPECT_EQ(CrossServerLobbyLabel(), "abcdefgh") << "cut between whole characters";
}

TEST_F(CrossServerWindowsTest, TwentyTablesShowFourteenRowsAndTheArrowsMoveTheThumb) {
  for (int32_t i = 1; i <= 20; ++i) ListTable(10000 + i, "t", 1);
  TZeb_WCGForm& lobby = OpenLobby();
  EXPECT_EQ(lobby.rows.RowsShown(), 14);
  // Read before any scrolling, as the zero point for the thumb positions that follow.
  const int32_t thumbTop = lobby.thumb->top;
  // Eight clicks, though 20 tables with 14 rows allow only six steps: the last two must change
  // nothing.
  for (int32_t i = 0; i < 8; ++i) lobby.downButton->onClick(lobby.downButton, 0);
  EXPECT_EQ(lobby.rows.firstShown, 6);
  EXPECT_EQ(lobby.thumb->top, thumbTop + TZeb_WCGForm::kThumbTravel);
  // y 355 is row (355 - 80) div 21 = 13 of the page. With 6 rows scrolled away that is index 19,
  // so a click has to add the first shown row.
  ClickAt(lobby, 50, 80 + 13 * 21 + 2);  // the last shown row: table 20
  EXPECT_EQ(lobby.selected, 19);
  lobby.upButton->onClick(lobby.upButton, 0);
  EXPECT_EQ(lobby.thumb->top, thumbTop + TZeb_WCGForm::kThumbTravel * 5 / 6);
  // The grab offset is added because the thumb is placed by the point where it is held. This puts
  // its top edge at thumbTop, which scrolls the list back to row 0.
  lobby.thumb->MoveTo(lobby.thumb->grabOffset + thumbTop);
  EXPECT_EQ(lobby.rows.firstShown, 0) << "the thumb dragged to its top";
}

TEST_F(CrossServerWindowsTest, ACreatedTableNameIsCheckedAndConfirmedBeforeItIsSent) {
  TZeb_WCGForm& lobby = OpenLobby();
  struct Case {
    const char* name;
    bool ok;
    std::string typed;
  };
  for (const Case& c : {Case{"cancelled", false, "match"}, Case{"empty", true, ""},
                        Case{"17 bytes", true, "0123456789abcdefX"}}) {
    lobby.Create();
    ASSERT_TRUE(hud.answerText) << c.name;
    EXPECT_EQ(hud.prompt, GB("请输入游戏名称"));
    // Emptied before each answer, so a text left over from an earlier question cannot pass for a
    // new one.
    question.textTag.clear();
    hud.answerText(0, c.ok, c.typed);
    EXPECT_TRUE(lobby.visible) << c.name;
    EXPECT_EQ(question.textTag, "") << c.name << ": dropped without a question";
  }

  // A row is marked as selected beforehand, so that the -1 expected after Cancel shows a real
  // change.
  lobby.selected = 0;
  lobby.Create();
  // Exactly 16 bytes, the longest name accepted; the 17-byte name above was dropped. The question
  // carries the name in its textTag until it is answered, and only Confirm sends it.
  hud.answerText(0, true, "0123456789abcdef");
  EXPECT_FALSE(lobby.visible) << "hidden while the name is confirmed";
  EXPECT_EQ(question.textTag, "0123456789abcdef");
  question.Cancel();
  EXPECT_TRUE(lobby.visible);
  EXPECT_EQ(lobby.selected, -1);
  EXPECT_EQ(Queued(), "");

  lobby.Create();
  hud.answerText(0, true, "duel");
  question.Confirm();
  EXPECT_TRUE(lobby.visible);
  // The name follows the two leading bytes as plain characters, with neither a length nor a
  // closing zero.
  EXPECT_EQ(Queued(), "31 27 64 75 65 6C|");
}

TEST_F(CrossServerWindowsTest, AMemberHasOneLeaveButtonTheCreatorStartAndLeave) {
  struct Case {
    int32_t creator;
    TPoint leaveAt;
    TPoint startAt;
    std::string leave;
  };
  for (const Case& c : {Case{kCreator, {280 + 310, 40 + 390}, {280 + 310, 40 + 390}, "31 22 03|"},
                        Case{kOwn, {280 + 365, 40 + 390}, {280 + 240, 40 + 390}, "31 28|"}}) {
    // A place is given as person id, camp, confirmed, closed, and its position in the list is its
    // number, counted from 1. The own role in third position is therefore place 3, the last byte
    // of the member's leave message.
    TZeb_WCGSelParty& table = SitAt(c.creator, {{c.creator, 1, 0, 0}, {}, {kOwn, 1, 0, 0}});
    EXPECT_EQ(table.creator, c.creator == kOwn);
    EXPECT_TRUE(table.visible);
    EXPECT_EQ(table.leaveButton->ScreenPosition().X, c.leaveAt.X);
    EXPECT_EQ(table.leaveButton->ScreenPosition().Y, c.leaveAt.Y);
    EXPECT_EQ(table.startButton->ScreenPosition().X, c.startAt.X);
    EXPECT_EQ(table.startButton->ScreenPosition().Y, c.startAt.Y);
    // The leave button lies over the start button: a member's start and setting do nothing.
    EXPECT_EQ(table.children.Get(0), table.leaveButton);
    if (c.creator != kOwn) {
      // Calling onClick directly skips the hit test, so this shows that the handlers themselves
      // send nothing for a member, even without the leave button in the way.
      table.startButton->onClick(table.startButton, 0);
      table.settingButton->onClick(table.settingButton, 0);
      EXPECT_EQ(Queued(), "");
    }
    table.leaveButton->onClick(table.leaveButton, 0);
    EXPECT_EQ(Queued(), c.leave);
    EventBattleLive().CloseCrossServerWindows();
    CrossServerLobby.Clear();
  }
}

TEST_F(CrossServerWindowsTest, CampCellsAndConfirmBoxesActByPlaceAndByRole) {
  // Own place 1 (creator) in camp 1; a guest in place 5 (camp 2); place 10 closed; place 12 empty.
  TZeb_WCGSelParty& table =
      SitAt(kOwn, {{kOwn, 1, 0, 0}, {}, {}, {}, {kGuest, 2, 1, 0}, {}, {}, {}, {}, {0, 1, 0, 1}});
  EXPECT_EQ(table.entries[10].Closed, 1) << "the closed flags copied by the table message";
  struct Case {
    const char* name;
    int32_t x;
    int32_t y;
    std::string sent;
  };
  // Places 1 to 8 stand in the left half and 9 to 16 in the right, 40 pixels apart: the right
  // half's fourth row is place 8 + 4 = 12. A camp cell spans x 213 to 236, so 237 misses. The camp
  // message holds the camp wanted and then the place: from camp 1, place 1 it ends in 02 01.
  const std::vector<Case> cases = {
      {"own camp cell, camp 1", 213, 60, "31 23 02 01|"},
      {"member's camp cell", 236, 60 + 4 * 40 + 23, "31 25 2A 23 00 00 05|"},
      {"closed place (right half, row 2)", 450, 60 + 40, "31 24 01 0A|"},
      {"empty place", 450 + 23, 60 + 3 * 40, "31 24 02 0C|"},
      {"own confirm box, unconfirmed", 27, 58, "31 2C 01|"},
      {"member's confirm box", 30, 58 + 4 * 40, ""},
      {"status text, normal", 138, 408, "31 26 0A|"},
      {"beside the camp cell", 237, 60, ""},
  };
  for (const Case& c : cases) {
    ClickAt(table, c.x, c.y);
    EXPECT_EQ(Queued(), c.sent) << c.name;
  }
  // The own camp 2 and confirmed: back to camp 1, confirmation withdrawn.
  CrossServerLobby.Table(1).Seat(1).Camp = 2;
  // The seat is changed in the shared lobby state with no message in between, and the next clicks
  // already act on it: camp 2 asks for camp 1, and a confirmed place sends 2D instead of 2C.
  CrossServerLobby.Table(1).Seat(1).Confirmed = 1;
  ClickAt(table, 220, 70);
  ClickAt(table, 40, 70);
  EXPECT_EQ(Queued(), "31 23 01 01|31 2D 01|");

  // A member only changes its own place.
  EventBattleLive().CloseCrossServerWindows();
  CrossServerLobby.Clear();
  TZeb_WCGSelParty& member =
      SitAt(kCreator, {{kCreator, 1, 0, 0}, {}, {}, {}, {kOwn, 1, 0, 0}, {}, {}, {}, {}, {0, 1, 0, 1}}, 10);
  // The same spots as for the creator, now clicked by a member in place 5. Only the cell in its
  // own row sends anything.
  for (const Case& c :
       {Case{"creator's cell", 213, 60, ""}, Case{"closed place", 450, 100, ""},
        Case{"status text", 138, 408, ""}, Case{"own cell", 213, 60 + 4 * 40, "31 23 02 05|"}}) {
    ClickAt(member, c.x, c.y);
    EXPECT_EQ(Queued(), c.sent) << c.name;
  }
}

TEST_F(CrossServerWindowsTest, TheSettingCyclesTheMapSizeAndKeepsTheStatus) {
  TZeb_WCGSelParty& table = SitAt(kOwn, {{kOwn, 1, 0, 0}}, 10);
  // The cycle runs 10, 11, 12 and back to 10. Every click goes on from the setting last received,
  // so the test must echo each value before clicking again.
  for (const auto& [sent, echoed] : {std::pair{"31 26 0B|", 11}, {"31 26 0C|", 12}, {"31 26 0A|", 10}}) {
    table.settingButton->onClick(table.settingButton, 0);
    EXPECT_EQ(Queued(), sent);
    ASSERT_TRUE(Send(50, LobbySettingBody(static_cast<uint8_t>(echoed)).Bytes()));
    EXPECT_EQ(table.setting, echoed);
  }
  table.ToggleStatus();
  EXPECT_EQ(Queued(), "31 26 00|") << "condition exemption back to normal";
}

TEST_F(CrossServerWindowsTest, StartNeedsBothCampsAndEveryOccupiedPlaceConfirmed) {
  struct Case {
    const char* name;
    std::vector<LobbySeatFixture> places;
    std::string notice;
    std::string sent;
  };
  // The checks run in this order: camp one, camp two, then confirmations, and the first failure
  // gives the only notice. In the "ready" case place 2 is closed and unconfirmed; nobody sits
  // there, so it does not hold up the start.
  const std::vector<Case> cases = {
      {"camp one empty", {{kOwn, 2, 1, 0}}, GB("《阵营一》尚未有玩家加入..") + "|", ""},
      {"camp two empty", {{kOwn, 1, 1, 0}, {kGuest, 1, 1, 0}}, GB("《阵营二》尚未有玩家加入..") + "|", ""},
      {"unconfirmed",
       {{kOwn, 1, 1, 0}, {}, {}, {}, {}, {}, {}, {}, {}, {kGuest, 2, 0, 0}},
       GB("尚有人未确认,无法开启战役") + "|",
       ""},
      {"ready", {{kOwn, 1, 1, 0}, {0, 2, 0, 1}, {kGuest, 2, 1, 0}}, "", "31 29|"},
  };
  for (const Case& c : cases) {
    TZeb_WCGSelParty& table = SitAt(kOwn, c.places);
    table.startButton->onClick(table.startButton, 0);
    EXPECT_EQ(hud.TakeNotices(), c.notice) << c.name;
    EXPECT_EQ(Queued(), c.sent) << c.name;
    EventBattleLive().CloseCrossServerWindows();
    CrossServerLobby.Clear();
  }
}

TEST_F(CrossServerWindowsTest, TheServerMovesTheCreatorBetweenLobbyAndTable) {
  // The lobby is opened first, so that there is a window to hide behind the table and to come back
  // when the table closes.
  TZeb_WCGForm& lobby = OpenLobby();
  TZeb_WCGSelParty& table = SitAt(kOwn, {{kOwn, 1, 0, 0}});
  EXPECT_FALSE(lobby.visible) << "the lobby hides behind the table window";
  EXPECT_TRUE(EventBattleLive().CrossServerWindowsExist());
  EXPECT_EQ(EventBattleLive().CampSelectionWindow(), &table);
  EXPECT_TRUE(EventBattleLive().IsCampSelectionControl(table.leaveButton));
  EXPECT_FALSE(EventBattleLive().IsCampSelectionControl(lobby.joinButton));

  Tqo_Man& guest = AddPerson(kGuest, "guest");
  // Set before the place message, because the table entry takes its wins and server name from the
  // person in the scene when the message arrives. The server name keeps six letters: "Eastern"
  // becomes "Easter".
  guest.Wins = 7;
  guest.NameText = "Eastern";
  ASSERT_TRUE(Send(50, LobbyPlaceBody(48, kGuest, 5).Bytes()));
  EXPECT_EQ(table.entries[5].Name, "guest");
  EXPECT_EQ(table.entries[5].Wins, 7);
  EXPECT_EQ(table.entries[5].ServerName, "Easter");
  EXPECT_EQ(hud.TakeNotices(), "guest" + GB("加入了此桌") + "|");
  // The creator removes the member of place 5; the server's answer closes the place at once.
  ClickAt(table, 220, 60 + 4 * 40 + 5);
  EXPECT_EQ(Queued(), "31 25 2A 23 00 00 05|");
  // Removal takes two rounds. This answer empties the entry and makes the client ask for the place
  // to be closed; the closed flag is checked after the server's message about the place arrives.
  ASSERT_TRUE(Send(50, LobbyPlaceBody(52, kGuest, 5).Bytes()));
  EXPECT_EQ(Queued(), "31 24 02 05|");
  EXPECT_EQ(hud.TakeNotices(), "guest" + GB("已被逐出此桌") + "|");
  EXPECT_EQ(table.entries[5].Name, "");
  ASSERT_TRUE(Send(50, LobbyPlaceClosedBody(5, 2).Bytes()));
  EXPECT_EQ(table.entries[5].Closed, 1);

  ASSERT_TRUE(Send(50, LobbyClosedBody(kOwn).Bytes()));
  EXPECT_EQ(Zeb_WCGSelParty, nullptr);
  EXPECT_EQ(own->LobbyTable, 0);
  EXPECT_TRUE(lobby.visible);
  EXPECT_TRUE(lobby.creatorIds.empty()) << "the closed table left the rows";
}

TEST_F(CrossServerWindowsTest, TheServiceOpensTheLobbyOrTheChoiceAndClosesBothLobbyWindows) {
  EXPECT_FALSE(EventBattleLive().CrossServerWindowsExist());
  EventBattleLive().OpenLobbyWindow(41247);
  ASSERT_NE(zeb_Pop_5, nullptr);
  EXPECT_EQ(zeb_Pop_5->ChoiceCount, 5);
  EXPECT_EQ(zeb_Pop_5->Purpose, 255);
  EXPECT_EQ(Zeb_WCGForm, nullptr);
  // A number that stands for neither the lobby nor the choice opens no cross-server window.
  EventBattleLive().OpenLobbyWindow(41000);
  EXPECT_FALSE(EventBattleLive().CrossServerWindowsExist());

  OpenLobby();
  SitAt(kCreator, {{kCreator, 1, 0, 0}, {kOwn, 1, 0, 0}});
  // A query with no records still opens the history window, which then has to outlive the closing
  // of the other two.
  ASSERT_TRUE(Send(50, LobbyCountedBody(68, 0).Bytes()));
  EventBattleLive().CloseCrossServerWindows();
  EXPECT_EQ(Zeb_WCGForm, nullptr);
  EXPECT_EQ(Zeb_WCGSelParty, nullptr);
  EXPECT_TRUE(EventBattleLive().CrossServerWindowsExist()) << "the history stays open";
  EXPECT_EQ(EventBattleLive().SeatEntry(3).Name, "") << "no table window, no entry";
}

// Record i has rank 500 + i, i wins and 2 × i losses. The rank never equals the position, so a
// test can tell whether a window shows the stored rank or counts places itself.
std::vector<std::string> HistoryRecords(int32_t count, const std::string& server = "East") {
  std::vector<std::string> records;
  for (int32_t i = 1; i <= count; ++i)
    records.push_back(LobbyHistoryRecord(
        {.serverName = server, .rank = 500 + i, .playerName = Format("p%d", i), .wins = i, .losses = 2 * i}));
  return records;
}

TEST_F(CrossServerWindowsTest, BelowTwoHundredRecordsTheBoardShowsAHundredRowsElseTheSearchOpens) {
  // The server names come from this file, so it has to exist before the message that opens the
  // search.
  WriteHistoryServerIni(h.root);
  ASSERT_TRUE(Send(50, LobbyCountedBody(59, 199, HistoryRecords(199)).Bytes()));
  ASSERT_NE(Zeb_WCGHistoryForm, nullptr);
  TZeb_WCGHistoryForm& history = *Zeb_WCGHistoryForm;
  EXPECT_EQ(history.mode, TZeb_WCGHistoryForm::kRankingMode);
  ASSERT_EQ(history.lineTexts.size(), 100u);
  EXPECT_EQ(history.lineTexts[0], "East  p1");
  EXPECT_EQ(history.ranks[99], 100) << "the board counts its own places";
  EXPECT_EQ(history.wins[99], 100);
  EXPECT_EQ(history.searchButton->width, 0);
  EXPECT_EQ(history.rows.RowsShown(), 14);

  // One record more switches the mode, and the window already open is reused. All 200 lines are
  // kept now, without the server in the text, and a page has 8 rows instead of 14.
  ASSERT_TRUE(Send(50, LobbyCountedBody(59, 200, HistoryRecords(200)).Bytes()));
  EXPECT_EQ(Zeb_WCGHistoryForm, &history);
  EXPECT_EQ(history.mode, TZeb_WCGHistoryForm::kSearchMode);
  EXPECT_EQ(history.lineTexts.size(), 200u);
  EXPECT_EQ(history.lineTexts[0], "p1");
  EXPECT_EQ(history.ranks[0], 501) << "the search keeps the records' ranks";
  EXPECT_EQ(history.servers, kHistoryServerNames) << "a line without \"*\" gives an empty name";
  EXPECT_EQ(history.rows.pageRows, 8);
  EXPECT_EQ(history.searchButton->width, 70);
  EXPECT_EQ(history.downButton->ScreenPosition().Y, 80 + 230);
}

TEST_F(CrossServerWindowsTest, TheSearchLooksForTheNameOnTheSelectedServerOnly) {
  WriteHistoryServerIni(h.root);
  // The 198 fillers and the two named records make exactly 200, the least that opens the search.
  // "alice" is thus at index 198 and "bob" at 199.
  std::vector<std::string> records = HistoryRecords(198, "West");
  records.push_back(LobbyHistoryRecord({.serverName = "East", .rank = 0, .playerName = "alice", .wins = 3}));
  records.push_back(LobbyHistoryRecord({.serverName = "West", .rank = 4, .playerName = "bob", .wins = 9}));
  ASSERT_TRUE(Send(50, LobbyCountedBody(59, 200, records).Bytes()));
  TZeb_WCGHistoryForm& history = *Zeb_WCGHistoryForm;

  // The server is checked before the name. A miss keeps the selected server, which is why "alice"
  // can be searched right after "bob" without another click; a hit clears both the selection and
  // the text.
  history.Search();
  EXPECT_EQ(hud.TakeNotices(), GB("请选择伺服器") + "|");
  ClickAt(history, 250, 80 + 3);
  EXPECT_EQ(history.selectedServer, 0);
  history.Search();
  EXPECT_EQ(hud.TakeNotices(), GB("请输入正确名称") + "|");
  history.editor->SetText("bob");
  history.Search();
  EXPECT_EQ(history.searchResult, TZeb_WCGHistoryForm::kNotFound) << "bob plays on another server";
  history.editor->SetText("alice");
  history.Search();
  EXPECT_EQ(history.searchResult, 198);
  EXPECT_EQ(history.ranks[198], 0) << "drawn as not ranked";
  EXPECT_EQ(history.selectedServer, -1);
  EXPECT_EQ(history.editor->Text(), "");
  ClickAt(history, 250, 80 + 21 + 3);
  EXPECT_EQ(history.selectedServer, 1);
  ClickAt(history, 200, 80 + 3);
  EXPECT_EQ(history.selectedServer, -1) << "any click clears the selection first";
}

TEST_F(CrossServerWindowsTest, WithoutServerIniTheSearchOffersNoServer) {
  // 250 records open the search mode, where the missing file must give an empty server list and
  // not a failure.
  ASSERT_TRUE(Send(50, LobbyCountedBody(59, 250, HistoryRecords(250)).Bytes()));
  EXPECT_TRUE(Zeb_WCGHistoryForm->servers.empty());
  EXPECT_TRUE(ReadHistoryServers().empty());
}

TEST_F(CrossServerWindowsTest, AQueryListsTheRecordsTheBodyHolds) {
  // The count says 5000 but the body holds two records: the lines follow the body, so a count that
  // is too large adds no rows.
  ASSERT_TRUE(Send(50, LobbyCountedBody(68, 5000, HistoryRecords(2)).Bytes()));
  TZeb_WCGHistoryForm& history = *Zeb_WCGHistoryForm;
  EXPECT_EQ(history.mode, TZeb_WCGHistoryForm::kRecordMode);
  EXPECT_EQ(history.lineTexts, (std::vector<std::string>{"East  p1", "East  p2"}));
  EXPECT_EQ(history.ranks, (std::vector<int32_t>{501, 502}));
  EXPECT_EQ(history.losses, (std::vector<int32_t>{2, 4}));
  // One whole record and five stray bytes, announced as three: the incomplete rest is left out.
  history.ShowQueryResult(3, HistoryRecords(2)[0] + "short");
  EXPECT_EQ(history.lineTexts.size(), 1u) << "only whole records";
  history.closeBox->onClick(history.closeBox, 0);
  EXPECT_EQ(Zeb_WCGHistoryForm, nullptr);
}

}  // namespace
