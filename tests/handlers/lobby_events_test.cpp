// Message 50's cross-server lobby: the own role sits at a table and leaves it, persons take and leave
// seats, tables are created, listed and closed, persons from other servers get their scores and names,
// the ranking fills its window, servers' titles and arts are kept. Seat messages count only at a table
// 1..500 and for seats 1..16; counted lists are read as whole records, as many as the body holds.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "actors/persons/man.h"
#include "battle/events/cross_server_lobby.h"
#include "common/format.h"
#include "services/event_battle_services.h"
#include "support/event_record_writers.h"
#include "support/family_body.h"
#include "support/null_event_battle_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// Plays message 50's lobby sub-codes against the global table store and a set of recorded windows,
// then checks tables, seat entries, scene persons and journal lines together. Tables are found by
// their owner's id, and the seat messages act on the table number held by the own person, so most
// tests first list a table with 57 and sit down with 47. The store is global and is cleared around
// each test; otherwise a listed table would not land in record 1. The recorder's windows answer
// with the state that earlier calls left, so the order of messages matters.
constexpr int32_t kLobbyOwner = 9001;
constexpr int32_t kLobbyGuest = 9002;
constexpr int32_t kLobbyStranger = 9003;

// The lobby windows as calls and state: the seat window's entries, the lobby window's visibility.
class LobbyWindowRecorder : public TNullEventBattleServices {
 public:
  bool LobbyWindowExists() override { return lobbyWindow; }
  bool LobbyWindowVisible() override { return lobbyVisible; }
  void SetLobbyWindowVisible(bool visible) override {
    // The setter writes what the getter returns, so a later message meets the visibility that an
    // earlier one caused.
    lobbyVisible = visible;
    calls.push_back(visible ? "lobby shown" : "lobby hidden");
  }
  void RefreshLobbyList() override { calls.push_back("lobby refreshed"); }
  bool SeatWindowExists() override { return seatWindow; }
  void CreateSeatWindow() override {
    // Creating the window makes it exist from then on, which is how the tests see that a second
    // message makes no second window.
    seatWindow = true;
    calls.push_back("seats made");
  }
  void CloseSeatWindow() override {
    seatWindow = false;
    calls.push_back("seats closed");
  }
  void LoadSeatTable() override { calls.push_back("seats loaded"); }
  void RefreshSeats() override { calls.push_back("seats refreshed"); }
  // at() throws on a seat above 16, so a handler that lets a wrong seat number through fails the
  // test instead of reading past the array.
  TLobbySeatEntry SeatEntry(int32_t seat) override { return entries.at(static_cast<size_t>(seat)); }
  void SetSeatEntry(int32_t seat, const TLobbySeatEntry& entry) override {
    entries.at(static_cast<size_t>(seat)) = entry;
  }
  void SetSeatStatusRule(uint8_t rule) override { calls.push_back(Format("status rule %d", rule)); }
  bool RankingWindowExists() override { return rankingWindow; }
  void CreateRankingWindow() override {
    rankingWindow = true;
    calls.push_back("ranking made");
  }
  void ShowLobbyRanking(int32_t mode, int32_t limit) override {
    calls.push_back(Format("ranking %d %d", mode, limit));
  }
  void ShowRankingQueryResult(int32_t count, const std::string& records) override {
    calls.push_back(Format("query %d of %d bytes", count, static_cast<int32_t>(records.size())));
  }
  // Hands over the calls and leaves the list empty, so each comparison covers only what happened
  // since the one before.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  bool lobbyWindow = false;
  bool lobbyVisible = false;
  bool seatWindow = false;
  bool rankingWindow = false;
  // Indexed by the seat number itself, with place 0 unused. The table's Seats array counts from 0,
  // so seat 4 is entries[4] here and Seats[3] there.
  std::array<TLobbySeatEntry, 17> entries{};  // 1..16
  std::vector<std::string> calls;
};

class LobbyEventsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    // Cleared before the world starts and again after it ends, since the store belongs to no
    // fixture.
    CrossServerLobby.Clear();
    WorldHandlerTest::SetUp();
    h.TakeJournal();
  }
  void TearDown() override {
    WorldHandlerTest::TearDown();
    CrossServerLobby.Clear();
  }
  // The table of `owner` taken from the list into table 1 and the own role seated there by 47 (owner
  // and guest in places 1 and 2; place 2 closed by a stale flag, so that the window copies it).
  void SitAtTable(int32_t owner) {
    // The list message must come first: 47 only fills a table whose owner is already known. With
    // an empty store the record goes to table 1.
    ASSERT_TRUE(Send(50, TFamilyBody(57).Word(1).Raw(LobbyListRecord(owner, "boss", "game", 2, 16)).Bytes()));
    LobbyTableFixture table{.ownerId = owner, .ownerName = "boss", .gameName = "game", .playerCount = 3};
    // The own person is in place 3. A test that lets it leave has to name that seat.
    table.seats = {{owner, 1, 1, 0}, {kLobbyGuest, 1, 0, 1}, {WorldHandlerTest::kWorldOwnId, 1, 0, 0}};
    ASSERT_TRUE(Send(50, TFamilyBody(47).Raw(LobbyTableRecord(table)).Bytes()));
    // Sitting down makes calls and journal lines of its own; they are dropped so that callers see
    // only their own messages.
    windows.TakeCalls();
    h.TakeJournal();
  }
  // Body shared by the sub-codes that name a person and a seat: 48, 49, 52 and 60.
  static std::string SeatBody(uint8_t subCode, int32_t id, uint8_t seat) {
    return TFamilyBody(subCode).Long(id).Byte(seat).Bytes();
  }
  const TLobbyTable& TableOne() const { return CrossServerLobby.Table(1); }

  LobbyWindowRecorder windows;
  ScopedGlobal<TEventBattleServices> windowsScope{EventBattleServices, &windows};
};

TEST_F(LobbyEventsTest, SittingAtAKnownTableTakesItsRecordAndOpensTheSeatWindow) {
  // The lobby window exists and is shown, so hiding it on sitting down is a visible change.
  windows.lobbyWindow = windows.lobbyVisible = true;
  SitAtTable(kLobbyOwner);
  EXPECT_EQ(own->LobbyTable, 1);
  EXPECT_EQ(TableOne().PlayerCount, 3);
  EXPECT_EQ(+TableOne().Seats[2].PersonId, kWorldOwnId);
  EXPECT_FALSE(windows.lobbyVisible);
  EXPECT_TRUE(windows.seatWindow);
  EXPECT_EQ(windows.entries[2].Closed, 1) << "the closed flags reach the new window";

  // Sent again while the window is open: no second window, the seats loaded again.
  LobbyTableFixture table{.ownerId = kLobbyOwner, .playerCount = 4};
  // This table has no seats given, so the closed flag of place 2 goes back to 0 in the window. The
  // lobby is hidden once more, although it was hidden already.
  ASSERT_TRUE(Send(50, TFamilyBody(47).Raw(LobbyTableRecord(table)).Bytes()));
  EXPECT_EQ(windows.TakeCalls(),
            (std::vector<std::string>{"lobby hidden", "seats loaded", "seats refreshed"}));
  EXPECT_EQ(windows.entries[2].Closed, 0);

  // An owner without a table, a record cut short: nothing changes.
  table.ownerId = kLobbyStranger;
  // An unknown owner is accepted and ignored, while the cut record after it returns false. Both
  // leave the player count at the 4 stored just before.
  ASSERT_TRUE(Send(50, TFamilyBody(47).Raw(LobbyTableRecord(table)).Bytes()));
  EXPECT_FALSE(Send(50, TFamilyBody(47).Raw(LobbyTableRecord({.ownerId = kLobbyOwner})).Cut(1)));
  EXPECT_TRUE(windows.TakeCalls().empty());
  EXPECT_EQ(TableOne().PlayerCount, 4);
}

TEST_F(LobbyEventsTest, PersonsTakeAndLeaveSeatsOfTheCurrentTable) {
  SitAtTable(kLobbyOwner);
  Tqo_Man& guest = AddPerson(kLobbyStranger, "guestname");
  // Scores, rank and the name text are set on the scene person beforehand, because message 48
  // brings only an id and a seat; the rest of the window entry is taken from that person.
  guest.Wins = 5;
  guest.Losses = 2;
  guest.Rank = 9;
  guest.NameText = "farawayhost";
  ASSERT_TRUE(Send(50, SeatBody(48, kLobbyStranger, 4)));
  EXPECT_EQ(+TableOne().Seats[3].PersonId, kLobbyStranger);
  // A new arrival starts in camp 1.
  EXPECT_EQ(TableOne().Seats[3].Camp, 1);
  EXPECT_EQ(windows.entries[4].Name, "guestname");
  EXPECT_EQ(windows.entries[4].Wins, 5);
  EXPECT_EQ(windows.entries[4].Rank, 9);
  EXPECT_EQ(windows.entries[4].ServerName, "farawa") << "the home server name as plates cut it";
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker guestname" + GB("加入了此桌")});

  // Id 0 still confirms the place: sub-codes 60 and 50 go by the seat number, not by the person.
  ASSERT_TRUE(Send(50, TFamilyBody(60).Long(0).Byte(4).Bytes()));
  EXPECT_EQ(TableOne().Seats[3].Confirmed, 1);
  ASSERT_TRUE(Send(50, TFamilyBody(50).Long(0).Byte(4).Byte(2).Bytes()));
  EXPECT_EQ(TableOne().Seats[3].Camp, 2);
  EXPECT_FALSE(Send(50, TFamilyBody(50).Long(0).Byte(4).Bytes())) << "a body without its camp";
  EXPECT_EQ(TableOne().Seats[3].Camp, 2);

  // Kind 2 closes the place, 1 opens it, 3 changes nothing.
  for (const auto& [kind, closed] : {std::pair{2, 1}, {3, 1}, {1, 0}, {2, 1}}) {
    ASSERT_TRUE(Send(50, TFamilyBody(51).Byte(4).Byte(kind).Bytes()));
    EXPECT_EQ(TableOne().Seats[3].Closed, closed) << kind;
    EXPECT_EQ(windows.entries[4].Closed, closed) << kind;
  }

  ASSERT_TRUE(Send(50, SeatBody(49, kLobbyStranger, 4)));
  EXPECT_EQ(+TableOne().Seats[3].PersonId, 0);
  EXPECT_EQ(TableOne().Seats[3].Confirmed, 0);
  // The camp was 2, so this 1 shows that leaving puts it back to its starting value along with the
  // person and the confirmation.
  EXPECT_EQ(TableOne().Seats[3].Camp, 1);
  EXPECT_EQ(windows.entries[4].Name, "");
  EXPECT_EQ(windows.entries[4].Closed, 1) << "the closed flag stays";
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker guestname" + GB("已离开此桌")});
  // Somebody else's leaving does not take the own person from the table.
  EXPECT_EQ(own->LobbyTable, 1);

  ASSERT_TRUE(Send(50, TFamilyBody(53).Byte(12).Bytes()));
  EXPECT_EQ(TableOne().StatusRule, 12);
  EXPECT_EQ(windows.TakeCalls(), std::vector<std::string>{"status rule 12"});
}

TEST_F(LobbyEventsTest, SeatsOutsideOneToSixteenAndRolesAtNoTableChangeNothing) {
  SitAtTable(kLobbyOwner);
  // Whole records are copied and compared byte by byte below, so a change in any field shows, not
  // only in the seats. Table 2 is watched as well, in case a wrong seat number reached beyond the
  // current table.
  const TLobbyTable before = TableOne();
  const TLobbyTable secondBefore = CrossServerLobby.Table(2);
  for (const std::string& body :
       {SeatBody(48, kLobbyGuest, 0), SeatBody(48, kLobbyGuest, 17), SeatBody(49, kLobbyGuest, 255),
        SeatBody(52, kLobbyGuest, 17), SeatBody(60, 0, 0), TFamilyBody(51).Byte(17).Byte(1).Bytes(),
        TFamilyBody(50).Long(0).Byte(200).Byte(1).Bytes()}) {
    // Seats out of range are dropped without error: the send still returns true.
    ASSERT_TRUE(Send(50, body));
  }
  EXPECT_EQ(std::memcmp(&before, &TableOne(), sizeof before), 0);
  EXPECT_EQ(std::memcmp(&secondBefore, &CrossServerLobby.Table(2), sizeof before), 0);

  // Without a table (0) or with a number past 500 every seat message is dropped.
  for (const uint16_t table : {0, 501, 65535}) {
    own->LobbyTable = table;
    ASSERT_TRUE(Send(50, SeatBody(48, kLobbyGuest, 1)));
    ASSERT_TRUE(Send(50, TFamilyBody(53).Byte(12).Bytes()));
  }
  EXPECT_EQ(std::memcmp(&before, &TableOne(), sizeof before), 0);
  EXPECT_TRUE(windows.TakeCalls().empty());
  EXPECT_TRUE(h.TakeJournal().empty());
}

TEST_F(LobbyEventsTest, LeavingOrBeingSentAwayClosesTheOwnSeatAndTheCreatorClosesTheFreedPlace) {
  windows.lobbyWindow = true;
  // The own person is the table's owner here, and that is what makes it ask for the freed place to
  // be closed.
  SitAtTable(kWorldOwnId);
  // Sitting down copied the closed flag into this entry, so it is opened by hand; a closed place
  // would give no request. The name is set as well, because the guest is not in the scene and the
  // ticker text takes it from the entry.
  windows.entries[2] = {.Name = "guest", .Closed = 0};
  ASSERT_TRUE(Send(50, SeatBody(52, kLobbyGuest, 2)));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker guest" + GB("已被逐出此桌")});
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 24 02 02"});
  // A place already closed is not asked for again.
  windows.entries[5] = {.Name = "other", .Closed = 1};
  // The same sending away with the entry already closed: the queue stays empty.
  ASSERT_TRUE(Send(50, SeatBody(52, kLobbyGuest, 5)));
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(own->LobbyTable, 1);
  windows.TakeCalls();

  // Seat 3 is the own one. Leaving it resets the table number, closes the seat window and brings
  // the lobby back with a fresh list, in that order.
  ASSERT_TRUE(Send(50, SeatBody(49, kWorldOwnId, 3)));
  EXPECT_EQ(own->LobbyTable, 0);
  EXPECT_EQ(windows.TakeCalls(),
            (std::vector<std::string>{"seats closed", "lobby shown", "lobby refreshed"}));
  EXPECT_FALSE(Send(50, TFamilyBody(49).Long(kWorldOwnId).Bytes()));
}

TEST_F(LobbyEventsTest, ATableIsCreatedInTheFirstFreeRecordUnlessAllAreTaken) {
  AddPerson(kLobbyOwner, "maker");
  windows.lobbyWindow = windows.lobbyVisible = true;
  // Nineteen characters, of which the game name keeps the first 16, "0123456789abcdef".
  const std::string name = "0123456789abcdefXYZ";
  ASSERT_TRUE(Send(50, TFamilyBody(54).Long(kLobbyOwner).Byte(1).Text(name).Bytes()));
  EXPECT_EQ(+TableOne().OwnerId, kLobbyOwner);
  EXPECT_EQ(TableOne().GameName.str(), name.substr(0, 16));
  // The message carries no owner name; it comes from the person in the scene. That is why an owner
  // who is not there gets no table, as tested below.
  EXPECT_EQ(TableOne().OwnerName.str(), "maker");
  EXPECT_EQ(TableOne().PlayerCount, 1);
  EXPECT_EQ(TableOne().PlayerLimit, 16);
  EXPECT_EQ(+TableOne().Seats[0].PersonId, kLobbyOwner);
  EXPECT_EQ(TableOne().Seats[0].Camp, 1);
  EXPECT_EQ(windows.TakeCalls(), std::vector<std::string>{"lobby refreshed"});

  // A result byte of 2 reports the failure, and the body needs no name for it. A result of 1
  // creates the table.
  ASSERT_TRUE(Send(50, TFamilyBody(54).Long(kLobbyOwner).Byte(2).Bytes()));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("创立游戏失败...")});
  ASSERT_TRUE(Send(50, TFamilyBody(54).Long(kLobbyStranger).Byte(1).Text("x").Bytes()));
  EXPECT_EQ(+CrossServerLobby.Table(2).OwnerId, 0) << "an owner not in the scene";

  // A record is free while its owner id is 0, so any other id marks it taken. Table 1 is held by
  // the table created above.
  for (int32_t table = 2; table <= TCrossServerLobby::kTables; ++table)
    CrossServerLobby.Table(table).OwnerId = 1;
  ASSERT_TRUE(Send(50, TFamilyBody(54).Long(kLobbyOwner).Byte(1).Text("full").Bytes()));
  // With no free record the message is accepted but leaves no trace: no list refresh and no
  // failure text, which belongs to result 2 alone.
  EXPECT_TRUE(windows.TakeCalls().empty());
  EXPECT_TRUE(h.TakeJournal().empty());
}

TEST_F(LobbyEventsTest, ClosingTheCurrentTableTellsWhoClosedItAndShowsTheLobbyAgain) {
  windows.lobbyWindow = true;
  // The closing text names the owner only when that person is in the scene; the second part of the
  // test does without it.
  AddPerson(kLobbyOwner, "boss");
  SitAtTable(kLobbyOwner);
  ASSERT_TRUE(Send(50, TFamilyBody(55).Long(kLobbyOwner).Bytes()));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker boss-boss" + GB("关闭了此桌或战役已开始")});
  EXPECT_EQ(windows.TakeCalls(),
            (std::vector<std::string>{"seats closed", "lobby shown", "lobby refreshed"}));
  EXPECT_EQ(own->LobbyTable, 0);
  EXPECT_EQ(+TableOne().OwnerId, 0);

  // The owner has left the scene.
  CrossServerLobby.Clear();
  SitAtTable(kLobbyStranger);
  ASSERT_TRUE(Send(50, TFamilyBody(55).Long(kLobbyStranger).Bytes()));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("此战役已关闭")});

  // Another table is only cleared.
  CrossServerLobby.Clear();
  SitAtTable(kLobbyOwner);
  // Table 1 is taken, so the guest's table goes to record 2 while the own person stays at table 1.
  ASSERT_TRUE(Send(50, TFamilyBody(57).Word(1).Raw(LobbyListRecord(kLobbyGuest, "g", "h", 1, 8)).Bytes()));
  ASSERT_TRUE(Send(50, TFamilyBody(55).Long(kLobbyGuest).Bytes()));
  EXPECT_EQ(+CrossServerLobby.Table(2).OwnerId, 0);
  EXPECT_EQ(own->LobbyTable, 1);
  EXPECT_TRUE(h.TakeJournal().empty());
  // Free records hold owner id 0, so a plain search for 0 would find one of them; the message must
  // stop before that.
  ASSERT_TRUE(Send(50, TFamilyBody(55).Long(0).Bytes()));
  EXPECT_EQ(own->LobbyTable, 1) << "owner 0 names no table";
}

TEST_F(LobbyEventsTest, ListsTakeWholeRecordsIntoFreeTablesAndCountsAreBoundByTheBody) {
  const std::string record = LobbyListRecord(kLobbyOwner, "owner-name-that-is-long", "g", 3, 8);
  // The same owner twice gives two tables; a count past the body reads the whole records only.
  ASSERT_TRUE(Send(50, TFamilyBody(57).Word(500).Raw(record + record + record.substr(0, 20)).Bytes()));
  EXPECT_EQ(+TableOne().OwnerId, kLobbyOwner);
  EXPECT_EQ(+CrossServerLobby.Table(2).OwnerId, kLobbyOwner);
  EXPECT_EQ(+CrossServerLobby.Table(3).OwnerId, 0);
  // Fifteen characters of the longer name are kept.
  EXPECT_EQ(TableOne().OwnerName.str(), "owner-name-that");
  EXPECT_EQ(TableOne().PlayerLimit, 8);

  // Scores and person data reach the persons of the scene; a server number outside 1..200 is kept out.
  Tqo_Man& guest = AddPerson(kLobbyGuest, "guest");
  // The count is 3 with two records in the body. The stranger is not in the scene, so that record
  // is read and passed over.
  ASSERT_TRUE(Send(50, TFamilyBody(56)
                           .Word(3)
                           .Raw(LobbyPersonRecord(kLobbyGuest, 4, 5, 6, 77, "farname"))
                           .Raw(LobbyPersonRecord(kLobbyStranger, 1, 1, 1, 1, "x"))
                           .Bytes()));
  EXPECT_EQ(guest.Wins, 4);
  EXPECT_EQ(guest.Losses, 5);
  EXPECT_EQ(guest.Rank, 6);
  EXPECT_EQ(guest.TitleTableIndex, 77);
  EXPECT_EQ(guest.NameText, "farname");
  ASSERT_TRUE(
      Send(50, TFamilyBody(56).Word(1).Raw(LobbyPersonRecord(kLobbyGuest, 1, 1, 1, 201, "b")).Bytes()));
  // 201 is just past the range, so the 77 stored before remains.
  EXPECT_EQ(guest.TitleTableIndex, 77);
  // A score record cut short at the end is read as far as it goes, its missing bytes as zero.
  ASSERT_TRUE(Send(50, TFamilyBody(58)
                           .Raw(LobbyScoreRecord(kLobbyGuest, 10, 11, 12))
                           .Raw(LobbyScoreRecord(kLobbyGuest, 20, 0x10021, 22).substr(0, 10))
                           .Bytes()));
  // The second record is cut to ten bytes and overwrites the first one's values. Of the losses
  // 0x10021 only the low 16 bits, 0x21, come through, and the rank, which lies past the cut,
  // becomes 0 instead of keeping 12.
  EXPECT_EQ(guest.Wins, 20);
  EXPECT_EQ(guest.Losses, 0x21);
  EXPECT_EQ(guest.Rank, 0);

  // Counts and player limits of a listed table.
  windows.lobbyWindow = windows.lobbyVisible = true;
  ASSERT_TRUE(Send(50, TFamilyBody(65).Long(kLobbyOwner).Byte(5).Byte(6).Bytes()));
  // Two tables have this owner; the change reaches the first one found.
  EXPECT_EQ(TableOne().PlayerCount, 5);
  EXPECT_EQ(TableOne().PlayerLimit, 6);
  EXPECT_EQ(windows.TakeCalls(), std::vector<std::string>{"lobby refreshed"});
}

TEST_F(LobbyEventsTest, TheRankingIsShownInFullFromTwoHundredRecords) {
  // The claimed count and the number of records are set apart, so a body can promise more than it
  // holds.
  const auto ranking = [](uint8_t subCode, uint16_t claimed, int32_t records) {
    TFamilyBody body(subCode);
    body.Word(claimed);
    for (int32_t i = 1; i <= records; ++i) body.Raw(LobbyRankingRecord(i, Format("p%d", i)));
    return body.Bytes();
  };
  ASSERT_TRUE(Send(50, ranking(59, 150, 150)));
  // Mode 0 with limit 100 is the short form. It limits what is shown, not what is kept: record 150
  // is stored too. The window is made here once and found again by the later messages.
  EXPECT_EQ(windows.TakeCalls(), (std::vector<std::string>{"ranking made", "ranking 0 100"}));
  EXPECT_EQ(CrossServerLobby.RankingRecord(150).PlayerName.str(), "p150");
  ASSERT_TRUE(Send(50, ranking(59, 200, 200)));
  EXPECT_EQ(windows.TakeCalls(), std::vector<std::string>{"ranking 1 1000"});
  // A count of 300 with 3 records: three kept, the others cleared, the short form shown.
  ASSERT_TRUE(Send(50, ranking(59, 300, 3) + "partial"));
  EXPECT_EQ(windows.TakeCalls(), std::vector<std::string>{"ranking 0 100"});
  EXPECT_EQ(+CrossServerLobby.RankingRecord(3).Present, 3);
  // Record 4 was filled by the list of 200 before, so its 0 shows that a shorter list clears what
  // lies behind it.
  EXPECT_EQ(+CrossServerLobby.RankingRecord(4).Present, 0);

  ASSERT_TRUE(Send(50, ranking(68, 9, 2)));
  // Two records of 59 bytes make 118. The claimed 9 is brought down to what the body holds before
  // the window gets it.
  EXPECT_EQ(windows.TakeCalls(), std::vector<std::string>{"query 2 of 118 bytes"});
  EXPECT_FALSE(Send(50, TFamilyBody(68).Byte(1).Bytes()));
}

TEST_F(LobbyEventsTest, ServersKeepTheirTitlesFromOneHundredAndOneAndTheirSelfMadeArts) {
  TFamilyBody titles(63);
  // The first word is the server. Titles carry no number of their own: their place in the list
  // gives it, starting at 101.
  titles.Word(7).Word(0);
  for (int32_t i = 0; i < 45; ++i) titles.Raw(ServerTitleRecord(Format("t%d", i)));
  ASSERT_TRUE(Send(50, titles.Bytes()));
  EXPECT_EQ(CrossServerLobby.ServerTitle(7, 101), "t0");
  // Title i gets number 101 + i, so t38 is number 139 and the last one kept; t39 to t44 are
  // dropped.
  EXPECT_EQ(CrossServerLobby.ServerTitle(7, 139), "t38") << "39 titles at most";
  EXPECT_EQ(CrossServerLobby.ServerTitle(7, 100), "");
  // One below and one above the range of servers. The message is accepted and nothing is kept.
  for (const uint16_t server : {0, 201}) {
    ASSERT_TRUE(Send(50, TFamilyBody(63).Word(server).Word(0).Raw(ServerTitleRecord("no")).Bytes()));
    EXPECT_EQ(CrossServerLobby.ServerTitle(server, 101), "");
  }

  // Arts do bring their own number, so their order does not matter. The four records test both
  // ends of the range 10001..12400 and the number just outside each.
  ASSERT_TRUE(Send(50, TFamilyBody(64)
                           .Word(7)
                           .Word(0)
                           .Raw(ServerArtRecord(10001, "first"))
                           .Raw(ServerArtRecord(10000, "below"))
                           .Raw(ServerArtRecord(12400, "last"))
                           .Raw(ServerArtRecord(12401, "above"))
                           .Bytes()));
  ASSERT_NE(CrossServerLobby.ServerArt(7, 10001), nullptr);
  EXPECT_EQ(CrossServerLobby.ServerArt(7, 10001)->Name.str(), "first");
  EXPECT_EQ(CrossServerLobby.ServerArt(7, 12400)->Name.str(), "last");
  EXPECT_EQ(CrossServerLobby.ServerArt(7, 10000), nullptr);
  EXPECT_EQ(CrossServerLobby.ServerArt(7, 12401), nullptr);
  EXPECT_FALSE(Send(50, TFamilyBody(64).Byte(7).Bytes()));
  // Title and art records cut short at the end are read as far as they go.
  ASSERT_TRUE(Send(50, TFamilyBody(63).Word(8).Word(0).Raw(ServerTitleRecord("abc").substr(0, 3)).Bytes()));
  // The title still has its three characters: "ab" arrived, and the missing third is read as zero.
  // The explicit length keeps that zero in the expected string.
  EXPECT_EQ(CrossServerLobby.ServerTitle(8, 101), std::string("ab\0", 3));
  ASSERT_TRUE(
      Send(50, TFamilyBody(64).Word(8).Word(0).Raw(ServerArtRecord(10002, "cut").substr(0, 9)).Bytes()));
  // Nine bytes are enough for the number, so the art is stored under it, with an empty name.
  ASSERT_NE(CrossServerLobby.ServerArt(8, 10002), nullptr);
  EXPECT_EQ(CrossServerLobby.ServerArt(8, 10002)->Name.str(), "");
}

}  // namespace
