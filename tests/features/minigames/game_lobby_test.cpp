// The game-table lobby: page lists by kind and their broken entries, seats and the own table's way to the
// game start, closed tables, lobby players, the buttons' messages and the set-up menu chains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "features/games/board_table_fixture.h"
#include "features/minigames/game_lobby.h"
#include "features/minigames/game_lobby_menu.h"
#include "platform/screen_cursors.h"
#include "support/hex_bytes.h"
#include "support/lobby_bodies.h"
#include "support/null_growth_services.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"
#include "ui/memo_editors.h"

namespace {

// Drives the lobby from both ends: message 184 bodies play the server, clicks and menu entries
// play the user, and the tests compare the lobby's state and the packets queued in reply. A page
// list creates the lobby for the kind in CasinoPendingKind, and later bodies seat players, close
// tables or start a game. The menu chains collect the table's settings and end in the request to
// open it. Lobby, menu and pending kind are globals, so they must be cleared between tests and,
// where a test loops over kinds, between rounds.
constexpr int32_t kOwn = BoardTableTest::kOwnId;
constexpr int32_t kHost = 7001;
constexpr int32_t kGuest = 7002;
constexpr int32_t kThird = 7003;

// The board tables' world (own id 4321, the games services, a window manager) with three more players.
class GameLobbyTest : public BoardTableTest {
 public:
  // The players must be known before a list arrives, since seats and player lists carry ids and
  // the lobby shows names. The host's rank is set for the check of his seat's figure.
  void SetUp() override {
    BoardTableTest::SetUp();
    AddPerson(kHost, "host");
    AddPerson(kGuest, "guest");
    AddPerson(kThird, "third");
    qo_PlayerManager->FindPlayer(kHost)->FactionRank = 12;
  }
  // The menu and lobby go before the base fixture takes down the world they use, and the queues
  // are flushed in between. The pending kind is reset so that the next test does not inherit it.
  void TearDown() override {
    if (Dox_CasinoMenu != nullptr) Dox_CasinoMenu->Close();
    if (Dox_Casino != nullptr) Dox_Casino->Release();
    manager.FlushQueues();
    CasinoPendingKind = 0;
    BoardTableTest::TearDown();
  }
  // The lobby of `kind` opened by its first page list, the queue emptied.
  TDox_Casino& OpenLobby(uint8_t kind, const std::vector<LobbyEntryFixture>& entries) {
    // Stands in for the choice in the game menu, which sets this before asking for the first page.
    CasinoPendingKind = kind;
    EXPECT_TRUE(Send(184, LobbyPageListBody(kind, entries).Bytes()));
    h.TakeQueued();
    return *Dox_Casino;
  }
  void Lobby(const TFamilyBody& body) { EXPECT_TRUE(Send(184, body.Bytes())); }
  // Taking empties the queue, so each call reports the packets since the last one.
  std::vector<std::string> Sent() { return h.TakeQueued(); }
  // Types the digits into the menu's editor and confirms.
  static void Enter(const std::string& digits) {
    // Number menus have a DigitsEditor, and the password menu has only a TextEditor. Digits go in
    // one at a time as if typed, after clearing what an earlier entry left.
    TDox_CasinoMenu& menu = *Dox_CasinoMenu;
    if (menu.DigitsEditor != nullptr) {
      menu.DigitsEditor->Clear();
      for (const char digit : digits) menu.DigitsEditor->InsertChar(digit);
    } else {
      menu.TextEditor->SetText(digits);
    }
    menu.Confirm();
  }
  // A click on the menu's row.
  static void ChooseRow(int32_t row) {
    TDox_CasinoMenu& menu = *Dox_CasinoMenu;
    // Menu kind 2 has its rows 35 pixels apart from 65 down, the others 25 apart from 90. The
    // extra 4 puts the click inside the row: row 1 is hit at top + 104 or top + 119.
    if (menu.Kind == 2) {
      menu.MouseDown(0, menu.left + 90, menu.top + 65 + 35 * row + 4);
    } else {
      menu.MouseDown(0, menu.left + 150, menu.top + 90 + 25 * row + 4);
    }
  }
  // A click in the table cell of slot 0..7.
  static void ClickCell(TDox_Casino& lobby, int32_t slot) {
    // The cells stand in two rows of four: slot 5 is hit at left + 177, top + 196.
    lobby.MouseDown(0, lobby.left + 60 + 117 * (slot % 4), lobby.top + 60 + (slot < 4 ? 0 : 136));
  }
};

// The stake part fills 22 bytes ahead of the table's own text. A longer stake must not be passed,
// as the unsigned subtraction would wrap to a huge count.
std::string Padded(const std::string& stake) {
  return stake + std::string(22 - stake.size(), ' ');
}

// One entry as sent for table 3, followed by what the lobby should make of it.
struct PageListCase {
  const char* name;
  uint8_t kind;
  LobbyEntryFixture entry;
  std::string message;
  uint8_t currency;
  uint8_t seatCount;
};

// Kinds 1 and 4 show the chip count, 5 and 6 a text picked by stakeChoice, and 3 has no stake
// part, so its message starts with the text itself and its currency stays 0.
TEST_F(GameLobbyTest, PageListEntriesCarryTheStakePartOfTheirKind) {
  const std::vector<PageListCase> cases = {
      {"go chips",
       1,
       {.table = 3, .timeLimit = 5, .currency = 1, .chips = 500, .text = "hi", .seats = {kHost}},
       Padded("500") + "hi",
       1,
       2},
      {"gobang coins",
       4,
       {.table = 3, .currency = 2, .chips = 7, .text = "x", .seats = {kHost, kGuest}},
       Padded("7") + "x",
       2,
       2},
      {"chess mahjong",
       5,
       {.table = 3, .currency = 1, .stakeChoice = 2, .text = "m", .seats = {kHost}},
       Padded(GB("底  10000 - 台  2000")) + "m",
       1,
       4},
      {"cards in coins",
       6,
       {.table = 3, .currency = 2, .stakeChoice = 4, .seats = {kHost}},
       Padded(GB("一张牌 8")),
       2,
       4},
      {"mahjong has no stake", 3, {.table = 3, .text = "only text", .seats = {kHost}}, "only text", 0, 4},
  };
  for (const PageListCase& c : cases) {
    SCOPED_TRACE(c.name);
    TDox_Casino& lobby = OpenLobby(c.kind, {c.entry});
    // Table() counts from 1 and Slots from 0, so table 3 is slot 2 on the first page.
    const TLobbyTable& table = *lobby.Table(3);
    EXPECT_EQ(table.message, c.message);
    EXPECT_EQ(lobby.LobbyCurrency, c.currency);
    EXPECT_EQ(table.seatCount, c.seatCount);
    EXPECT_EQ(table.hostName, "host");
    EXPECT_EQ(lobby.Slots[2].seats[0].name, "host");
    EXPECT_EQ(lobby.Slots[2].seats[0].figure, 2);  // rank 12 lowered by 10
    lobby.Release();
    manager.FlushQueues();
  }
}

TEST_F(GameLobbyTest, PageListSkipsTablesOutsideOneTo96AndStopsAtACutEntry) {
  // The two bad numbers come first: table 2 is read correctly only if their entries are stepped
  // over at full length. The last entry loses everything past its 12th byte, and its table must
  // stay untouched.
  const std::string body =
      LobbyPageListBody(1, {{.table = 0, .text = "zero", .seats = {kHost}},
                            {.table = 97, .text = "far", .seats = {kHost}},
                            {.table = 2, .text = "whole", .seats = {kHost, kGuest}}})
          .Bytes() +
      LobbyEntryBytes(1, {.table = 5, .text = "cut", .seats = {kThird, kGuest}}).substr(0, 12);
  CasinoPendingKind = 1;
  ASSERT_TRUE(Send(184, body));
  TDox_Casino& lobby = *Dox_Casino;
  EXPECT_EQ(lobby.Table(2)->state, 2);
  EXPECT_EQ(lobby.Table(2)->seatIds[1], kGuest);
  EXPECT_EQ(lobby.Table(5)->state, 0);
  EXPECT_EQ(lobby.Table(0), nullptr);
  EXPECT_EQ(lobby.Slots[1].seats[1].name, "guest");
  EXPECT_EQ(lobby.Slots[4].state, 0);
}

TEST_F(GameLobbyTest, LongTableMessageIsCutToWholeCharactersWithinItsRoom) {
  std::string text = "a";
  while (text.size() < 255) text += GB("桌");
  // One single byte and 127 two-byte characters make 255, so every character starts at an odd
  // offset and a cut at an even length would split one.
  text.resize(255);
  TDox_Casino& lobby = OpenLobby(1, {{.table = 1, .chips = 500, .text = text, .seats = {kHost}}});
  const std::string& message = lobby.Table(1)->message;
  // 22 bytes of stake, the letter and 38 whole characters: 22 + 1 + 76 = 99. The last character
  // fills bytes 97 and 98.
  EXPECT_EQ(message.size(), 99U);
  EXPECT_EQ(message.substr(0, 23), Padded("500") + "a");
  EXPECT_EQ(message.substr(97), GB("桌"));
}

// Slots show the current page, so tables 9 and 16 land in slots 0 and 7. The request's last byte
// is the page wanted. A step beyond either end sends nothing, which is why two steps back give one
// request.
TEST_F(GameLobbyTest, SecondPageShowsTables9To16InItsSlots) {
  TDox_Casino& lobby = OpenLobby(1, {});
  lobby.NextPage();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 16 01 02"});
  lobby.ReadPageList(LobbyEntryBytes(1, {.table = 9, .seats = {kHost}}) +
                     LobbyEntryBytes(1, {.table = 16, .seats = {kGuest}}));
  EXPECT_EQ(lobby.Slots[0].seats[0].id, kHost);
  EXPECT_EQ(lobby.Slots[7].seats[0].id, kGuest);
  lobby.NextPage();
  EXPECT_TRUE(Sent().empty());
  lobby.PrevPage();
  lobby.PrevPage();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 16 01 01"});
}

TEST_F(GameLobbyTest, OwnTableFromOpeningToTheGameStart) {
  TDox_Casino& lobby = OpenLobby(1, {});
  // The opener is the own player, so this table becomes both the selected one and the one he sits
  // at.
  Lobby(LobbyTableOpenedBody(1, {.table = 4, .timeLimit = 9, .currency = 2, .chips = 100}, kOwn));
  EXPECT_EQ(lobby.SelectedTable, 4);
  EXPECT_EQ(lobby.SeatTable, 4);
  EXPECT_EQ(lobby.Slots[3].seats[0].name, "me");
  // Message 37 seats a player and 38 takes him away. With the second seat filled the host may
  // start, and the guest's leaving withdraws that.
  Lobby(LobbySeatBody(37, 1, 4, kGuest));
  EXPECT_TRUE(lobby.Startable);
  EXPECT_EQ(lobby.GuestNames[0], "guest");
  // The guest leaves and comes back; a second seated message for him seats nobody.
  Lobby(LobbySeatBody(38, 1, 4, kGuest));
  EXPECT_FALSE(lobby.Startable);
  EXPECT_EQ(lobby.GuestNames[0], "");
  Lobby(LobbySeatBody(37, 1, 4, kGuest));
  // The second seat is already taken, so the third player does not displace the guest.
  Lobby(LobbySeatBody(37, 1, 4, kThird));
  EXPECT_EQ(lobby.Table(4)->seatIds[1], kGuest);
  lobby.StartClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 1B 01 04"});
  // Another table's start is not the own one; a start for another kind changes nothing.
  Lobby(LobbyTableBody(39, 1, 5));
  Lobby(LobbyTableBody(39, 2, 4));
  // A start must match both the lobby's kind and the own table. The lobby has to survive the two
  // that do not, since the matching one closes it and the reference must not be used after that.
  ASSERT_EQ(Dox_Casino, &lobby);
  Lobby(LobbyTableBody(39, 1, 4));
  EXPECT_EQ(Dox_Casino, nullptr);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smMiniGame);
  EXPECT_EQ(qo_SceneCtrl->MiniGameKind, 36);
  EXPECT_EQ(qo_SceneCtrl->TableNumber, 4);
  // The scene gets the ids in seat order, then the table's time limit of 9 and its currency 2.
  EXPECT_EQ(qo_SceneCtrl->TableSeats, (std::vector<int32_t>{kOwn, kGuest}));
  EXPECT_EQ(qo_SceneCtrl->TableSetting1, 9);
  EXPECT_EQ(qo_SceneCtrl->TableSetting2, 2);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GameLobbyTest, GameStartForAKindWithoutAGameStartsNothing) {
  TDox_Casino& lobby = OpenLobby(9, {{.table = 1, .seats = {}}});
  // Seated by hand, so that the start fits the own table and is dropped for its kind alone.
  lobby.SeatTable = 1;
  Lobby(LobbyTableBody(39, 9, 1));
  EXPECT_EQ(Dox_Casino, &lobby);
  EXPECT_NE(qo_SceneCtrl->SceneMode, smMiniGame);
}

TEST_F(GameLobbyTest, JoiningAsGuestAndLeaving) {
  TDox_Casino& lobby = OpenLobby(1, {{.table = 2, .state = 2, .seats = {kHost}},
                                     {.table = 3, .state = 3, .seats = {kHost}},
                                     {.table = 4, .state = 2, .seats = {kHost, kGuest}}});
  // Slot 3 is table 4 with both seats filled, slot 1 is table 2 with one free.
  ClickCell(lobby, 3);  // a full table: only the selection
  EXPECT_EQ(lobby.SelectedTable, 4);
  EXPECT_FALSE(lobby.Joinable);
  ClickCell(lobby, 1);
  ASSERT_TRUE(lobby.Joinable);
  lobby.JoinClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 1A 01 02"});
  EXPECT_FALSE(lobby.Idle);
  ClickCell(lobby, 2);  // nothing while the join is outstanding
  EXPECT_EQ(lobby.SelectedTable, 2);
  // The positive answer does not seat anyone. The seat message that follows does.
  Lobby(LobbyJoinAnswerBody(1));
  EXPECT_FALSE(lobby.Joinable);
  Lobby(LobbySeatBody(37, 1, 2, kOwn));
  EXPECT_EQ(lobby.Slots[1].seats[1].name, "me");
  lobby.LeaveClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 18 01 02"});
  // Leaving clears the seat at once, without waiting for an answer.
  EXPECT_EQ(lobby.Table(2)->seatIds[1], 0);
  EXPECT_TRUE(lobby.Idle);
  EXPECT_EQ(lobby.SeatTable, 0);
  // A private table asks for the password: shorter ones are padded, longer ones cut to six.
  ClickCell(lobby, 2);
  // The bytes after kind and table are the password, filled up with spaces (20) to six.
  lobby.JoinWithPassword(true, "ab");
  lobby.JoinWithPassword(true, "abcdefgh");
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{"98 1A 01 03 61 62 20 20 20 20", "98 1A 01 03 61 62 63 64 65 66"}));
  // A refused join makes the lobby idle again without a seat table.
  Lobby(LobbyJoinAnswerBody(0));
  EXPECT_TRUE(lobby.Idle);
  EXPECT_EQ(lobby.SeatTable, 0);
}

TEST_F(GameLobbyTest, ClosedTablesAndTheLobbyClosing) {
  TDox_Casino& lobby = OpenLobby(1, {{.table = 2, .seats = {kHost}}});
  // The list leaves out the own player, the host's repetition and an id that belongs to no known
  // player.
  Lobby(LobbyPlayersBody(1, {kHost, kOwn, kGuest, kHost, 99999}));
  EXPECT_EQ(lobby.PlayerNames, (std::vector<std::string>{"host", "guest"}));
  ClickCell(lobby, 1);
  Lobby(LobbyTableBody(40, 1, 2));
  // A closed table of someone else makes the lobby ask for the page again, drops its host from the
  // player list and clears the selection that pointed at it.
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 16 01 01"});
  EXPECT_EQ(lobby.PlayerNames, std::vector<std::string>{"guest"});
  EXPECT_EQ(lobby.SelectedTable, 0);
  EXPECT_EQ(lobby.Slots[1].state, 0);
  Lobby(LobbyPlayerChangeBody(1, kGuest, 0));
  // The flag 1 adds the named player and the further ids after him, while 0 above removes one.
  Lobby(LobbyPlayerChangeBody(1, kThird, 1, {kHost}));
  EXPECT_EQ(lobby.PlayerNames, (std::vector<std::string>{"third", "host"}));
  // The own closed table needs the set-up again.
  lobby.SetupDone = true;
  Lobby(LobbyTableOpenedBody(1, {.table = 6}, kOwn));
  Lobby(LobbyTableBody(40, 1, 6));
  EXPECT_FALSE(lobby.SetupDone);
  // Unlike the closing of table 2, that of the own table asks for no new page.
  EXPECT_TRUE(Sent().empty());
  // Closing as host dismisses the table, as guest leaves the lobby.
  Lobby(LobbyTableOpenedBody(1, {.table = 7}, kOwn));
  lobby.Close();
  manager.FlushQueues();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 1C 01 07"});
  EXPECT_EQ(Dox_Casino, nullptr);
  // Page 0 in the page request tells the server that the player has left the lobby.
  OpenLobby(1, {}).Close();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 16 01 00"});
}

// A gold stove put aside when the game choice opened comes back with its pointer as the lobby closes.
TEST_F(GameLobbyTest, ClosingTheLobbyShowsTheGoldStoveAgainWithItsPointer) {
  // Reports a stove as present and counts how often it is shown again.
  struct StoveGrowth : TNullGrowthServices {
    int32_t shown = 0;
    bool GoldStovePresent() override { return true; }
    void ShowGoldStove() override { ++shown; }
  } growth;
  ScopedGlobal<TGrowthServices> growthSlot{GrowthServices, &growth};
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> cursorSlot{qo_Cursor, &cursor};
  TDox_Casino& lobby = OpenLobby(1, {});
  CasinoPointerMode = 3;
  lobby.Close();
  EXPECT_EQ(growth.shown, 1);
  EXPECT_EQ(ScreenCursors().Cursor(), 89);
  EXPECT_EQ(CasinoPointerMode, 0);
  // The cursor is shared beyond this test, so the arrow is put back.
  ScreenCursors().SetCursor(kArrowCursor);
}

// The start button's blinking pair: amuse09 and amuse10 in the simplified interface.
TEST_F(GameLobbyTest, TheStartButtonBlinksWithItsPicturesOfTheInterfaceLanguage) {
  // The language is global. The checks are EXPECTs, which do not leave the test early, so the last
  // line restores it even when one fails.
  const int32_t saved = ChineseType;
  ChineseType = 0;
  EXPECT_STREQ(LobbyStartFramePicture(0), "amuse09");
  EXPECT_STREQ(LobbyStartFramePicture(1), "amuse10");
  ChineseType = 1;
  EXPECT_STREQ(LobbyStartFramePicture(0), "amuse07");
  EXPECT_STREQ(LobbyStartFramePicture(1), "amuse08");
  ChineseType = saved;
}

// Rows are not kinds: row 2 stands for kind 4. The choice closes the menu and asks for page 1, and
// the kind stays pending until the list arrives.
TEST_F(GameLobbyTest, GameChoiceRowsGiveTheirKinds) {
  for (const auto& [row, kind] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {2, 4}, {4, 6}}) {
    OpenCasinoMenu(1);
    ChooseRow(row);
    EXPECT_EQ(CasinoPendingKind, kind);
    EXPECT_EQ(Sent(), std::vector<std::string>{Format("98 16 %02X 01", kind)});
    EXPECT_EQ(Dox_CasinoMenu, nullptr);
  }
}

// The menus follow one another as kind 2 (open or private), 4 (message), 9 (currency), 13 (chips)
// and 5 (time). A refused entry leaves its menu open, so an unchanged Kind is the sign of refusal.
TEST_F(GameLobbyTest, GoSetUpChainChecksItsRangesAndOpensTheTable) {
  TDox_Casino& lobby = OpenLobby(1, {});
  ClickCell(lobby, 0);
  ASSERT_NE(Dox_CasinoMenu, nullptr);
  EXPECT_EQ(Dox_CasinoMenu->Kind, 2);
  ChooseRow(0);
  EXPECT_EQ(Dox_CasinoMenu->Kind, 4);
  // Lines of blanks count as no message, and a standard text takes their place.
  Dox_CasinoMenu->Memo->lines = {"   ", " "};
  Dox_CasinoMenu->Confirm();
  EXPECT_EQ(lobby.HostMessage, GB("桌长无讯息留言"));
  EXPECT_EQ(Dox_CasinoMenu->Kind, 9);
  ChooseRow(1);  // the coins are refused
  EXPECT_EQ(Dox_CasinoMenu->Kind, 9);
  ChooseRow(0);
  EXPECT_EQ(Dox_CasinoMenu->Kind, 13);
  // Too many chips empty the editor and keep the menu, while 0 is accepted.
  Enter("6000001");
  EXPECT_EQ(Dox_CasinoMenu->DigitsEditor->Text(), "");
  Enter("0");
  EXPECT_EQ(Dox_CasinoMenu->Kind, 5);
  // 16 is just above the longest time taken here, 15 is the limit itself.
  Enter("16");
  EXPECT_EQ(Dox_CasinoMenu->Kind, 5);
  Enter("15");
  EXPECT_EQ(Dox_CasinoMenu, nullptr);
  const std::string message = ToHex(GB("桌长无讯息留言"));
  // The stake goes out first, then the open request: kind, table, six password bytes (blank for an
  // open table), the time (15 is 0F) and the message.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 C1 01 01 01 00 00 00 00",
                                              "98 19 01 01 20 20 20 20 20 20 0F " + message}));
  EXPECT_TRUE(lobby.SetupDone);
  EXPECT_FALSE(lobby.Idle);
  // A later free table only asks for confirmation, whose OK sends the open request again.
  lobby.Idle = true;
  ClickCell(lobby, 2);
  EXPECT_EQ(Dox_CasinoMenu, nullptr);
  EXPECT_EQ(question.text, GB("确定要开第") + "3" + GB("桌？"));
  question.Confirm();
  // The table number is new, but time and message are those of the first set-up, and no stake
  // packet is repeated.
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 19 01 03 20 20 20 20 20 20 0F " + message});
}

TEST_F(GameLobbyTest, StakeChainsOfTheMahjongKinds) {
  // The menus expected after the message in their order, the time for the last of them, and the
  // packets at the end.
  struct ChainCase {
    uint8_t kind;
    std::vector<int32_t> kinds;
    std::string time;
    std::vector<std::string> sent;
  };
  // Choosing the second stake row gives the 02 in the stake packets. The time's limit depends on
  // the kind: 30 (1E) passes for kind 3, though go refuses 16.
  const std::vector<ChainCase> cases = {
      {5,
       {9, 11, 10},
       "7",
       {"98 B6 01 02 01", "98 C1 05 01 01 02 00 00 00", "98 19 05 01 61 62 63 20 20 20 07 6D"}},
      {6, {9, 11, 12}, "12", {"98 BC 01 02 01", "98 19 06 01 61 62 63 20 20 20 0C 6D"}},
      {3, {7}, "30", {"98 C1 03 01 00 00 00 00 00", "98 19 03 01 61 62 63 20 20 20 1E 6D"}},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.kind);
    TDox_Casino& lobby = OpenLobby(c.kind, {});
    ClickCell(lobby, 0);
    ChooseRow(1);
    ASSERT_EQ(Dox_CasinoMenu->Kind, 3);
    // A password of blanks is refused, so a private table cannot go without one.
    Enter("   ");
    EXPECT_EQ(Dox_CasinoMenu->Kind, 3);
    Enter("abc");
    // The blanks around the message are trimmed, which leaves the single byte 6D in the request.
    Dox_CasinoMenu->Memo->lines = {" m "};
    Dox_CasinoMenu->Confirm();
    for (const int32_t kind : c.kinds) {
      ASSERT_EQ(Dox_CasinoMenu->Kind, kind);
      // Menus 9 and 11 are answered by a row. The last menu of each chain takes the time, entered
      // after the loop.
      if (kind == 9 || kind == 11) ChooseRow(kind == 11 ? 1 : 0);
    }
    Enter(c.time);
    EXPECT_EQ(Dox_CasinoMenu, nullptr);
    EXPECT_EQ(Sent(), c.sent);
    lobby.Release();
    manager.FlushQueues();
  }
}

TEST_F(GameLobbyTest, CancelDropsTheSelectionTheCloseBoxKeepsIt) {
  TDox_Casino& lobby = OpenLobby(1, {});
  ClickCell(lobby, 5);
  Dox_CasinoMenu->Close();
  EXPECT_EQ(lobby.SelectedTable, 6);
  // Clicking the selected cell again opens the menu anew. Cancelling from the password step then
  // drops the selection, and nothing was sent because requests go out only at the end of the
  // chain.
  ClickCell(lobby, 5);
  ChooseRow(1);
  Dox_CasinoMenu->Cancel();
  EXPECT_EQ(lobby.SelectedTable, 0);
  EXPECT_EQ(Dox_CasinoMenu, nullptr);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
