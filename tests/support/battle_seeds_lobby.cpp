// Seeds of the server messages of the cross-server lobby and its history (50), each whole and cut short:
// the table's messages follow the table list and the own table that they need.
#include "support/battle_lobby_bodies.h"
#include "support/event_window_bodies.h"
#include "support/second_level_seeds.h"

namespace {

// Sits in place 5 of the table that LobbySeedTable opens, so the bodies naming this id with place
// 5 act on a seat that is taken.
constexpr int32_t kSeedGuest = 7001;

// The own client's table: listed, then taken with the own id in place 1 and a guest in place 5.
std::vector<ServerSeedMessage> LobbySeedTable() {
  // Owner, names and player count repeat the list record sent before it. The 2 counts the own
  // client and the guest seated below.
  LobbyTableFixture table{.ownerId = static_cast<int32_t>(kSeedLoginId),
                          .ownerName = "host(East)",
                          .gameName = "match",
                          .playerCount = 2};
  // Seats go by position, so index 0 is place 1 and index 4 is place 5. The three empty entries
  // between must stay, or the guest would move to a lower place.
  table.seats = {{static_cast<int32_t>(kSeedLoginId), 1, 0, 0}, {}, {}, {}, {kSeedGuest, 2, 1, 0}};
  return {
      {50, LobbyCountedBody(57, 1, {LobbyListRecord(kSeedLoginId, "host(East)", "match", 2, 16)}).Bytes()},
      {50, LobbyTableTakenBody(table).Bytes()}};
}

// Rank and wins both carry the record's number, so records that share a server and player name can
// still be told apart. A count of 0 gives an empty list.
std::vector<std::string> LobbySeedHistory(int32_t count) {
  std::vector<std::string> records;
  for (int32_t i = 1; i <= count; ++i)
    records.push_back(LobbyHistoryRecord({.serverName = "East", .rank = i, .playerName = "p", .wins = i}));
  return records;
}

// (name, body, bytes cut) of every message the lobby and history take.
std::vector<std::pair<std::string, std::pair<TFamilyBody, size_t>>> LobbySeedBodies() {
  // The cut length is set for each body rather than fixed at one byte, and the longer bodies lose
  // up to 40. The number given to LobbyCountedBody need not match the records: 5000 goes with two
  // history records and 600 with one table record.
  return {
      {"47_table", {LobbyTableTakenBody({.ownerId = static_cast<int32_t>(kSeedLoginId)}), 1}},
      {"48_joined", {LobbyPlaceBody(48, kSeedGuest, 6), 1}},
      {"48_place_17", {LobbyPlaceBody(48, kSeedGuest, 17), 1}},
      {"49_left", {LobbyPlaceBody(49, kSeedGuest, 5), 1}},
      {"49_own_left", {LobbyPlaceBody(49, kSeedLoginId, 1), 1}},
      {"50_camp", {LobbyCampBody(kSeedGuest, 5, 2), 1}},
      {"50_place_0", {LobbyCampBody(kSeedGuest, 0, 2), 1}},
      {"51_closed", {LobbyPlaceClosedBody(7, 2), 1}},
      {"51_place_200", {LobbyPlaceClosedBody(200, 1), 1}},
      {"52_removed", {LobbyPlaceBody(52, kSeedGuest, 5), 1}},
      {"53_setting", {LobbySettingBody(12), 1}},
      {"54_created", {LobbyCreatedBody(kSeedLoginId, 1, "a table name past sixteen"), 10}},
      {"54_refused", {LobbyCreatedBody(kSeedLoginId, 2), 1}},
      {"55_closed", {LobbyClosedBody(kSeedLoginId), 1}},
      {"56_persons",
       {LobbyCountedBody(56, 9,
                         {LobbyPersonRecord(kSeedGuest, 3, 4, 5, 10, "East"),
                          LobbyPersonRecord(kSeedLoginId, 1, 2, 3, 250, "West")}),
        7}},
      {"57_tables", {LobbyCountedBody(57, 600, {LobbyListRecord(8001, "other", "second", 1, 16)}), 3}},
      {"58_scores", {LobbyScoresBody({LobbyScoreRecord(kSeedGuest, 1, 2, 3)}), 3}},
      {"59_board", {LobbyCountedBody(59, 3, LobbySeedHistory(3)), 20}},
      {"59_search", {LobbyCountedBody(59, 200, LobbySeedHistory(200)), 30}},
      {"60_confirmed", {LobbyPlaceBody(60, kSeedLoginId, 1), 1}},
      {"61_withdrawn", {LobbyPlaceBody(61, kSeedGuest, 16), 1}},
      {"61_place_17", {LobbyPlaceBody(61, kSeedGuest, 17), 1}},
      {"65_counts", {LobbyCountsBody(kSeedLoginId, 3, 16), 1}},
      {"68_query", {LobbyCountedBody(68, 5000, LobbySeedHistory(2)), 40}},
  };
}

}  // namespace

std::vector<ServerMessageSeed> EventLobbySeeds() {
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : LobbySeedBodies()) {
    for (const bool cut : {false, true}) {
      // The table messages are built anew for each seed, so no seed relies on another having run.
      // Each ends up with three messages: the list, the own table, then the body under test.
      ServerMessageSeed seed{.name = "event_lobby_" + name + (cut ? "_cut" : ""),
                             .messages = LobbySeedTable()};
      // Must come after the two table messages, since the body acts on the table they set up.
      seed.messages.push_back({50, cut ? body.first.Cut(body.second) : body.first.Bytes()});
      seeds.push_back(std::move(seed));
    }
  }
  return seeds;
}

// Gives the same bodies as EventLobbySeeds but alone, without the table messages in front. An
// entry added to LobbySeedBodies therefore shows up in both results, here as "lobby_47_table" and
// "lobby_47_table_cut", for example.
std::vector<std::pair<std::string, std::string>> EventLobbyBodies() {
  std::vector<std::pair<std::string, std::string>> bodies;
  for (const auto& [name, body] : LobbySeedBodies()) {
    bodies.emplace_back("lobby_" + name, body.first.Bytes());
    bodies.emplace_back("lobby_" + name + "_cut", body.first.Cut(body.second));
  }
  return bodies;
}
