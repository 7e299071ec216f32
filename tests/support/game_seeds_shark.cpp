// Seeds of the server messages of the pet shark, each whole and cut short: the record first, then its
// changes; the window's item results and values reach the window only while it is shown, which the
// seeds' client has not opened. The race lobby's messages make the lobby on first use; the race's
// messages follow a race start.
#include "support/game_shark_bodies.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kSeedShark = 172;

// The record kept by 14, then the message.
ServerMessageSeed SharkChangeSeed(std::string name, const std::string& body) {
  const TFamilyBody record = SharkRecordBody({.name = "fin",
                                              .sharkId = 77,
                                              .abilities = {50, 30, 21, 99},
                                              .fullness = 20,
                                              .pictureKind = 2,
                                              .trainingDegree = 100});
  return {std::move(name), {{kSeedShark, record.Bytes()}, {kSeedShark, body}}};
}

}  // namespace

std::vector<ServerMessageSeed> GameSharkSeeds() {
  const std::vector<std::pair<std::string, TFamilyBody>> changes = {
      {"shark-record", SharkRecordBody({.name = "abcdefghijklmnopq", .sharkId = 5})},
      {"shark-trained", SharkTrainedBody(15, 98, 6, 7)},
      {"shark-played", SharkTrainedBody(19, 120, 8, 9)},
      {"shark-satiety", SharkSatietyBody(11)},
      {"shark-fed", SharkFedBody(12, -1.25)},
      {"shark-gone", SharkGoneBody(17)},
      {"shark-abandoned", SharkGoneBody(21)},
      {"shark-named", SharkNameBody("abcdefghijklmnopqrstu")},
      {"shark-attributes", SharkAttributesBody(9, 8, 7, 6, 5)},
      {"shark-item-result", SharkItemResultBody(3)},
      {"shark-value", SharkValueBody(39, 7.5)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, body] : changes) {
    seeds.push_back(SharkChangeSeed(name, body.Bytes()));
    if (body.Bytes().size() > 1) seeds.push_back(SharkChangeSeed(name + "-cut", body.Cut(1)));
  }
  // The lobby: the list and a table first, so that the updates and closings find them.
  const TSharkRaceTableFields table{
      .number = 2, .hostId = 7, .players = 1, .limit = 3, .stakeKind = 1, .stake = 900};
  const TFamilyBody list = SharkRaceListBody(2, {table, {.number = 4, .racing = 1, .hostId = 8, .limit = 5}});
  const TFamilyBody seats =
      SharkRaceSeatsBody(table, {{.playerId = 7, .sharkName = "fin", .wins = 2, .ready = 1},
                                 {.playerId = 9, .sharkName = std::string(16, 'b'), .nameLength = 200}});
  const std::vector<std::pair<std::string, TFamilyBody>> lobby = {
      {"shark-race-list", list},
      {"shark-race-table", SharkRaceTableBody({.number = 3, .hostId = 5, .players = 2, .limit = 2})},
      {"shark-race-seats", seats},
      {"shark-race-opened", SharkRaceNumberBody(34, 2)},
      {"shark-race-table-closed", SharkRaceNumberBody(35, 2)},
      {"shark-race-lobby-left", SharkRaceBareBody(24)},
      {"shark-race-window-closed", SharkRaceBareBody(26)},
      {"shark-race-nothing", SharkRaceBareBody(27)},
      {"shark-race-window-gone", SharkRaceBareBody(30)},
  };
  const auto lobbySeed = [&](std::string name, const std::string& bytes) {
    return ServerMessageSeed{std::move(name),
                             {{kSeedShark, list.Bytes()}, {kSeedShark, seats.Bytes()}, {kSeedShark, bytes}}};
  };
  for (const auto& [name, body] : lobby) {
    seeds.push_back(lobbySeed(name, body.Bytes()));
    if (body.Size() > 1) seeds.push_back(lobbySeed(name + "-cut", body.Cut(1)));
  }

  // The race: a start, then each message.
  const TFamilyBody start = SharkRaceStartBody(1, 2, 3,
                                               {{.lane = 1, .roleId = 7, .colour = 2, .speed = 30},
                                                {.lane = 2, .roleId = 9, .colour = 5, .speed = 45.5}});
  const std::vector<std::pair<std::string, TFamilyBody>> race = {
      {"shark-race-start", start},
      {"shark-race-quits", SharkRacerBody(31, 9)},
      {"shark-race-progress",
       SharkRaceProgressBody({{.roleId = 7, .speed = 35, .segment = 2, .distance = 400},
                              {.roleId = 9, .speed = 61, .segment = 1, .distance = 999}})},
      {"shark-race-result", SharkRaceResultBody({{.roleId = 9, .wins = 3, .losses = 1}, {.roleId = 7}})},
      {"shark-race-jump", SharkRacerBody(36, 7)},
      {"shark-race-bite", SharkRaceBiteBody(7, 9)},
  };
  for (const auto& [name, body] : race) {
    seeds.push_back({name, {{kSeedShark, start.Bytes()}, {kSeedShark, body.Bytes()}}});
    seeds.push_back({name + "-cut", {{kSeedShark, start.Bytes()}, {kSeedShark, body.Cut(1)}}});
  }
  return seeds;
}
