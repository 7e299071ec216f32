// The shark race's lobby and table window: the table list and its updates, choosing a row, opening a
// table with the player's means checked, joining, ready and start, kicking, and who sends what when the
// table window closes.
#include "features/games/shark_race_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/kit/game_live.h"
#include "hud/standard_dialogs.h"
#include "scene/scene_ctrl.h"
#include "support/catalogue_test.h"
#include "support/game_shark_bodies.h"
#include "support/given_record.h"
#include "support/scoped_global.h"
#include "ui/hint_select_boxes.h"
#include "ui/standard_windows.h"
#include "ui/window_manager.h"

namespace {

// The body after the sub-code.
std::string LobbyFields(const TFamilyBody& body) {
  // HandleMessage takes the sub-code as a separate number, so the body's first byte must not be
  // passed on with the fields.
  return body.Bytes().substr(1);
}

// Three players are known by name. Tests use other ids, such as 9999 and 7777, for players the
// directory cannot find. The lobby and the table window are reached through their globals, while
// questions and choices are answered on the fixture's own forms.
class SharkRaceLobbyTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    role.SetOwnId(kOwn);
    Name(kOwn, "own");
    Name(kHost, "host");
    Name(kGuest, "guest");
  }
  // The windows must leave the manager before they are deleted, and both happen while the manager
  // and the scoped globals are alive. The table window goes before the lobby.
  void TearDown() override {
    manager.FlushQueues();
    for (Tqo_GrBasic* window : std::initializer_list<Tqo_GrBasic*>{Mox_SmallMenu, Mox_SharkRaceMenu}) {
      if (window == nullptr) continue;
      manager.RemoveWindow(window);
      delete window;
    }
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  void Name(int32_t id, const char* name) { Given(players.GetPlayer(players.AddPlayer(id))).SetName(name); }
  // Feeds the list as message 23. The lobby is a single instance, so a second call refills the
  // same window and references from an earlier call stay valid.
  TMox_SharkRaceMenu& Lobby(const TFamilyBody& list) {
    TMox_SharkRaceMenu& lobby = TMox_SharkRaceMenu::Instance();
    lobby.HandleMessage(23, LobbyFields(list));
    return lobby;
  }
  // Rows 1 to 5 are the tables of those numbers. Texts are in GB encoding, so Chinese expectations
  // go through GB().
  std::string Cell(int32_t row, int32_t column) const {
    return Mox_SharkRaceMenu->cells[static_cast<size_t>(row)][static_cast<size_t>(column)].text;
  }
  // The callback is copied before the call because an answer may ask the next question, or the
  // same one again, and so replace input.numberAnswer while it runs.
  void Answer(int32_t value) {
    const TNumberAnswer answer = input.numberAnswer;
    answer(true, value);
  }
  void Choose(uint8_t choice) {
    select.choice = choice;
    select.Answer();
  }

  static constexpr int32_t kOwn = 501;
  static constexpr int32_t kHost = 502;
  static constexpr int32_t kGuest = 503;
  Tqo_MenuHandler manager;
  Tqo_OKCancelForm question;
  Tqo_TextInputForm input;
  TMox_SelectForm select;
  Tqo_Role role;
  Tqo_PlayerManager players;
  Tqo_SceneCtrl scene;
  TickerNotices notices;
  // Scopes come after their objects so that destruction, in reverse order, ends the replacement
  // before the object is gone.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<TMox_SelectForm> selectScope{Mox_SelectForm, &select};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_PlayerManager> playersScope{qo_PlayerManager, &players};
  ScopedGlobal<Tqo_SceneCtrl> sceneScope{qo_SceneCtrl, &scene};
};

TEST_F(SharkRaceLobbyTest, TheListKeepsWhatIsAnnouncedFiveAndPresent) {
  // Seven announced, two present: two kept. The unknown host keeps "无"; no stake kind keeps "无".
  TMox_SharkRaceMenu& lobby = Lobby(SharkRaceListBody(
      7, {{.number = 2, .hostId = kHost, .players = 1, .limit = 4, .stakeKind = 1, .stake = 500},
          {.number = 4, .hostId = 9999, .players = 2, .limit = 3}}));
  EXPECT_TRUE(lobby.visible);
  EXPECT_EQ(lobby.tableCount, 2);
  EXPECT_EQ(Cell(2, 1), "host");
  // Texts are centred at 8 pixels a byte: the four bytes of "host" give (16 - 32) / 2 = -8.
  EXPECT_EQ(lobby.cells[2][1].offset, (16 - 8 * 4) / 2);
  EXPECT_EQ(Cell(2, 2), GB("霁川币") + "500");
  // Six bytes for the coin's name and three digits make nine, so the offset is -36. The 16 of the
  // host's column does not enter here.
  EXPECT_EQ(lobby.cells[2][2].offset, -(8 * 9) / 2);
  EXPECT_EQ(Cell(2, 3), "1/4");
  EXPECT_EQ(Cell(4, 1), GB("无"));
  EXPECT_EQ(Cell(4, 2), GB("无"));
  EXPECT_EQ(Cell(4, 3), "2/3");
  // Table 1 was not in the list, so its row shows the defaults; the numeral in column 0 is there
  // for unlisted rows too.
  EXPECT_EQ(Cell(1, 3), "/");
  EXPECT_EQ(Cell(5, 0), GB("五"));

  // Six present: five kept, the sixth and a number outside 1..5 touch no row.
  std::vector<TSharkRaceTableFields> six;
  // The 9 stands fifth and the 5 sixth. The 9 therefore takes up the last place in the count
  // without filling a row, and row 5 stays at its defaults.
  for (uint16_t number : {1, 2, 3, 4, 9, 5})
    six.push_back({.number = number, .hostId = kHost, .players = 1, .limit = 2});
  Lobby(SharkRaceListBody(6, six));
  EXPECT_EQ(lobby.tableCount, 5);
  EXPECT_EQ(Cell(5, 1), GB("无")) << "the sixth record is not taken";
  EXPECT_EQ(Cell(4, 1), "host");

  // A body too short for its count or empty: an empty list.
  Lobby(SharkRaceListBody(3, {{.number = 1, .hostId = kHost}})).HandleMessage(23, std::string("\x03", 1));
  EXPECT_EQ(lobby.tableCount, 0);
  EXPECT_EQ(Cell(1, 1), GB("无"));
}

TEST_F(SharkRaceLobbyTest, UpdatesKeepTheOtherTablesAndIgnoreWhatFindsNoRecord) {
  TMox_SharkRaceMenu& lobby =
      Lobby(SharkRaceListBody(2, {{.number = 1, .hostId = kHost, .players = 1, .limit = 3},
                                  {.number = 2, .hostId = kGuest, .players = 2, .limit = 2}}));
  // Table 1 removed, then table 3 listed: table 2 stays as it was.
  lobby.HandleMessage(25, LobbyFields(SharkRaceTableBody({.number = 1})));
  lobby.HandleMessage(
      25, LobbyFields(SharkRaceTableBody(
              {.number = 3, .hostId = kOwn, .players = 0, .limit = 5, .stakeKind = 2, .stake = 60})));
  EXPECT_EQ(lobby.tableCount, 2);
  EXPECT_EQ(Cell(1, 1), GB("无"));
  EXPECT_EQ(Cell(1, 3), "/");
  EXPECT_EQ(Cell(2, 1), "guest");
  EXPECT_EQ(Cell(2, 3), "2/2");
  EXPECT_EQ(Cell(3, 1), "own");
  EXPECT_EQ(Cell(3, 2), GB("娱乐币") + "60");
  EXPECT_EQ(lobby.cells[3][2].offset, (16 - 8 * 8) / 2);
  EXPECT_EQ(Cell(3, 3), "/") << "no players yet";
  // Counts the records of table 2 rather than its row, to show that reusing the freed record
  // neither overwrote nor doubled it.
  int listed = 0;
  for (const auto& table : lobby.tables) listed += table.number == 2 && table.hostId == kGuest ? 1 : 0;
  EXPECT_EQ(listed, 1);

  // Five listed: a sixth table finds no free record and changes nothing; number 0 changes nothing.
  std::vector<TSharkRaceTableFields> five;
  for (uint16_t number = 1; number <= 5; ++number)
    five.push_back({.number = number, .hostId = kHost, .limit = 2});
  Lobby(SharkRaceListBody(5, five));
  // A copy of all cells, taken while the five records are full, against which the three ignored
  // messages are checked.
  const auto before = lobby.cells;
  lobby.HandleMessage(25, LobbyFields(SharkRaceTableBody({.number = 6, .hostId = kGuest})));
  lobby.HandleMessage(25, LobbyFields(SharkRaceTableBody({.number = 0, .hostId = kGuest})));
  // Cut returns plain bytes, so the sub-code is dropped here without LobbyFields. If this
  // shortened record were read, table 1 would change its host to "guest".
  lobby.HandleMessage(25, SharkRaceTableBody({.number = 1, .hostId = kGuest}).Cut(1).substr(1));
  EXPECT_EQ(lobby.tableCount, 5);
  for (size_t row = 0; row < before.size(); ++row)
    for (size_t column = 0; column < before[row].size(); ++column)
      EXPECT_EQ(lobby.cells[row][column].text, before[row][column].text) << row << "," << column;
}

TEST_F(SharkRaceLobbyTest, RecordsWithoutAHostAreFreeAndTheCountStaysWithinFive) {
  // Five records, two of them without a host: three tables, and the two free records take the next two
  // tables listed; a sixth table then finds no free record.
  TMox_SharkRaceMenu& lobby = Lobby(SharkRaceListBody(5, {{.number = 1, .hostId = kHost, .limit = 2},
                                                          {.number = 2},
                                                          {.number = 3, .hostId = kGuest, .limit = 2},
                                                          {.number = 4},
                                                          {.number = 5, .hostId = kOwn, .limit = 2}}));
  EXPECT_EQ(lobby.tableCount, 3);
  lobby.HandleMessage(25, LobbyFields(SharkRaceTableBody({.number = 2, .hostId = kGuest, .limit = 2})));
  lobby.HandleMessage(25, LobbyFields(SharkRaceTableBody({.number = 4, .hostId = kHost, .limit = 2})));
  EXPECT_EQ(lobby.tableCount, 5);
  EXPECT_EQ(Cell(2, 1), "guest");
  EXPECT_EQ(Cell(4, 1), "host");
  // Table 6 has no row of its own, so the count is what shows that it took no record.
  lobby.HandleMessage(25, LobbyFields(SharkRaceTableBody({.number = 6, .hostId = kGuest})));
  EXPECT_EQ(lobby.tableCount, 5);
  // A table removed frees its record again.
  lobby.HandleMessage(25, LobbyFields(SharkRaceTableBody({.number = 1})));
  EXPECT_EQ(lobby.tableCount, 4);
}

TEST_F(SharkRaceLobbyTest, RowsArmJoiningOrOpeningAndJoiningChecksTheMeans) {
  TMox_SharkRaceMenu& lobby = Lobby(SharkRaceListBody(
      3, {{.number = 1, .racing = 1, .hostId = kHost, .players = 2, .limit = 4},
          {.number = 2, .hostId = kHost, .players = 3, .limit = 3},
          {.number = 3, .hostId = kGuest, .players = 1, .limit = 3, .stakeKind = 1, .stake = 1000}}));
  // Row 1 is racing and says so; row 2 is full at 3/3 and refuses silently. Row 3 can be joined
  // and yields its record index, 2, counted from 0. Row 4 is unlisted, so the button is armed for
  // opening a table and no record is chosen. Row 0 stands for no row.
  const struct {
    uint8_t row;
    bool armed;
    int32_t record;
    const char* notice;
  } rows[] = {{1, false, -1, "比赛尚在进行中，无法加入..."},
              {2, false, -1, ""},
              {3, true, 2, ""},
              {4, true, -1, ""},
              {0, false, -1, ""}};
  for (const auto& row : rows) {
    notices.texts.clear();
    // The row is set by hand, as the window would set it, before SelectRow judges it.
    lobby.selectedRow = row.row;
    lobby.SelectRow();
    EXPECT_EQ(lobby.armed, row.armed) << int{row.row};
    EXPECT_EQ(lobby.selectedRecord, row.record) << int{row.row};
    EXPECT_EQ(notices.texts.empty() ? "" : notices.texts[0], Utf8ToGb(row.notice)) << int{row.row};
  }
  // Joining table 3 with less money than its stake, then with exactly the stake.
  role.Money = 999;
  lobby.selectedRow = 3;
  lobby.SelectRow();
  lobby.StartOrJoin();
  EXPECT_EQ(notices.texts.back(), GB("霁川币") + GB("筹码不足，无法加入游戏"));
  EXPECT_EQ(SentHex(), "");
  lobby.StartOrJoin();
  EXPECT_EQ(SentHex(), "") << "the button is disarmed after a press";
  role.Money = 1000;
  // The earlier press disarmed the button, so the row must be chosen again. Exactly the stake is
  // enough.
  lobby.SelectRow();
  lobby.StartOrJoin();
  // 159/25 with the table number in two bytes, low byte first. The same sub-code coming from the
  // server is a table update.
  EXPECT_EQ(SentHex(), "9F 19 03 00");
}

TEST_F(SharkRaceLobbyTest, OpeningATableAsksLimitKindAndAStakeWithinTheMeans) {
  // With an empty list any of the five rows leads to opening a table.
  TMox_SharkRaceMenu& lobby = Lobby(SharkRaceListBody());
  lobby.selectedRow = 4;
  lobby.SelectRow();
  // Opening is a chain in which each answer leads to the next question: the player limit, the
  // stake's kind, then the stake. The table number is put aside in newTableNumber because the row
  // selection is cleared at once.
  lobby.StartOrJoin();
  EXPECT_EQ(lobby.newTableNumber, 4);
  EXPECT_EQ(lobby.selectedRow, 0);
  EXPECT_EQ(input.text, GB("请输入人数上限(2~5人)"));
  Answer(6);
  EXPECT_FALSE(select.shown) << "a limit outside 2..5 is asked again";
  Answer(3);
  ASSERT_TRUE(select.shown);
  Choose(1);
  EXPECT_EQ(input.text, GB("  请输入此局筹码      0~6000000两"));

  // Money above 32 signed bits: the stake is still compared with all of it.
  role.Money = 4000000000u;
  // A refused stake leaves the question open, so the next value can be answered directly. The
  // accepted one comes last because it sends the message.
  const struct {
    int32_t stake;
    bool accepted;
  } coinStakes[] = {{-1, false}, {6000001, false}, {6000000, true}};
  for (const auto& c : coinStakes) {
    notices.texts.clear();
    Answer(c.stake);
    EXPECT_EQ(notices.texts.empty(), c.accepted) << c.stake;
    if (!c.accepted) {
      EXPECT_EQ(notices.texts[0], GB("金钱不足！")) << c.stake;
    }
  }
  // 159/21: table 4, limit 3, kind 1 and the stake 6000000, which is 0x005B8D80 with its low byte
  // first.
  EXPECT_EQ(SentHex(), "9F 15 04 00 03 01 80 8D 5B 00");

  // Amusement coins: at most what is held and 6000.
  lobby.selectedRow = 5;
  lobby.SelectRow();
  lobby.StartOrJoin();
  Answer(2);
  Choose(2);
  EXPECT_EQ(input.text, GB("  请输入此局筹码       0~6000两"));
  // With 6000 coins held, 6001 breaks both limits. With 5000 held, 5001 is within the general
  // limit of 6000 but more than the player has, and 5000 is accepted.
  role.AmusementCoins = 6000;
  Answer(6001);
  EXPECT_EQ(notices.texts.back(), GB("你没这么多娱乐币喔!"));
  role.AmusementCoins = 5000;
  Answer(5001);
  EXPECT_EQ(SentHex(), "");
  Answer(5000);
  EXPECT_EQ(SentHex(), "9F 15 05 00 02 02 88 13 00 00");
}

TEST_F(SharkRaceLobbyTest, TheTableWindowReadiesStartsAndKicks) {
  TMox_SharkRaceMenu& lobby = Lobby(SharkRaceListBody());
  // The own player hosts this table, so the player named "host" sits here as a guest.
  const TSharkRaceTableFields table{
      .number = 2, .hostId = kOwn, .players = 3, .limit = 4, .stakeKind = 1, .stake = 700};
  // The second seat claims a name length of 40 for a 16-character name; the third belongs to a
  // player the directory does not know. All three are ready, so the empty fourth seat alone holds
  // back the start.
  const std::vector<TSharkRaceSeatFields> seats = {
      {.playerId = kOwn, .sharkName = "fin", .wins = 3, .losses = 1, .ready = 1},
      {.playerId = kHost, .sharkName = std::string(16, 'a'), .nameLength = 40, .ready = 1},
      {.playerId = 7777, .ready = 1}};
  // Message 29 goes to the lobby, which opens the table window, passes it the seats and hides
  // itself.
  lobby.HandleMessage(29, LobbyFields(SharkRaceSeatsBody(table, seats)));
  ASSERT_NE(Mox_SmallMenu, nullptr);
  TMox_SmallMenu& window = *Mox_SmallMenu;
  EXPECT_TRUE(window.visible);
  EXPECT_FALSE(lobby.visible);
  // SentHex gives what was sent since it was last called, so an empty result here covers the
  // switch between the windows.
  EXPECT_EQ(SentHex(), "") << "the lobby leaves without a message";
  EXPECT_EQ(scene.RaceSlot, 1);
  EXPECT_EQ(scene.RaceValue, 700);
  EXPECT_TRUE(window.isHost);
  EXPECT_EQ(window.seatCount, 3);
  EXPECT_EQ(window.cells[0][0].text, "own(" + GB("桌长") + ")");
  EXPECT_EQ(window.cells[0][2].text, "3" + GB("胜") + "1" + GB("负"));
  EXPECT_EQ(window.cells[1][1].text, std::string(16, 'a')) << "a name length above 16 is cut";
  EXPECT_EQ(window.cells[2][0].text, GB("三")) << "an unknown player keeps the defaults";
  // Limit 4 with three ready: no start.
  EXPECT_FALSE(window.allReady);
  window.ReadyOrStart();
  EXPECT_EQ(SentHex(), "");
  // The same seats plus a fourth ready one fill the limit of 4. The message refreshes the open
  // window, so the reference taken above remains good.
  auto full = seats;
  full.push_back({.playerId = kGuest, .ready = 1});
  lobby.HandleMessage(29, LobbyFields(SharkRaceSeatsBody(table, full)));
  EXPECT_TRUE(window.allReady);
  window.ReadyOrStart();
  // For the host the button starts the race with 159/24; for a guest the same button sends 159/23.
  EXPECT_EQ(SentHex(), "9F 18 02 00");

  // A kick of a known guest asks first; OK sends the player's id.
  window.hoveredSeat = 1;
  window.RightMouseDown({}, 0, 0);
  EXPECT_EQ(question.text, GB("确定是踢除") + "host?");
  // The answer carries the seat, 1, and the window turns it into the player's id: 502 is 0x01F6,
  // sent as F6 01 00 00 after the table number.
  window.AnswerKick(true, 1);
  EXPECT_EQ(SentHex(), "9F 1B 02 00 F6 01 00 00");
  window.hoveredSeat = 2;
  // Cleared so that the text of the first kick cannot pass for a new question.
  question.text.clear();
  window.RightMouseDown({}, 0, 0);
  EXPECT_TRUE(question.text.empty()) << "an unknown player is not kicked";

  // The host closes: 159/22; the lobby shows again.
  window.CloseTable();
  EXPECT_EQ(SentHex(), "9F 16 02 00");
  EXPECT_TRUE(lobby.visible);
}

TEST_F(SharkRaceLobbyTest, AGuestReadiesAndTheServerClosesSilently) {
  TMox_SharkRaceMenu& lobby = Lobby(SharkRaceListBody());
  const TSharkRaceTableFields table{.number = 5, .hostId = kHost, .players = 2, .limit = 2};
  // The own seat is listed as not ready, which decides what the button sends.
  lobby.HandleMessage(
      29, LobbyFields(SharkRaceSeatsBody(table, {{.playerId = kHost, .ready = 1}, {.playerId = kOwn}})));
  TMox_SmallMenu& window = *Mox_SmallMenu;
  EXPECT_FALSE(window.isHost);
  EXPECT_TRUE(window.ownNotReady);
  window.ReadyOrStart();
  // After the table number comes 1 while the own seat is not ready; once the server's list shows
  // it ready, the next press sends 2.
  EXPECT_EQ(SentHex(), "9F 17 05 00 01");
  lobby.HandleMessage(29, LobbyFields(SharkRaceSeatsBody(
                              table, {{.playerId = kHost, .ready = 1}, {.playerId = kOwn, .ready = 1}})));
  window.ReadyOrStart();
  EXPECT_EQ(SentHex(), "9F 17 05 00 02");

  // 35 for another table leaves it open; for this one it closes without a message.
  lobby.HandleMessage(35, LobbyFields(SharkRaceNumberBody(35, 4)));
  EXPECT_TRUE(window.visible);
  lobby.HandleMessage(35, LobbyFields(SharkRaceNumberBody(35, 5)));
  EXPECT_FALSE(window.visible);
  EXPECT_EQ(SentHex(), "");
  // The mark must not outlast the silent close, because the guest's own close below has to send
  // its message.
  EXPECT_FALSE(window.closedByServer);
  // Opened again and closed by the guest: 159/26.
  lobby.HandleMessage(29, LobbyFields(SharkRaceSeatsBody(table, {{.playerId = kHost}, {.playerId = kOwn}})));
  window.CloseTable();
  // A guest leaves with 159/26 and no table number, whereas a host closes with 159/22 and the
  // number.
  EXPECT_EQ(SentHex(), "9F 1A");

  // 34 tells the opened table; 24 hides a shown lobby without its leave message.
  lobby.HandleMessage(34, LobbyFields(SharkRaceNumberBody(34, 3)));
  // The notice is put together from parts, with the table number 3 written as a Chinese numeral.
  EXPECT_EQ(notices.texts.back(), GB("你成功开启") + GB("第") + GB("三") + GB("桌"));
  lobby.HandleMessage(24, "");
  EXPECT_FALSE(lobby.visible);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(SharkRaceLobbyTest, TheRaceStartClosesBothWindowsWithoutMessages) {
  TTableGameLive live;
  TMox_SharkRaceMenu& lobby = Lobby(SharkRaceListBody());
  // Goes through the live interface instead of the lobby itself, so the forwarding is tested as
  // well.
  live.SharkRaceLobbyMessage(29, LobbyFields(SharkRaceSeatsBody({.number = 1, .hostId = kOwn, .limit = 2},
                                                                {{.playerId = kOwn}, {.playerId = kHost}})));
  EXPECT_TRUE(live.SharkRaceMenuShown());
  // The race has begun, so neither leaving the table nor leaving the lobby may be reported: both
  // windows close without 159/22 or 159/20.
  live.MarkSharkRaceLobbyStarted();
  EXPECT_FALSE(lobby.visible);
  EXPECT_FALSE(Mox_SmallMenu->visible);
  EXPECT_FALSE(live.SharkRaceMenuShown());
  EXPECT_EQ(SentHex(), "");

  // The player hides the lobby himself: the table window closes (as host: 159/22), then 159/20.
  lobby.HandleMessage(23, "");
  live.SharkRaceLobbyMessage(29, LobbyFields(SharkRaceSeatsBody({.number = 1, .hostId = kOwn, .limit = 2},
                                                                {{.playerId = kOwn}, {.playerId = kHost}})));
  lobby.Hide();
  // The order counts: the table is closed before the lobby is left. The bar separates two
  // messages.
  EXPECT_EQ(SentHex(), "9F 16 01 00 | 9F 14");
  // Leaving the scene with nothing shown sends nothing.
  live.CloseSharkRace();
  EXPECT_EQ(SentHex(), "");
}

}  // namespace
