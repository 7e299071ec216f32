// Seeds of the server messages of the pet shark, each whole and cut short: the record first, then its
// changes; the window's item results and values reach the window only while it is shown, which the
// seeds' client has not opened.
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
  return seeds;
}
