// The cross-server battle lobby: tables, seats, rankings and per-server titles (message 50, sub-codes
// 47-61, 63-65, 68). The data lives in CrossServerLobby and on the persons; the windows are reached
// through EventBattleServices. A seat message counts only while the own role sits at a table 1..500 and
// for a seat 1..16; lists are read as whole records, as many as the body holds.
#include <algorithm>
#include <string>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/events/cross_server_lobby.h"
#include "battle/events/cross_server_rows.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "handlers/event_records.h"
#include "handlers/server_event_rows.h"
#include "services/event_battle_services.h"
#include "services/ticker.h"
#include "shell/stage_unit_services.h"
#include "ui/cursor.h"

namespace {

constexpr size_t kLobbyPersonRecord = 34;
constexpr size_t kLobbyScoreRecord = 14;
constexpr size_t kLobbyRankingRecord = sizeof(TLobbyRankingRecord);

TEventBattleServices* LobbyWindows() {
  return EventBattleServices;
}

// The table the own role sits at, 0 when none or outside 1..500.
int32_t CurrentLobbyTable() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && TCrossServerLobby::IsTableNumber(own->LobbyTable) ? own->LobbyTable : 0;
}

// The seat of the current table, null unless the role sits at a table and the seat is 1..16.
TLobbySeat* CurrentLobbySeat(int32_t seat) {
  const int32_t table = CurrentLobbyTable();
  if (table == 0 || !TCrossServerLobby::IsSeat(seat)) return nullptr;
  return &CrossServerLobby.Table(table).Seat(seat);
}

void ShowLobbyListAgain() {
  TEventBattleServices* windows = LobbyWindows();
  if (windows == nullptr || !windows->LobbyWindowExists()) return;
  windows->SetLobbyWindowVisible(true);
  windows->RefreshLobbyList();
}

void RefreshVisibleLobbyList() {
  TEventBattleServices* windows = LobbyWindows();
  if (windows != nullptr && windows->LobbyWindowExists() && windows->LobbyWindowVisible())
    windows->RefreshLobbyList();
}

// The own role leaves its table: the seat window closed, no current table, the lobby shown again.
void CloseOwnLobbySeat() {
  TEventBattleServices* windows = LobbyWindows();
  if (windows != nullptr && windows->SeatWindowExists()) windows->CloseSeatWindow();
  if (Tqo_Man* own = OwnPersonOrNull()) own->LobbyTable = 0;
  ShowLobbyListAgain();
}

void CopyLobbyClosedFlags(TEventBattleServices& windows, const TLobbyTable& table) {
  for (int32_t seat = 1; seat <= TLobbyTable::kSeats; ++seat) {
    TLobbySeatEntry entry = windows.SeatEntry(seat);
    entry.Closed = table.Seats[seat - 1].Closed;
    windows.SetSeatEntry(seat, entry);
  }
}

// 47: the own role sits at a table; the record replaces the table of the same owner.
void LobbySitAtTable(TBodyReader& reader) {
  TLobbyTable received;
  const std::string bytes = reader.Named("table").Bytes(sizeof received);
  std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(&received));
  const int32_t number = CrossServerLobby.FindTableOfOwner(received.OwnerId);
  if (number == 0) return;
  if (Tqo_Man* own = OwnPersonOrNull()) own->LobbyTable = static_cast<uint16_t>(number);
  CrossServerLobby.Table(number) = received;
  TEventBattleServices* windows = LobbyWindows();
  if (windows == nullptr) return;
  if (windows->SeatWindowExists()) CopyLobbyClosedFlags(*windows, received);
  if (windows->LobbyWindowExists()) windows->SetLobbyWindowVisible(false);
  if (!windows->SeatWindowExists()) {
    if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
    windows->CreateSeatWindow();
    CopyLobbyClosedFlags(*windows, received);
  }
  windows->LoadSeatTable();
  windows->RefreshSeats();
}

// 48: a person sat down.
void LobbySeatTaken(TBodyReader& reader) {
  const int32_t id = reader.Named("person").Long();
  const uint8_t seatNumber = reader.Named("seat").Byte();
  TLobbySeat* seat = CurrentLobbySeat(seatNumber);
  if (seat == nullptr) return;
  seat->PersonId = id;
  seat->Camp = 1;
  const Tqo_Man* person = CrossServerPerson(id);
  TEventBattleServices* windows = LobbyWindows();
  if (person == nullptr || windows == nullptr || !windows->SeatWindowExists()) return;
  const std::string name = person->GetName();
  PostTicker(name + GB("加入了此桌"));
  TLobbySeatEntry entry = windows->SeatEntry(seatNumber);
  entry.Name = name;
  entry.Wins = person->Wins;
  entry.Losses = person->Losses;
  entry.Rank = person->Rank;
  entry.ServerName = TruncateRoleName(person->NameText);
  windows->SetSeatEntry(seatNumber, entry);
}

// 49 and 52: a person left or was sent away. The seat is cleared; the window's entry names the person
// in the notice and is cleared (its camp mark stays). Returns the entry as it was.
TLobbySeatEntry LobbySeatCleared(int32_t seatNumber, const std::string& notice) {
  TLobbySeat& seat = *CurrentLobbySeat(seatNumber);
  seat.PersonId = 0;
  seat.Camp = 1;
  seat.Confirmed = 0;
  TEventBattleServices* windows = LobbyWindows();
  if (windows == nullptr || !windows->SeatWindowExists()) return {};
  const TLobbySeatEntry before = windows->SeatEntry(seatNumber);
  PostTicker(before.Name + notice);
  TLobbySeatEntry cleared;
  cleared.Closed = before.Closed;
  windows->SetSeatEntry(seatNumber, cleared);
  return before;
}

void LobbySeatLeft(TBodyReader& reader) {
  const int32_t id = reader.Named("person").Long();
  const uint8_t seat = reader.Named("seat").Byte();
  if (CurrentLobbySeat(seat) == nullptr) return;
  LobbySeatCleared(seat, GB("已离开此桌"));
  if (id == CrossServerOwnId()) CloseOwnLobbySeat();
}

void LobbySeatSentAway(TBodyReader& reader) {
  const int32_t id = reader.Named("person").Long();
  const uint8_t seat = reader.Named("seat").Byte();
  if (CurrentLobbySeat(seat) == nullptr) return;
  const TLobbyTable& table = CrossServerLobby.Table(CurrentLobbyTable());
  TEventBattleServices* windows = LobbyWindows();
  const bool windowShown = windows != nullptr && windows->SeatWindowExists();
  const TLobbySeatEntry before = LobbySeatCleared(seat, GB("已被逐出此桌"));
  // In the creator's client a place not yet closed is closed at once, so nobody takes it again.
  if (windowShown && table.OwnerId == CrossServerOwnId() && before.Closed == 0)
    QueueCrossServerRequest(36, std::string{2, static_cast<char>(seat)});
  if (id == CrossServerOwnId()) CloseOwnLobbySeat();
}

// 50: a place's camp (1 or 2).
void LobbySeatCamp(TBodyReader& reader) {
  reader.Named("person").Long();
  const uint8_t seatNumber = reader.Named("seat").Byte();
  const uint8_t camp = reader.Named("camp").Byte();
  if (TLobbySeat* seat = CurrentLobbySeat(seatNumber)) seat->Camp = camp;
}

// 51: a place opened (1) or closed (2) by the creator; other kinds change nothing.
void LobbySeatClosed(TBodyReader& reader) {
  const uint8_t seatNumber = reader.Named("seat").Byte();
  const uint8_t kind = reader.Named("kind").Byte();
  TLobbySeat* seat = CurrentLobbySeat(seatNumber);
  if (seat == nullptr || (kind != 1 && kind != 2)) return;
  seat->Closed = static_cast<uint8_t>(kind - 1);
  TEventBattleServices* windows = LobbyWindows();
  if (windows == nullptr || !windows->SeatWindowExists()) return;
  TLobbySeatEntry entry = windows->SeatEntry(seatNumber);
  entry.Closed = seat->Closed;
  windows->SetSeatEntry(seatNumber, entry);
}

// 53: the current table's status rule.
void LobbyStatusRule(TBodyReader& reader) {
  const uint8_t rule = reader.Named("status rule").Byte();
  const int32_t table = CurrentLobbyTable();
  if (table == 0) return;
  CrossServerLobby.Table(table).StatusRule = rule;
  TEventBattleServices* windows = LobbyWindows();
  if (windows != nullptr && windows->SeatWindowExists()) windows->SetSeatStatusRule(rule);
}

// 54: a table was created; the owner takes seat 1 of the first free record.
void LobbyTableCreated(TBodyReader& reader) {
  const int32_t ownerId = reader.Named("owner").Long();
  const uint8_t result = reader.Named("result").Byte();
  const std::string gameName = reader.Rest();
  if (result == 2) {
    PostTicker(GB("创立游戏失败..."));
    return;
  }
  const Tqo_Man* owner = CrossServerPerson(ownerId);
  if (result != 1 || owner == nullptr) return;
  const int32_t number = CrossServerLobby.FirstFreeTable();
  if (number == 0) return;
  // A free record may hold a listed table without owner: it is made afresh.
  CrossServerLobby.ClearTable(number);
  TLobbyTable& table = CrossServerLobby.Table(number);
  table.OwnerId = ownerId;
  table.GameName.assign(CutToWholeCharacters(gameName, 16));
  table.PlayerLimit = TLobbyTable::kSeats;
  table.PlayerCount = 1;
  table.OwnerName.assign(CutToWholeCharacters(owner->GetName(), 15));
  table.Seat(1).PersonId = ownerId;
  table.Seat(1).Camp = 1;
  RefreshVisibleLobbyList();
}

// 55: a table was closed (or its battle began).
void LobbyTableClosed(TBodyReader& reader) {
  const int32_t ownerId = reader.Named("owner").Long();
  const int32_t number = CrossServerLobby.FindTableOfOwner(ownerId);
  if (number == 0) return;
  if (number != CurrentLobbyTable()) {
    CrossServerLobby.ClearTable(number);
    return;
  }
  if (const Tqo_Man* owner = CrossServerPerson(ownerId)) {
    const std::string head = CrossServerLobby.Table(number).OwnerName.str() + "-";
    PostTicker(CutToWholeCharacters(head, 16) + owner->GetName() + GB("关闭了此桌或战役已开始"));
  } else {
    PostTicker(GB("此战役已关闭"));
  }
  TEventBattleServices* windows = LobbyWindows();
  if (windows != nullptr && windows->SeatWindowExists()) windows->CloseSeatWindow();
  CrossServerLobby.ClearTable(number);
  if (Tqo_Man* own = OwnPersonOrNull()) own->LobbyTable = 0;
  ShowLobbyListAgain();
}

// The whole records a count announces, no more than the body holds.
size_t LobbyRecordCount(TBodyReader& reader, size_t recordSize) {
  const uint16_t count = reader.Named("count").Word();
  return std::min<size_t>(count, reader.Remaining() / recordSize);
}

// 56: wins, losses, rank, origin server and name text of persons from other servers.
void LobbyPersonData(TBodyReader& reader) {
  const size_t count = LobbyRecordCount(reader, kLobbyPersonRecord);
  for (size_t i = 0; i < count; ++i) {
    const int32_t id = reader.Long();
    const int32_t wins = reader.Long();
    const int32_t losses = reader.Long();
    const int32_t rank = reader.Long();
    const uint16_t server = reader.Word();
    const std::string nameField = reader.Bytes(16);
    Tqo_Man* person = CrossServerPerson(id);
    if (person == nullptr) continue;
    person->Wins = wins;
    person->Losses = losses;
    person->Rank = rank;
    if (TCrossServerLobby::IsServer(server)) person->TitleTableIndex = server;
    const size_t length = std::min<size_t>(static_cast<uint8_t>(nameField[0]), 15);
    person->NameText = nameField.substr(1, length);
  }
}

// 57: the table list; each record takes the first free table.
void LobbyTableList(TBodyReader& reader) {
  const size_t count = LobbyRecordCount(reader, TCrossServerLobby::kTableListRecord);
  for (size_t i = 0; i < count; ++i)
    CrossServerLobby.ListTable(reader.Bytes(TCrossServerLobby::kTableListRecord));
}

// 58: wins, losses and rank of persons in the scene.
void LobbyScores(TBodyReader& reader) {
  ReadPaddedRecords(reader, kLobbyScoreRecord, [](TBodyReader& record) {
    const int32_t id = record.Long();
    const int32_t wins = record.Long();
    const int32_t losses = record.Long();
    const uint16_t rank = record.Word();
    if (Tqo_Man* person = CrossServerPerson(id)) {
      person->Wins = wins;
      person->Losses = losses;
      person->Rank = rank;
    }
  });
}

// The run of records that fills the rest of the body, a last record cut short padded with zeros.
std::string LobbyPaddedRun(TBodyReader& reader, size_t recordSize) {
  std::string run = reader.Rest();
  if (run.size() % recordSize != 0) run.resize(run.size() + recordSize - run.size() % recordSize, '\0');
  return run;
}

void EnsureLobbyRankingWindow(TEventBattleServices& windows) {
  if (!windows.RankingWindowExists()) windows.CreateRankingWindow();
}

// 59: the ranking, shown in full (mode 1, 1000 places) from 200 records on, else the first 100.
void LobbyRanking(TBodyReader& reader) {
  const size_t count = LobbyRecordCount(reader, kLobbyRankingRecord);
  const int32_t stored = CrossServerLobby.StoreRanking(reader.Bytes(count * kLobbyRankingRecord));
  TEventBattleServices* windows = LobbyWindows();
  if (windows == nullptr) return;
  EnsureLobbyRankingWindow(*windows);
  if (stored > 199) {
    windows->ShowLobbyRanking(1, TCrossServerLobby::kRankingRecords);
  } else {
    windows->ShowLobbyRanking(0, 100);
  }
}

// 60 and 61: a seat confirmed or not.
template <uint8_t Confirmed>
void LobbySeatConfirmed(TBodyReader& reader) {
  reader.Named("person").Long();
  const uint8_t seatNumber = reader.Named("seat").Byte();
  if (TLobbySeat* seat = CurrentLobbySeat(seatNumber)) seat->Confirmed = Confirmed;
}

// 63: a server's title texts from title 101 on.
void LobbyServerTitles(TBodyReader& reader) {
  const uint16_t server = reader.Named("server").Word();
  reader.Named("spare").Word();
  CrossServerLobby.StoreServerTitles(server, LobbyPaddedRun(reader, TCrossServerLobby::kTitleRecord));
}

// 64: a server's self-made arts.
void LobbyServerArts(TBodyReader& reader) {
  const uint16_t server = reader.Named("server").Word();
  reader.Named("spare").Word();
  CrossServerLobby.StoreServerArts(server, LobbyPaddedRun(reader, sizeof(TServerArtRecord)));
}

// 65: a table's player count and limit.
void LobbyTableCounts(TBodyReader& reader) {
  const int32_t ownerId = reader.Named("owner").Long();
  const uint8_t count = reader.Named("player count").Byte();
  const uint8_t limit = reader.Named("player limit").Byte();
  const int32_t number = CrossServerLobby.FindTableOfOwner(ownerId);
  if (number == 0) return;
  CrossServerLobby.Table(number).PlayerCount = count;
  CrossServerLobby.Table(number).PlayerLimit = limit;
  RefreshVisibleLobbyList();
}

// 68: the answer to a ranking query, handed to the ranking window.
void LobbyRankingQuery(TBodyReader& reader) {
  const size_t count =
      std::min<size_t>(LobbyRecordCount(reader, kLobbyRankingRecord), TCrossServerLobby::kRankingRecords);
  const std::string records = reader.Bytes(count * kLobbyRankingRecord);
  TEventBattleServices* windows = LobbyWindows();
  if (windows == nullptr) return;
  EnsureLobbyRankingWindow(*windows);
  windows->ShowRankingQueryResult(static_cast<int32_t>(count), records);
}

constexpr TSubCodeRow kLobbyEventRows[] = {
    {47, "lobby table taken", 1, AfterSubCode<LobbySitAtTable>},
    {48, "lobby seat taken", 1, AfterSubCode<LobbySeatTaken>},
    {49, "lobby seat left", 1, AfterSubCode<LobbySeatLeft>},
    {50, "lobby seat camp", 1, AfterSubCode<LobbySeatCamp>},
    {51, "lobby seat closed", 1, AfterSubCode<LobbySeatClosed>},
    {52, "lobby seat sent away", 1, AfterSubCode<LobbySeatSentAway>},
    {53, "lobby status rule", 1, AfterSubCode<LobbyStatusRule>},
    {54, "lobby table created", 1, AfterSubCode<LobbyTableCreated>},
    {55, "lobby table closed", 1, AfterSubCode<LobbyTableClosed>},
    {56, "cross-server person data", 1, AfterSubCode<LobbyPersonData>},
    {57, "lobby table list", 1, AfterSubCode<LobbyTableList>},
    {58, "cross-server scores", 1, AfterSubCode<LobbyScores>},
    {59, "lobby ranking", 1, AfterSubCode<LobbyRanking>},
    {60, "lobby seat confirmed", 1, AfterSubCode<LobbySeatConfirmed<1>>},
    {61, "lobby seat unconfirmed", 1, AfterSubCode<LobbySeatConfirmed<0>>},
    {63, "server titles", 1, AfterSubCode<LobbyServerTitles>},
    {64, "server arts", 1, AfterSubCode<LobbyServerArts>},
    {65, "lobby table counts", 1, AfterSubCode<LobbyTableCounts>},
    {68, "lobby ranking query", 1, AfterSubCode<LobbyRankingQuery>},
};

}  // namespace

std::span<const TSubCodeRow> LobbyEventRows() {
  return kLobbyEventRows;
}
