// The cross-server battle lobby's shared data: the 500 game tables with their 16 seats, the ranking of
// the best players, and, per server of the cross-server host, its title texts and its self-made arts.
// The lobby windows (the table list, the seats of one table, the ranking) read it; the server's event
// messages fill it. One global object for the whole run (CrossServerLobby).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "common/short_string.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "lobby records are kept as they arrive");

#pragma pack(push, 1)
// A place at a table: person id (0 empty), camp (1 or 2; 1 again whenever a person sits down or leaves),
// confirmed flag (0 "未确认", 1 "已确认"), closed flag (1: the creator closed the place).
struct TLobbySeat {
  int32_t PersonId;
  uint8_t Camp;
  uint8_t Confirmed;
  uint8_t Closed;
};
// A game table as the server sends it; owner id 0 is a free record.
struct TLobbyTable {
  static constexpr int32_t kSeats = 16;
  uint8_t Reserved;
  uint8_t StatusRule;  // units: map size 0..2; tens: 0 "『一般状态』", 1 "『状态免除』"
  int32_t OwnerId;
  ShortString<15> OwnerName;
  ShortString<16> GameName;
  uint8_t PlayerCount;
  uint8_t PlayerLimit;
  TLobbySeat Seats[kSeats];  // seat s (1..16) at index s - 1

  TLobbySeat& Seat(int32_t seat) { return Seats[seat - 1]; }
};
// A record of the cross-server history: the history window reads the server and player names, the rank,
// wins and losses. A record whose first four bytes are 0 is empty.
struct TLobbyRankingRecord {
  int32_t Present;
  uint16_t Unused;
  ShortString<15> ServerName;
  int32_t Rank;
  ShortString<16> PlayerName;
  int32_t Wins;
  int32_t Losses;
  uint8_t Spare[8];
};
// A self-made art of a server: art number (10001..12400), seven attribute bytes, name.
struct TServerArtRecord {
  uint16_t ArtNumber;
  uint8_t Attributes[7];
  ShortString<14> Name;
};
#pragma pack(pop)
static_assert(sizeof(TLobbySeat) == 7);
static_assert(sizeof(TLobbyTable) == 153);
static_assert(offsetof(TLobbyTable, OwnerId) == 2 && offsetof(TLobbyTable, OwnerName) == 6);
static_assert(offsetof(TLobbyTable, GameName) == 22 && offsetof(TLobbyTable, PlayerCount) == 39);
static_assert(offsetof(TLobbyTable, Seats) == 41);  // seat s at 34 + 7 * s
static_assert(sizeof(TLobbyRankingRecord) == 59 && offsetof(TLobbyRankingRecord, ServerName) == 6);
static_assert(offsetof(TLobbyRankingRecord, Rank) == 22 && offsetof(TLobbyRankingRecord, PlayerName) == 26);
static_assert(offsetof(TLobbyRankingRecord, Wins) == 43 && offsetof(TLobbyRankingRecord, Losses) == 47);
static_assert(sizeof(TServerArtRecord) == 24);

class TCrossServerLobby {
 public:
  static constexpr int32_t kTables = 500;
  static constexpr int32_t kRankingRecords = 1000;
  static constexpr int32_t kServers = 200;
  static constexpr int32_t kTitles = 140;
  static constexpr int32_t kFirstServerTitle = 101;
  static constexpr int32_t kFirstServerArt = 10001;
  static constexpr int32_t kLastServerArt = 12400;
  static constexpr size_t kTableListRecord = 39;
  static constexpr size_t kTitleRecord = 9;

  static bool IsTableNumber(int32_t table) { return table >= 1 && table <= kTables; }
  static bool IsSeat(int32_t seat) { return seat >= 1 && seat <= TLobbyTable::kSeats; }
  static bool IsServer(int32_t server) { return server >= 1 && server <= kServers; }

  // Table 1..500 (the caller checks the number with IsTableNumber).
  TLobbyTable& Table(int32_t table) { return tables_[static_cast<size_t>(table - 1)]; }
  const TLobbyTable& Table(int32_t table) const { return tables_[static_cast<size_t>(table - 1)]; }
  // The first table 1..500 whose owner is `ownerId` (not 0); 0 when none.
  int32_t FindTableOfOwner(int32_t ownerId) const;
  // The first free table (owner id 0); 0 when all 500 are taken.
  int32_t FirstFreeTable() const;
  // The table's 153 bytes zeroed.
  void ClearTable(int32_t table);

  // A record of the table list (39 bytes: owner id, owner name of 16 bytes, game name of 17, player count
  // and limit) taken into the first free table, names cut to 15 and 16 bytes; false when none is free
  // (the record is dropped). Existing tables are not searched.
  bool ListTable(std::string_view record);

  // The ranking: every record cleared, then `records` (whole 59-byte records) stored from record 1, at
  // most 1000; the number stored.
  int32_t StoreRanking(std::string_view records);
  const TLobbyRankingRecord& RankingRecord(int32_t number) const {
    return ranking_[static_cast<size_t>(number - 1)];
  }

  // The title texts of a server (1..200): whole 9-byte records (a length byte and 8 bytes) from title
  // 101 on, at most 39; false for another server number (nothing stored).
  bool StoreServerTitles(int32_t server, std::string_view records);
  // Title 0..139 of a server; empty when unknown.
  std::string ServerTitle(int32_t server, int32_t title) const;
  // The self-made arts of a server (1..200): each whole 24-byte record whose art number lies in
  // 10001..12400 is stored whole under that number; the number stored.
  int32_t StoreServerArts(int32_t server, std::string_view records);
  // A server's art record, null when none is stored.
  const TServerArtRecord* ServerArt(int32_t server, int32_t artNumber) const;

  // Everything back to its start (a new run; tests).
  void Clear();

 private:
  std::array<TLobbyTable, kTables> tables_{};
  std::array<TLobbyRankingRecord, kRankingRecords> ranking_{};
  std::map<int32_t, std::array<std::string, kTitles>> titles_;
  std::map<int32_t, std::map<int32_t, TServerArtRecord>> arts_;
};

// The lobby data of the run (the stage controller's LobbyTables, RankingRecords, ServerTitles and
// ServerArts).
extern TCrossServerLobby CrossServerLobby;
