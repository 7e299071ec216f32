// Seeds of the game-table lobby's server messages (184/32..42), each whole and cut short: the messages
// after the page list find the Go lobby it opened, with the own table 4 and a guest's table 2.
#include "support/lobby_bodies.h"
#include "support/second_level_seeds.h"

namespace {

// Turns each row of a table of lobby messages into two seeds, one with the whole body and one with
// the row's number of bytes cut off. Both begin with the same page list, so the message under test
// meets known tables. The rows and that list share the ids below, which keeps seats, departures
// and closings aimed at players and tables that the list names.
constexpr int32_t kSeedHost = 7001;
constexpr int32_t kSeedGuest = 7002;
constexpr auto kSeedOwn = static_cast<int32_t>(kSeedLoginId);

// Later rows depend on these numbers: 37_seated and 39_start use table 4, 38_left and 40_closed
// use table 2, and 40_table_99 names a table that is not listed.
std::vector<LobbyEntryFixture> LobbySeedTables() {
  return {{.table = 2, .state = 2, .timeLimit = 5, .chips = 500, .text = "come", .seats = {kSeedHost}},
          {.table = 4, .state = 2, .timeLimit = 9, .currency = 2, .chips = 7, .seats = {kSeedOwn}}};
}

// (name, body, bytes cut) of every message the lobby takes.
std::vector<std::pair<std::string, std::pair<TFamilyBody, size_t>>> LobbySeedBodies() {
  // 255 is the largest value one byte can hold; the text goes into the 32_edges row.
  std::string longText(255, 'x');
  return {
      {"32_page", {LobbyPageListBody(1, LobbySeedTables()), 3}},
      {"32_edges",
       {LobbyPageListBody(1, {{.table = 0, .seats = {kSeedHost}},
                              {.table = 200, .seats = {kSeedHost}},
                              {.table = 8, .text = longText, .seats = {kSeedGuest, kSeedHost}}}),
        6}},
      {"33_setup", {LobbySetupAnswerBody(kSeedOwn, 1), 1}},
      {"33_taken", {LobbySetupAnswerBody(kSeedHost, 2), 1}},
      {"35_opened", {LobbyTableOpenedBody(1, {.table = 6, .chips = 300, .text = "mine"}, kSeedOwn), 5}},
      {"35_refused", {LobbyOpenRefusedBody(), 1}},
      {"36_joined", {LobbyJoinAnswerBody(1), 1}},
      {"36_refused", {LobbyJoinAnswerBody(0), 1}},
      {"37_seated", {LobbySeatBody(37, 1, 4, kSeedGuest), 1}},
      {"38_left", {LobbySeatBody(38, 1, 2, kSeedHost), 1}},
      {"39_start", {LobbyTableBody(39, 1, 4), 1}},
      {"39_other_kind", {LobbyTableBody(39, 7, 4), 1}},
      {"40_closed", {LobbyTableBody(40, 1, 2), 1}},
      {"40_table_99", {LobbyTableBody(40, 1, 99), 1}},
      {"41_players", {LobbyPlayersBody(1, {kSeedHost, kSeedOwn, kSeedGuest}), 2}},
      {"42_added", {LobbyPlayerChangeBody(1, kSeedGuest, 1, {kSeedHost}), 2}},
      {"42_removed", {LobbyPlayerChangeBody(1, kSeedHost, 0), 1}},
  };
}

}  // namespace

std::vector<ServerMessageSeed> MiniGameLobbySeeds() {
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : LobbySeedBodies()) {
    // There is no check for a cut of 0 here, so each row needs a nonzero one to make its second
    // seed differ.
    for (const bool cut : {false, true}) {
      ServerMessageSeed seed{.name = "minigame_lobby_" + name + (cut ? "_cut" : ""),
                             .messages = {{184, LobbyPageListBody(1, LobbySeedTables()).Bytes()}}};
      // Comes after the opening list, so the 32_page seed sends the same list twice.
      seed.messages.push_back({184, cut ? body.first.Cut(body.second) : body.first.Bytes()});
      seeds.push_back(std::move(seed));
    }
  }
  return seeds;
}
